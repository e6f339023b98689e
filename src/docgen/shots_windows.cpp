// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Screenshots of the theory sheet and the About window, for the documentation and the help.
//   taluv_shots_windows <folder> <picture of the About window>
#include "windows/about_window.h"
#include "windows/theory_sheet.h"

#include <taluv_version.h>

#include <QApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: taluv_shots_windows folder picture\n");
        return 2;
    }
    const QDir folder(args[1]);

    taluv::FTeo sheet;
    sheet.setAttribute(Qt::WA_DeleteOnClose, false);
    sheet.show();
    const bool sheetSaved = sheet.grab().save(folder.filePath(QStringLiteral("theory_sheet.png")));

    taluv::Fabout about;
    about.setAttribute(Qt::WA_DeleteOnClose, false);
    about.Fill(taluv::Language::Spanish, args[2], QString::fromUtf16(taluv::kProgramVersion),
               QString::fromUtf16(taluv::kProgramYear));
    about.show();
    const bool aboutSaved = about.grab().save(folder.filePath(QStringLiteral("about.png")));

    if (!sheetSaved || !aboutSaved) {
        std::fprintf(stderr, "taluv_shots_windows: cannot write into %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
