// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A student's answer judged as a teacher judges it: a number with one decimal mark of the marks
// pupils write, an optional unit of the key's quantity, the margin of the key; the formulas of the
// hint and the slips a wrong answer looks like.

#include "worksheet/answer_rule.h"
#include "worksheet/exercise_hints.h"

#include <QTest>

using namespace taluv;
using namespace Qt::StringLiterals;

// Checks the judging of typed answers, the messages and hints that go with it, and the recognition
// of typical slips, all as plain function calls without a window. The judging and slip tests are
// tables: a _data function fills the rows, and the function of the same name runs once for each of
// them. The macro makes Verdict a type that Qt can store in a variant, as the table columns need.
// Keys are handed over as printed text, because the number of decimals in a key decides the
// smallest margin.
Q_DECLARE_METATYPE(taluv::Verdict)

class AnswerRuleTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs the two by name: judging_data fills the table and judging runs for each of its
    // rows. Renaming one without the other breaks the pair.
    void judging_data();
    void judging();
    void verdictTexts();
    void hints();
    void slips_data();
    void slips();
};

void AnswerRuleTest::judging_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("percent");
    QTest::addColumn<Verdict>("verdict");
    const Verdict R = Verdict::Right, W = Verdict::Wrong, U = Verdict::Unreadable,
                  X = Verdict::WrongUnit, S = Verdict::OtherScale;

    // The margin: percent of the key, never less than half a unit of its last digit.
    QTest::newRow("exact") << u"1.08"_s << u"1.08"_s << u"N"_s << 2.0 << R;
    QTest::newRow("more digits than the key") << u"1.0791"_s << u"1.08"_s << u"N"_s << 2.0 << R;
    // Two percent of 1.08 is 0.0216, so 1.1016 lies exactly on the edge and still counts, while
    // 1.1017 in the next row does not. The decimals have no exact binary form, so the comparison
    // must not lose the edge to rounding.
    QTest::newRow("on the margin") << u"1.1016"_s << u"1.08"_s << u"N"_s << 2.0 << R;
    QTest::newRow("just outside") << u"1.1017"_s << u"1.08"_s << u"N"_s << 2.0 << W;
    // 1.058 is 0.022 below the key, just past the 0.0216 allowed; the margin is the same on both
    // sides.
    QTest::newRow("just outside, below") << u"1.058"_s << u"1.08"_s << u"N"_s << 2.0 << W;
    // One percent allows 0.0108, and 1.1 is 0.02 away.
    QTest::newRow("a tighter margin") << u"1.1"_s << u"1.08"_s << u"N"_s << 1.0 << W;
    QTest::newRow("wider margin") << u"1.15"_s << u"1.08"_s << u"N"_s << 10.0 << R;
    // With no percentage the margin is half of the last printed digit, 0.005 for 1.08. 1.084 is
    // 0.004 away and passes; 1.086 is 0.006 away and fails.
    QTest::newRow("0 %: half the last digit") << u"1.084"_s << u"1.08"_s << u"N"_s << 0.0 << R;
    QTest::newRow("0 %: past half the last digit") << u"1.086"_s << u"1.08"_s << u"N"_s << 0.0 << W;
    // Two percent of 0.02 is only 0.0004, so half of the last digit, 0.005, takes over: 0.024
    // passes and 0.026 fails.
    QTest::newRow("half a unit, small value") << u"0.024"_s << u"0.02"_s << u"N"_s << 2.0 << R;
    QTest::newRow("past half a unit, small value") << u"0.026"_s << u"0.02"_s << u"N"_s << 2.0 << W;
    // A key without decimals has the units as its last digit, which allows 0.5. The edge counts
    // here too, and 600.6 is beyond it.
    QTest::newRow("half a unit of a whole key") << u"600.5"_s << u"600"_s << u"cm³"_s << 0.0 << R;
    QTest::newRow("past half a unit of a whole key")
        << u"600.6"_s << u"600"_s << u"cm³"_s << 0.0 << W;
    // A percentage of zero is zero, so the answer is accepted through the 0.005 that two decimals
    // allow.
    QTest::newRow("a key of zero") << u"0,0"_s << u"0.00"_s << u"N"_s << 2.0 << R;
    QTest::newRow("zero for a number") << u"0.00"_s << u"6.18"_s << u"m/s²"_s << 2.0 << W;
    QTest::newRow("negative for positive") << u"-1.08"_s << u"1.08"_s << u"N"_s << 2.0 << W;

    // The decimal mark: a comma, a point, an apostrophe and its look-alikes.
    QTest::newRow("comma") << u"6,68"_s << u"6.68"_s << u"N"_s << 2.0 << R;
    QTest::newRow("point") << u"6.68"_s << u"6.68"_s << u"N"_s << 2.0 << R;
    QTest::newRow("apostrophe") << u"6'68"_s << u"6.68"_s << u"N"_s << 2.0 << R;
    QTest::newRow("right single quotation mark") << u"6’68"_s << u"6.68"_s << u"N"_s << 2.0 << R;
    QTest::newRow("acute accent") << u"6´68"_s << u"6.68"_s << u"N"_s << 2.0 << R;
    QTest::newRow("comma, fewer decimals") << u"0,5"_s << u"0.50"_s << u"g/cm³"_s << 2.0 << R;
    QTest::newRow("a mark first") << u",5"_s << u"0.50"_s << u"g/cm³"_s << 2.0 << R;
    QTest::newRow("blanks around") << u" 5.89 "_s << u"5.89"_s << u"N"_s << 2.0 << R;
    // Both marks are refused as unreadable, even though the digits could be taken for the key's
    // zero.
    QTest::newRow("two marks") << u"0.0.0"_s << u"0"_s << u"N"_s << 2.0 << U;
    QTest::newRow("a comma and an apostrophe") << u"1,2'5"_s << u"1.25"_s << u"N"_s << 2.0 << U;
    QTest::newRow("a mark alone") << u"."_s << u"0"_s << u"N"_s << 2.0 << U;

    // Thousands, only for the quantities written whole.
    QTest::newRow("thousands with a point, grams") << u"1.200"_s << u"1200"_s << u"g"_s << 0.0 << R;
    QTest::newRow("thousands with a blank, cm³") << u"1 200"_s << u"1200"_s << u"cm³"_s << 0.0 << R;
    QTest::newRow("thousands and a unit") << u"1.200 cm3"_s << u"1200"_s << u"cm³"_s << 0.0 << R;
    // The same typed text as for grams, now with a unit that is not written whole: it means 1.2
    // and equals the key.
    QTest::newRow("a point is a decimal mark for a force")
        << u"1.200"_s << u"1.20"_s << u"N"_s << 0.0 << R;
    QTest::newRow("a blank is no grouping for a force")
        << u"1 200"_s << u"1200"_s << u"N"_s << 0.0 << U;
    // Two digits after the point do not make a group of three, so even for grams the point is
    // decimal and the answer is 12, not 1200.
    QTest::newRow("not groups of three") << u"12.00"_s << u"12"_s << u"g"_s << 0.0 << R;

    // The unit, when typed: case and blanks aside.
    const QList<std::pair<QString, QString>> spellings{
        {u"N"_s, u"N"_s},          {u"N"_s, u"newton"_s},     {u"N"_s, u"Newtons"_s},
        {u"g"_s, u"g"_s},          {u"g"_s, u"gramo"_s},      {u"g"_s, u"GRAMOS"_s},
        {u"cm³"_s, u"cm³"_s},      {u"cm³"_s, u"cm3"_s},      {u"cm³"_s, u"cc"_s},
        {u"cm³"_s, u"ml"_s},       {u"g/cm³"_s, u"g/cm³"_s},  {u"g/cm³"_s, u"g/cm3"_s},
        {u"g/cm³"_s, u"g/cc"_s},   {u"g/cm³"_s, u"g / ml"_s}, {u"g/cm³"_s, u"kg/dm³"_s},
        {u"g/cm³"_s, u"kg/dm3"_s}, {u"g/cm³"_s, u"kg/l"_s},   {u"m/s²"_s, u"m/s²"_s},
        {u"m/s²"_s, u"m/s2"_s},    {u"m/s²"_s, u"m/s^2"_s},   {u"%"_s, u"%"_s}};
    // Each pair holds the key's unit and a spelling that must count as the same. The number never
    // changes, so a failing row points at the unit. kg/dm³ and kg/l belong here because they equal
    // g/cm³ without any conversion factor.
    for (const auto &[unit, typed] : spellings)
        QTest::addRow("%s as %s", qPrintable(unit), qPrintable(typed))
            << u"12,5 "_s + typed << u"12.5"_s << unit << 2.0 << R;
    QTest::newRow("a unit without a blank") << u"5,89N"_s << u"5.89"_s << u"N"_s << 2.0 << R;

    // The same quantity at another scale is told and not counted; another quantity's unit is
    // wrong.
    QTest::newRow("kg for grams") << u"0,871 kg"_s << u"871"_s << u"g"_s << 2.0 << S;
    QTest::newRow("mg for grams") << u"871000 mg"_s << u"871"_s << u"g"_s << 2.0 << S;
    QTest::newRow("litres for cm³") << u"0,6 l"_s << u"600"_s << u"cm³"_s << 2.0 << S;
    QTest::newRow("dm³ for cm³") << u"0,6 dm³"_s << u"600"_s << u"cm³"_s << 2.0 << S;
    QTest::newRow("m³ for cm³") << u"0,0006 m3"_s << u"600"_s << u"cm³"_s << 2.0 << S;
    // Numerically 1150 kg/m³ is 1.15 g/cm³, a factor of 1000, unlike the kg/dm³ accepted above.
    QTest::newRow("kg/m³ for g/cm³") << u"1150 kg/m³"_s << u"1.15"_s << u"g/cm³"_s << 2.0 << S;
    // The number equals the key, but kilograms do not measure a force, so a matching number does
    // not save the answer.
    QTest::newRow("kg for a force") << u"8,29 kg"_s << u"8.29"_s << u"N"_s << 2.0 << X;
    QTest::newRow("N for a mass") << u"871 N"_s << u"871"_s << u"g"_s << 2.0 << X;
    QTest::newRow("g/cm³ for an acceleration")
        << u"6,18 g/cm3"_s << u"6.18"_s << u"m/s²"_s << 2.0 << X;
    // The number is far off as well; the unit's verdict comes before that of the number.
    QTest::newRow("% for a volume") << u"75 %"_s << u"845"_s << u"cm³"_s << 2.0 << X;

    // Anything else is no number.
    QTest::newRow("an exponent") << u"1e3"_s << u"1000"_s << u"cm³"_s << 2.0 << U;
    QTest::newRow("letters") << u"abc"_s << u"1.08"_s << u"N"_s << 2.0 << U;
    // The number is right and what follows is no known unit: that makes the answer unreadable, not
    // a wrong unit.
    QTest::newRow("a word after the number") << u"12 aprox"_s << u"12"_s << u"N"_s << 2.0 << U;
    QTest::newRow("empty") << u""_s << u"1.08"_s << u"N"_s << 2.0 << U;
    QTest::newRow("blanks only") << u"  "_s << u"1.08"_s << u"N"_s << 2.0 << U;
}

void AnswerRuleTest::judging()
{
    QFETCH(QString, answer);
    QFETCH(QString, key);
    QFETCH(QString, unit);
    QFETCH(double, percent);
    QFETCH(Verdict, verdict);
    // The key goes in as text and not as a double, since 0.50 and 0.5 are the same value but allow
    // different margins.
    QCOMPARE(JudgeAnswer(answer, key, unit, percent), verdict);
}

void AnswerRuleTest::verdictTexts()
{
    QCOMPARE(VerdictText(Verdict::Right, u"N"_s), u"Correcto"_s);
    QCOMPARE(VerdictText(Verdict::Wrong, u"N"_s), u"Incorrecto"_s);
    // The unit shows up in the messages for WrongUnit and OtherScale; the other three read the
    // same whatever unit is passed.
    QCOMPARE(VerdictText(Verdict::WrongUnit, u"N"_s), u"Incorrecto: la unidad es N"_s);
    QCOMPARE(VerdictText(Verdict::OtherScale, u"g"_s), u"Escriba el resultado en g"_s);
    QCOMPARE(VerdictText(Verdict::Unreadable, u"g"_s), u"Escriba un número"_s);
    // An answer in the unit of another quantity counts. One at another scale, or one that cannot
    // be read, does not.
    QVERIFY(Counts(Verdict::WrongUnit));
    QVERIFY(!Counts(Verdict::OtherScale));
    QVERIFY(!Counts(Verdict::Unreadable));
}

void AnswerRuleTest::hints()
{
    QCOMPARE(HintLines(ProblemFamily::B, 1), (QStringList{u"E = W = M·g"_s, u"Vs = M/Df"_s}));
    QCOMPARE(HintLines(ProblemFamily::D, 4), (QStringList{u"E = M·g − Wa"_s, u"Ds = Df·M·g/E"_s}));
    QCOMPARE(HintLines(ProblemFamily::C, 1), QStringList{u"g' = g·(Ds − Df)/Ds"_s});
    // A combination without formulas gives an empty list, not a placeholder line.
    QVERIFY(HintLines(ProblemFamily::B, 4).isEmpty());
    // Hints are formulas in symbols and must not give numbers away. A line with a digit is
    // tolerated only if it contains Wa·Ds.
    for (const QString &line : HintLines(ProblemFamily::D, 6))
        QVERIFY(!line.contains(QRegularExpression(u"\\d"_s)) || line.contains(u"Wa·Ds"_s));
}

void AnswerRuleTest::slips_data()
{
    // Family is stored as an int, so the rows cast the enum to it and the test casts it back.
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("given"); // the printed texts, "M=600 Ds=0.50 Df=1.00"
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("answer");
    QTest::addColumn<QString>("note");
    using F = ProblemFamily;
    // The expected notes come from SlipText, so a change of wording there does not break the rows.
    const QString immersed = SlipText(Slip::WhollyImmersed);
    const QString grams = SlipText(Slip::MassInGrams);
    // 600 g of 0.50 g/cm3 are 1200 cm3; wholly immersed in water they would displace 11.77 N.
    QTest::newRow("B1 E taken as wholly immersed")
        << int(F::B) << 1 << u"M=600 Ds=0.50 Df=1.00"_s << u"E"_s << u"5.89"_s << 11.8 << immersed;
    // 600 · 9.81 is 5886. With the mass in kilograms it is 0.6 · 9.81 = 5.886, printed as 5.89.
    QTest::newRow("B1 E with the mass in grams")
        << int(F::B) << 1 << u"M=600 Ds=0.50 Df=1.00"_s << u"E"_s << u"5.89"_s << 5886.0 << grams;
    // The whole volume is 600/0.50 = 1200 and the immersed part 600/0.80 = 750, so the answer
    // gives the first for the second.
    QTest::newRow("B1 V for Vs") << int(F::B) << 1 << u"M=600 Ds=0.50 Df=0.80"_s << u"Vs"_s
                                 << u"750"_s << 1200.0 << SlipText(Slip::VolumeForVs);
    // The ratio 0.50/1.00 gives 50 %, and turned round, 1.00/0.50 gives 200 %.
    QTest::newRow("A1 the ratio inverted") << int(F::A) << 1 << u"Ds=0.50 Df=1.00"_s << u"pct"_s
                                           << u"50"_s << 200.0 << SlipText(Slip::InvertedRatio);
    // The body weighs 5.89 N, and wholly immersed it would displace 1200 · 0.80 g, or 9.42 N. An
    // answer of 7.0 is near neither, so the note stays empty.
    QTest::newRow("B2 a wrong answer like no slip")
        << int(F::B) << 2 << u"V=1200 Ds=0.50 Df=0.80"_s << u"E"_s << u"5.89"_s << 7.0 << QString();
    // The answer is g itself instead of g' = 9.81 · 1.70/2.70 = 6.18. It is wrong, but it gets no
    // note.
    QTest::newRow("C1 has no slip of these")
        << int(F::C) << 1 << u"Ds=2.70 Df=1.00"_s << u"g'"_s << u"6.18"_s << 9.81 << QString();
}

void AnswerRuleTest::slips()
{
    QFETCH(int, family);
    QFETCH(int, option);
    QFETCH(QString, given);
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(double, answer);
    QFETCH(QString, note);
    ValueTexts printed;
    // A pair such as M=600 splits into the name M and the text 600. ValueTextNamed returns a
    // pointer into printed, and the text is written through it, so a row may use only names that
    // it knows.
    for (const QString &pair : given.split(u' '))
        *ValueTextNamed(pair.section(u'=', 0, 0), printed) = pair.section(u'=', 1);
    // The first row gives 11.8 where the slip yields 11.77, so a slip has to be matched within a
    // margin and not exactly. An empty note means that none was recognised.
    QCOMPARE(SlipNote(static_cast<ProblemFamily>(family), option, printed, name, key, answer, 2),
             note);
}

// Nothing here needs a screen, so a QCoreApplication without a GUI is enough.
QTEST_GUILESS_MAIN(AnswerRuleTest)
#include "worksheet_answer_rule_test.moc"
