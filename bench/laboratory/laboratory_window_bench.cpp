// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The laboratory window: one step of the solid (the readings computed, every field written, the
// state announced and the bench's repaint asked for), the same step painted, one step of a drag,
// and 1,000 rows noted into the table and plotted by the graph.
#include "laboratory/laboratory_window.h"
#include "platform/desktop.h"

#include <QApplication>
#include <QChartView>

#include <benchmark/benchmark.h>

namespace {

taluv::LabData Solid()
{
    return {true, 270, 2.7, 100, 1.0, false};
}

// Down and up between the surface and the can's bottom, 1 mm a step.
void LabStep(benchmark::State &bench, bool painted)
{
    taluv::FLab lab(taluv::RealDesktop());
    lab.Follow(Solid());
    lab.show();
    QApplication::processEvents();
    bool down = true;
    for (auto _ : bench) {
        lab.Move(down ? taluv::LabMove::Down : taluv::LabMove::Up, false);
        if (painted)
            QApplication::processEvents();
        if (lab.Lab().Depth() >= lab.Lab().MaxDepth())
            down = false;
        else if (lab.Lab().Depth() <= 0)
            down = true;
    }
}

void BM_LabStep(benchmark::State &bench)
{
    LabStep(bench, false);
}
BENCHMARK(BM_LabStep)->Unit(benchmark::kMicrosecond);

void BM_LabStepPainted(benchmark::State &bench)
{
    LabStep(bench, true);
}
BENCHMARK(BM_LabStepPainted)->Unit(benchmark::kMicrosecond);

// A drag across every depth, one pointer move at a time, each painted.
void BM_LabDragPainted(benchmark::State &bench)
{
    taluv::FLab lab(taluv::RealDesktop());
    lab.Follow(Solid());
    lab.show();
    QApplication::processEvents();
    double depth = 0;
    double step = 0.037;
    for (auto _ : bench) {
        depth += step;
        if (depth > lab.Lab().MaxDepth() || depth < 0)
            step = -step;
        lab.DragTo(depth, false);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LabDragPainted)->Unit(benchmark::kMicrosecond);

// 1,000 rows noted one by one, the table and the graph following each, then painted.
void BM_LabRows(benchmark::State &bench)
{
    taluv::FLab lab(taluv::RealDesktop());
    lab.Follow(Solid());
    lab.show();
    QApplication::processEvents();
    auto *view = lab.findChild<QChartView *>(QStringLiteral("GrLab"));
    for (auto _ : bench) {
        lab.Clear();
        for (int row = 0; row < bench.range(0); ++row) {
            lab.Move(row % 140 < 70 ? taluv::LabMove::Down : taluv::LabMove::Up, false);
            lab.Note();
        }
        QApplication::processEvents();
        benchmark::DoNotOptimize(view->grab());
    }
}
BENCHMARK(BM_LabRows)->Arg(1000)->Unit(benchmark::kMillisecond);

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
