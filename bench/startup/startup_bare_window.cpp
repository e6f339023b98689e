// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardsticks of the start-up benchmark: the toolkit's own cost of one empty main window of
// TALUV's size, shown the same way and watched by the same probe. With "--text" the window also
// shows one line of text, which is what first loads the font database; with "--menus" it has the
// main window's menu bar (the same menus and items, the tool items hidden) and the same size
// below it, which is the yardstick the start-up is held to.
#include "platform/startup_probe.h"
#include "windows/look.h"
#include "windows/view_menu.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(505, 429);
    if (QCoreApplication::arguments().contains(QStringLiteral("--text")))
        window.setCentralWidget(new QLabel(QStringLiteral("Inmersión de un sólido en un fluido")));
    if (QCoreApplication::arguments().contains(QStringLiteral("--menus"))) {
        // The main window's menus in the main window's face.
        QApplication::setFont(taluv::ProgramFont(taluv::kProgramTextPixels));
        QMenu *file = window.menuBar()->addMenu(QStringLiteral("&Archivo  "));
        file->addAction(QStringLiteral("&Guardar Problema  "))->setEnabled(false);
        file->addAction(QStringLiteral("&Abrir...  "));
        file->addAction(QStringLiteral("&Hoja de ejercicios..."));
        file->addAction(QStringLiteral("&Practicar..."));
        file->addSeparator();
        file->addAction(QStringLiteral("&Salir  "));
        QMenu *tools = window.menuBar()->addMenu(QStringLiteral("&Utilidades "));
        tools->addAction(QStringLiteral("&Edición utilidades  "));
        tools->addSeparator();
        for (int k = 1; k <= 12; ++k)
            tools->addAction(QStringLiteral("ITool%1").arg(k))->setVisible(false);
        taluv::AddViewMenu(window.menuBar());
        QMenu *info = window.menuBar()->addMenu(QStringLiteral("&Info  "));
        for (const char *caption : {"&Info  ", "&Densidades  ", "&Teoría y fórmulas  ",
                                    "&Laboratorio de Arquímedes", "&Sobre ..."})
            info->addAction(QString::fromUtf8(caption));
        window.resize(505, 429 + window.menuBar()->sizeHint().height());
    }
    taluv::InstallStartupProbe(&window);
    window.show();
    return app.exec();
}
