// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "worksheet/sheet_exporters.h"

#include <QString>
#include <QStringList>

class QTextStream;

namespace taluv {

// Sheet mode from the command line, without a window: the arguments after "--hoja". Writes the
// PDF (and the keys' PDF, the question bank when asked), prints each path on `out`, then the seed
// when there are no keys, and returns 0; a bad or missing argument prints what was wrong
// and the usage on `err` and returns 2; a failed write prints "No se puede escribir " + path and
// returns 1 (what was written before stays). The tables are read from the current folder.
// Painted::No (the fuzz targets' mode) writes each PDF's file as the text of its sheets.
int RunSheetCommand(const QStringList &arguments, QTextStream &out, QTextStream &err,
                    Painted painted = Painted::Yes);

} // namespace taluv
