#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The program's files are single-byte Windows-1252 text; a table prepared in a UTF-8 editor is
// read and written back in UTF-8. Lines are read up to CR LF, a lone LF or a lone CR (files
// edited on other systems); they are always written with CR LF.
namespace taluv {

// The character set of a table's file.
enum class TextEncoding
{
    Windows1252,
    Utf8,         // valid UTF-8 holding at least one multi-byte sequence
    Utf8WithMark, // starts with the UTF-8 byte-order mark EF BB BF
};

// What a table's bytes are: UTF-8 when they start with the byte-order mark, or when they are valid
// UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF, nothing cut off) holding at
// least one multi-byte sequence; Windows-1252 otherwise (plain ASCII included).
TextEncoding DetectEncoding(const QByteArray &bytes);

// Decodes bytes of the given encoding, the byte-order mark left out.
QString DecodeText(const QByteArray &bytes, TextEncoding encoding);

// Encodes text in the given encoding, with the byte-order mark first for Utf8WithMark. Sets *ok
// to false when a character cannot be held (Windows-1252), or is a lone surrogate (UTF-8).
QByteArray EncodeText(const QString &text, TextEncoding encoding, bool *ok);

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

// Joins lines, each followed by CR LF, and encodes them (without a byte-order mark).
QByteArray EncodeLines(const QStringList &lines, bool *ok = nullptr,
                       TextEncoding encoding = TextEncoding::Windows1252);

// A file larger than this is not read: no table or setting of the program comes near it, and a
// link to an endless device must not fill the memory.
inline constexpr qint64 kMaxReadBytes = 64 * 1024 * 1024;

// What reading a whole file found. Unreadable: something is at the path but it could not be read
// whole (no right to read it, a read error, not a regular file, larger than kMaxReadBytes); such
// a file must never be written over as if it were empty.
enum class FileRead
{
    Read,
    Missing,
    Unreadable,
};

// Reads a whole regular file. Never blocks on a FIFO or a device: those are Unreadable.
FileRead ReadFileBytes(const QString &path, QByteArray *bytes);

// Reads a whole file into lines; *lines is left alone unless the result is Read. With `encoding`
// given, the file's encoding is detected and stored there; without it the file is Windows-1252.
FileRead ReadTextLines(const QString &path, QStringList *lines, TextEncoding *encoding = nullptr);

// Reads the first line only (an empty file gives the empty text). False when it is missing or
// unreadable in the sense of ReadFileBytes.
bool ReadFirstLine(const QString &path, QString *line);

// Rewrites a whole file with the given bytes atomically (QSaveFile): the bytes are flushed and
// synced before the rename, so a full disk, a file-size limit or any other failure leaves the old
// file as it was and gives false. A symbolic link is written through to its target.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes);

// Rewrites a whole file atomically (QSaveFile): on any failure the old file stays as it was and
// the result is false. Also false, writing nothing, when a character cannot be encoded.
bool WriteTextLines(const QString &path, const QStringList &lines,
                    TextEncoding encoding = TextEncoding::Windows1252);

enum class AppendResult
{
    Appended,
    Failed,      // nothing was added: the file is as it was
    NotRestored, // the append failed and the file could not be cut back to its old size
};

// Appends lines at the end of a regular file, creating it when missing; in Windows-1252, or in
// UTF-8 when the file starts with the UTF-8 byte-order mark. All or nothing: a failed write cuts
// the file back to its old size. Anything else at the path (a folder, a FIFO, a
// device) is refused without waiting.
AppendResult AppendTextLines(const QString &path, const QStringList &lines);

// Makes a write beyond the file-size limit fail with an error instead of ending the program
// (POSIX SIGXFSZ), so the failure is told like a full disk. Called once at start-up.
void IgnoreFileSizeSignal();

} // namespace taluv
