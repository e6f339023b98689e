// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The file layer on a scratch folder: random bytes written over random things at a path (nothing,
// a file, a FIFO, a folder, links to a file, to nothing, to themselves and to a device), whole or
// appended. Either the old bytes stay or the new are whole, and nothing but a regular file is
// ever written: a FIFO, a folder, a link and a device stay what they were.
#include "platform/text_file.h"
#include "support/scratch_folder.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <sys/stat.h>
#include <unistd.h>

using namespace taluv;
using taluv::fuzzing::Check;
using taluv::fuzzing::EnterScratchFolder;

namespace {

enum class Thing
{
    Nothing,
    File,
    Fifo,
    Folder,
    LinkToFile,
    LinkToNothing,
    Loop,
    LinkToDevice,
    Count,
};

QByteArray Bytes(const char *path)
{
    QFile file(QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unread>");
}

// Everything in the folder goes, so each input starts from nothing.
void Clear()
{
    for (const QString &name :
         QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (QFileInfo(name).isDir() && !QFileInfo(name).isSymLink())
            Check(QDir(name).removeRecursively());
        else
            Check(QFile::remove(name));
    }
}

void Put(const char *path, const QByteArray &bytes)
{
    QFile file(QString::fromLatin1(path));
    Check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    EnterScratchFolder();
    if (size < 2)
        return 0;
    const auto thing = static_cast<Thing>(data[0] % static_cast<int>(Thing::Count));
    const bool append = data[1] & 1;
    const QByteArray payload(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    const QByteArray old = payload.left(payload.size() / 2);
    const QByteArray fresh = payload.mid(payload.size() / 2);
    Clear();

    const char *path = "out";
    switch (thing) {
    case Thing::Nothing:
        break;
    case Thing::File:
        Put(path, old);
        break;
    case Thing::Fifo:
        Check(::mkfifo(path, 0600) == 0);
        break;
    case Thing::Folder:
        Check(::mkdir(path, 0700) == 0);
        break;
    case Thing::LinkToFile:
        Put("target", old);
        Check(::symlink("target", path) == 0);
        break;
    case Thing::LinkToNothing:
        Check(::symlink("nowhere", path) == 0);
        break;
    case Thing::Loop:
        Check(::symlink(path, path) == 0);
        break;
    case Thing::LinkToDevice:
        Check(::symlink("/dev/null", path) == 0);
        break;
    case Thing::Count:
        break;
    }
    struct stat before;
    const bool there = ::lstat(path, &before) == 0;
    struct stat device;
    Check(::stat("/dev/null", &device) == 0);

    int error = 0;
    bool written = false;
    QByteArray expected = fresh;
    if (append) {
        // Lines of Windows-1252 text: the fresh bytes as characters, without line breaks.
        QString line = DecodeWindows1252(fresh);
        line.remove(QLatin1Char('\r'));
        line.remove(QLatin1Char('\n'));
        written =
            AppendTextLines(QString::fromLatin1(path), {line}, &error) == AppendResult::Appended;
        bool ok = false;
        expected = EncodeLines({line}, &ok, TextEncoding::Windows1252);
        if (thing == Thing::File || thing == Thing::LinkToFile)
            expected = (StartsWithUtf8Mark(old) ? old + EncodeLines({line}, &ok, TextEncoding::Utf8)
                                                : old + expected);
    } else {
        written = WriteFileAtomically(QString::fromLatin1(path), fresh, &error);
    }

    const bool regular =
        thing == Thing::Nothing || thing == Thing::File || thing == Thing::LinkToFile;
    // Only a regular file, or a name still free, is written; everything else is refused.
    Check(written == regular);
    Check(written || error != 0);
    Check(!WriteFailureReason(error).isEmpty());
    struct stat after;
    const bool stillThere = ::lstat(path, &after) == 0;
    if (thing != Thing::Nothing) {
        Check(stillThere && (after.st_mode & S_IFMT) == (before.st_mode & S_IFMT));
        Check(there);
    }
    const char *file = thing == Thing::LinkToFile ? "target" : path;
    if (written)
        Check(Bytes(file) == expected);
    else if (thing == Thing::File || thing == Thing::LinkToFile)
        Check(Bytes(file) == old);
    struct stat deviceAfter;
    Check(::stat("/dev/null", &deviceAfter) == 0 && deviceAfter.st_rdev == device.st_rdev &&
          S_ISCHR(deviceAfter.st_mode));
    // No new copy is left beside the file.
    const QStringList left =
        QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    Check(left.size() <= 2);
    return 0;
}
