#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Every file of the program is single-byte Windows-1252 text. Lines are read up to CR LF, a lone
// LF or a lone CR (files edited on other systems); they are always written with CR LF.
namespace taluv {

// Decodes Windows-1252 bytes; all 256 byte values map to a character (the five undefined ones to
// U+0081, U+008D, U+008F, U+0090 and U+009D), so decoding never loses a byte.
QString DecodeWindows1252(const QByteArray &bytes);

// Encodes to Windows-1252. Sets *ok to false (when given) if a character cannot be held; such a
// character is never silently replaced by something else the caller would store.
QByteArray EncodeWindows1252(const QString &text, bool *ok = nullptr);

// True when every character of the text has a Windows-1252 byte.
bool FitsWindows1252(const QString &text);

// Splits text into lines. A line break ends the line before it; text after the last break is
// one more line. So "a\r\nb\r\n" and "a\nb" both give {"a", "b"}, "\r\n" gives {""}, "" gives {}.
QStringList SplitLines(const QString &text);

// Joins lines, each followed by CR LF, and encodes them.
QByteArray EncodeLines(const QStringList &lines, bool *ok = nullptr);

// Reads a whole file into lines. False when it does not exist or cannot be read.
bool ReadTextLines(const QString &path, QStringList *lines);

// Reads the first line only (an empty file gives the empty text). False when unreadable.
bool ReadFirstLine(const QString &path, QString *line);

// Rewrites a whole file with the given bytes atomically (QSaveFile): on any failure the old file
// stays as it was and the result is false.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes);

// Rewrites a whole file atomically (QSaveFile): on any failure the old file stays as it was and
// the result is false. Also false, writing nothing, when a character cannot be encoded.
bool WriteTextLines(const QString &path, const QStringList &lines);

// Appends lines at the end of a file, creating it when missing. False on any failure.
bool AppendTextLines(const QString &path, const QStringList &lines);

} // namespace taluv
