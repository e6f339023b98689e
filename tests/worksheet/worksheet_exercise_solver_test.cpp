// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The solver of every family option on exercises worked by hand: from the texts a statement
// prints to the key's texts and the working lines; the statement read back by its template;
// and the margin an answer may miss the key by.

#include "immersion/study.h"
#include "numtext/number_text.h"
#include "worksheet/exercise_solver.h"

#include <QTest>

using namespace taluv;
using namespace Qt::StringLiterals;

namespace {

// "M=871 Wa=7.46 Df=1.00" as the printed texts.
ValueTexts Printed(const QString &given)
{
    ValueTexts texts;
    for (const QString &pair : given.split(u' ', Qt::SkipEmptyParts)) {
        const QString name = pair.section(u'=', 0, 0);
        const QString value = pair.section(u'=', 1);
        if (name == u"M")
            texts.M = value;
        else if (name == u"V")
            texts.V = value;
        else if (name == u"Ds")
            texts.Ds = value;
        else if (name == u"Df")
            texts.Df = value;
        else if (name == u"Vs")
            texts.Vs = value;
        else if (name == u"pct")
            texts.pct = value;
        else if (name == u"Wa")
            texts.Wa = value;
        else if (name == u"g'")
            texts.g = value;
    }
    return texts;
}

// The "g=10" of such a text, 9.81 without one.
double Gravity(const QString &given)
{
    for (const QString &pair : given.split(u' ', Qt::SkipEmptyParts))
        if (pair.startsWith(u"g="))
            return pair.mid(2).toDouble();
    return kGravity;
}

} // namespace

class ExerciseSolverTest : public QObject
{
    Q_OBJECT

private slots:
    void everyOption_data();
    void everyOption();
    void unsolvable_data();
    void unsolvable();
    void studentAgainstTheUnroundedKey_data();
    void studentAgainstTheUnroundedKey();
    void conditioning_data();
    void conditioning();
    void statementReadBack();
    void tolerance_data();
    void tolerance();
};

void ExerciseSolverTest::everyOption_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("working");
    using F = ProblemFamily;
    QTest::newRow("A1 %") << int(F::A) << 1 << u"Ds=0.50 Df=1.00"_s << u"% = 50 %"_s
                          << QStringList{u"% = Ds/Df·100 = 0.50/1.00·100 = 50 %"_s};
    QTest::newRow("A2 Ds") << int(F::A) << 2 << u"pct=24 Df=1.03"_s << u"Ds = 0.25 g/cm³"_s
                           << QStringList{u"Ds = %·Df/100 = 24 · 1.03 g/cm³/100 = 0.25 g/cm³"_s};
    QTest::newRow("A3 Df") << int(F::A) << 3 << u"Ds=0.24 pct=24"_s << u"Df = 1.00 g/cm³"_s
                           << QStringList{u"Df = Ds·100/% = 0.24 g/cm³ · 100/24 = 1.00 g/cm³"_s};
    QTest::newRow("B1 E Vs") << int(F::B) << 1 << u"M=600 Ds=0.50 Df=1.00"_s
                             << u"E = 5.89 N, Vs = 600 cm³ (50 %)"_s
                             << QStringList{u"E = W = M·g = 0.600 kg · 9.81 m/s² = 5.89 N"_s,
                                            u"Vs = M/Df = 600 g/1.00 g/cm³ = 600 cm³"_s,
                                            u"% = Ds/Df·100 = 0.50/1.00·100 = 50 %"_s};
    QTest::newRow("B2 E Vs from V")
        << int(F::B) << 2 << u"V=1200 Ds=0.50 Df=0.80"_s << u"E = 5.89 N, Vs = 750 cm³ (63 %)"_s
        << QStringList{u"E = W = V·Ds·g = 1200 cm³ · 0.50 g/cm³ · 9.81 m/s² = 0.6000 kg · 9.81 "
                       u"m/s² = 5.89 N"_s,
                       u"Vs = V·Ds/Df = 1200 cm³ · 0.50/0.80 = 750 cm³"_s,
                       u"% = Ds/Df·100 = 0.50/0.80·100 = 63 %"_s};
    QTest::newRow("B3 E Vs from M and V")
        << int(F::B) << 3 << u"M=654 V=711 Df=1.00"_s << u"E = 6.42 N, Vs = 654 cm³ (92 %)"_s
        << QStringList{u"E = W = M·g = 0.654 kg · 9.81 m/s² = 6.42 N"_s,
                       u"Vs = M/Df = 654 g/1.00 g/cm³ = 654 cm³"_s,
                       u"% = M/(V·Df)·100 = 654 g/(711 cm³ · 1.00 g/cm³)·100 = 92 %"_s};
    QTest::newRow("B5 Df E") << int(F::B) << 5 << u"M=600 Ds=0.50 Vs=750"_s
                             << u"Df = 0.80 g/cm³, E = 5.89 N"_s
                             << QStringList{u"Df = M/Vs = 600 g/750 cm³ = 0.80 g/cm³"_s,
                                            u"E = W = M·g = 0.600 kg · 9.81 m/s² = 5.89 N"_s};
    QTest::newRow("C1 g'") << int(F::C) << 1 << u"Ds=2.70 Df=1.00"_s << u"g' = 6.18 m/s²"_s
                           << QStringList{u"g' = g·(Ds − Df)/Ds = 9.81 m/s² · (2.70 − 1.00)/2.70 = "
                                          u"6.18 m/s²"_s};
    QTest::newRow("C2 Ds") << int(F::C) << 2 << u"Df=1.00 g'=6.18"_s << u"Ds = 2.70 g/cm³"_s
                           << QStringList{
                                  u"Ds = Df·g/(g − g') = 1.00 g/cm³ · 9.81 m/s²/(9.81 m/s² − "
                                  u"6.18 m/s²) = 2.70 g/cm³"_s};
    QTest::newRow("C3 Df") << int(F::C) << 3 << u"Ds=2.70 g'=6.18"_s << u"Df = 1.00 g/cm³"_s
                           << QStringList{u"Df = Ds·(g − g')/g = 2.70 g/cm³ · (9.81 m/s² − 6.18 "
                                          u"m/s²)/9.81 m/s² = 1.00 g/cm³"_s};
    // 871 g of 2.70 g/cm3 are 322.6 cm3, which displace 0.3226 kg of water.
    QTest::newRow("D1 E Wa") << int(F::D) << 1 << u"M=871 Ds=2.70 Df=1.00"_s
                             << u"E = 3.16 N, Wa = 5.38 N"_s
                             << QStringList{
                                    u"E = M/Ds·Df·g = 871 g/2.70 g/cm³ · 1.00 g/cm³ · 9.81 "
                                    u"m/s² = 0.3226 kg · 9.81 m/s² = 3.16 N"_s,
                                    u"Wa = M·g − E = 0.871 kg · 9.81 m/s² − 3.165 N = 5.38 N"_s};
    QTest::newRow("D2 E Wa from V")
        << int(F::D) << 2 << u"V=320 Ds=2.70 Df=1.00"_s << u"E = 3.14 N, Wa = 5.34 N"_s
        << QStringList{u"E = V·Df·g = 320 cm³ · 1.00 g/cm³ · 9.81 m/s² = 0.3200 kg · 9.81 m/s² = "
                       u"3.14 N"_s,
                       u"Wa = V·Ds·g − E = 320 cm³ · 2.70 g/cm³ · 9.81 m/s² − 3.139 N = 0.8640 kg "
                       u"· 9.81 m/s² − 3.139 N = 5.34 N"_s};
    QTest::newRow("D3 E Wa from M and V")
        << int(F::D) << 3 << u"M=871 V=323 Df=1.00"_s << u"E = 3.17 N, Wa = 5.38 N"_s
        << QStringList{u"E = V·Df·g = 323 cm³ · 1.00 g/cm³ · 9.81 m/s² = 0.3230 kg · 9.81 m/s² = "
                       u"3.17 N"_s,
                       u"Wa = M·g − E = 0.871 kg · 9.81 m/s² − 3.169 N = 5.38 N"_s};
    QTest::newRow("D4 Ds E") << int(F::D) << 4 << u"M=871 Wa=7.46 Df=1.00"_s
                             << u"Ds = 7.88 g/cm³, E = 1.08 N"_s
                             << QStringList{
                                    u"Ds = Df·M·g/E = 1.00 g/cm³ · 0.871 kg · 9.81 "
                                    u"m/s²/1.085 N = 7.88 g/cm³"_s,
                                    u"E = M·g − Wa = 0.871 kg · 9.81 m/s² − 7.46 N = 1.08 N"_s};
    QTest::newRow("D5 Df") << int(F::D) << 5 << u"M=871 Wa=5.38 Ds=2.70"_s << u"Df = 1.00 g/cm³"_s
                           << QStringList{u"Df = Ds·(M·g − Wa)/(M·g) = 2.70 g/cm³ · (0.871 kg · "
                                          u"9.81 m/s² − 5.38 N)/(0.871 kg · 9.81 m/s²) = 1.00 "
                                          u"g/cm³"_s};
    QTest::newRow("D6 M V") << int(F::D) << 6 << u"Ds=2.70 Df=1.00 Wa=5.38"_s
                            << u"M = 871 g, V = 323 cm³"_s
                            << QStringList{u"M = Wa·Ds/((Ds − Df)·g) = 5.38 N · 2.70/((2.70 − "
                                           u"1.00) · 9.81 m/s²) = 0.8710 kg = 871 g"_s,
                                           u"V = M/Ds = 871.0 g/2.70 g/cm³ = 323 cm³"_s};
    // With a decimal comma the printed texts read the same.
    QTest::newRow("C1 with commas") << int(F::C) << 1 << u"Ds=2,70 Df=1,00"_s << u"g' = 6.18 m/s²"_s
                                    << QStringList{u"g' = g·(Ds − Df)/Ds = 9.81 m/s² · (2,70 − "
                                                   u"1,00)/2,70 = 6.18 m/s²"_s};
    // The sheet's g goes into every formula and every working line, written as chosen.
    QTest::newRow("C1 with g = 10")
        << int(F::C) << 1 << u"Ds=2.70 Df=1.00 g=10"_s << u"g' = 6.30 m/s²"_s
        << QStringList{u"g' = g·(Ds − Df)/Ds = 10 m/s² · (2.70 − 1.00)/2.70 = 6.30 m/s²"_s};
    QTest::newRow("B1 with g = 9.8") << int(F::B) << 1 << u"M=600 Ds=0.50 Df=1.00 g=9.8"_s
                                     << u"E = 5.88 N, Vs = 600 cm³ (50 %)"_s
                                     << QStringList{u"E = W = M·g = 0.600 kg · 9.8 m/s² = 5.88 N"_s,
                                                    u"Vs = M/Df = 600 g/1.00 g/cm³ = 600 cm³"_s,
                                                    u"% = Ds/Df·100 = 0.50/1.00·100 = 50 %"_s};
    // Forces always with two decimals: 0.5 kg under 10 m/s² weigh 5.00 N.
    QTest::newRow("B1, a whole force keeps its decimals")
        << int(F::B) << 1 << u"M=500 Ds=0.50 Df=1.00 g=10"_s << u"E = 5.00 N, Vs = 500 cm³ (50 %)"_s
        << QStringList{u"E = W = M·g = 0.500 kg · 10 m/s² = 5.00 N"_s,
                       u"Vs = M/Df = 500 g/1.00 g/cm³ = 500 cm³"_s,
                       u"% = Ds/Df·100 = 0.50/1.00·100 = 50 %"_s};
    // 9.81·0.20/1.20 is held as 1.6349999999999998: a half, written as a student rounds it.
    QTest::newRow("C1, a half rounds up")
        << int(F::C) << 1 << u"Ds=1.20 Df=1.00"_s << u"g' = 1.64 m/s²"_s
        << QStringList{u"g' = g·(Ds − Df)/Ds = 9.81 m/s² · (1.20 − 1.00)/1.20 = 1.64 m/s²"_s};
}

void ExerciseSolverTest::everyOption()
{
    QFETCH(int, family);
    QFETCH(int, option);
    QFETCH(QString, given);
    QFETCH(QString, key);
    QFETCH(QStringList, working);
    const std::optional<ExerciseSolution> solution =
        SolveExercise(static_cast<ProblemFamily>(family), option, Printed(given), Gravity(given));
    QVERIFY(solution);
    QCOMPARE(solution->key, key);
    QStringList lines;
    for (const SolvedQuantity &quantity : solution->quantities) {
        lines << quantity.working;
        QVERIFY(solution->key.contains(quantity.text));
        QVERIFY(quantity.working.endsWith(quantity.text + u' ' + quantity.unit));
    }
    QCOMPARE(lines, working);
}

void ExerciseSolverTest::unsolvable_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("given");
    using F = ProblemFamily;
    QTest::newRow("B4: nothing tells the volume") << int(F::B) << 4 << u"M=600 Vs=600 Df=1.00"_s;
    QTest::newRow("D6 hovering: Ds = Df") << int(F::D) << 6 << u"Ds=1.00 Df=1.00 Wa=0"_s;
    QTest::newRow("A3 of 0 %") << int(F::A) << 3 << u"Ds=0.24 pct=0"_s;
    QTest::newRow("a printed text empty") << int(F::B) << 5 << u"M=600 Ds=0.50 Vs="_s;
    QTest::newRow("a printed text not a number") << int(F::C) << 1 << u"Ds=abc Df=1.00"_s;
    QTest::newRow("an asked text empty") << int(F::A) << 1 << u"Ds=0.001 Df=1.00"_s;
    QTest::newRow("C2: g' = g") << int(F::C) << 2 << u"Df=1.00 g'=9.81"_s;
    QTest::newRow("no such option") << int(F::C) << 4 << u"Ds=2.70 Df=1.00"_s;
}

void ExerciseSolverTest::unsolvable()
{
    QFETCH(int, family);
    QFETCH(int, option);
    QFETCH(QString, given);
    QVERIFY(!SolveExercise(static_cast<ProblemFamily>(family), option, Printed(given)));
}

void ExerciseSolverTest::studentAgainstTheUnroundedKey_data()
{
    QTest::addColumn<QString>("ds");
    QTest::addColumn<QString>("df");
    QTest::addColumn<QString>("m");
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("same");
    // 3.18 g/cm3 in water: g' = 6.7349, printed 6.73; 9.81/(9.81 - 6.73) = 3.185 gives 3.19.
    QTest::newRow("C2, printed g' rounded") << u"3.18"_s << u"1.00"_s << QString() << 2 << false;
    QTest::newRow("C2, agrees") << u"2.70"_s << u"1.00"_s << QString() << 2 << true;
    // 501 g of 2.70 g/cm3: Wa printed 3.09 N gives E = 1.8247 N and Ds = 2.69.
    QTest::newRow("D4, printed Wa rounded") << u"2.70"_s << u"1.00"_s << u"501"_s << 4 << false;
    QTest::newRow("D4, agrees") << u"7.88"_s << u"1.00"_s << u"871"_s << 4 << true;
    QTest::newRow("B2, printed V rounded") << u"0.37"_s << u"1.00"_s << u"601"_s << 2 << false;
}

// The texts a sheet composes from the study against what the student finds from the statement:
// equal or not, as worked by hand.
void ExerciseSolverTest::studentAgainstTheUnroundedKey()
{
    QFETCH(QString, ds);
    QFETCH(QString, df);
    QFETCH(QString, m);
    QFETCH(int, option);
    QFETCH(bool, same);
    Study study;
    QCOMPARE(study.AcceptData(ds, df, m).status, Acceptance::Accepted);
    ValueTexts texts = study.texts;
    // The sheet's masks: forces and accelerations with two decimals.
    texts.E = FormatNumber(study.E, u"#0.00"_s);
    texts.Wa = FormatNumber(study.Wa, u"#0.00"_s);
    texts.g = FormatNumber(study.gApparent, u"#0.00"_s);
    const ProblemFamily family = FamilyFor(study.Ds, study.Df, study.M);
    const QString statement = FillTemplate(Family(family).rows[option - 1].statement, texts);
    const std::optional<ExerciseSolution> solution = SolveStatement(family, option, statement);
    QVERIFY(solution);
    bool agrees = true;
    for (const SolvedQuantity &quantity : solution->quantities)
        agrees = agrees && quantity.text == *ValueTextNamed(quantity.name, texts);
    QCOMPARE(agrees, same);
}

void ExerciseSolverTest::conditioning_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("well");
    using F = ProblemFamily;
    // Wa = M·g − V·Df·g: 8.54 − 7.85 N hangs on the last digits of 871 g and 800 cm³.
    QTest::newRow("D3, a difference of close numbers")
        << int(F::D) << 3 << u"M=871 V=800 Df=1.00"_s << false;
    QTest::newRow("D3, apart") << int(F::D) << 3 << u"M=871 V=323 Df=1.00"_s << true;
    // g' = g·(1 − Df/Ds): 1.64 m/s² moves 0.08 when Df/Ds moves 1 %.
    QTest::newRow("C1, Ds near Df") << int(F::C) << 1 << u"Ds=1.20 Df=1.00"_s << false;
    QTest::newRow("C1, Ds far from Df") << int(F::C) << 1 << u"Ds=2.70 Df=1.00"_s << true;
    QTest::newRow("A1, a ratio") << int(F::A) << 1 << u"Ds=0.92 Df=1.00"_s << true;
    // Osmium in water: Ds = Df·W/(W − Wa) with 9.00 N of 9.43 N.
    QTest::newRow("D4, a 4 % difference") << int(F::D) << 4 << u"M=961 Wa=9.00 Df=1.00"_s << false;
    // Half a unit of the key's last decimal is room enough: 3 g of ice.
    QTest::newRow("B3, a key of whole grams") << int(F::B) << 3 << u"M=3 V=3 Df=1.00"_s << true;
}

void ExerciseSolverTest::conditioning()
{
    QFETCH(int, family);
    QFETCH(int, option);
    QFETCH(QString, given);
    QFETCH(bool, well);
    const auto f = static_cast<ProblemFamily>(family);
    const std::optional<ExerciseSolution> solution = SolveExercise(f, option, Printed(given));
    QVERIFY(solution);
    QCOMPARE(WellConditioned(f, option, Printed(given), *solution), well);
}

void ExerciseSolverTest::statementReadBack()
{
    ValueTexts texts;
    texts.M = u"871"_s;
    texts.Wa = u"7.46"_s;
    texts.Df = u"1.00"_s;
    texts.Ds = u"7.88"_s; // not in the statement
    const QString statement = FillTemplate(Family(ProblemFamily::D).rows[3].statement, texts);
    const std::optional<ValueTexts> read = ReadPrintedTexts(ProblemFamily::D, 4, statement);
    QVERIFY(read);
    QCOMPARE(read->M, u"871"_s);
    QCOMPARE(read->Wa, u"7.46"_s);
    QCOMPARE(read->Df, u"1.00"_s);
    QCOMPARE(read->Ds, QString());
    QVERIFY(!ReadPrintedTexts(ProblemFamily::D, 3, statement));
    QVERIFY(!ReadPrintedTexts(ProblemFamily::D, 4, statement + u" más"_s));
    QVERIFY(!ReadPrintedTexts(ProblemFamily::D, 7, statement));
    // Every row of the table prints what its template holds and solves what its key asks.
    for (const SolverRow &row : SolverTable()) {
        const ProblemTemplate &pattern = Family(row.family).rows[row.option - 1];
        for (const QString &name : row.given)
            QVERIFY2(pattern.statement.contains(u'{' + name + u'}'), qPrintable(name));
        for (const QString &name : row.asked + row.shown)
            QVERIFY2(pattern.solution.contains(u'{' + name + u'}'), qPrintable(name));
    }
}

void ExerciseSolverTest::tolerance_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("margin");
    QTest::newRow("2 % of 1.08") << u"1.08"_s << 2.0 << 0.0216;
    QTest::newRow("0 %: half the last digit") << u"1.08"_s << 0.0 << 0.005;
    QTest::newRow("600 at 0 %") << u"600"_s << 0.0 << 0.5;
    QTest::newRow("half a unit wins") << u"9.7"_s << 0.1 << 0.05;
    QTest::newRow("10 % of 50") << u"50"_s << 10.0 << 5.0;
    QTest::newRow("comma key") << u"0,50"_s << 2.0 << 0.01;
    QTest::newRow("a key of zero") << u"0.00"_s << 2.0 << 0.005;
    QTest::newRow("8.00 at 2 %") << u"8.00"_s << 2.0 << 0.16;
}

void ExerciseSolverTest::tolerance()
{
    QFETCH(QString, key);
    QFETCH(double, percent);
    QFETCH(double, margin);
    const std::optional<double> tolerance = AnswerTolerance(key, percent);
    QVERIFY(tolerance);
    QVERIFY(qAbs(*tolerance - margin) < 1e-12);
    QVERIFY(!AnswerTolerance(u""_s, percent));
    QVERIFY(!AnswerTolerance(u"12 N"_s, percent));
}

QTEST_GUILESS_MAIN(ExerciseSolverTest)
#include "worksheet_exercise_solver_test.moc"
