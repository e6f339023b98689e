// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

// The files a worksheet is written to (the sheets, the keys, the question bank), by the command
// line and by the window alike.
namespace taluv {

// Whether the outputs named (empty entries are outputs not asked for) reach files apart. Two
// names reach one file when, after every link is followed, they lead to the same file (its
// device and inode), or, for a file not there yet, to the same name in the same folder (its
// canonical path): "h1.pdf" and a link to it, "aqui/h2.pdf" and "h2.pdf" when "aqui" leads to
// ".". One of them written would be overwritten by the other.
bool OutputsApart(const QStringList &outputs);

} // namespace taluv
