// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "immersion/study.h"

#include "immersion/sketch_geometry.h"
#include "numtext/number_text.h"
#include "state/constants.h"

namespace taluv {

double MassWeight(double grams, double gravity)
{
    return (grams * gravity) / kGramsPerKilogram;
}

double Weight(double volume, double density, double gravity)
{
    return MassWeight(volume * density, gravity);
}

void Study::TakeMass(const QString &mText)
{
    double m = 0;
    if (!ReadNumber(mText, m)) {
        M = 0;
        W = 0;
        // Without a mass the volume is unknown; an infinite one left by the manual motion does
        // not describe the solid just taken.
        SetInfiniteVolume(false);
        return;
    }
    M = m;
    SetInfiniteVolume(Ds == 0);
    if (Ds != 0)
        V = M / Ds;
    W = MassWeight(M, g);
    Emax = Weight(V, Df, g);
}

void Study::SetInfiniteVolume(bool infinite)
{
    if (infinite) {
        V = kInfiniteVolume;
    } else if (infiniteVolume) {
        V = 0;
        Emax = 0;
    }
    infiniteVolume = infinite;
}

AcceptResult Study::AcceptData(const QString &dsText, const QString &dfText, const QString &mText)
{
    manualMode = false;
    AcceptResult result;
    // A refused value is not kept: the study goes on describing what the window shows, and the
    // exercises composed from it never see a density that is not positive.
    double ds = 0;
    if (!ReadNumber(dsText, ds) || ds <= 0) {
        result.status = Acceptance::RefusedDensity;
        return result;
    }
    double df = 0;
    if (!ReadNumber(dfText, df) || df <= 0) {
        result.status = Acceptance::Ignored;
        return result;
    }
    Ds = ds;
    Df = df;
    result.status = Acceptance::Accepted;
    result.view = ComputeStudy(mText);
    return result;
}

ResultsView Study::ComputeStudy(const QString &mText)
{
    TakeMass(mText);
    if (M > 0)
        texts.M = FormatNumber(M, QStringLiteral("####"));
    if (V > 0)
        texts.V = FormatNumber(V, QStringLiteral("####"));
    ResultsView view = ShowResults();
    view.opGrdEnabled = true;
    return view;
}

ResultsView Study::ShowResults()
{
    ResultsView view;
    texts.Ds = FormatNumber(Ds, QStringLiteral("#0.00"));
    texts.Df = FormatNumber(Df, QStringLiteral("#0.00"));

    const bool total = Ds >= Df;
    view.EtC = tables.comparisonSign[total];
    view.EtKe = QStringLiteral(" INMERSIÓN  ") + tables.immersionWord[total];

    if (W > 0) {
        view.IdW = FormatNumber(W, QStringLiteral("####.##"));
        view.IdEx = FormatNumber(Emax, QStringLiteral("####.##"));
    } else {
        view.IdW = QString();
        view.IdEx = QString();
        view.IdV = QString();
        view.IdVs = QString();
    }

    if (infiniteVolume) {
        view.IdV = QStringLiteral("infinito");
        // The buoyancy on an infinite volume has no number either.
        if (W > 0)
            view.IdEx = QStringLiteral("infinito");
        texts.Vs = QStringLiteral("0");
        view.Idpc = QStringLiteral("0");
        view.IdIm = QStringLiteral("0");
    } else {
        if (M > 0) {
            view.IdV = FormatNumber(V, QStringLiteral("#"));
            Vs = Ds < Df ? (V * Ds) / Df : V;
            texts.Vs = FormatNumber(Vs, QStringLiteral("####"));
            E = Weight(Vs, Df, g);
            texts.E = FormatNumber(E, QStringLiteral("#0.##"));
        } else {
            texts.Vs = QString();
        }
        pct = (Ds / Df) * 100;
        if (pct > 100)
            pct = 100;
        texts.pct = FormatNumber(pct, QStringLiteral("##"));
        view.Idpc = texts.pct;
        view.IdIm = texts.pct;
    }
    view.IdVs = texts.Vs;
    view.EtEW = Ds > Df ? QStringLiteral("E <W") : QStringLiteral("E = W");

    const bool floating = Ds < Df;
    view.floating = floating;
    view.opGrdEnabled = floating;
    view.apparentGravityVisible = !floating;
    view.apparentWeightVisible = !floating && M > 0;
    view.badgeText = tables.badgeText[floating];
    view.badgeBackground = tables.badgeBackground[floating];

    if (floating) {
        restTop = sketch::kSurfaceLevel - sketch::kSolidHeight * (1 - Ds / Df);
        view.restTop = restTop;
        return view;
    }
    restTop = Ds == Df ? sketch::kSurfaceLevel + 200 : sketch::kHeight - sketch::kSolidHeight;
    view.restTop = restTop;
    Wa = W - Emax;
    texts.Wa = FormatNumber(Wa, QStringLiteral("#0.##"));
    gApparent = (g * (Ds - Df)) / Ds;
    texts.g = FormatNumber(gApparent, QStringLiteral("#0.##"));
    if (manualMode) {
        view.IdWa = QStringLiteral("[0, W)");
        view.Idg = QStringLiteral("[0, g)");
    } else {
        view.IdWa = texts.Wa;
        view.Idg = texts.g;
    }
    return view;
}

} // namespace taluv
