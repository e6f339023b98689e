// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_file.h"

#include "platform/file_names.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace taluv {
namespace {

#ifdef Q_OS_UNIX
// A file descriptor closed when it goes.
class Descriptor
{
public:
    Descriptor() = default;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int fd = -1;
};

int OpenRetrying(const char *name, int flags, mode_t mode = 0)
{
    int fd;
    do
        fd = ::open(name, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Opens a regular file of at most kMaxReadBytes for reading. A FIFO or a device is refused
// before it is opened (and, should it take the name's place meanwhile, after), and the open never
// waits for a writer.
FileRead OpenForReading(const QString &path, Descriptor &file, int &error)
{
    const QByteArray name = FileNameBytes(path);
    if (name.isEmpty())
        return FileRead::Missing;
    struct stat info;
    if (::stat(name.constData(), &info) != 0) {
        error = errno == ELOOP ? kNotARegularFile : errno;
        return errno == ENOENT || errno == ENOTDIR ? FileRead::Missing : FileRead::Unreadable;
    }
    const auto unfit = [&] {
        error = S_ISREG(info.st_mode) ? EFBIG : kNotARegularFile;
        return !S_ISREG(info.st_mode) || info.st_size > kMaxReadBytes;
    };
    if (unfit())
        return FileRead::Unreadable;
    file.fd = OpenRetrying(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file.fd < 0) {
        error = errno;
        return errno == ENOENT ? FileRead::Missing : FileRead::Unreadable;
    }
    if (::fstat(file.fd, &info) != 0) {
        error = errno;
        return FileRead::Unreadable;
    }
    return unfit() ? FileRead::Unreadable : FileRead::Read;
}

// Reads up to `size` bytes; fewer only at the end of the file. -1 on a read error.
qint64 ReadSome(int fd, char *out, qint64 size)
{
    qint64 total = 0;
    while (total < size) {
        const ssize_t n = ::read(fd, out + total, size_t(size - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        total += n;
    }
    return total;
}

#else
FileRead OpenForReading(const QString &path, QFile &file, int &error)
{
    const QFileInfo info(path);
    if (!info.exists())
        return FileRead::Missing;
    error = info.isFile() ? EFBIG : kNotARegularFile;
    if (!info.isFile() || info.size() > kMaxReadBytes)
        return FileRead::Unreadable;
    file.setFileName(path);
    error = EACCES;
    return file.open(QIODevice::ReadOnly) ? FileRead::Read : FileRead::Unreadable;
}
#endif

FileRead ReadWhole(const QString &path, QByteArray *bytes, int &why)
{
#ifdef Q_OS_UNIX
    Descriptor file;
    const FileRead opened = OpenForReading(path, file, why);
    if (opened != FileRead::Read)
        return opened;
    // Room for one byte more than the file holds: a file still growing is read on, up to one
    // byte past the limit.
    struct stat info;
    if (::fstat(file.fd, &info) != 0)
        return FileRead::Unreadable;
    QByteArray all;
    qint64 total = 0;
    qint64 capacity = qint64(info.st_size) + 1;
    for (;;) {
        all.resize(qsizetype(capacity));
        const qint64 n = ReadSome(file.fd, all.data() + total, capacity - total);
        if (n < 0) {
            why = errno;
            return FileRead::Unreadable;
        }
        total += n;
        if (total < capacity)
            break;
        if (capacity > kMaxReadBytes) {
            why = EFBIG;
            return FileRead::Unreadable;
        }
        capacity = std::min(capacity * 2, kMaxReadBytes + 1);
    }
    all.truncate(qsizetype(total));
    *bytes = std::move(all);
    return FileRead::Read;
#else
    QFile file;
    const FileRead opened = OpenForReading(path, file, why);
    if (opened != FileRead::Read)
        return opened;
    QByteArray all = file.read(kMaxReadBytes + 1);
    if (file.error() != QFileDevice::NoError || all.size() > kMaxReadBytes)
        return FileRead::Unreadable;
    *bytes = std::move(all);
    return FileRead::Read;
#endif
}

// The whole write of WriteFileAtomically; `why` is set on failure.
bool WriteWhole(const QString &path, const QByteArray &bytes, int &why)
{
#ifdef Q_OS_UNIX
    // A device, a FIFO or a folder is never replaced by a file, nor a link that leads to none:
    // the rename would put the copy over whatever is there (as root over /dev/full).
    if (!MayWriteOver(path, &why))
        return false;
    return ReplaceFileWith(FileNameBytes(path), bytes, why);
#else
    if (!MayWriteOver(path, &why))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        why = EACCES;
        return false;
    }
    // A write that fits the buffer only reaches the disk in flush(), and commit() would report
    // success even when that failed: every step is checked before the rename.
    if (file.write(bytes) != bytes.size() || !file.flush() ||
        file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
#endif
}

AppendResult AppendWhole(const QString &path, const QStringList &lines, int &why)
{
#ifdef Q_OS_UNIX
    const QByteArray name = FileNameBytes(path);
    if (name.isEmpty())
        return AppendResult::Failed;
    struct stat info;
    if (::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        why = kNotARegularFile;
        return AppendResult::Failed;
    }
    Descriptor file;
    bool created = false;
    bool readable = true; // to look for the byte-order mark at the start
    // Never waits for a FIFO's reader: with none the open fails, with one it is refused below.
    const int flags = O_APPEND | O_NONBLOCK | O_CLOEXEC;
    file.fd = OpenRetrying(name.constData(), O_RDWR | flags);
    if (file.fd < 0 && errno == EACCES) {
        readable = false;
        file.fd = OpenRetrying(name.constData(), O_WRONLY | flags);
    }
    if (file.fd < 0 && errno == ENOENT) {
        file.fd = OpenRetrying(name.constData(), O_WRONLY | O_CREAT | O_EXCL | flags, 0666);
        created = file.fd >= 0;
    }
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0) {
        why = errno == ENXIO || errno == ELOOP ? kNotARegularFile : errno;
        return AppendResult::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        why = kNotARegularFile;
        return AppendResult::Failed;
    }
    char head[3];
    const bool marked = !created && readable && ::pread(file.fd, head, 3, 0) == 3 &&
                        StartsWithUtf8Mark(QByteArrayView(head, 3));
    bool ok = false;
    const QByteArray bytes =
        EncodeLines(lines, &ok, marked ? TextEncoding::Utf8 : TextEncoding::Windows1252);
    const off_t oldSize = info.st_size;
    if (ok && WriteAllTo(file.fd, bytes.constData(), bytes.size()) && SyncTo(file.fd))
        return AppendResult::Appended;
    why = ok ? errno : kCannotEncode;
    // Half an entry must not stay: the file goes back to what it was.
    if (::ftruncate(file.fd, oldSize) != 0)
        return AppendResult::NotRestored;
    if (created)
        ::unlink(name.constData());
    return AppendResult::Failed;
#else
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        why = kNotARegularFile;
        return AppendResult::Failed;
    }
    const bool created = !info.exists();
    bool marked = false;
    if (!created) {
        QFile peek(path);
        marked = peek.open(QIODevice::ReadOnly) && StartsWithUtf8Mark(peek.read(3));
    }
    bool ok = false;
    const QByteArray bytes =
        EncodeLines(lines, &ok, marked ? TextEncoding::Utf8 : TextEncoding::Windows1252);
    if (!ok) {
        why = kCannotEncode;
        return AppendResult::Failed;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return AppendResult::Failed;
    const qint64 oldSize = file.size();
    if (file.write(bytes) == bytes.size() && file.flush())
        return AppendResult::Appended;
    file.unsetError();
    if (!file.resize(oldSize))
        return AppendResult::NotRestored;
    file.close();
    if (created)
        QFile::remove(path);
    return AppendResult::Failed;
#endif
}

} // namespace

FileRead ReadFileBytes(const QString &path, QByteArray *bytes, int *error)
{
    int why = EIO;
    const FileRead read = ReadWhole(path, bytes, why);
    if (read == FileRead::Unreadable && error)
        *error = why;
    return read;
}

FileRead ReadTextLines(const QString &path, QStringList *lines, TextEncoding *encoding)
{
    QByteArray bytes;
    const FileRead read = ReadFileBytes(path, &bytes);
    if (read != FileRead::Read)
        return read;
    const TextEncoding found = encoding ? DetectEncoding(bytes) : TextEncoding::Windows1252;
    if (encoding)
        *encoding = found;
    *lines = SplitLines(DecodeText(bytes, found));
    return read;
}

bool ReadFirstLine(const QString &path, QString *line)
{
#ifdef Q_OS_UNIX
    Descriptor file;
    int ignored = 0;
    if (OpenForReading(path, file, ignored) != FileRead::Read)
        return false;
    const auto read = [&](char *out, qint64 size) { return ReadSome(file.fd, out, size); };
#else
    QFile file;
    int ignored = 0;
    if (OpenForReading(path, file, ignored) != FileRead::Read)
        return false;
    const auto read = [&](char *out, qint64 size) {
        return file.error() == QFileDevice::NoError ? file.read(out, size) : -1;
    };
#endif
    // Only the bytes before the first line break are read, however long the line or the file.
    QByteArray head;
    char chunk[4096];
    for (;;) {
        const qint64 n = read(chunk, sizeof chunk);
        if (n < 0)
            return false;
        if (n == 0)
            break;
        qsizetype end = 0;
        while (end < n && chunk[end] != '\r' && chunk[end] != '\n')
            ++end;
        head.append(chunk, end);
        if (end < n || head.size() > kMaxReadBytes)
            break;
    }
    *line = DecodeWindows1252(head);
    return true;
}

bool MayWriteOver(const QString &path, int *error)
{
    int why = 0;
#ifdef Q_OS_UNIX
    const QByteArray name = FileNameBytes(path);
    struct stat info;
    if (name.isEmpty()) {
        why = ENOENT;
    } else if (::stat(name.constData(), &info) == 0) {
        if (!S_ISREG(info.st_mode))
            why = kNotARegularFile;
        else if (::access(name.constData(), W_OK) != 0)
            why = errno;
    } else {
        const int found = errno;
        if (found == ELOOP || (found == ENOENT && ::lstat(name.constData(), &info) == 0))
            why = kNotARegularFile;
        else if (found != ENOENT)
            why = found;
    }
#else
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        why = kNotARegularFile;
#endif
    if (why != 0 && error)
        *error = why;
    return why == 0;
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, int *error)
{
    int why = 0;
    if (WriteWhole(path, bytes, why))
        return true;
    if (error)
        *error = why == ENOENT && FolderGone(path) ? kFolderGone : why != 0 ? why : EIO;
    return false;
}

bool WriteTextLines(const QString &path, const QStringList &lines, TextEncoding encoding,
                    int *error)
{
    bool ok = false;
    const QByteArray bytes = EncodeLines(lines, &ok, encoding);
    if (!ok && error)
        *error = kCannotEncode;
    return ok && WriteFileAtomically(path, bytes, error);
}

AppendResult AppendTextLines(const QString &path, const QStringList &lines, int *error)
{
    int why = EIO;
    const AppendResult result = AppendWhole(path, lines, why);
    if (result != AppendResult::Appended && error)
        *error = why;
    return result;
}

void IgnoreFileSizeSignal()
{
#ifdef Q_OS_UNIX
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace taluv
