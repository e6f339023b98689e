// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves a picture of the main window after the data of a solid have been accepted:
// taluv_shots_main OUT.png [M Ds] [--drag TOP] (run on the offscreen platform; 600 g and
// 0.5 g/cm3 by default). With --drag the solid is caught with the mouse after the acceptance and
// held at TOP twips, the picture taken before the button is let go.
#include "app/main_window.h"
#include "platform/desktop.h"
#include "state/constants.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

void SendMouse(QWidget *target, QEvent::Type type, const QPointF &global)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    double dragTop = -1;
    const qsizetype drag = arguments.indexOf(QStringLiteral("--drag"));
    if (drag > 0 && drag + 1 < arguments.size()) {
        bool ok = false;
        dragTop = arguments[drag + 1].toDouble(&ok);
        if (!ok)
            dragTop = -2;
        arguments.remove(drag, 2);
    }
    if ((arguments.size() != 2 && arguments.size() != 4) || dragTop == -2) {
        std::fprintf(stderr, "usage: taluv_shots_main OUT.png [M Ds] [--drag TOP]\n");
        return 2;
    }
    const QString mass = arguments.size() == 4 ? arguments[2] : QStringLiteral("600");
    const QString density = arguments.size() == 4 ? arguments[3] : QStringLiteral("0.5");
    taluv::ProgramState state;
    taluv::Form1 form1(state, taluv::RealDesktop());
    form1.show();
    QTest::keyClicks(form1.findChild<QLineEdit *>(QStringLiteral("IdM")), mass);
    QTest::keyClicks(form1.findChild<QLineEdit *>(QStringLiteral("IdDs")), density);
    QTest::mouseClick(form1.findChild<QPushButton *>(QStringLiteral("OkDades")), Qt::LeftButton);
    if (dragTop >= 0) {
        // The motion after "ok" runs to its end first, as the user would see it.
        auto *crono = form1.findChild<QTimer *>(QStringLiteral("Crono"));
        for (int ticks = 0; crono->isActive() && ticks < 1000; ++ticks)
            form1.MotionTick();
        auto *solid = form1.findChild<QWidget *>(QStringLiteral("suro"));
        const QPointF caught = solid->mapToGlobal(QPointF(solid->width() / 2.0, 10));
        const double pixels = (dragTop - form1.CurrentMotion().top) / taluv::kTwipsPerPixel;
        SendMouse(solid, QEvent::MouseButtonPress, caught);
        SendMouse(solid, QEvent::MouseMove, caught + QPointF(0, pixels));
    }
    QCoreApplication::processEvents();
    if (!form1.grab().save(arguments[1])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[1]));
        return 1;
    }
    return 0;
}
