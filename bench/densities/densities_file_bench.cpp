// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "densities/density_file.h"
#include "densities/density_sort.h"
#include "sample_table.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct SampleFile
{
    QTemporaryDir dir;
    QString path;

    explicit SampleFile(int n)
        : path(dir.filePath("Solids.txt"))
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(SampleDensityFile(n)) < 0)
            qFatal("cannot write the sample table");
    }
};

// The yardstick: the bytes of the same file, read and nothing else.
void BM_PlainRead(benchmark::State &state)
{
    SampleFile sample(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QFile file(sample.path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}

void BM_Load(benchmark::State &state)
{
    SampleFile sample(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QList<taluv::DensityRecord> records;
        benchmark::DoNotOptimize(taluv::LoadDensityTable(sample.path, &records));
    }
}

void BM_Sort(benchmark::State &state)
{
    const QList<taluv::DensityRecord> records =
        taluv::ParseDensityTable(SampleDensityFile(static_cast<int>(state.range(0)))).records;
    for (auto _ : state) {
        state.PauseTiming();
        QList<taluv::DensityRecord> copy = records;
        copy.detach();
        state.ResumeTiming();
        taluv::SortDensityRecords(&copy);
    }
}

// The sort's hardest case: every name begins with the same long text, so no two records are
// told apart by the first bytes of their keys.
void BM_SortSharedBeginnings(benchmark::State &state)
{
    QList<taluv::DensityRecord> records =
        taluv::ParseDensityTable(SampleDensityFile(static_cast<int>(state.range(0)))).records;
    for (taluv::DensityRecord &r : records)
        r.name.prepend(QString::fromUtf8("Aleación de aluminio y magnesio "));
    for (auto _ : state) {
        state.PauseTiming();
        QList<taluv::DensityRecord> copy = records;
        copy.detach();
        state.ResumeTiming();
        taluv::SortDensityRecords(&copy);
    }
}

void BM_Save(benchmark::State &state)
{
    SampleFile sample(static_cast<int>(state.range(0)));
    QList<taluv::DensityRecord> records;
    taluv::LoadDensityTable(sample.path, &records);
    for (auto _ : state)
        benchmark::DoNotOptimize(taluv::SaveDensityTable(sample.path, records));
}

} // namespace

BENCHMARK(BM_PlainRead)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sort)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortSharedBeginnings)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
