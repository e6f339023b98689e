#include "text_file.h"

#include <QFile>
#include <QSaveFile>

namespace taluv {
namespace {

// Windows-1252 is Latin-1 except for the 32 bytes 0x80-0x9F. A table of our own decodes and
// encodes the program's small files without opening the system's converter data; the tests prove
// it equal to the toolkit's "windows-1252" codec for every byte and every character. The five
// bytes the code page leaves undefined stand for the control characters of the same number.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98
};

// The byte of a character, or -1 when the code page cannot hold it.
int ByteOf(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

QString DecodeWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = (b >= 0x80 && b < 0xA0) ? kHighControls[b - 0x80] : char16_t(b);
    }
    return text;
}

QByteArray EncodeWindows1252(const QString &text, bool *ok)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    qsizetype n = 0;
    bool held = true;
    const char16_t *in = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *end = in + text.size();
    while (in < end) {
        const char16_t c = *in++;
        // A character beyond the basic plane is one '?', as the toolkit's encoder writes it.
        if (QChar::isHighSurrogate(c) && in < end && QChar::isLowSurrogate(*in))
            ++in;
        const int byte = ByteOf(c);
        held = held && byte >= 0;
        bytes[n++] = byte >= 0 ? char(byte) : '?';
    }
    bytes.truncate(n);
    if (ok)
        *ok = held;
    return bytes;
}

bool FitsWindows1252(const QString &text)
{
    bool ok = false;
    EncodeWindows1252(text, &ok);
    return ok;
}

QStringList SplitLines(const QString &text)
{
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QByteArray EncodeLines(const QStringList &lines, bool *ok)
{
    QString text;
    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    text.reserve(size);
    for (const QString &line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return EncodeWindows1252(text, ok);
}

bool ReadTextLines(const QString &path, QStringList *lines)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    *lines = SplitLines(DecodeWindows1252(bytes));
    return true;
}

bool ReadFirstLine(const QString &path, QString *line)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the bytes before the first line break are read, however long the line or the file.
    QByteArray head;
    for (;;) {
        const QByteArray chunk = file.read(4096);
        if (file.error() != QFileDevice::NoError)
            return false;
        if (chunk.isEmpty())
            break;
        qsizetype end = 0;
        while (end < chunk.size() && chunk[end] != '\r' && chunk[end] != '\n')
            ++end;
        head += chunk.left(end);
        if (end < chunk.size())
            break;
    }
    *line = DecodeWindows1252(head);
    return true;
}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WriteTextLines(const QString &path, const QStringList &lines)
{
    bool ok = false;
    const QByteArray bytes = EncodeLines(lines, &ok);
    return ok && WriteFileAtomically(path, bytes);
}

bool AppendTextLines(const QString &path, const QStringList &lines)
{
    bool ok = false;
    const QByteArray bytes = EncodeLines(lines, &ok);
    if (!ok)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const bool written = file.write(bytes) == bytes.size();
    return file.flush() && written;
}

} // namespace taluv
