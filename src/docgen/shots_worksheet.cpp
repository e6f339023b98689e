// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of worksheets for the documentation: the window as it opens over the sample
// tables, with the seed 2016, and the sheet it makes, as a PDF whose first page the build turns
// into a picture.
//   taluv_shots_worksheet <folder for the pictures> <sample data folder>
#include "docgen/work_folder.h"
#include "platform/desktop.h"
#include "worksheet/worksheet_window.h"
#include "worksheet/sheet_document.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: taluv_shots_worksheet folder data\n");
        return 2;
    }
    const QDir pictures(QDir(args[1]).absolutePath());
    const QDir data(QDir(args[2]).absolutePath());
    const taluv::docgen::WorkFolder work(data);
    if (!work.Ready())
        return 1;
    bool ok = true;

    taluv::FHoja window(taluv::RealDesktop(), {});
    window.findChild<QLineEdit *>(QStringLiteral("IdSemilla"))->setText(QStringLiteral("2016"));
    window.findChild<QLineEdit *>(QStringLiteral("EdLinea2"))
        ->setText(QStringLiteral("3.º ESO B, 12 de marzo"));
    window.show();
    ok = window.grab().save(pictures.filePath(QStringLiteral("worksheet.png"))) && ok;
    const std::optional<taluv::Worksheet> sheet = window.Compose();
    ok = sheet &&
         taluv::SaveWorksheetPdf(*sheet, pictures.filePath(QStringLiteral("hoja-2016.pdf"))) && ok;

    if (!ok) {
        std::fprintf(stderr, "taluv_shots_worksheet: a picture could not be made\n");
        return 1;
    }
    return 0;
}
