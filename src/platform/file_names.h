// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// File names as the system holds them: bytes, not always UTF-8 (a folder named on a Latin-1 USB
// stick, "F\xEDsica"). Qt maps every byte that is no part of a UTF-8 character to U+FFFD, so a
// name rebuilt from Qt's text reaches no file; these keep each such byte as U+DC80..U+DCFF (a
// lone surrogate, which no UTF-8 name can hold) and give the byte back, so any name read from the
// system, the command line or the environment is written to as it is.
namespace taluv {

// The name's text: UTF-8 decoded, each byte outside a UTF-8 character kept as U+DC00 + byte.
QString FileNameFromBytes(const QByteArray &name);

// The name's bytes: UTF-8, with each of U+DC80..U+DCFF the byte it stands for. For text without
// those, the same bytes as QFile::encodeName.
QByteArray FileNameBytes(const QString &name);

// The current folder's absolute path (QDir::currentPath() loses a name that is not UTF-8).
QString CurrentFolder();

// Replaces the file at `name` (the file a link there leads to) with the bytes, whole or not at
// all: written to a new file beside it, synced, renamed over it, and the folder synced. The new
// file takes the old one's permissions (0666 less the umask for a new file). False, with the
// system's reason in `why`, when anything failed; the old file then stays as it was.
bool ReplaceFileWith(const QByteArray &name, const QByteArray &bytes, int &why);

// Writes every byte to the descriptor, on through interruptions; false (errno says why) on failure.
bool WriteAllTo(int fd, const char *data, qint64 size);

// fsync, on through interruptions; false (errno says why) on failure.
bool SyncTo(int fd);

} // namespace taluv
