// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/text_encoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QLockFile;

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

// Why a read or a write failed: the system's error number (errno), or one of these.
inline constexpr int kNotARegularFile = -1; // a folder, a FIFO, a device, a link to none of a file
inline constexpr int kCannotEncode = -2;    // a character the file's encoding cannot hold
inline constexpr int kFolderGone = -3;      // the file's folder was removed while in use
inline constexpr int kLockedElsewhere = -4; // another TALUV holds the lock beside the file
inline constexpr int kLockIsAFolder = -5;   // a folder lies where the lock beside the file goes
inline constexpr int kLockNotAFile = -6;    // something else that is no file lies there

// The reason told after a failed write ("No se puede guardar Solids.txt: disco lleno"): "disco
// lleno", "permiso denegado", "nombre demasiado largo", "fichero demasiado grande", "no es un
// fichero", "carácter no admitido", "la carpeta de trabajo ya no existe", "está abierto en otro
// TALUV", "su bloqueo es una carpeta", "su bloqueo no es un fichero", or "error de escritura" for
// anything else.
QString WriteFailureReason(int error);

// What a failed save of the file says: "No se puede guardar Solids.txt: " and the reason, but
// "Solids.txt está abierto en otro TALUV: cierre su aviso y vuelva a guardar" for a lock held
// elsewhere, and "No se puede guardar Solids.txt: Solids.txt.lock es una carpeta" (or "no es un
// fichero") for what lies where its lock goes.
QString SaveFailureText(const QString &file, int error);

// The message of a failed write of a file the user named: "No se puede escribir " + path + ": " +
// the reason (WriteFailureReason).
QString CannotWriteMessage(const QString &path, int error);

// Whether the folder the path lies in was removed while in use (a working folder deleted under
// the program): it is still there for the program, with no link left to it.
bool FolderGone(const QString &path);

// What lies at a path: nothing, a regular file, a symbolic link (only when links are not
// followed) or anything else (a folder, a FIFO, a device, a link to nothing when followed).
enum class PathHolds
{
    Nothing,
    File,
    Link,
    Other,
};
PathHolds WhatPathHolds(const QString &path, bool followLinks);

// Takes the lock beside a file ("Solids.txt.lock", the QLockFile given) held from the look at the
// file to the rename of its new copy, without waiting: another TALUV holding it may be showing a
// box for as long as its user likes. 0 when it is held, or when it cannot even be made (a
// read-only folder, a full disk: the write then fails with the true reason); otherwise
// kLockedElsewhere, kLockIsAFolder, kLockNotAFile or kFolderGone.
int TakeFileLock(QLockFile &lock);

// The same for a failed read; anything not listed above is "error de lectura".
QString ReadFailureReason(int error);

// Reads a whole regular file. Never blocks on a FIFO or a device: those are Unreadable. When
// given, *error receives why a file that is there could not be read.
FileRead ReadFileBytes(const QString &path, QByteArray *bytes, int *error = nullptr);

// What a file was when this program last read or wrote it, to tell whether another program has
// changed it since: its size, its modification time and a hash of its bytes.
struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    QByteArray hash;

    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// The stamp of the file at the path now, with the bytes it was just read or written with.
FileStamp StampFile(const QString &path, const QByteArray &bytes);

// The stamp of what is at the path now, read whole (no stamp of a file that exists but cannot be
// read: the result is then Unreadable). The bytes go to *bytes when given.
FileRead CurrentStamp(const QString &path, FileStamp *stamp, QByteArray *bytes = nullptr,
                      int *error = nullptr);

// Whether a save goes over a file that another program changed since this one read it.
enum class ChangedFileStep
{
    Write, // over it (with what a merge made of it, or the program's own bytes)
    Keep,  // nothing written: the file stays as the other program left it
};

struct RewriteResult
{
    enum class Outcome
    {
        Written,
        Kept, // `decide` kept the other program's file
        Failed,
    };
    Outcome outcome = Outcome::Failed;
    int error = 0;        // why it failed
    bool reading = false; // it failed looking at the file as it is now
};

// The save of a file this program read, with the stamp it read it with: the lock beside the file
// taken without waiting (TakeFileLock) and held until the new copy is in place; the file looked
// at; when another program changed it since the stamp, `decide` is given its bytes now (a merge
// keeps them) and answers whether to write over it. A file gone meanwhile holds nothing to lose:
// it is written anew without a question. Then `bytes` makes the new contents (nullopt, with the
// reason in *error, gives up), written atomically, and `stamp` becomes theirs. The bytes read
// for the look are let go before the new ones are made.
RewriteResult
RewriteUnlessChanged(const QString &path, FileStamp &stamp,
                     const std::function<ChangedFileStep(QByteArray &&now)> &decide,
                     const std::function<std::optional<QByteArray>(int *error)> &bytes);

// Reads a whole file into lines; *lines is left alone unless the result is Read. With `encoding`
// given, the file's encoding is detected and stored there; without it the file is Windows-1252.
FileRead ReadTextLines(const QString &path, QStringList *lines, TextEncoding *encoding = nullptr);

// Reads the first line only (an empty file gives the empty text). False when it is missing or
// unreadable in the sense of ReadFileBytes.
bool ReadFirstLine(const QString &path, QString *line);

// Whether a write may go to the path: nothing is there yet, or a regular file (or a link to
// one) that may be written. Otherwise false, with why in *error (kNotARegularFile for a folder, a
// FIFO, a device, a link to none of a file). For writers of a path that are not this layer's
// (the printer's file); WriteFileAtomically looks itself.
bool MayWriteOver(const QString &path, int *error = nullptr);

// Rewrites a whole file with the given bytes atomically (QSaveFile): the bytes are flushed and
// synced before the rename, so a full disk, a file-size limit or any other failure leaves the old
// file as it was and gives false. Only a regular file is written over: anything else at the path
// (a folder, a FIFO, a device, a link that leads to no file, a loop of links) is refused with
// kNotARegularFile and left alone. A symbolic link to a file is written through to its target.
// When given, *error receives why the write failed.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, int *error = nullptr);

// Rewrites a whole file atomically (QSaveFile): on any failure the old file stays as it was and
// the result is false. Also false, writing nothing, when a character cannot be encoded
// (kCannotEncode).
bool WriteTextLines(const QString &path, const QStringList &lines,
                    TextEncoding encoding = TextEncoding::Windows1252, int *error = nullptr);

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
AppendResult AppendTextLines(const QString &path, const QStringList &lines, int *error = nullptr);

// Makes a write beyond the file-size limit fail with an error instead of ending the program
// (POSIX SIGXFSZ), so the failure is told like a full disk. Called once at start-up.
void IgnoreFileSizeSignal();

} // namespace taluv
