// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/practice_series.h"

#include "worksheet/exercise_hints.h"

#include <algorithm>
#include <utility>

namespace taluv {
namespace {

// Two settings give the same series when they give the same sheets; the heading, the count and
// the rest of what a sheet prints do not count.
bool SameSeries(const SheetSettings &a, const SheetSettings &b)
{
    // Element by element: Qt 6.4 compares two empty lists with memcmp on null pointers.
    for (std::size_t f = 0; f < a.options.size(); ++f)
        if (!std::equal(a.options[f].cbegin(), a.options[f].cend(), b.options[f].cbegin(),
                        b.options[f].cend()))
            return false;
    return a.fluidDensity == b.fluidDensity && a.randomFluid == b.randomFluid && a.seed == b.seed &&
           a.g == b.g;
}

QString NameOf(const QList<DensityRecord> &table, const QString &density)
{
    for (const DensityRecord &record : table)
        if (record.density == density)
            return record.name;
    return QString();
}

} // namespace

ExerciseInSketch SketchOf(const ExerciseData &data, const SheetTables &tables)
{
    ExerciseInSketch sketch{data.m, data.ds, data.df, NameOf(tables.solids, data.ds),
                            NameOf(tables.fluids, data.df)};
    if (sketch.fluidName.isEmpty() && data.df == QLatin1String("1.00"))
        sketch.fluidName = QStringLiteral("Agua");
    return sketch;
}

QList<SolvedQuantity> AskedQuantities(const ExerciseSolution &solution)
{
    QList<SolvedQuantity> asked;
    for (const SolvedQuantity &quantity : solution.quantities)
        if (quantity.asked)
            asked << quantity;
    return asked;
}

QString WorkedSolution(const ExerciseSolution &solution)
{
    QStringList lines{QStringLiteral("R: ") + solution.key};
    for (const SolvedQuantity &quantity : solution.quantities)
        if (!quantity.working.isEmpty())
            lines << quantity.working;
    return lines.join(u'\n');
}

PracticeSeries::PracticeSeries(SheetTables tables)
    : tables(std::move(tables))
{}

SheetOutcome PracticeSeries::Next(const SheetSettings &wanted)
{
    SheetSettings series = wanted;
    series.count = kMaxExercises;
    if (hasExercise && SameSeries(series, settings)) {
        if (current.number < sheet.exercises.size()) {
            Take(current.number + 1);
            return SheetOutcome::Composed;
        }
        series.seed = settings.seed + 1; // modulo 2^32
    }
    // A series is not a sheet: its seed is mixed first, so a sheet's seed gives none of the
    // sheet's exercises with their worked solutions.
    SheetSettings mixed = series;
    mixed.seed = PracticeSeed(series.seed);
    const SheetResult result = ComposeWorksheet(mixed, tables);
    if (result.outcome != SheetOutcome::Composed)
        return result.outcome;
    settings = series;
    sheet = result.sheet;
    sheet.seed = series.seed;
    dropped = result.dropped;
    leftOut = result.leftOut;
    Take(1);
    return SheetOutcome::Composed;
}

void PracticeSeries::Take(int number)
{
    const qsizetype k = number - 1;
    current = PracticeExercise{sheet.seed,         number,
                               sheet.exercises[k], sheet.data[k],
                               sheet.solutions[k], SketchOf(sheet.data[k], tables)};
    hasExercise = true;
    counted = false;
    solutionShown = false;
    hintShown = false;
    tried = -1;
}

TriedExercise &PracticeSeries::Tried()
{
    if (tried < 0) {
        tried = record.size();
        record.append({current.seed,
                       current.number,
                       current.problem.Statement,
                       AskedQuantities(current.solution),
                       {},
                       false,
                       false});
    }
    return record[tried];
}

void PracticeSeries::ShowHint()
{
    if (!hasExercise)
        return;
    hintShown = true;
    Tried().hintSeen = true;
}

QString PracticeSeries::SlipOfLastCheck(double percent) const
{
    if (tried < 0 || record[tried].checks.isEmpty())
        return QString();
    const TriedCheck &check = record[tried].checks.last();
    const QList<SolvedQuantity> &asked = record[tried].asked;
    const std::optional<ValueTexts> printed =
        ReadPrintedTexts(current.data.family, current.data.option, current.problem.Statement);
    if (!printed)
        return QString();
    for (qsizetype k = 0; k < check.verdicts.size() && k < asked.size(); ++k) {
        double given = 0;
        if (check.verdicts[k] != Verdict::Wrong ||
            !ReadAnswerNumber(check.answers[k], asked[k].unit, given))
            continue;
        const QString note = SlipNote(current.data.family, current.data.option, *printed,
                                      asked[k].name, asked[k].text, given, percent, settings.g);
        if (!note.isEmpty())
            return note;
    }
    return QString();
}

QList<Verdict> PracticeSeries::Check(const QStringList &answers, double percent)
{
    QList<Verdict> verdicts;
    if (!hasExercise)
        return verdicts;
    bool readable = true;
    bool allRight = true;
    const QList<SolvedQuantity> asked = AskedQuantities(current.solution);
    for (qsizetype k = 0; k < asked.size(); ++k) {
        const Verdict verdict = JudgeAnswer(k < answers.size() ? answers[k] : QString(),
                                            asked[k].text, asked[k].unit, percent);
        readable = readable && Counts(verdict);
        allRight = allRight && verdict == Verdict::Right;
        verdicts << verdict;
    }
    QStringList typed = answers.mid(0, asked.size());
    while (typed.size() < asked.size())
        typed << QString();
    Tried().checks.append({typed, verdicts});
    if (readable && !counted && !solutionShown) {
        counted = true;
        ++checked;
        if (allRight)
            ++right;
    }
    return verdicts;
}

void PracticeSeries::ShowSolution()
{
    if (!hasExercise)
        return;
    solutionShown = true;
    Tried().solutionSeen = true;
}

QString PracticeSeries::ScoreText() const
{
    return QStringLiteral("Aciertos: %1 de %2").arg(right).arg(checked);
}

} // namespace taluv
