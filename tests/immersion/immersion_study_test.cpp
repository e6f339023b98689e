// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "immersion/study.h"

#include <QTest>

using namespace taluv;

namespace {

// "hidden" stands for a field the view leaves unchanged (its line is hidden as well).
const QString kHidden = QStringLiteral("hidden");

QString Shown(const std::optional<QString> &text)
{
    return text ? *text : kHidden;
}

Study FreshStudy()
{
    Study study;
    return study;
}

QStringList AllTexts(const ResultsView &view)
{
    QStringList texts{view.EtC, view.EtKe, view.EtEW};
    for (const auto *field : {&view.IdV, &view.IdW, &view.IdEx, &view.IdVs, &view.Idpc, &view.IdIm,
                              &view.IdWa, &view.Idg})
        if (*field)
            texts << **field;
    return texts;
}

} // namespace

class StudyTest : public QObject
{
    Q_OBJECT

private slots:
    void acceptedResults_data();
    void acceptedResults();
    void keptTexts_data();
    void keptTexts();
    void refusedSolidDensity_data();
    void refusedSolidDensity();
    void ignoredFluidDensity_data();
    void ignoredFluidDensity();
    void acceptanceWithoutMassAfterOneWithMass();
    void restingPlace_data();
    void restingPlace();
    void manualModeShowsRanges();
    void infiniteVolumeLeftByTheMotion();
    void extremeNumbersShowNoNanOrInf_data();
    void extremeNumbersShowNoNanOrInf();
};

void StudyTest::acceptedResults_data()
{
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("ds");
    QTest::addColumn<QString>("df");
    QTest::addColumn<QStringList>(
        "shown"); // IdV IdW IdEx EtC badge word IdVs Idpc IdIm EtEW IdWa Idg
    QTest::addColumn<bool>("floating");
    QTest::addColumn<bool>("weightVisible"); // EtWa and IdWa

    // clang-format off
    QTest::newRow("600 g at 0.5 floats half under") << QString("600") << QString("0.5") << QString("1.00")
        << QStringList{"1200", "5.89", "11.77", "<", "PARCIAL", "600", "50", "50", "E = W", kHidden, kHidden}
        << true << false;
    QTest::newRow("800 g at 0.8") << QString("800") << QString("0.8") << QString("1.00")
        << QStringList{"1000", "7.85", "9.81", "<", "PARCIAL", "800", "80", "80", "E = W", kHidden, kHidden}
        << true << false;
    QTest::newRow("270 g at 2.7 sinks") << QString("270") << QString("2.7") << QString("1.00")
        << QStringList{"100", "2.65", ".98", ">=", "TOTAL", "100", "100", "100", "E <W", "1.67", "6.18"}
        << false << true;
    QTest::newRow("790 g at 7.9 sinks") << QString("790") << QString("7.9") << QString("1.00")
        << QStringList{"100", "7.75", ".98", ">=", "TOTAL", "100", "100", "100", "E <W", "6.77", "8.57"}
        << false << true;
    QTest::newRow("no mass at 2.7") << QString("") << QString("2.7") << QString("1.00")
        << QStringList{"", "", "", ">=", "TOTAL", "", "100", "100", "E <W", "0", "6.18"}
        << false << false;
    QTest::newRow("300 g at 0.6 in 1.03") << QString("300") << QString("0.6") << QString("1.03")
        << QStringList{"500", "2.94", "5.05", "<", "PARCIAL", "291", "58", "58", "E = W", kHidden, kHidden}
        << true << false;
    QTest::newRow("equal densities hover") << QString("500") << QString("1.00") << QString("1.00")
        << QStringList{"500", "4.91", "4.91", ">=", "TOTAL", "500", "100", "100", "E = W", "0", "0"}
        << false << true;
    QTest::newRow("degree below half a percent is empty") << QString("") << QString("0.004") << QString("1.00")
        << QStringList{"", "", "", "<", "PARCIAL", "", "", "", "E = W", kHidden, kHidden}
        << true << false;
    QTest::newRow("comma for the decimal point") << QString("600") << QString("0,5") << QString("1,00")
        << QStringList{"1200", "5.89", "11.77", "<", "PARCIAL", "600", "50", "50", "E = W", kHidden, kHidden}
        << true << false;
    QTest::newRow("mass not a number counts as none") << QString("abc") << QString("0.5") << QString("1.00")
        << QStringList{"", "", "", "<", "PARCIAL", "", "50", "50", "E = W", kHidden, kHidden}
        << true << false;
    // clang-format on
}

void StudyTest::acceptedResults()
{
    QFETCH(QString, m);
    QFETCH(QString, ds);
    QFETCH(QString, df);
    QFETCH(QStringList, shown);
    QFETCH(bool, floating);
    QFETCH(bool, weightVisible);

    Study study = FreshStudy();
    const AcceptResult result = study.AcceptData(ds, df, m);
    QCOMPARE(result.status, Acceptance::Accepted);
    const ResultsView &view = result.view;
    const QStringList actual{Shown(view.IdV),
                             Shown(view.IdW),
                             Shown(view.IdEx),
                             view.EtC,
                             view.EtKe.mid(QStringLiteral(" INMERSIÓN  ").size()),
                             Shown(view.IdVs),
                             Shown(view.Idpc),
                             Shown(view.IdIm),
                             view.EtEW,
                             Shown(view.IdWa),
                             Shown(view.Idg)};
    QCOMPARE(actual, shown);
    QVERIFY(view.EtKe.startsWith(QStringLiteral(" INMERSIÓN  ")));
    QCOMPARE(view.floating, floating);
    QCOMPARE(view.apparentGravityVisible, !floating);
    QCOMPARE(view.apparentWeightVisible, weightVisible);
    QCOMPARE(view.badgeBackground, floating ? 0xC0FFC0u : 0xC0C0FFu);
    QCOMPARE(view.badgeText, floating ? 0x008080u : 0x000080u);
    QVERIFY(view.opGrdEnabled); // every acceptance enables "Guardar problema"
    QVERIFY(!study.manualMode);
}

void StudyTest::keptTexts_data()
{
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("ds");
    QTest::addColumn<QString>("df");
    QTest::addColumn<QStringList>("texts"); // M, V, Ds, Df, Vs, E, pct, Wa, g'

    QTest::newRow("300 g at 0.6 in 1.03")
        << "300"
        << "0.6"
        << "1.03" << QStringList{"300", "500", "0.60", "1.03", "291", "2.94", "58", "", ""};
    QTest::newRow("270 g at 2.7: E written with a leading zero")
        << "270"
        << "2.7"
        << "1.00"
        << QStringList{"270", "100", "2.70", "1.00", "100", "0.98", "100", "1.67", "6.18"};
    QTest::newRow("no mass: Vs empty, E never written")
        << ""
        << "2.7"
        << "1.00" << QStringList{"", "", "2.70", "1.00", "", "", "100", "0", "6.18"};
}

void StudyTest::keptTexts()
{
    QFETCH(QString, m);
    QFETCH(QString, ds);
    QFETCH(QString, df);
    QFETCH(QStringList, texts);

    Study study = FreshStudy();
    QCOMPARE(study.AcceptData(ds, df, m).status, Acceptance::Accepted);
    const ValueTexts &t = study.texts;
    QCOMPARE((QStringList{t.M, t.V, t.Ds, t.Df, t.Vs, t.E, t.pct, t.Wa, t.g}), texts);
}

void StudyTest::refusedSolidDensity_data()
{
    QTest::addColumn<QString>("ds");
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-1";
    QTest::newRow("letters") << "abc";
    QTest::newRow("empty") << "";
    QTest::newRow("0.0 is not the bare zero") << "0.0";
    QTest::newRow("range written by the manual motion") << ">= 1.00";
}

void StudyTest::refusedSolidDensity()
{
    QFETCH(QString, ds);
    Study study = FreshStudy();
    QCOMPARE(study.AcceptData("0.5", "1.00", "600").status, Acceptance::Accepted);
    study.manualMode = true;
    const double restTop = study.restTop;

    QCOMPARE(study.AcceptData(ds, "1.00", "800").status, Acceptance::RefusedDensity);
    QVERIFY(!study.manualMode); // turned off even when refused
    QCOMPARE(study.Ds, 0.5);    // the refused value is not kept
    QCOMPARE(study.M, 600.0);
    QCOMPARE(study.restTop, restTop);
    QCOMPARE(Study::kDensityRefusal, QStringLiteral("Valores sólo positivos para Ds"));
}

void StudyTest::ignoredFluidDensity_data()
{
    QTest::addColumn<QString>("df");
    QTest::newRow("letters") << "agua";
    QTest::newRow("empty") << "";
    QTest::newRow("zero would be divided by") << "0";
    QTest::newRow("negative") << "-1.00";
}

void StudyTest::ignoredFluidDensity()
{
    QFETCH(QString, df);
    Study study = FreshStudy();
    QCOMPARE(study.AcceptData("2.7", "1.00", "270").status, Acceptance::Accepted);
    QCOMPARE(study.AcceptData("0.5", df, "600").status, Acceptance::Ignored);
    QCOMPARE(study.Df, 1.0);
    QCOMPARE(study.Ds, 2.7);
    QCOMPARE(study.texts.M, QStringLiteral("270"));
}

void StudyTest::acceptanceWithoutMassAfterOneWithMass()
{
    Study study = FreshStudy();
    study.AcceptData("0.5", "1.00", "600");
    const ResultsView view = study.AcceptData("0.8", "1.00", "").view;
    QCOMPARE(Shown(view.IdW), QString());
    QCOMPARE(Shown(view.IdEx), QString());
    QCOMPARE(Shown(view.IdV), QString());
    QCOMPARE(Shown(view.IdVs), QString());
    QCOMPARE(Shown(view.IdIm), QStringLiteral("80"));
    QCOMPARE(view.EtKe, QStringLiteral(" INMERSIÓN  PARCIAL"));
    QCOMPARE(study.texts.M, QStringLiteral("600")); // kept until written again
}

void StudyTest::restingPlace_data()
{
    QTest::addColumn<QString>("ds");
    QTest::addColumn<QString>("df");
    QTest::addColumn<double>("restTop");
    QTest::newRow("half under the surface") << "0.5"
                                            << "1.00" << 592.5;
    QTest::newRow("0.8 floats lower") << "0.8"
                                      << "1.00" << 813.0;
    QTest::newRow("hovers 200 below the surface") << "1.0"
                                                  << "1.00" << 1160.0;
    QTest::newRow("sinks to the bottom") << "2.7"
                                         << "1.00" << 1320.0;
    QTest::newRow("halfway between two reachable tops") << "0.02"
                                                        << "0.03" << 715.0;
}

void StudyTest::restingPlace()
{
    QFETCH(QString, ds);
    QFETCH(QString, df);
    QFETCH(double, restTop);
    Study study = FreshStudy();
    const ResultsView view = study.AcceptData(ds, df, "").view;
    QCOMPARE(study.restTop, restTop);
    QCOMPARE(view.restTop, restTop);
}

void StudyTest::manualModeShowsRanges()
{
    Study study = FreshStudy();
    study.AcceptData("1.00", "1.00", "500");
    study.manualMode = true;
    const ResultsView view = study.ShowResults();
    QCOMPARE(Shown(view.IdWa), QStringLiteral("[0, W)"));
    QCOMPARE(Shown(view.Idg), QStringLiteral("[0, g)"));
    QCOMPARE(study.texts.Wa, QStringLiteral("0")); // the kept texts are still numbers
    QVERIFY(!view.opGrdEnabled);                   // ShowResults alone follows floating
}

void StudyTest::infiniteVolumeLeftByTheMotion()
{
    Study study = FreshStudy();
    study.AcceptData("0.5", "1.00", "600");
    study.manualMode = true;
    study.Ds = 0;
    study.SetInfiniteVolume(true);
    study.W = 5.886;
    ResultsView view = study.ShowResults();
    QCOMPARE(Shown(view.IdV), QStringLiteral("infinito"));
    QCOMPARE(Shown(view.IdEx), QStringLiteral("infinito"));
    QCOMPARE(Shown(view.IdVs), QStringLiteral("0"));
    QCOMPARE(Shown(view.Idpc), QStringLiteral("0"));
    QCOMPARE(Shown(view.IdIm), QStringLiteral("0"));
    QCOMPARE(study.V, kInfiniteVolume);

    // An acceptance without a mass does not keep the infinite volume of another density.
    view = study.AcceptData("0.5", "1.00", "").view;
    QVERIFY(!study.InfiniteVolume());
    QCOMPARE(study.V, 0.0);
    QCOMPARE(Shown(view.IdV), QString());
    QCOMPARE(Shown(view.IdIm), QStringLiteral("50"));
}

void StudyTest::extremeNumbersShowNoNanOrInf_data()
{
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("ds");
    QTest::addColumn<QString>("df");
    QTest::newRow("volume beyond a double") << "1e308"
                                            << "1e-300"
                                            << "1.00";
    QTest::newRow("weight beyond a double") << "1.7e308"
                                            << "2"
                                            << "1.00";
    QTest::newRow("tiny fluid density") << "500"
                                        << "1e300"
                                        << "1e-300";
    QTest::newRow("huge fluid density") << "500"
                                        << "0.5"
                                        << "1e308";
    QTest::newRow("negative mass") << "-0.5"
                                   << "0.5"
                                   << "1.00";
}

void StudyTest::extremeNumbersShowNoNanOrInf()
{
    QFETCH(QString, m);
    QFETCH(QString, ds);
    QFETCH(QString, df);
    Study study = FreshStudy();
    const AcceptResult result = study.AcceptData(ds, df, m);
    QCOMPARE(result.status, Acceptance::Accepted);
    for (const QString &text : AllTexts(result.view)) {
        QVERIFY2(!text.contains("nan", Qt::CaseInsensitive), qPrintable(text));
        QVERIFY2(!text.contains("inf", Qt::CaseInsensitive) || text == "infinito",
                 qPrintable(text));
    }
    QVERIFY(std::isfinite(study.restTop));
    QVERIFY(!result.view.IdV || *result.view.IdV != "infinito");
}

QTEST_GUILESS_MAIN(StudyTest)
#include "immersion_study_test.moc"
