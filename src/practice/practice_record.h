// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practice/practice_series.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// The record of a practice session a student hands in: who, when, which series, every exercise
// tried with its answers as typed and their verdicts, and the count.
namespace taluv {

struct PracticeRecordHeader
{
    QString name;
    QDateTime when;
    SheetSettings series; // families, options, fluid, g and seed of the running series
    QString fluid;        // as the window lists it: "Agua (1.00 g/cm³)"
    double tolerance = 2; // %
};

// The record's lines, in order: the heading, the name, the date and time, the series' settings,
// then for each exercise tried its number and seed, its statement, each check's answers with
// their verdicts, whether the hint or the solution was seen; last "Aciertos: a de n".
QStringList PracticeRecordLines(const PracticeRecordHeader &header,
                                const QList<TriedExercise> &tried, const QString &score);

// How a unit is heard after the quantity's symbol: "en newtons", "en gramos", "en centímetros
// cúbicos", "en gramos por centímetro cúbico", "en metros por segundo al cuadrado", "en tanto por
// ciento".
QString UnitInWords(const QString &unit);

// The fluid of a series as the fluid list shows it.
QString FluidCaption(const SheetSettings &series, const QList<DensityRecord> &fluids);

} // namespace taluv
