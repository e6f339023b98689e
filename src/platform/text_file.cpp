#include "text_file.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace taluv {
namespace {
constexpr const char *kCodePage = "windows-1252";
}

QString DecodeWindows1252(const QByteArray &bytes)
{
    QStringDecoder decoder(kCodePage);
    return decoder.decode(bytes);
}

QByteArray EncodeWindows1252(const QString &text, bool *ok)
{
    QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    if (ok)
        *ok = encoder.isValid() && !encoder.hasError();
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

bool WriteTextLines(const QString &path, const QStringList &lines)
{
    bool ok = false;
    const QByteArray bytes = EncodeLines(lines, &ok);
    if (!ok)
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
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
