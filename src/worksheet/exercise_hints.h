// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "immersion/value_texts.h"
#include "problems/problem_families.h"
#include "state/constants.h"

#include <QString>
#include <QStringList>

// What practice tells a student besides the verdicts: the formulas that give the asked
// quantities, and the known slip a wrong answer looks like.
namespace taluv {

// The formulas of the option as the solver's table writes them, one a line, in the order a
// student computes them, without numbers ("E = W = M·g", "Vs = M/Df").
QStringList HintLines(ProblemFamily family, int option);

// The slips a student is known to make, each a row of the option's table.
enum class Slip
{
    WhollyImmersed, // a floating solid's E as V·Df·g instead of M·g
    MassInGrams,    // a mass in grams put into M·g: 1000 times the key
    InvertedRatio,  // the % as Df/Ds·100
    VolumeForVs,    // V taken for Vs
};

// The line that names a slip: "El sólido flota: E = W = M·g, no V·Df·g".
QString SlipText(Slip slip);

// The slip whose value a wrong answer `given` of the asked quantity `name` lies within the
// margin of (`percent` % of that value, never less than half a unit of the key's last digit);
// the option's printed texts and the key text give the values. Empty when none fits.
QString SlipNote(ProblemFamily family, int option, const ValueTexts &printed, const QString &name,
                 const QString &keyText, double given, double percent, double gravity = kGravity);

} // namespace taluv
