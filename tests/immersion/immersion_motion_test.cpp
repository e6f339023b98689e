// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "immersion/motion.h"
#include "immersion/study.h"
#include "motion_run.h"

#include <QTest>

using namespace taluv;

using namespace taluv::testing;

class MotionTest : public QObject
{
    Q_OBJECT

private slots:
    void automaticMotion_data();
    void automaticMotion();
    void pushedDownUntilUnderTheSurface();
    void manualDescentStopTest_data();
    void manualDescentStopTest();
    void pulledUpOutOfTheFluid();
    void manualStepWithoutMassClearsTheInfiniteVolume();
    void manualStepWithoutUsableFluidDensity_data();
    void manualStepWithoutUsableFluidDensity();
    void paraStopsAndDwnContinues();
    void dwnBelowTheBottomMovesOneStepEachTime();
    void upAboveTheSurfaceMovesOneStepEachTime();
    void okDuringManualMotionContinuesAsAutomatic();
};

void MotionTest::automaticMotion_data()
{
    QTest::addColumn<double>("startTop");
    QTest::addColumn<QString>("ds");
    QTest::addColumn<QString>("df");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<double>("endTop");

    QTest::newRow("0.5 is already within 10 twips") << 600.0 << "0.5"
                                                    << "1.00" << 0 << 600.0;
    QTest::newRow("0.8 stops at 810") << 600.0 << "0.8"
                                      << "1.00" << 21 << 810.0;
    QTest::newRow("2.7 lies on the bottom") << 600.0 << "2.7"
                                            << "1.00" << 72 << 1320.0;
    QTest::newRow("1.0 hovers 200 below the surface") << 600.0 << "1.0"
                                                      << "1.00" << 56 << 1160.0;
    QTest::newRow("0.5 from the bottom rises to 590") << 1320.0 << "0.5"
                                                      << "1.00" << 73 << 590.0;
    QTest::newRow("rest halfway between 710 and 720, down") << 600.0 << "0.02"
                                                            << "0.03" << 11 << 710.0;
    QTest::newRow("rest halfway between 710 and 720, up") << 1320.0 << "0.02"
                                                          << "0.03" << 60 << 720.0;
}

void MotionTest::automaticMotion()
{
    QFETCH(double, startTop);
    QFETCH(QString, ds);
    QFETCH(QString, df);
    QFETCH(int, ticks);
    QFETCH(double, endTop);

    MotionRun run;
    run.df = df;
    run.PlaceAt(startTop);
    run.Accept(ds);
    QCOMPARE(run.TicksUntilStill(), ticks);
    QCOMPARE(run.motion.top, endTop);
    QCOMPARE(run.motion.forceIconTop, endTop + 120); // the icon follows the solid
    QVERIFY(!run.last.dsText);                       // the automatic motion writes no density
}

void MotionTest::pushedDownUntilUnderTheSurface()
{
    MotionRun run;
    run.m = "600";
    run.Accept("0.8");
    run.TicksUntilStill();
    QCOMPARE(run.motion.top, 810.0);

    run.motion.Down(run.study);
    QVERIFY(run.study.manualMode);
    TickOutcome first = run.motion.MotionTick(run.study, run.df, run.m);
    QCOMPARE(first.dsText.value_or("none"), QStringLiteral("0.81"));
    QVERIFY(first.view);
    QCOMPARE(first.view->restTop, run.motion.top); // a floating solid rests where it is

    const int ticks = run.TicksUntilStill();
    QCOMPARE(run.motion.top, 960.0);
    QCOMPARE(ticks, 14);
    QCOMPARE(run.last.dsText.value_or("none"), QStringLiteral(">= 1.00"));
    QCOMPARE(run.last.view->IdWa.value_or("none"), QStringLiteral("[0, W)"));
    QCOMPARE(run.last.view->Idg.value_or("none"), QStringLiteral("[0, g)"));
}

// Going down by hand, the solid stops at its resting place only when it lies strictly less than
// half a step away; exactly 5 twips away it goes on until it is wholly under the surface.
void MotionTest::manualDescentStopTest_data()
{
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("ds");
    QTest::addColumn<QString>("df");
    QTest::addColumn<double>("endTop");
    QTest::addColumn<QString>("dsText");

    QTest::newRow("rest 5 twips below: on to the surface") << "10"
                                                           << "0.76"
                                                           << "1.47" << 960.0 << ">= 1.47";
    QTest::newRow("rest 2.8 twips past the first step: stops there") << "10"
                                                                     << "0.52"
                                                                     << "1.00" << 610.0 << "0.52";
}

void MotionTest::manualDescentStopTest()
{
    QFETCH(QString, m);
    QFETCH(QString, ds);
    QFETCH(QString, df);
    QFETCH(double, endTop);
    QFETCH(QString, dsText);

    MotionRun run;
    run.m = m;
    run.df = df;
    run.Accept(ds);
    QVERIFY(!run.motion.running); // the resting place is less than a step from the drawn top
    QCOMPARE(run.motion.top, 600.0);

    run.motion.Down(run.study);
    run.TicksUntilStill();
    QCOMPARE(run.motion.top, endTop);
    QCOMPARE(run.last.dsText.value_or("none"), dsText);
}

void MotionTest::pulledUpOutOfTheFluid()
{
    MotionRun run;
    run.m = "600";
    run.Accept("0.8");
    run.TicksUntilStill();

    run.motion.Up(run.study);
    const TickOutcome first = run.motion.MotionTick(run.study, run.df, run.m);
    // Each tick takes 10/735 of Df from Ds.
    QCOMPARE(first.dsText.value_or("none"), QStringLiteral("0.78"));
    run.TicksUntilStill();
    QCOMPARE(run.motion.top, 220.0);
    QCOMPARE(run.motion.Bottom(), 955.0);
    QCOMPARE(run.last.dsText.value_or("none"), QStringLiteral("0.00"));
    QCOMPARE(run.last.view->IdV.value_or("none"), QStringLiteral("infinito"));
    QVERIFY(run.study.InfiniteVolume());
}

void MotionTest::manualStepWithoutMassClearsTheInfiniteVolume()
{
    MotionRun run;
    run.m = "600";
    run.Accept("0.8");
    run.TicksUntilStill();
    run.motion.Up(run.study);
    run.TicksUntilStill();
    QVERIFY(run.study.InfiniteVolume());

    // The mass emptied, one manual step back down: no mass, so no infinite volume either, as
    // after an acceptance without a mass.
    run.m.clear();
    run.motion.Down(run.study);
    run.last = run.motion.MotionTick(run.study, run.df, run.m);
    QVERIFY(!run.study.InfiniteVolume());
    QVERIFY(run.last.view->IdV.value_or(QString()) != QStringLiteral("infinito"));
    QCOMPARE(run.study.M, 0.0);
}

void MotionTest::manualStepWithoutUsableFluidDensity_data()
{
    QTest::addColumn<QString>("df");
    QTest::newRow("letters") << "agua";
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-1";
}

void MotionTest::manualStepWithoutUsableFluidDensity()
{
    QFETCH(QString, df);
    MotionRun run;
    run.m = "600";
    run.Accept("0.8");
    run.TicksUntilStill();
    const double ds = run.study.Ds;

    run.motion.Down(run.study);
    const TickOutcome outcome = run.motion.MotionTick(run.study, df, run.m);
    QCOMPARE(run.motion.top, 820.0); // the solid moves on
    QVERIFY(run.motion.running);
    QVERIFY(!outcome.dsText);
    QVERIFY(!outcome.view);
    QCOMPARE(run.study.Ds, ds);
    QCOMPARE(run.study.Df, 1.0);
}

void MotionTest::paraStopsAndDwnContinues()
{
    MotionRun run;
    run.Accept("2.7");
    for (int i = 0; i < 5; ++i)
        run.motion.MotionTick(run.study, run.df, run.m);
    run.motion.Stop();
    QVERIFY(!run.motion.running);
    QCOMPARE(run.motion.top, 650.0);

    run.motion.Down(run.study);
    run.motion.MotionTick(run.study, run.df, run.m);
    QCOMPARE(run.motion.top, 660.0);
    QVERIFY(run.motion.running);
}

void MotionTest::dwnBelowTheBottomMovesOneStepEachTime()
{
    MotionRun run;
    run.Accept("2.7");
    run.TicksUntilStill();
    QCOMPARE(run.motion.top, 1320.0);
    for (const double expected : {1330.0, 1340.0}) {
        run.motion.Down(run.study);
        QCOMPARE(run.TicksUntilStill(), 1);
        QCOMPARE(run.motion.top, expected);
    }
}

void MotionTest::upAboveTheSurfaceMovesOneStepEachTime()
{
    MotionRun run;
    run.PlaceAt(220);
    for (const double expected : {210.0, 200.0}) {
        run.motion.Up(run.study);
        QCOMPARE(run.TicksUntilStill(), 1);
        QCOMPARE(run.motion.top, expected);
        QCOMPARE(run.last.dsText.value_or("none"), QStringLiteral("0.00"));
    }
}

void MotionTest::okDuringManualMotionContinuesAsAutomatic()
{
    MotionRun run;
    run.motion.Down(run.study);
    run.motion.MotionTick(run.study, run.df, run.m);
    // "ok" with Ds written by the motion is refused, yet turns the manual mode off.
    QCOMPARE(run.study.AcceptData(">= 1.00", run.df, run.m).status, Acceptance::RefusedDensity);
    QVERIFY(!run.study.manualMode);
    QVERIFY(run.motion.running);
    const TickOutcome outcome = run.motion.MotionTick(run.study, run.df, run.m);
    QVERIFY(!outcome.dsText);
}

QTEST_GUILESS_MAIN(MotionTest)
#include "immersion_motion_test.moc"
