// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One tick of the manual motion and one step of a drag: the solid moves, Ds is derived from the
// depth, ShowResults runs and every field of the window is written. The target is well under 50
// microseconds a tick or a step.
#include "app/main_window.h"
#include "app/picture_button.h"
#include "platform/desktop.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void BM_ManualMotionTick(benchmark::State &bench)
{
    taluv::ProgramState state;
    taluv::Form1 form(state, taluv::RealDesktop());
    form.show();
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("IdM")), QStringLiteral("600"));
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("IdDs")), QStringLiteral("0.8"));
    form.findChild<QPushButton *>(QStringLiteral("OkDades"))->click();
    auto *down = form.findChild<taluv::PictureButton *>(QStringLiteral("Dwn"));
    auto *up = form.findChild<taluv::PictureButton *>(QStringLiteral("Up"));
    emit down->clicked();
    // The solid goes up and down between the surface and full immersion, so every tick is a
    // manual step with the whole results routine.
    for (auto _ : bench) {
        form.MotionTick();
        const double top = form.CurrentMotion().top;
        if (top >= 950)
            emit up->clicked();
        else if (top <= 240)
            emit down->clicked();
    }
}
BENCHMARK(BM_ManualMotionTick)->Unit(benchmark::kMicrosecond);

void BM_AutomaticMotionTick(benchmark::State &bench)
{
    taluv::ProgramState state;
    taluv::Form1 form(state, taluv::RealDesktop());
    form.show();
    auto *ds = form.findChild<QLineEdit *>(QStringLiteral("IdDs"));
    auto *ok = form.findChild<QPushButton *>(QStringLiteral("OkDades"));
    bool sinking = true;
    ds->setText(QStringLiteral("2.7"));
    ok->click();
    for (auto _ : bench) {
        form.MotionTick();
        if (!form.CurrentMotion().running) {
            sinking = !sinking;
            ds->setText(sinking ? QStringLiteral("2.7") : QStringLiteral("0.5"));
            ok->click();
        }
    }
}
BENCHMARK(BM_AutomaticMotionTick)->Unit(benchmark::kMicrosecond);

// One mouse move of a drag on the solid: one manual step to the pointer's place, the results
// routine and the widget updates. With `painted` the sketch is also painted at once, as the
// screen would show it.
void DragStep(benchmark::State &bench, bool painted)
{
    taluv::ProgramState state;
    taluv::Form1 form(state, taluv::RealDesktop());
    form.show();
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("IdM")), QStringLiteral("600"));
    QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("IdDs")), QStringLiteral("0.5"));
    form.findChild<QPushButton *>(QStringLiteral("OkDades"))->click();
    auto *solid = form.findChild<QWidget *>(QStringLiteral("suro"));
    auto *sketch = form.findChild<QWidget *>(QStringLiteral("Esquema"));
    const QPointF caught = solid->mapToGlobal(QPointF(20, 20));
    const auto send = [solid](QEvent::Type type, const QPointF &global) {
        QMouseEvent event(type, solid->mapFromGlobal(global), global,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(solid, &event);
    };
    send(QEvent::MouseButtonPress, caught);
    // Down through the surface and back: every move reaches a new place (1 pixel = 15 twips).
    int dy = 0;
    int direction = 1;
    for (auto _ : bench) {
        dy += direction;
        if (dy == 40 || dy == -20)
            direction = -direction;
        send(QEvent::MouseMove, caught + QPointF(0, dy));
        if (painted)
            sketch->repaint();
    }
    send(QEvent::MouseButtonRelease, caught + QPointF(0, dy));
}

void BM_DragStep(benchmark::State &bench)
{
    DragStep(bench, false);
}
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);

void BM_DragStepPainted(benchmark::State &bench)
{
    DragStep(bench, true);
}
BENCHMARK(BM_DragStepPainted)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
