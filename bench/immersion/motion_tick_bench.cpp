// One tick of the manual motion: the solid moves, Ds is derived from the depth, ShowResults runs
// and every field of the window is written. The target is well under 50 microseconds a tick.
#include "app/main_window.h"
#include "app/picture_button.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void BM_ManualMotionTick(benchmark::State &bench)
{
    taluv::ProgramState state;
    taluv::Form1 form(state);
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
    taluv::Form1 form(state);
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
