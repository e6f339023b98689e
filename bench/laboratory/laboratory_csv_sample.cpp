// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The laboratory's CSV in its two forms, for csv_in_calc.sh to open in a spreadsheet: a table
// of three rows written as "coma.csv" (decimal commas, ";") and "punto.csv" (decimal points, ",")
// in the folder given.
#include "laboratory/lab_table.h"
#include "platform/text_file.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: laboratory_csv_sample FOLDER\n");
        return 2;
    }
    taluv::LabTable table;
    table.Add({2.3208, 2.1582, 0.4905, 50, 0.4905});
    table.Add({4.6416, 1.6677, 0.981, 100, 0.981});
    table.Add({15.9, 0, 11.772, 1200, 11.772});
    const QDir folder(arguments[1]);
    const bool written = taluv::WriteFileAtomically(folder.filePath(QStringLiteral("coma.csv")),
                                                    table.Csv(taluv::CsvForm::DecimalComma)) &&
                         taluv::WriteFileAtomically(folder.filePath(QStringLiteral("punto.csv")),
                                                    table.Csv(taluv::CsvForm::DecimalPoint));
    return written ? 0 : 1;
}
