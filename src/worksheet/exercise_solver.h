// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "immersion/value_texts.h"
#include "problems/problem_families.h"
#include "state/constants.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Solving an exercise as a student does: from the texts its statement prints, with the formulas
// of the theory sheet and the sheet's g, each asked quantity written as a teacher writes it
// (forces and accelerations with two decimals, masses and volumes whole). The worksheets take an
// exercise only when this gives the values it was composed from, and print the key and the
// working from it.
namespace taluv {

// One quantity of an exercise's key, solved from the printed data.
struct SolvedQuantity
{
    QString name; // its name in the templates: "E", "Vs", "pct", "Ds", "Df", "g'", "Wa", "M", "V"
    QString
        symbol;   // as the theory sheet writes it: "E", "Vs", "%", "Ds", "Df", "g'", "Wa", "M", "V"
    QString unit; // "N", "cm³", "%", "g/cm³", "m/s²" or "g"
    double value = 0; // from the printed texts, unrounded
    QString text;     // the value under the key's mask
    // Formula, the printed numbers put in with their units, result:
    // "E = M·g − Wa = 0.871 kg · 9.81 m/s² − 7.46 N = 1.08 N".
    QString working;
    // The statement asks for it; the key adds the others in brackets ("(75 %)").
    bool asked = true;
};

struct ExerciseSolution
{
    QList<SolvedQuantity> quantities; // in the order the key names them
    // The key as a teacher writes it: "E = 8.29 N, Vs = 845 cm³ (75 %)".
    QString key;
};

// A row of the solver's table.
struct SolverRow
{
    ProblemFamily family = ProblemFamily::A;
    int option = 0;    // from 1, as the chooser numbers it
    QStringList given; // the placeholders its statement prints
    QStringList asked; // the placeholders its statement asks for, in the key's order
    QString formulas;  // what a student computes, in order
    // False when the printed data do not determine every asked quantity: "M, Vs, Df / E, Ds"
    // gives a floating solid's mass, submerged volume and fluid, which say nothing of its volume.
    bool solvable = true;
    QStringList shown; // what the key adds without the statement asking it (family B's %)
};

// Every option of the four families, in the chooser's order.
const QList<SolverRow> &SolverTable();

// The row of an option; nothing for an option the family does not have.
const SolverRow *FindSolverRow(ProblemFamily family, int option);

// The texts a statement of the option prints, read back by its template (the other texts are
// left empty); nothing when the statement is not one of the option's.
std::optional<ValueTexts> ReadPrintedTexts(ProblemFamily family, int option,
                                           const QString &statement);

// Solves the option from the printed texts under g = `gravity` m/s² (only the option's given
// ones are read; a decimal comma is read as a point). Nothing when the option is not solvable, a
// given text is empty or is not a number, a formula would divide by zero, or an asked text would
// be empty.
std::optional<ExerciseSolution> SolveExercise(ProblemFamily family, int option,
                                              const ValueTexts &printed, double gravity = kGravity);

// The same from the statement's text.
std::optional<ExerciseSolution> SolveStatement(ProblemFamily family, int option,
                                               const QString &statement, double gravity = kGravity);

// The key line of solved quantities: "symbol = value unit" for each asked one, joined by ", ",
// then the others in brackets: "E = 8.29 N, Vs = 845 cm³ (75 %)".
QString KeyLine(const QList<SolvedQuantity> &quantities);

// Whether the exercise is well conditioned: every asked quantity, computed by the option's
// formulas from the printed data with each datum moved by +0.5 % or −0.5 % in every combination
// of signs (g exact), stays within max(2 % of its key, half a unit of the key's last decimal).
bool WellConditioned(ProblemFamily family, int option, const ValueTexts &printed,
                     const ExerciseSolution &solution, double gravity = kGravity);

// A quantity's value as a key writes it, by its placeholder's name ("E" with two decimals, "Vs"
// whole): the sheets compose their texts with it, so the composed and the solved texts compare.
QString KeyText(const QString &name, double value);

// A key text as a number: the whole text (blanks around it aside), a comma or a point for the
// decimals; "0.00" is zero here, unlike a typed datum. Nothing when it is no number.
std::optional<double> KeyTextValue(const QString &keyText);

// The margin an answer may miss a key text by: `percent` % of the key's value, never less than
// half a unit of the key's last written digit ("1.08" and 2 %: 0.0216; "600" and 0 %: 0.5).
// Nothing when the key text is not a number.
std::optional<double> AnswerTolerance(const QString &keyText, double percent);

} // namespace taluv
