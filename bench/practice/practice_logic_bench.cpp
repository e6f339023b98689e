// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/practice_series.h"
#include "worksheet/answer_rule.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

taluv::SheetSettings Settings(std::uint32_t seed)
{
    taluv::SheetSettings settings = taluv::SheetSettings::AllAllowed();
    settings.seed = seed;
    settings.randomFluid = true;
    return settings;
}

// "Otro ejercicio" with a new seed: the sheet of 50 composed, with its redraws, and its first
// exercise taken.
void BM_PracticeNewSeries(benchmark::State &state)
{
    taluv::PracticeSeries series(taluv::ReadSheetTables());
    std::uint32_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(series.Next(Settings(seed++)));
}

// "Otro ejercicio" within a series (one in 50 starts the next seed's sheet).
void BM_PracticeNextExercise(benchmark::State &state)
{
    taluv::PracticeSeries series(taluv::ReadSheetTables());
    series.Next(Settings(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(series.Next(series.Settings()));
}

// "Comprobar" for one field, with a comma.
void BM_JudgeAnswer(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(taluv::JudgeAnswer(QStringLiteral("1,1 N"), QStringLiteral("1.08"),
                                                    QStringLiteral("N"), 2));
}

} // namespace

BENCHMARK(BM_PracticeNewSeries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PracticeNextExercise)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JudgeAnswer);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
