#pragma once

#include "platform/text_encoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Reading and writing the program's files whole: regular files only, never waiting on a FIFO or a
// device, and every rewrite or append all or nothing. The encodings and lines come with it.
namespace taluv {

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
