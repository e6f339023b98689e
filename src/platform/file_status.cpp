// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file.h"

#include "platform/file_names.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// What the file layer tells of a file besides its bytes: why a read or a write failed, and the
// stamp that shows whether another program changed it.
namespace taluv {
namespace {

QString FailureReason(int error, const char *otherwise)
{
    switch (error) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("disco lleno");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("permiso denegado");
    case ENAMETOOLONG:
        return QStringLiteral("nombre demasiado largo");
    case EFBIG:
        return QStringLiteral("fichero demasiado grande");
    case kNotARegularFile:
        return QStringLiteral("no es un fichero");
    case kCannotEncode:
        return QString::fromUtf8("carácter no admitido");
    default:
        return QString::fromUtf8(otherwise);
    }
}

} // namespace

QString WriteFailureReason(int error)
{
    return FailureReason(error, "error de escritura");
}

QString ReadFailureReason(int error)
{
    return FailureReason(error, "error de lectura");
}

FileStamp StampFile(const QString &path, const QByteArray &bytes)
{
    FileStamp stamp;
    stamp.hash = QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
#ifdef Q_OS_UNIX
    struct stat info;
    if (::stat(FileNameBytes(path).constData(), &info) == 0) {
        stamp.exists = true;
        stamp.size = qint64(info.st_size);
        stamp.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    }
#else
    const QFileInfo info(path);
    if (info.exists()) {
        stamp.exists = true;
        stamp.size = info.size();
        stamp.modified = info.lastModified().toMSecsSinceEpoch() * 1000000;
    }
#endif
    return stamp;
}

FileRead CurrentStamp(const QString &path, FileStamp *stamp, QByteArray *bytes, int *error)
{
    QByteArray read;
    const FileRead found = ReadFileBytes(path, &read, error);
    *stamp = found == FileRead::Read ? StampFile(path, read) : FileStamp{};
    if (bytes)
        *bytes = std::move(read);
    return found;
}

} // namespace taluv
