// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves a picture of the laboratory during a measurement: taluv_shots_laboratory OUT.png (run on
// the offscreen platform). A solid of 270 g and 2.7 g/cm³ in water goes down in steps of 1 cm,
// each noted, to the can's bottom, and is raised to 5 cm, still wholly under, for the picture.
#include "laboratory/laboratory_window.h"
#include "platform/desktop.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: taluv_shots_laboratory OUT.png\n");
        return 2;
    }
    taluv::FLab lab(taluv::RealDesktop());
    lab.Follow({true, 270, 2.7, 100, 1.0, false});
    lab.show();
    lab.Note();
    for (int step = 0; step < 7; ++step) {
        lab.Move(taluv::LabMove::PageDown, false);
        lab.Note();
    }
    lab.Move(taluv::LabMove::PageUp, false);
    lab.Move(taluv::LabMove::PageUp, false);
    QApplication::processEvents();
    return lab.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
