// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "worksheet/worksheet.h"

#include <QStringList>

#include <optional>

// The files a worksheet is written to (the sheets, the keys, the question bank), by the command
// line and by the window alike.
namespace taluv {

// Whether the outputs named (empty entries are outputs not asked for) reach files apart. Two
// names reach one file when, after every link is followed, they lead to the same file (its
// device and inode), or, for a file not there yet, to the same name in the same folder (its
// canonical path): "h1.pdf" and a link to it, "aqui/h2.pdf" and "h2.pdf" when "aqui" leads to
// ".". One of them written would be overwritten by the other.
bool OutputsApart(const QStringList &outputs);

// The files of one set of sheets: the sheets' PDF, the keys' PDF (only when they go apart) and the
// question bank (empty when not asked).
struct SheetOutputs
{
    QString sheets;
    QString keys;
    QString bank;
};

// The outputs a window or the command line asks for, planned by one rule: the keys' file only
// when the keys go apart, and each output its own file (OutputsApart); nothing when two reach
// one file ("Cada salida necesita su propio fichero").
std::optional<SheetOutputs> PlanSheetOutputs(SolutionsPlace keys, const QString &sheets,
                                             const QString &keysFile, const QString &bank);

// Where the keys printed apart to a file go: beside the sheets' file, "clase.pdf" gives
// "clase-soluciones.pdf".
QString KeysFileBeside(const QString &sheetsFile);

} // namespace taluv
