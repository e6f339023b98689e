// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "laboratory/laboratory.h"

#include <QList>
#include <QString>

namespace taluv {

// The graduation of an instrument as drawn: its full scale, the value of one division (a long
// tick, where the figures go) and whether a short tick halves each division.
struct LabGraduation
{
    double range = 1;
    double division = 0.1;
    bool halves = false;

    int Divisions() const;
    bool operator==(const LabGraduation &) const = default;
};

// Ticks are never drawn closer than this, in pixels of the drawing at 100 %.
constexpr double kMinTickPixels = 6;

// The graduation of a scale `length` pixels long (at 100 %) up to `range`: 10 divisions, each
// halved by a short tick when `halves`; where its ticks would come closer than kMinTickPixels,
// fewer round divisions: 10 unhalved, then the first of 1, 2 or 5 times a power of ten that parts
// the range evenly (5 N in 1 N divisions, never 2.5 N ones), at worst the whole range.
LabGraduation Graduate(double range, double length, bool halves);

// The main divisions between two figures of a scale: the fewest of 1, 2, 5 or 10 that leave a
// figure's height (pixels) between them.
int FigureEvery(const LabGraduation &graduation, double length, double figureHeight);

// A reading is right within half a division of the instrument as drawn.
bool ReadRight(double read, double truth, const LabGraduation &graduation);

// What the student read on the balance (N) and the beaker (cm3).
struct LabReading
{
    double balance = 0;
    double collected = 0;
};

// A reading typed as the practice reads an answer: a number with a decimal comma or point,
// optionally followed by its unit ("N" or "cm³"). False, with why in *refusal ("Escriba un
// número", "Escriba el resultado en N"), when it is not one.
bool ReadTyped(const QString &typed, const QString &unit, double &value, QString *refusal);

// The first row of the student's own readings of the laboratory's solid (a new "ok" starts
// again), the F at h = 0 every E is measured from; null when none was noted.
const LabRow *FirstReading(const QList<LabRow> &rows, const Laboratory &lab);

// Why the reading cannot be noted now: the student's first one is taken out of the fluid, at
// h = 0. Empty when it can.
QString NoteRefusal(const Laboratory &lab, const QList<LabRow> &rows);
inline const QString kFirstAtZero =
    QStringLiteral("La primera lectura se anota con h = 0 cm: suba el sólido fuera del fluido");

// The row of the student's readings at the solid's depth: F and V as read, E = F(h = 0) - F
// from the student's first reading (0 for that one), the collected weight V Df g, and each
// reading judged against the instruments as drawn.
LabRow MeasuredRow(const Laboratory &lab, const QList<LabRow> &rows, const LabReading &read,
                   const LabGraduation &balance, const LabGraduation &beaker);

// "Lecturas correctas: a de n" over the readings of the student's rows (F and V each one);
// empty when there are none.
QString RightCount(const QList<LabRow> &rows);

} // namespace taluv
