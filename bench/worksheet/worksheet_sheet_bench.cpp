// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/moodle_export.h"
#include "worksheet/sheet_document.h"
#include "worksheet/sheet_exporters.h"
#include "worksheet/worksheet.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

taluv::SheetSettings Settings(int count, std::uint32_t seed)
{
    taluv::SheetSettings settings = taluv::SheetSettings::AllAllowed();
    settings.count = count;
    settings.seed = seed;
    settings.randomFluid = true;
    return settings;
}

void BM_ComposeWorksheet(benchmark::State &state)
{
    const taluv::SheetTables tables = taluv::ReadSheetTables();
    std::uint32_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            taluv::ComposeWorksheet(Settings(int(state.range(0)), seed++), tables));
}

// What "Guardar PDF..." and the command line do: compose, paint the pages, write the file.
void BM_WorksheetPdf(benchmark::State &state)
{
    const taluv::SheetTables tables = taluv::ReadSheetTables();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hoja.pdf"));
    std::uint32_t seed = 0;
    for (auto _ : state) {
        const taluv::SheetResult result =
            taluv::ComposeWorksheet(Settings(int(state.range(0)), seed++), tables);
        if (!taluv::SaveWorksheetPdf(result.sheet, path))
            state.SkipWithError("the PDF could not be written");
    }
}

// A class: 30 different sheets of 20 exercises, composed with their redraws, then written as the
// students' PDF with the keys after them.
void BM_ClassSetPdf(benchmark::State &state)
{
    const taluv::SheetTables tables = taluv::ReadSheetTables();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clase.pdf"));
    std::uint32_t seed = 0;
    for (auto _ : state) {
        taluv::SheetSettings settings = Settings(20, seed);
        settings.sheets = int(state.range(0));
        seed += 1000;
        const taluv::ClassSet set = taluv::ComposeClassSet(settings, tables);
        if (!taluv::SaveClassSet(set.sheets, taluv::SolutionsPlace::AtEnd, path, QString())
                 .isEmpty())
            state.SkipWithError("the PDF could not be written");
    }
}

// The largest class a teacher can ask for: 60 sheets of 50, water and every option, each against
// the statements of the sheets before it; the students' PDF, the keys' PDF and the Moodle bank.
void BM_ClassSetKeysAndMoodle(benchmark::State &state)
{
    const taluv::SheetTables tables = taluv::ReadSheetTables();
    QTemporaryDir dir;
    std::uint32_t seed = 0;
    for (auto _ : state) {
        taluv::SheetSettings settings = Settings(taluv::kMaxExercises, seed++);
        settings.randomFluid = false;
        settings.sheets = int(state.range(0));
        settings.solutions = taluv::SolutionsPlace::Apart;
        const taluv::ClassSet set = taluv::ComposeClassSet(settings, tables);
        if (!taluv::SaveClassSet(set.sheets, settings.solutions,
                                 dir.filePath(QStringLiteral("h.pdf")),
                                 dir.filePath(QStringLiteral("s.pdf")))
                 .isEmpty() ||
            !taluv::SaveMoodleXml(set.sheets, settings.tolerance,
                                  dir.filePath(QStringLiteral("m.xml"))))
            state.SkipWithError("an output could not be written");
    }
}

} // namespace

BENCHMARK(BM_ClassSetKeysAndMoodle)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ComposeWorksheet)->Arg(50)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassSetPdf)->Arg(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorksheetPdf)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Painting text needs the fonts of a GUI application (the offscreen platform serves).
    QGuiApplication app(argc, argv);
    // The sample tables in a scratch folder of its own, wherever it is run from: an empty table
    // would time a sheet of drawn densities, or none.
    QTemporaryDir scratch;
    for (const char *name : {"Solids.txt", "Fluids.txt"})
        if (!scratch.isValid() ||
            !QFile::copy(QStringLiteral(TALUV_DATA_DIR "/") + QLatin1String(name),
                         scratch.filePath(QLatin1String(name))))
            return std::fprintf(stderr, "cannot copy the sample %s\n", name), 1;
    QDir::setCurrent(scratch.path());
    const taluv::SheetTables tables = taluv::ReadSheetTables();
    if (tables.solids.isEmpty() || tables.fluids.isEmpty())
        return std::fprintf(stderr, "the sample tables read as empty\n"), 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
