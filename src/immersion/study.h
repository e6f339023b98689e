// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "immersion/display_tables.h"
#include "immersion/results_view.h"
#include "immersion/value_texts.h"
#include "state/constants.h"

#include <QString>

namespace taluv {

/** The marker of an infinite volume (a solid of density 0, reached only by the manual motion) */
constexpr double kInfiniteVolume = -1;

// The weight [N] of a mass of `grams` g, under g = `gravity` m/s2.
double MassWeight(double grams, double gravity = kGravity);
// The weight [N] of V cm3 of density D g/cm3, under g = `gravity` m/s2.
double Weight(double volume, double density, double gravity = kGravity);

enum class Acceptance
{
    Accepted,
    RefusedDensity, // tell the user kDensityRefusal
    Ignored,        // the fluid density does not read or is not positive: nothing changes
};

struct AcceptResult
{
    Acceptance status = Acceptance::Ignored;
    ResultsView view; // meaningful only when accepted
};

// The study of a solid immersed in a fluid: its quantities, their texts and the results view.
// Masses in g, volumes in cm3, densities in g/cm3, forces in N, gApparent in m/s2.
class Study
{
public:
    Study() = default;
    // A study under another gravity (the worksheets'); the main window's is kGravity.
    explicit Study(double gravity)
        : g(gravity)
    {}

    static inline const QString kDensityRefusal = QStringLiteral("Valores sólo positivos para Ds");
    static inline const QString kDensityRefusalTitle = QStringLiteral("Error");

    double M = 0;
    double Ds = 0;
    double Df = 0;
    double V = 0;
    double W = 0;
    double Emax = 0;
    double Vs = 0;
    double E = 0;
    double pct = 0;
    double Wa = 0;
    double gApparent = 0;
    ValueTexts texts;
    bool manualMode = false;
    double restTop = 0; // twips, the solid's top edge at rest
    DisplayTables tables;
    double g = kGravity; // m/s2

    // V holds the infinite-volume marker because the manual motion reached Ds = 0 (a negative
    // mass giving V = -1 is not mistaken for it). Leaving the infinite volume without a new one
    // puts V and Emax back to 0: the volume is then unknown.
    bool InfiniteVolume() const { return infiniteVolume; }
    void SetInfiniteVolume(bool infinite);

    // The click on "ok": checks the densities, then runs ComputeStudy with the mass text.
    AcceptResult AcceptData(const QString &dsText, const QString &dfText, const QString &mText);

    // V, W and Emax from the mass text with the accepted Ds and Df, then ShowResults.
    ResultsView ComputeStudy(const QString &mText);

    // M, V, W and Emax from the mass text with the current Ds and Df. Ds = 0 (reached only by
    // the manual motion) gives the infinite volume; a mass that does not read leaves M and W at
    // 0 and the volume unknown.
    void TakeMass(const QString &mText);

    // The displays, the value texts and restTop for the current quantities. Needs Df > 0.
    ResultsView ShowResults();

private:
    bool infiniteVolume = false;
};

} // namespace taluv
