// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// How a student's typed answer is judged against the key of an exercise, as a teacher judges it:
// a number, optionally followed by its unit.
namespace taluv {

enum class Verdict
{
    Right,
    Wrong,
    WrongUnit,  // a unit of another quantity: counted, and wrong
    OtherScale, // the quantity in another unit ("kg" for g): told, and the check does not count
    Unreadable, // not a number: told, and the check does not count
};

// A verdict whose check counts: a number in the key's unit, or in a unit of another quantity.
bool Counts(Verdict verdict);

// Judges an answer against the key text of a quantity written in `unit` ("N", "g", "cm³",
// "g/cm³", "m/s²", "%"), within `percent` % of the key's value, never less than half a unit of
// its last written digit.
// - The number: digits with one decimal mark, a comma, a point, an apostrophe or one of its
//   look-alikes ("6'68", "6’68", "6´68" are 6.68); a sign before it. For the quantities written
//   whole (g, cm³, %) a point or a blank between groups of three digits groups thousands ("1.200"
//   and "1 200" are 1200). No exponent ("1e3" is no number).
// - The unit, when typed, case and blanks aside: N "newton", "newtons"; g "gramo", "gramos"; cm³
//   "cm3", "cc", "ml"; g/cm³ "g/cm3", "g/cc", "g/ml", "kg/dm³", "kg/dm3", "kg/l"; m/s² "m/s2",
//   "m/s^2"; %.
// - The same quantity at another scale (kg or mg; l, dm³ or m³; kg/m³; kN) is OtherScale; a unit
//   of another quantity is WrongUnit; any other text is Unreadable.
Verdict JudgeAnswer(const QString &answer, const QString &keyText, const QString &unit,
                    double percent);

// The number an answer reads as for a quantity in `unit`, by the rule above, whatever its unit;
// false when it holds none.
bool ReadAnswerNumber(const QString &answer, const QString &unit, double &value);

// "Correcto", "Incorrecto", "Incorrecto: la unidad es N", "Escriba el resultado en g", "Escriba
// un número".
QString VerdictText(Verdict verdict, const QString &unit);

} // namespace taluv
