// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The wall time of the descent of a solid of Ds = 2.7 to the bottom (72 ticks of 10 ms) in the
// real window on the real platform (run under an X server). Prints "<ticks> <milliseconds>".
#include "app/main_window.h"
#include "platform/desktop.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    taluv::ProgramState state;
    taluv::Form1 form1(state, taluv::RealDesktop());
    form1.show();
    auto *crono = form1.findChild<QTimer *>(QStringLiteral("Crono"));
    QElapsedTimer clock;
    int ticks = 0;
    QObject::connect(crono, &QTimer::timeout, &app, [&] {
        ++ticks;
        if (!crono->isActive()) {
            std::printf("%d %.3f\n", ticks, static_cast<double>(clock.nsecsElapsed()) / 1e6);
            QCoreApplication::exit(0);
        }
    });
    QTimer::singleShot(500, &form1, [&] {
        form1.findChild<QLineEdit *>(QStringLiteral("IdDs"))->setText(QStringLiteral("2.7"));
        clock.start();
        form1.findChild<QPushButton *>(QStringLiteral("OkDades"))->click();
    });
    return app.exec();
}
