// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The steps of the drag and the keys, the force arrows and the spoken state of the sketch.
#include "force_arrow_cases.h"
#include "immersion/force_arrows.h"
#include "immersion/motion.h"
#include "immersion/sketch_description.h"
#include "immersion/study.h"
#include "motion_run.h"

#include <QTest>

using namespace taluv;
using namespace taluv::testing;

Q_DECLARE_METATYPE(taluv::SketchMove)

namespace {

// Accepted and left at rest: the automatic motion runs to its end.
struct Run : MotionRun
{
    void Accept(const QString &ds)
    {
        MotionRun::Accept(ds);
        for (int ticks = 0; motion.running && ticks < kTickLimit; ++ticks)
            motion.MotionTick(study, df, m);
    }
};

// Everything a step leaves for the window and for the exercises. The texts of the degree, Wa and
// g' are left out: where a step does not write them they keep what an earlier place wrote, and a
// drag passes over the places between.
QStringList Snapshot(const Run &run, const TickOutcome &outcome)
{
    QStringList s{outcome.dsText.value_or("(none)")};
    if (outcome.view) {
        const ResultsView &v = *outcome.view;
        s << v.EtC << v.EtKe << v.EtEW;
        for (const auto *field :
             {&v.IdV, &v.IdW, &v.IdEx, &v.IdVs, &v.Idpc, &v.IdIm, &v.IdWa, &v.Idg})
            s << field->value_or("(kept)");
        s << QString::number(v.restTop) << QString::number(v.floating);
    }
    const Study &st = run.study;
    for (const double q : {st.M, st.Ds, st.Df, st.V, st.W, st.Emax, st.restTop})
        s << QString::number(q, 'g', 17);
    const ValueTexts &t = st.texts;
    s << t.Ds << t.Df << t.Vs << t.E << QString::number(st.manualMode)
      << QString::number(run.motion.forceIconTop);
    return s;
}

} // namespace

class SketchStepsTest : public QObject
{
    Q_OBJECT

private slots:
    void stepToIsTheManualStepOfTheTicks_data();
    void stepToIsTheManualStepOfTheTicks();
    void reachablePlaces_data();
    void reachablePlaces();
    void keyTargets_data();
    void keyTargets();
    void stepStopsAMotion();
    void samePlaceChangesNothing();
    void stepWithoutUsableFluidDensityOnlyMoves();
    void forceArrowsAtAcceptance_data();
    void forceArrowsAtAcceptance();
    void manualStepsKeepTheAcceptedScale();
    void withoutAcceptedScaleTheStepChoosesOne();
    void acceptanceWithoutMassHidesTheArrows();
    void forceLabelPlace_data();
    void forceLabelPlace();
    void description_data();
    void description();
};

void SketchStepsTest::stepToIsTheManualStepOfTheTicks_data()
{
    QTest::addColumn<QString>("ds");
    QTest::addColumn<QString>("m");
    QTest::addColumn<double>("target");

    QTest::newRow("810 down 150, partial") << "0.8"
                                           << "800" << 960.0;
    QTest::newRow("810 down 60, partial") << "0.8"
                                          << "800" << 870.0;
    QTest::newRow("810 up to the surface: infinite volume") << "0.8"
                                                            << "600" << 220.0;
    QTest::newRow("810 down to the bottom, total") << "0.8"
                                                   << "600" << 1320.0;
    QTest::newRow("from the bottom up, no mass") << "2.7"
                                                 << "" << 700.0;
    QTest::newRow("from the surface into the fluid") << "0.5"
                                                     << "600" << 1000.0;
}

void SketchStepsTest::stepToIsTheManualStepOfTheTicks()
{
    QFETCH(QString, ds);
    QFETCH(QString, m);
    QFETCH(double, target);

    Run ticked;
    ticked.m = m;
    ticked.Accept(ds);
    Run dragged;
    dragged.m = m;
    dragged.Accept(ds);
    QCOMPARE(dragged.motion.top, ticked.motion.top);

    ticked.TickTo(target);
    const TickOutcome step = dragged.motion.StepTo(dragged.study, target, dragged.df, dragged.m);
    QCOMPARE(dragged.motion.top, target);
    QVERIFY(step.view);
    QCOMPARE(Snapshot(dragged, step), Snapshot(ticked, ticked.last));
    QVERIFY(!dragged.motion.running);
}

void SketchStepsTest::reachablePlaces_data()
{
    QTest::addColumn<double>("wanted");
    QTest::addColumn<double>("top");

    QTest::newRow("on the grid") << 810.0 << 810.0;
    QTest::newRow("just below a place") << 814.0 << 810.0;
    QTest::newRow("halfway goes down") << 815.0 << 820.0;
    QTest::newRow("above the sketch") << -50.0 << 0.0;
    QTest::newRow("the top edge") << 0.0 << 0.0;
    QTest::newRow("bottom on the sketch's bottom") << 1320.0 << 1320.0;
    QTest::newRow("below the sketch") << 5000.0 << 1320.0;
    QTest::newRow("one step below the bottom") << 1330.0 << 1320.0;
}

void SketchStepsTest::reachablePlaces()
{
    QFETCH(double, wanted);
    QFETCH(double, top);
    QCOMPARE(Motion::Reachable(wanted), top);
}

void SketchStepsTest::keyTargets_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<SketchMove>("move");
    QTest::addColumn<double>("to");

    QTest::newRow("up one step") << 810.0 << SketchMove::StepUp << 800.0;
    QTest::newRow("down one step") << 810.0 << SketchMove::StepDown << 820.0;
    QTest::newRow("page up") << 810.0 << SketchMove::PageUp << 710.0;
    QTest::newRow("page down") << 810.0 << SketchMove::PageDown << 910.0;
    QTest::newRow("out of the fluid: bottom at or above S")
        << 810.0 << SketchMove::OutOfTheFluid << 220.0;
    QTest::newRow("under the surface: top at S") << 810.0 << SketchMove::UnderTheSurface << 960.0;
    QTest::newRow("page down stops at the bottom") << 1300.0 << SketchMove::PageDown << 1320.0;
    QTest::newRow("page up stops at the top edge") << 50.0 << SketchMove::PageUp << 0.0;
    QTest::newRow("below the bottom after Dwn, back inside")
        << 1340.0 << SketchMove::StepDown << 1320.0;
}

void SketchStepsTest::keyTargets()
{
    QFETCH(double, from);
    QFETCH(SketchMove, move);
    QFETCH(double, to);

    Run run;
    run.motion.forceIconTop += from - run.motion.top;
    run.motion.top = from;
    run.motion.StepTo(run.study, run.motion.TargetOf(move), run.df, run.m);
    QCOMPARE(run.motion.top, to);
    QCOMPARE(run.motion.forceIconTop, to + 120); // the icon follows the solid
}

void SketchStepsTest::stepStopsAMotion()
{
    Run run;
    QCOMPARE(run.study.AcceptData("2.7", run.df, run.m).status, Acceptance::Accepted);
    run.motion.StartMotion(run.study);
    run.motion.MotionTick(run.study, run.df, run.m);
    QVERIFY(run.motion.running);
    QVERIFY(!run.study.manualMode);

    run.motion.StepTo(run.study, run.motion.TargetOf(SketchMove::StepDown), run.df, run.m);
    QVERIFY(!run.motion.running);
    QVERIFY(run.study.manualMode);
    QCOMPARE(run.motion.top, 620.0);
}

void SketchStepsTest::samePlaceChangesNothing()
{
    Run run;
    run.m = "800";
    run.Accept("0.8");
    const QStringList before = Snapshot(run, {});
    const TickOutcome outcome = run.motion.StepTo(run.study, 812, run.df, run.m);
    QVERIFY(!outcome.dsText);
    QVERIFY(!outcome.view);
    QCOMPARE(Snapshot(run, {}), before);
}

void SketchStepsTest::stepWithoutUsableFluidDensityOnlyMoves()
{
    Run run;
    run.m = "800";
    run.Accept("0.8");
    const TickOutcome outcome = run.motion.StepTo(run.study, 900, QStringLiteral("agua"), run.m);
    QCOMPARE(run.motion.top, 900.0);
    QVERIFY(!outcome.dsText);
    QVERIFY(!outcome.view);
    QCOMPARE(run.study.Ds, 0.8);
}

void SketchStepsTest::forceArrowsAtAcceptance_data()
{
    ForceArrowCases();
}

void SketchStepsTest::forceArrowsAtAcceptance()
{
    const auto [m, ds, eLength, wLength, eLabel, wLabel] = FetchForceArrowCase();

    Run run;
    run.m = m;
    QCOMPARE(run.study.AcceptData(ds, run.df, run.m).status, Acceptance::Accepted);
    ForceArrows arrows;
    arrows.Rescale(run.study);
    const ForceArrowsView view = arrows.View(run.study);
    QVERIFY(view.visible);
    QVERIFY(qAbs(view.eLength - eLength) < 1e-9);
    QVERIFY(qAbs(view.wLength - wLength) < 1e-9);
    QCOMPARE(view.eLabel, eLabel);
    QCOMPARE(view.wLabel, wLabel);
}

void SketchStepsTest::manualStepsKeepTheAcceptedScale()
{
    Run run;
    run.m = "600";
    run.Accept("0.5");
    ForceArrows arrows;
    arrows.Rescale(run.study);
    const double scale = arrows.Scale();

    // Half the mass at the next step: half the arrows, at the accepted scale.
    run.motion.StepTo(run.study, 700, run.df, QStringLiteral("300"));
    const ForceArrowsView view = arrows.View(run.study);
    QCOMPARE(arrows.Scale(), scale);
    QVERIFY(qAbs(view.wLength - 300) < 1e-9);
    QVERIFY(qAbs(view.eLength - 300) < 1e-9);
    QCOMPARE(view.wLabel, QStringLiteral("W = 2.94 N"));

    // Out of the fluid (density 0, infinite volume) the solid still floats: E = W.
    run.motion.StepTo(run.study, 220, run.df, run.m);
    QVERIFY(run.study.InfiniteVolume());
    const ForceArrowsView out = arrows.View(run.study);
    QVERIFY(out.visible);
    QCOMPARE(out.eLength, out.wLength);
    QCOMPARE(out.eLabel, QStringLiteral("E = 5.89 N"));
}

void SketchStepsTest::withoutAcceptedScaleTheStepChoosesOne()
{
    Run run;
    ForceArrows arrows;
    QVERIFY(!arrows.View(run.study).visible); // nothing known yet
    QCOMPARE(arrows.Scale(), 0.0);

    run.motion.StepTo(run.study, 800, run.df, QStringLiteral("600"));
    ForceArrowsView view = arrows.View(run.study);
    QVERIFY(view.visible);
    QVERIFY(qAbs(view.wLength - 600) < 1e-9);
    run.motion.StepTo(run.study, 810, run.df, QStringLiteral("1200"));
    view = arrows.View(run.study);
    QVERIFY(qAbs(view.wLength - 1200) < 1e-9); // the scale chosen stays
}

void SketchStepsTest::acceptanceWithoutMassHidesTheArrows()
{
    Run run;
    run.m = "600";
    run.Accept("0.5");
    ForceArrows arrows;
    arrows.Rescale(run.study);
    QVERIFY(arrows.View(run.study).visible);

    run.m.clear();
    run.Accept("0.5");
    arrows.Rescale(run.study);
    QVERIFY(!arrows.View(run.study).visible);
    QCOMPARE(arrows.Scale(), 0.0);

    // A mass that does not read in a manual step: no weight, no arrows.
    run.motion.StepTo(run.study, 900, run.df, QStringLiteral("mucho"));
    QVERIFY(!arrows.View(run.study).visible);
}

void SketchStepsTest::description_data()
{
    QTest::addColumn<double>("ds");
    QTest::addColumn<double>("df");
    QTest::addColumn<QString>("text");

    QTest::newRow("partial") << 0.81 << 1.0 << "Ds 0.81 g/cm³, inmersión 81 %, parcial";
    QTest::newRow("equal densities are total")
        << 1.0 << 1.0 << "Ds 1.00 g/cm³, inmersión 100 %, total";
    QTest::newRow("sinking, degree kept at 100")
        << 2.7 << 1.0 << "Ds 2.70 g/cm³, inmersión 100 %, total";
    QTest::newRow("out of the fluid") << 0.0 << 1.0 << "Ds 0.00 g/cm³, inmersión 0 %, parcial";
    QTest::newRow("degree below one half says 0")
        << 0.004 << 1.0 << "Ds 0.00 g/cm³, inmersión 0 %, parcial";
    QTest::newRow("sea water") << 0.6 << 1.03 << "Ds 0.60 g/cm³, inmersión 58 %, parcial";
    QTest::newRow("no fluid known yet") << 0.0 << 0.0 << "";
}

void SketchStepsTest::description()
{
    QFETCH(double, ds);
    QFETCH(double, df);
    QFETCH(QString, text);
    Study study;
    study.Ds = ds;
    study.Df = df;
    QCOMPARE(SketchDescription(study), text);
}

// A sketch 185 px wide and 137 px high, an arrow 4 px each side of its shaft.
void SketchStepsTest::forceLabelPlace_data()
{
    QTest::addColumn<int>("shaft");
    QTest::addColumn<int>("tip");
    QTest::addColumn<QSize>("label");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("fits right of the shaft") << 120 << 50 << QSize(50, 14) << QPoint(126, 43);
    QTest::newRow("too wide on the right: left of the shaft")
        << 140 << 50 << QSize(50, 14) << QPoint(84, 43);
    QTest::newRow("ends exactly at the edge room: stays right")
        << 120 << 50 << QSize(57, 14) << QPoint(126, 43);
    QTest::newRow("tip above the sketch: the label's top at 0")
        << 120 << 3 << QSize(50, 14) << QPoint(126, 0);
    QTest::newRow("tip below the sketch: the label's bottom at the edge")
        << 120 << 136 << QSize(50, 14) << QPoint(126, 123);
    QTest::newRow("too wide either side: kept inside from the left edge")
        << 40 << 50 << QSize(170, 14) << QPoint(2, 43);
}

void SketchStepsTest::forceLabelPlace()
{
    QFETCH(int, shaft);
    QFETCH(int, tip);
    QFETCH(QSize, label);
    QFETCH(QPoint, place);
    QCOMPARE(ForceLabelPlace(shaft, 4, tip, label, QSize(185, 137)), place);
}

QTEST_GUILESS_MAIN(SketchStepsTest)
#include "immersion_sketch_steps_test.moc"
