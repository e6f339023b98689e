// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file.h"

#include "platform/file_names.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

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
    case kFolderGone:
        return QStringLiteral("la carpeta de trabajo ya no existe");
    case kLockedElsewhere:
        return QString::fromUtf8("está abierto en otro TALUV");
    case kLockIsAFolder:
        return QStringLiteral("su bloqueo es una carpeta");
    case kLockNotAFile:
        return QStringLiteral("su bloqueo no es un fichero");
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

QString CannotWriteMessage(const QString &path, int error)
{
    return QStringLiteral("No se puede escribir ") + path + QStringLiteral(": ") +
           WriteFailureReason(error);
}

QString SaveFailureText(const QString &file, int error)
{
    const QString lock = file + QStringLiteral(".lock");
    switch (error) {
    case kLockedElsewhere:
        return file + QString::fromUtf8(" está abierto en otro TALUV: cierre su aviso y vuelva a "
                                        "guardar");
    case kLockIsAFolder:
        return QStringLiteral("No se puede guardar %1: %2 es una carpeta").arg(file, lock);
    case kLockNotAFile:
        return QStringLiteral("No se puede guardar %1: %2 no es un fichero").arg(file, lock);
    default:
        return QStringLiteral("No se puede guardar ") + file + QStringLiteral(": ") +
               WriteFailureReason(error);
    }
}

bool FolderGone(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat info;
    const QByteArray folder = QFile::encodeName(QFileInfo(path).path());
    return ::stat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_nlink == 0;
#else
    return !QFileInfo(path).dir().exists();
#endif
}

PathHolds WhatPathHolds(const QString &path, bool followLinks)
{
#ifdef Q_OS_UNIX
    struct stat info;
    const QByteArray name = QFile::encodeName(path);
    if ((followLinks ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info)) != 0) {
        const bool none = errno == ENOENT || errno == ENOTDIR;
        // A link that leads nowhere is something, not nothing.
        return none && (!followLinks || ::lstat(name.constData(), &info) != 0) ? PathHolds::Nothing
                                                                               : PathHolds::Other;
    }
    if (S_ISLNK(info.st_mode))
        return PathHolds::Link;
    return S_ISREG(info.st_mode) ? PathHolds::File : PathHolds::Other;
#else
    const QFileInfo info(path);
    if (!followLinks && info.isSymLink())
        return PathHolds::Link;
    if (!info.exists())
        return PathHolds::Nothing;
    return info.isFile() ? PathHolds::File : PathHolds::Other;
#endif
}

int TakeFileLock(QLockFile &lock)
{
    const QString name = lock.fileName();
#ifdef Q_OS_UNIX
    struct stat info;
    if (::lstat(QFile::encodeName(name).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return S_ISDIR(info.st_mode) ? kLockIsAFolder : kLockNotAFile;
#else
    const QFileInfo info(name);
    if (info.exists() && !info.isFile())
        return info.isDir() ? kLockIsAFolder : kLockNotAFile;
#endif
    if (FolderGone(name))
        return kFolderGone;
    if (lock.tryLock(0))
        return 0;
    return lock.error() == QLockFile::LockFailedError ? kLockedElsewhere : 0;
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

RewriteResult
RewriteUnlessChanged(const QString &path, FileStamp &stamp,
                     const std::function<ChangedFileStep(QByteArray &&now)> &decide,
                     const std::function<std::optional<QByteArray>(int *error)> &bytes)
{
    RewriteResult result;
    // Another TALUV saving the same file, or asking its user about it, holds the lock: this save
    // says so at once instead of waiting.
    QLockFile lock(path + QStringLiteral(".lock"));
    if ((result.error = TakeFileLock(lock)))
        return result;
    FileStamp now;
    QByteArray there;
    if (CurrentStamp(path, &now, &there, &result.error) == FileRead::Unreadable) {
        result.reading = true;
        return result;
    }
    if (now.exists && now != stamp && decide(std::move(there)) == ChangedFileStep::Keep) {
        result.outcome = RewriteResult::Outcome::Kept;
        return result;
    }
    there = QByteArray();
    const std::optional<QByteArray> written = bytes(&result.error);
    if (!written || !WriteFileAtomically(path, *written, &result.error))
        return result;
    stamp = StampFile(path, *written);
    result.outcome = RewriteResult::Outcome::Written;
    result.error = 0;
    return result;
}

} // namespace taluv
