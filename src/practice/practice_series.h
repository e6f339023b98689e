// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "worksheet/answer_rule.h"
#include "worksheet/exercise_solver.h"
#include "worksheet/worksheet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// Practice at the computer: a series of exercises, one at a time, each the exercise of the same
// number on the worksheet of fifty that the settings give from the seed mixed once
// (PracticeSeed), the student's answers judged, and the count of exercises right at their first
// check.
namespace taluv {

// The texts "Ver en el esquema" writes into the main window's data: the mass (empty for the
// families without mass), the densities as the exercise was composed from them, and the names of
// the materials they come from (empty for a density of no table).
struct ExerciseInSketch
{
    QString m;
    QString ds;
    QString df;
    QString solidName;
    QString fluidName;

    friend bool operator==(const ExerciseInSketch &, const ExerciseInSketch &) = default;
};

// One exercise the student tried: each check with the answers as typed and their verdicts, and
// whether the hint or the solution was seen.
struct TriedCheck
{
    QStringList answers;
    QList<Verdict> verdicts;
};

struct TriedExercise
{
    std::uint32_t seed = 0;
    int number = 0;
    QString statement;
    QList<SolvedQuantity> asked;
    QList<TriedCheck> checks;
    bool hintSeen = false;
    bool solutionSeen = false;
};

struct PracticeExercise
{
    std::uint32_t seed = 0;
    int number = 0; // on the worksheet of that seed, from 1
    Problem problem;
    ExerciseData data;
    ExerciseSolution solution; // the worksheet's: from the printed data, as a student solves it
    ExerciseInSketch sketch;
};

// The names the material tables give the densities of an exercise: the first solid and fluid
// whose density texts are the exercise's; water, when no fluid of the table has its "1.00".
ExerciseInSketch SketchOf(const ExerciseData &data, const SheetTables &tables);

// The quantities the statement asks for, in its order (family B's % is shown with the solution).
QList<SolvedQuantity> AskedQuantities(const ExerciseSolution &solution);

// The worked solution as "Ver solución" shows it: the key after "R: ", then one line per asked
// quantity with its formula, the printed numbers put in with their units, and the result.
QString WorkedSolution(const ExerciseSolution &solution);

class PracticeSeries
{
public:
    explicit PracticeSeries(SheetTables tables);

    // The first exercise of the settings' series, or, when they are those of the running series
    // (same options, fluid and seed), its next one; after the fiftieth the seed goes up by one.
    // Anything but Composed leaves the current exercise as it is.
    SheetOutcome Next(const SheetSettings &settings);

    bool HasExercise() const { return hasExercise; }
    const PracticeExercise &Current() const { return current; }
    // The settings of the running series, with the seed of the current exercise.
    const SheetSettings &Settings() const { return settings; }
    // The families and the options the running series' sheet left off.
    const QList<ProblemFamily> &Dropped() const { return dropped; }
    const QStringList &LeftOut() const { return leftOut; }

    // Judges the answers, one for each asked quantity (AskedQuantities) in the key's order (a
    // missing one is empty). The exercise's first check with every answer readable, before its
    // solution was shown, is its counted one: it adds one exercise, and one right when every answer
    // is.
    QList<Verdict> Check(const QStringList &answers, double percent);
    void ShowSolution();
    bool SolutionShown() const { return solutionShown; }
    // "Pista": a check after it still counts; the record says it was seen.
    void ShowHint();
    bool HintShown() const { return hintShown; }

    // The slip the last check's wrong answers look like (SlipNote), empty when none.
    QString SlipOfLastCheck(double percent) const;

    // Every exercise tried in the window's run, in order, for the record to hand in.
    const QList<TriedExercise> &Record() const { return record; }

    int Checked() const { return checked; }
    int Right() const { return right; }
    // "Aciertos: a de n".
    QString ScoreText() const;

private:
    void Take(int number);
    TriedExercise &Tried();

    SheetTables tables;
    SheetSettings settings;
    Worksheet sheet; // the fifty of the running seed
    QList<ProblemFamily> dropped;
    QStringList leftOut;
    PracticeExercise current;
    bool hasExercise = false;
    bool counted = false;
    bool solutionShown = false;
    bool hintShown = false;
    QList<TriedExercise> record;
    qsizetype tried = -1; // the current exercise's place in the record, once tried
    int checked = 0;
    int right = 0;
};

} // namespace taluv
