// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a typed number and writing a shown one, with the program's masks and typical values.
#include "numtext/number_text.h"

#include <benchmark/benchmark.h>

#include <array>

using namespace taluv;

namespace {

const std::array kTexts{
    QStringLiteral("7,87"),  QStringLiteral("1000"),  QStringLiteral("0,92"),
    QStringLiteral("19.3"),  QStringLiteral("0"),     QStringLiteral("abc"),
    QStringLiteral("2.5e3"), QStringLiteral(" 13,6"), QStringLiteral("123.456789")};

const std::array kMasks{QStringLiteral("#"),       QStringLiteral("##"),
                        QStringLiteral("###"),     QStringLiteral("####"),
                        QStringLiteral("0.##"),    QStringLiteral("#0.##"),
                        QStringLiteral("#0.00"),   QStringLiteral("###.##"),
                        QStringLiteral("####.##"), QStringLiteral("#, ##0.00")};

// Masses, volumes, densities, forces and percentages as the study shows them.
constexpr std::array kValues{250.0, 31.766, 7.87, 0.3116, 0.125, 92.0, 9.81, 1234.5678, -0.001};

void ReadNumberTypical(benchmark::State &state)
{
    const QString &text = kTexts[static_cast<size_t>(state.range(0))];
    for (auto _ : state) {
        double value = 0;
        benchmark::DoNotOptimize(ReadNumber(text, value));
        benchmark::DoNotOptimize(value);
    }
    state.SetLabel(text.toStdString());
}
BENCHMARK(ReadNumberTypical)->DenseRange(0, kTexts.size() - 1);

void FormatNumberTypical(benchmark::State &state)
{
    const QString &mask = kMasks[static_cast<size_t>(state.range(0))];
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatNumber(kValues[i], mask));
        i = i + 1 == kValues.size() ? 0 : i + 1;
    }
    state.SetLabel(mask.toStdString());
}
BENCHMARK(FormatNumberTypical)->DenseRange(0, kMasks.size() - 1);

void FormatMaskAnimation(benchmark::State &state)
{
    // The animation renders two values per tick through these masks.
    const QString grouped = QStringLiteral("#, ##0.00");
    const QString fixed = QStringLiteral("#0.00");
    double density = 0.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatMask(density, grouped));
        benchmark::DoNotOptimize(FormatMask(density * 9.81, fixed));
        density = density < 20 ? density + 0.013 : 0.5;
    }
}
BENCHMARK(FormatMaskAnimation);

} // namespace

BENCHMARK_MAIN();
