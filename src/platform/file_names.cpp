// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/file_names.h"

#include <QDir>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace taluv {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the UTF-8 character at `at` (shortest form, no surrogate, at most U+10FFFF), or
// 0 when the bytes there are none.
int Utf8CharacterLength(const QByteArray &bytes, qsizetype at)
{
    const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes[at + k]); };
    const unsigned char first = byte(0);
    if (first < 0x80)
        return 1;
    int length = 0;
    unsigned char low = 0x80; // the range of the second byte
    unsigned char high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        low = first == 0xE0 ? 0xA0 : 0x80;
        high = first == 0xED ? 0x9F : 0xBF;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        low = first == 0xF0 ? 0x90 : 0x80;
        high = first == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > bytes.size() || byte(1) < low || byte(1) > high)
        return 0;
    for (int k = 2; k < length; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF)
            return 0;
    return length;
}

} // namespace

QString FileNameFromBytes(const QByteArray &name)
{
    QString text;
    text.reserve(name.size());
    qsizetype at = 0;
    while (at < name.size()) {
        const int length = Utf8CharacterLength(name, at);
        if (length == 0) {
            text += QChar(char16_t(kEscapeBase + static_cast<unsigned char>(name[at])));
            ++at;
        } else {
            text += QString::fromUtf8(name.constData() + at, length);
            at += length;
        }
    }
    return text;
}

QByteArray FileNameBytes(const QString &name)
{
    QByteArray bytes;
    qsizetype start = 0; // of the text not yet encoded
    for (qsizetype k = 0; k < name.size(); ++k) {
        const char16_t c = name[k].unicode();
        // The low half of a pair (a character beyond U+FFFF) is no escaped byte.
        if (QChar::isHighSurrogate(c) && k + 1 < name.size() && name[k + 1].isLowSurrogate()) {
            ++k;
            continue;
        }
        if (c < kEscapeBase + 0x80 || c > kEscapeBase + 0xFF)
            continue;
        bytes += QStringView(name).mid(start, k - start).toUtf8();
        bytes += char(c - kEscapeBase);
        start = k + 1;
    }
    bytes += QStringView(name).mid(start).toUtf8();
    return bytes;
}

QString CurrentFolder()
{
#ifdef Q_OS_UNIX
    char folder[PATH_MAX];
    if (::getcwd(folder, sizeof folder))
        return FileNameFromBytes(QByteArray(folder));
#endif
    return QDir::currentPath();
}

#ifdef Q_OS_UNIX
namespace {

int Retrying(auto call)
{
    int result;
    do
        result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

} // namespace

bool WriteAllTo(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

bool SyncTo(int fd)
{
    return Retrying([&] { return ::fsync(fd); }) == 0;
}

namespace {

QByteArray FolderOf(const QByteArray &name)
{
    const qsizetype slash = name.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : name.left(slash);
}

} // namespace

bool ReplaceFileWith(const QByteArray &name, const QByteArray &bytes, int &why)
{
    // A link is written through: the file it leads to is replaced, the link stays.
    QByteArray target = name;
    if (char *real = ::realpath(name.constData(), nullptr)) {
        target = real;
        std::free(real);
    }
    struct stat old;
    const bool existed = ::stat(target.constData(), &old) == 0;
    QByteArray copy;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        copy = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        fd = Retrying([&] {
            return ::open(copy.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        });
        if (fd < 0 && errno != EEXIST) {
            why = errno;
            return false;
        }
    }
    if (fd < 0) {
        why = EEXIST;
        return false;
    }
    const bool written = (!existed || ::fchmod(fd, old.st_mode & 07777) == 0) &&
                         WriteAllTo(fd, bytes.constData(), bytes.size()) && SyncTo(fd);
    const int failure = errno;
    ::close(fd);
    if (!written || ::rename(copy.constData(), target.constData()) != 0) {
        why = written ? errno : failure;
        ::unlink(copy.constData());
        return false;
    }
    // Makes the rename durable. Some file systems cannot sync a folder; the file itself is
    // already synced, so that is not a failure of the save.
    const int folder = Retrying(
        [&] { return ::open(FolderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (folder >= 0) {
        SyncTo(folder);
        ::close(folder);
    }
    return true;
}
#endif

} // namespace taluv
