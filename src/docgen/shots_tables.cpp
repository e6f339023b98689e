// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the density window, the problems window, the option chooser and the tools window
// for the documentation, each as it opens over the sample tables:
//   taluv_shots_tables <folder for the pictures> <sample data folder>
#include "densities/density_window.h"
#include "docgen/work_folder.h"
#include "platform/desktop.h"
#include "problems/option_chooser.h"
#include "problems/problem_families.h"
#include "problems/problems_window.h"
#include "tools/tools_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>

#include <cstdio>

namespace {

bool Save(QWidget &window, const QDir &folder, const char *name)
{
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    return window.grab().save(folder.filePath(QString::fromLatin1(name)));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: taluv_shots_tables folder data\n");
        return 2;
    }
    const QDir pictures(QDir(args[1]).absolutePath());
    const QDir data(QDir(args[2]).absolutePath());
    const taluv::docgen::WorkFolder work(data);
    if (!work.Ready())
        return 1;
    QFile tools(QStringLiteral("Tools.rel"));
    bool ok = tools.open(QIODevice::WriteOnly) &&
              tools.write("Calculadora\r\ngalculator\r\n\r\n\r\nHoja de c\xe1lculo\r\nlocalc\r\n"
                          "/usr/bin\r\n\r\n\r\n") > 0;
    tools.close();
    QDir().mkdir(QStringLiteral("Prbls"));
    for (const char *name : {"Prbls/flotacion", "Prbls/hundidos"}) {
        QFile problem(QString::fromLatin1(name));
        ok = ok && problem.open(QIODevice::WriteOnly);
    }

    taluv::ProgramState state;
    taluv::Desktop &desktop = taluv::RealDesktop();

    taluv::FDens densities(desktop, [](taluv::DensityKind, const QString &, const QString &) {});
    ok = Save(densities, pictures, "densities.png") && ok;

    taluv::FPrbls problems(taluv::ProblemWindowMode::OpenMode, state.language, desktop);
    ok = Save(problems, pictures, "problems.png") && ok;

    taluv::FTria chooser;
    const taluv::FamilyTable &family = taluv::Family(taluv::ProblemFamily::B);
    chooser.Prepare(family.title, family.options, state.language);
    ok = Save(chooser, pictures, "chooser.png") && ok;

    QMenu menu;
    taluv::ToolsMenu toolsMenu(&menu, desktop, nullptr);
    taluv::FTools toolsWindow(state, toolsMenu, desktop);
    ok = Save(toolsWindow, pictures, "tools.png") && ok;

    if (!ok) {
        std::fprintf(stderr, "taluv_shots_tables: a picture could not be made\n");
        return 1;
    }
    return 0;
}
