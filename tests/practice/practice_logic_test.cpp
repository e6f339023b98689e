// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The count of exercises right at their first check, the record of what was tried, and the series
// of exercises as the worksheets compose them (the answers' judging is the worksheets' rule).

#include "densities/density_file.h"
#include "practice/practice_record.h"
#include "practice/practice_series.h"

#include <QSet>
#include <QTest>

using namespace taluv;
using namespace Qt::StringLiterals;

namespace {

SheetSettings Solvable(std::uint32_t seed)
{
    SheetSettings settings = SheetSettings::AllAllowed();
    settings.seed = seed;
    return settings;
}

QStringList Keys(const PracticeSeries &series)
{
    QStringList keys;
    for (const SolvedQuantity &quantity : AskedQuantities(series.Current().solution))
        keys << quantity.text;
    return keys;
}

} // namespace

class PracticeLogicTest : public QObject
{
    Q_OBJECT

private slots:
    void firstCheckCounts_data();
    void firstCheckCounts();
    void seriesIsTheWorksheetOfItsMixedSeed();
    void aSheetsSeedGivesAnotherSeries();
    void changedSettingsStartAgain();
    void recordOfWhatWasTried();
    void materialNames_data();
    void materialNames();
};

// Checks of one exercise with two asked quantities (E and Vs; its % comes with the solution), and
// what they leave counted: R all right, W all wrong, P the first right and the other wrong, U the
// first right and the other not given, S the solution shown.
void PracticeLogicTest::firstCheckCounts_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("checked");

    QTest::newRow("right at the first check") << "R" << 1 << 1;
    QTest::newRow("right twice") << "RR" << 1 << 1;
    QTest::newRow("wrong, then right") << "WR" << 0 << 1;
    QTest::newRow("one of two right") << "PR" << 0 << 1;
    QTest::newRow("unreadable, then right") << "UR" << 1 << 1;
    QTest::newRow("unreadable, wrong, right") << "UWR" << 0 << 1;
    QTest::newRow("unreadable only") << "UU" << 0 << 0;
    QTest::newRow("solution, then right") << "SR" << 0 << 0;
    QTest::newRow("right, then solution") << "RS" << 1 << 1;
    QTest::newRow("unreadable, solution, right") << "USR" << 0 << 0;
    QTest::newRow("wrong, solution, right") << "WSR" << 0 << 1;
}

void PracticeLogicTest::firstCheckCounts()
{
    QFETCH(QString, steps);
    QFETCH(int, right);
    QFETCH(int, checked);

    SheetSettings settings;
    settings.options[1] = {1}; // "M, Ds, Df / E, Vs"
    settings.seed = 7;
    PracticeSeries series{SheetTables()};
    QCOMPARE(series.Next(settings), SheetOutcome::Composed);
    const QStringList keys = Keys(series);
    QCOMPARE(keys.size(), 2);
    const QString wrong = QString::number(keys[1].toDouble() * 2);
    const QList<Verdict> allRight(2, Verdict::Right);

    for (const QChar step : steps) {
        QList<Verdict> verdicts;
        switch (step.unicode()) {
        case u'R':
            verdicts = series.Check(keys, 2);
            QCOMPARE(verdicts, allRight);
            break;
        case u'W':
            verdicts = series.Check({wrong, wrong}, 2);
            QCOMPARE(verdicts, QList<Verdict>(2, Verdict::Wrong));
            break;
        case u'P':
            verdicts = series.Check({keys[0], wrong}, 2);
            QCOMPARE(verdicts, (QList<Verdict>{Verdict::Right, Verdict::Wrong}));
            break;
        case u'U':
            verdicts = series.Check({keys[0]}, 2);
            QCOMPARE(verdicts, (QList<Verdict>{Verdict::Right, Verdict::Unreadable}));
            break;
        case u'S':
            series.ShowSolution();
            break;
        }
    }
    QCOMPARE(series.Right(), right);
    QCOMPARE(series.Checked(), checked);
    QCOMPARE(series.ScoreText(), u"Aciertos: %1 de %2"_s.arg(right).arg(checked));

    // The next exercise starts with no check and no solution; the count goes on.
    QCOMPARE(series.Next(settings), SheetOutcome::Composed);
    QVERIFY(!series.SolutionShown());
    series.Check(Keys(series), 2);
    QCOMPARE(series.Right(), right + 1);
    QCOMPARE(series.Checked(), checked + 1);
}

// The series of seed S is the worksheet of S mixed once, then of S + 1 mixed once, and so on; the
// series tells S.
void PracticeLogicTest::seriesIsTheWorksheetOfItsMixedSeed()
{
    for (const std::uint32_t seed : {2016u, 4294967295u}) {
        SheetSettings settings = Solvable(PracticeSeed(seed));
        settings.count = kMaxExercises;
        const SheetResult sheet = ComposeWorksheet(settings, SheetTables());
        QCOMPARE(sheet.outcome, SheetOutcome::Composed);
        settings.seed = PracticeSeed(seed + 1);
        const SheetResult following = ComposeWorksheet(settings, SheetTables());

        PracticeSeries series{SheetTables()};
        const SheetSettings asked = Solvable(seed); // the count is the series' own
        for (int k = 1; k <= kMaxExercises + 2; ++k) {
            QCOMPARE(series.Next(k <= kMaxExercises ? asked : series.Settings()),
                     SheetOutcome::Composed);
            const PracticeExercise &exercise = series.Current();
            const bool first = k <= kMaxExercises;
            const Worksheet &from = first ? sheet.sheet : following.sheet;
            const int number = first ? k : k - kMaxExercises;
            QCOMPARE(exercise.seed, first ? seed : seed + 1); // 2^32 - 1 goes round to 0
            QCOMPARE(exercise.number, number);
            QCOMPARE(exercise.problem.Statement, from.exercises[number - 1].Statement);
            QCOMPARE(exercise.problem.Solution, from.exercises[number - 1].Solution);
            QCOMPARE(exercise.data, from.data[number - 1]);
            QCOMPARE(exercise.solution.key, exercise.problem.Solution);
            QCOMPARE(exercise.solution.key, from.solutions[number - 1].key);
        }
    }
}

// Practising with a sheet's seed gives none of the sheet's first exercises, in the sample
// folder's water with every option.
void PracticeLogicTest::aSheetsSeedGivesAnotherSeries()
{
    SheetTables tables;
    LoadDensityTable(QStringLiteral(TALUV_DATA_DIR "/Solids.txt"), &tables.solids);
    LoadDensityTable(QStringLiteral(TALUV_DATA_DIR "/Fluids.txt"), &tables.fluids);
    QSet<std::uint32_t> mixed;
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        SheetSettings settings = Solvable(seed);
        const SheetResult sheet = ComposeWorksheet(settings, tables);
        settings.seed = PracticeSeed(seed);
        mixed.insert(settings.seed);
        const SheetResult series = ComposeWorksheet(settings, tables);
        QStringList sheetStatements, seriesStatements;
        for (qsizetype k = 0; k < 10; ++k) {
            sheetStatements << sheet.sheet.exercises[k].Statement;
            seriesStatements << series.sheet.exercises[k].Statement;
        }
        QVERIFY2(sheetStatements != seriesStatements, qPrintable(QString::number(seed)));
        QVERIFY(PracticeSeed(seed) != seed && PracticeSeed(seed) != seed + 1);
    }
    QCOMPARE(mixed.size(), 200);
}

// Every exercise tried, each check with the answers as typed and their verdicts, the hint and
// the solution seen, the count; an exercise only looked at is not in it.
void PracticeLogicTest::recordOfWhatWasTried()
{
    SheetSettings settings;
    settings.options[1] = {1}; // "M, Ds, Df / E, Vs"
    settings.seed = 7;
    settings.g = 9.8;
    PracticeSeries series{SheetTables()};
    QCOMPARE(series.Next(settings), SheetOutcome::Composed);
    const QString first = series.Current().problem.Statement;
    const QStringList keys = Keys(series);
    series.ShowHint();
    QVERIFY(series.HintShown());
    series.Check({keys[0] + u" kg"_s, keys[1]}, 2);
    series.Check(keys, 2);
    QCOMPARE(series.Next(settings), SheetOutcome::Composed); // looked at only
    QCOMPARE(series.Next(settings), SheetOutcome::Composed);
    QVERIFY(!series.HintShown());
    series.ShowSolution();

    QCOMPARE(series.Record().size(), 2);
    const TriedExercise &tried = series.Record()[0];
    QCOMPARE(tried.number, 1);
    QCOMPARE(tried.statement, first);
    QVERIFY(tried.hintSeen);
    QVERIFY(!tried.solutionSeen);
    QCOMPARE(tried.checks.size(), 2);
    QCOMPARE(tried.checks[0].verdicts, (QList<Verdict>{Verdict::WrongUnit, Verdict::Right}));
    QCOMPARE(series.Record()[1].number, 3);
    QVERIFY(series.Record()[1].solutionSeen);

    const PracticeRecordHeader header{u"Ana"_s, QDateTime(QDate(2027, 1, 4), QTime(9, 30)),
                                      series.Settings(), u"Agua (1.00 g/cm³)"_s, 2};
    const QStringList lines = PracticeRecordLines(header, series.Record(), series.ScoreText());
    QCOMPARE(lines.mid(0, 8),
             (QStringList{u"Práctica de TALUV: principio de Arquímedes"_s, u"Nombre: Ana"_s,
                          u"Fecha: 04/01/2027 09:30"_s, u"Opciones: B1"_s,
                          u"Fluido: Agua (1.00 g/cm³)"_s, u"Datos: g = 9.8 m/s²"_s,
                          u"Tolerancia: 2 %"_s, u"Semilla: 7"_s}));
    QVERIFY(lines.contains(u"Comprobación 1: E = %1 kg (Incorrecto: la unidad es N); Vs = %2 "
                           u"(Correcto)"_s.arg(keys[0], keys[1])));
    QVERIFY(lines.contains(u"Vio la pista"_s));
    QVERIFY(lines.contains(u"Sin comprobar"_s));
    QCOMPARE(lines.last(), u"Aciertos: 0 de 1"_s);
    QCOMPARE(UnitInWords(u"g/cm³"_s), u"en gramos por centímetro cúbico"_s);
    QCOMPARE(UnitInWords(u"m/s²"_s), u"en metros por segundo al cuadrado"_s);
}

void PracticeLogicTest::changedSettingsStartAgain()
{
    PracticeSeries series{SheetTables()};
    QCOMPARE(series.Next(Solvable(5)), SheetOutcome::Composed);
    QCOMPARE(series.Next(Solvable(5)), SheetOutcome::Composed);
    QCOMPARE(series.Current().number, 2);
    series.Check(Keys(series), 2);

    SheetSettings onlyC = Solvable(5);
    for (int f : {0, 1, 3})
        onlyC.options[static_cast<std::size_t>(f)].clear();
    QCOMPARE(series.Next(onlyC), SheetOutcome::Composed);
    QCOMPARE(series.Current().number, 1);
    QCOMPARE(series.Current().data.family, ProblemFamily::C);
    QCOMPARE(series.Checked(), 1); // the window's run goes on

    // A refused series leaves the exercise as it was.
    SheetSettings none;
    QCOMPARE(series.Next(none), SheetOutcome::NothingChosen);
    onlyC.randomFluid = true; // from a table of no fluids
    QCOMPARE(series.Next(onlyC), SheetOutcome::NoExercise);
    QCOMPARE(series.Current().number, 1);
    QCOMPARE(series.Current().data.family, ProblemFamily::C);
    QCOMPARE(series.Settings().randomFluid, false);
}

void PracticeLogicTest::materialNames_data()
{
    QTest::addColumn<QString>("ds");
    QTest::addColumn<QString>("df");
    QTest::addColumn<QString>("solid");
    QTest::addColumn<QString>("fluid");
    QTest::newRow("both from the tables") << "0,92"
                                          << "1.03"
                                          << "Hielo"
                                          << "Agua de mar";
    QTest::newRow("the first of equal densities") << "2.70"
                                                  << "0.70"
                                                  << "Granito"
                                                  << "Gasolina";
    QTest::newRow("a density drawn, water") << "0.37"
                                            << "1.00"
                                            << ""
                                            << "Agua";
    QTest::newRow("water of the table") << "0,92"
                                        << "1"
                                        << "Hielo"
                                        << "Agua dulce";
}

void PracticeLogicTest::materialNames()
{
    QFETCH(QString, ds);
    QFETCH(QString, df);
    QFETCH(QString, solid);
    QFETCH(QString, fluid);
    SheetTables tables;
    tables.solids = {{u"Corcho"_s, u"0.24"_s},
                     {u"Hielo"_s, u"0,92"_s},
                     {u"Granito"_s, u"2.70"_s},
                     {u"Aluminio"_s, u"2.70"_s}};
    tables.fluids = {
        {u"Gasolina"_s, u"0.70"_s}, {u"Agua de mar"_s, u"1.03"_s}, {u"Agua dulce"_s, u"1"_s}};
    const ExerciseData data{ProblemFamily::B, ds, df, u"600"_s, 1};
    QCOMPARE(SketchOf(data, tables), (ExerciseInSketch{u"600"_s, ds, df, solid, fluid}));
}

QTEST_GUILESS_MAIN(PracticeLogicTest)
#include "practice_logic_test.moc"
