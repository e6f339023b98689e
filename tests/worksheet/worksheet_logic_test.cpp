// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The composition of worksheets: deterministic from the seed, inside the families and options
// the teacher allowed, with data that belong to the family; and the command line's arguments.

#include "numtext/number_text.h"
#include "problems/problem_families.h"
#include "problems/problem_file.h"
#include "test_files.h"
#include "worksheet/sheet_arguments.h"
#include "worksheet/sheet_outputs.h"
#include "worksheet/worksheet.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <optional>

using namespace taluv;
using namespace taluv::testing;
using namespace Qt::StringLiterals;

namespace {

struct Identified
{
    ProblemFamily family;
    int option;
};

// A template as a pattern: its literals exactly, each placeholder any text.
QRegularExpression Pattern(const QString &pattern)
{
    QString expression = u"^"_s;
    qsizetype from = 0;
    static const QRegularExpression placeholder(u"\\{[^}]*\\}"_s);
    for (auto it = placeholder.globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        expression += QRegularExpression::escape(pattern.mid(from, match.capturedStart() - from));
        expression += u"(.*)"_s;
        from = match.capturedEnd();
    }
    expression += QRegularExpression::escape(pattern.mid(from)) + u"$"_s;
    return QRegularExpression(expression);
}

// The one family row whose statement template the exercise fits.
std::optional<Identified> Identify(const Problem &problem)
{
    std::optional<Identified> found;
    for (int f = 0; f < kFamilyCount; ++f) {
        const FamilyTable &table = Family(static_cast<ProblemFamily>(f));
        for (int k = 0; k < table.rows.size(); ++k) {
            if (Pattern(table.rows[k].statement).match(problem.Statement).hasMatch()) {
                if (found)
                    return std::nullopt; // fits two rows: not identified
                found = Identified{static_cast<ProblemFamily>(f), k + 1};
            }
        }
    }
    return found;
}

SheetSettings Settings(std::uint32_t seed, int count = 10)
{
    SheetSettings settings = SheetSettings::AllAllowed();
    settings.seed = seed;
    settings.count = count;
    return settings;
}

SheetTables SampleTables()
{
    return {
        {{u"Corcho"_s, u"0.24"_s},
         {u"Hielo"_s, u"0,92"_s},
         {u"Aluminio"_s, u"2.70"_s},
         {u"Plomo"_s, u"11.3"_s},
         {u"Sin densidad"_s, u"abc"_s}},
        {{u"Gasolina"_s, u"0.70"_s}, {u"Agua de mar"_s, u"1.03"_s}, {u"Mercurio"_s, u"13.6"_s}}};
}

// Which families the options allow: "AC" allows every option of A and C.
SheetSettings Only(const QString &families, std::uint32_t seed)
{
    SheetSettings settings = Settings(seed, 20);
    for (int f = 0; f < kFamilyCount; ++f)
        if (!families.contains(QChar(u'A' + f)))
            settings.options[static_cast<std::size_t>(f)].clear();
    return settings;
}

} // namespace

class WorksheetLogicTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sameSheetFromTheSameSeed();
    void pinnedSheet();
    void differentSeedsDifferentSheets();
    void allowedFamiliesAndOptions_data();
    void allowedFamiliesAndOptions();
    void dataBelongToTheFamily_data();
    void dataBelongToTheFamily();
    void randomFluidFromTheTable();
    void exercisesDifferWhileTheyCan();
    void refusals_data();
    void refusals();
    void familyWithoutDataIsDropped();
    void unitAndBelowStayInRange();

    void arguments_data();
    void arguments();
    void handingOutOptions_data();
    void handingOutOptions();
    void classSetSeeds();
    void exerciseOfASeries();
    void decimalComma_data();
    void decimalComma();
    void fluidByName();
    void outputPath_data();
    void outputPath();
    void sheetAppendedInOneEntryEach();
    void outputsPlanned();

private:
    std::optional<CurrentTemporaryDir> dir;
};

void WorksheetLogicTest::init()
{
    dir.emplace();
    QVERIFY(dir->IsCurrent());
}

void WorksheetLogicTest::cleanup()
{
    dir.reset();
}

void WorksheetLogicTest::sameSheetFromTheSameSeed()
{
    const SheetResult first = ComposeWorksheet(Settings(2016, 50), SampleTables());
    const SheetResult second = ComposeWorksheet(Settings(2016, 50), SampleTables());
    QCOMPARE(first.outcome, SheetOutcome::Composed);
    QCOMPARE(first.sheet.exercises.size(), 50);
    QCOMPARE(first.sheet.data.size(), 50);
    QCOMPARE(WorksheetText(first.sheet), WorksheetText(second.sheet));
    QCOMPARE(first.sheet.data, second.sheet.data);
}

// The sheet of one seed, as every machine must make it (the engine's raw numbers, our own
// mapping to ranges, the program's own number formatting).
void WorksheetLogicTest::pinnedSheet()
{
    SheetSettings settings = Settings(7, 4);
    settings.subtitle = u"3º B, 12 de marzo"_s;
    const SheetResult result = ComposeWorksheet(settings, SampleTables());
    // Worked by hand from the printed numbers, as a student does: 937 cm3 of 0.92 g/cm3 are
    // 862.04 g (E = 8.4566 N, Vs = 862 cm3); 632 g floating on 903 cm3 of fluid: 0.6999 g/cm3
    // (the fluid of the table's petrol), E = 6.1999 N; 9.81·1.70/2.70 = 6.1767 m/s².
    QCOMPARE(
        WorksheetText(result.sheet),
        u"Principio de Arquímedes: ejercicios\n"
        u"3º B, 12 de marzo\n"
        u"Datos: g = 9.81 m/s²\n"
        u"\n"
        u"1. Calcular el % de inmersión de un sólido de densidad 0.92 g/cm³ en un fluido de "
        u"densidad 1.00 g/cm³\n"
        u"2. Calcular el empuje sobre un sólido de volumen 937 cm³ y densidad 0.92 g/cm³, y su "
        u"volumen sumergido en un fluido de densidad 1.00 g/cm³\n"
        u"3. Un sólido de masa 632 g y densidad 0.24 g/cm³ sumerge un volumen de 903 cm³ en "
        u"cierto fluido. Calcular la densidad de este fluido y su empuje sobre el sólido\n"
        u"4. Calcular la gravedad aparente para un sólido de densidad 2.70 g/cm³ sumergido en un "
        u"fluido de densidad 1.00 g/cm³\n"
        u"\n"
        u"Soluciones\n"
        u"\n"
        u"1. R: % = 92 %\n"
        u"2. R: E = 8.46 N, Vs = 862 cm³ (92 %)\n"
        u"3. R: Df = 0.70 g/cm³, E = 6.20 N\n"
        u"4. R: g' = 6.18 m/s²\n"
        u"\n"
        u"Semilla: 7\n"_s);
    QCOMPARE(result.sheet.data,
             (QList<ExerciseData>{{ProblemFamily::A, u"0,92"_s, u"1.00"_s, QString(), 1},
                                  {ProblemFamily::B, u"0,92"_s, u"1.00"_s, u"862"_s, 2},
                                  {ProblemFamily::B, u"0.24"_s, u"0.70"_s, u"632"_s, 5},
                                  {ProblemFamily::C, u"2.70"_s, u"1.00"_s, QString(), 1}}));
    QCOMPARE(result.sheet.solutions[1].quantities[0].working,
             u"E = W = V·Ds·g = 937 cm³ · 0.92 g/cm³ · 9.81 m/s² = 0.8620 kg · 9.81 m/s² = "
             u"8.46 N"_s);
}

void WorksheetLogicTest::differentSeedsDifferentSheets()
{
    QSet<QString> sheets;
    for (std::uint32_t seed : {0u, 1u, 2u, 3u, 42u, 2016u, 4294967295u})
        sheets.insert(WorksheetText(ComposeWorksheet(Settings(seed), SampleTables()).sheet)
                          .section(u'\n', 0, -3)); // without the seed line
    QCOMPARE(sheets.size(), 7);
}

void WorksheetLogicTest::allowedFamiliesAndOptions_data()
{
    QTest::addColumn<QString>("families");
    QTest::addColumn<QList<int>>("optionsOfEach"); // the options allowed in every family kept
    QTest::newRow("every family, every option") << u"ABCD"_s << QList<int>{};
    QTest::newRow("A only") << u"A"_s << QList<int>{};
    QTest::newRow("B and D, option 1") << u"BD"_s << QList<int>{1};
    QTest::newRow("C, options 2 and 3") << u"C"_s << QList<int>{2, 3};
    QTest::newRow("A and D, option 3") << u"AD"_s << QList<int>{3};
}

void WorksheetLogicTest::allowedFamiliesAndOptions()
{
    QFETCH(QString, families);
    QFETCH(QList<int>, optionsOfEach);
    for (std::uint32_t seed : {5u, 6u, 7u}) {
        SheetSettings settings = Only(families, seed);
        if (!optionsOfEach.isEmpty())
            for (QList<int> &options : settings.options)
                if (!options.isEmpty())
                    options = optionsOfEach;
        const SheetResult result = ComposeWorksheet(settings, SampleTables());
        QCOMPARE(result.outcome, SheetOutcome::Composed);
        QCOMPARE(result.sheet.exercises.size(), 20);
        QSet<QChar> seen;
        for (qsizetype k = 0; k < result.sheet.exercises.size(); ++k) {
            const std::optional<Identified> row = Identify(result.sheet.exercises[k]);
            QVERIFY2(row, qPrintable(result.sheet.exercises[k].Statement));
            QVERIFY(families.contains(FamilyLetter(row->family)));
            if (!optionsOfEach.isEmpty())
                QVERIFY(optionsOfEach.contains(row->option));
            QCOMPARE(row->family, result.sheet.data[k].family);
            QCOMPARE(row->option, result.sheet.data[k].option);
            seen.insert(FamilyLetter(row->family));
        }
        // Twenty draws among at most four families meet each of them.
        QCOMPARE(seen.size(), families.size());
    }
}

void WorksheetLogicTest::dataBelongToTheFamily_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("withTable");
    QTest::addColumn<QString>("fluid");
    QTest::newRow("A, table") << u"A"_s << true << u"1.00"_s;
    QTest::newRow("B, table") << u"B"_s << true << u"1.00"_s;
    QTest::newRow("C, table") << u"C"_s << true << u"1.00"_s;
    QTest::newRow("D, table") << u"D"_s << true << u"1.00"_s;
    QTest::newRow("A, drawn") << u"A"_s << false << u"1.03"_s;
    QTest::newRow("B, drawn") << u"B"_s << false << u"0,8"_s;
    QTest::newRow("C, drawn") << u"C"_s << false << u"1.26"_s;
    QTest::newRow("D, drawn") << u"D"_s << false << u"13.6"_s;
}

// The sheet's fluid, or one of the table for the options that ask for the fluid's density; solids
// of the table on the family's side of the fluid, or a density drawn for it within its range; a
// mass of 500 to 1000 g exactly for B and D.
void WorksheetLogicTest::dataBelongToTheFamily()
{
    QFETCH(QString, family);
    QFETCH(bool, withTable);
    QFETCH(QString, fluid);
    SheetSettings settings = Only(family, 11);
    settings.count = 50;
    settings.fluidDensity = fluid;
    SheetTables tables = SampleTables();
    if (!withTable)
        tables.solids.clear();
    const SheetResult result = ComposeWorksheet(settings, tables);
    QCOMPARE(result.outcome, SheetOutcome::Composed);
    double df = 0;
    QVERIFY(ReadNumber(fluid, df));
    const bool floats = family == u"A" || family == u"B";
    const bool withMass = family == u"B" || family == u"D";
    QSet<QString> tableDensities;
    for (const DensityRecord &solid : tables.solids)
        tableDensities.insert(solid.density);
    QSet<QString> tableFluids;
    for (const DensityRecord &record : tables.fluids)
        tableFluids.insert(record.density);
    const QSet<int> asksFluid{family == u"A" ? 3 : family == u"B" ? 5 : family == u"C" ? 3 : 5};
    for (const ExerciseData &data : result.sheet.data) {
        if (asksFluid.contains(data.option)) {
            QVERIFY2(tableFluids.contains(data.df), qPrintable(data.df));
            QVERIFY(ReadNumber(data.df, df));
        } else {
            QCOMPARE(data.df, fluid);
            QVERIFY(ReadNumber(fluid, df));
        }
        double ds = 0;
        QVERIFY(ReadNumber(data.ds, ds));
        QVERIFY2(floats ? ds < df : ds >= df, qPrintable(data.ds));
        // Without a mass, a solid of the table makes way for drawn densities once it has given
        // its statement; with one, the table's solids are drawn whenever one suits the fluid.
        const bool suits =
            std::any_of(tables.solids.begin(), tables.solids.end(), [&](auto &solid) {
                double density = 0;
                return ReadNumber(solid.density, density) &&
                       (floats ? density < df : density >= df);
            });
        if (withMass && suits) {
            QVERIFY2(tableDensities.contains(data.ds), qPrintable(data.ds));
        } else if (!tableDensities.contains(data.ds)) {
            QCOMPARE(FormatNumber(ds, u"0.##"_s), data.ds);
            QVERIFY(ds >= (floats ? 0.10 * df : df) - 0.005);
            QVERIFY(ds <= (floats ? 0.95 * df : 3 * df) + 0.005);
        }
        if (withMass) {
            double m = 0;
            QVERIFY(ReadNumber(data.m, m));
            QCOMPARE(FormatNumber(m, u"###"_s), data.m);
            QVERIFY(m >= 500 && m <= 1000);
        } else {
            QCOMPARE(data.m, QString());
        }
    }
}

void WorksheetLogicTest::randomFluidFromTheTable()
{
    SheetSettings settings = Settings(3, 50);
    settings.randomFluid = true;
    const SheetResult result = ComposeWorksheet(settings, SampleTables());
    QCOMPARE(result.outcome, SheetOutcome::Composed);
    QSet<QString> fluids;
    for (const ExerciseData &data : result.sheet.data)
        fluids.insert(data.df);
    QCOMPARE(fluids, (QSet<QString>{u"0.70"_s, u"1.03"_s, u"13.6"_s}));
}

// The two floating solids of the table give each option of A two statements in water; once they
// have, densities drawn in the family's range give new ones.
void WorksheetLogicTest::exercisesDifferWhileTheyCan()
{
    SheetSettings settings = Only(u"A"_s, 9);
    settings.options[0] = {1};
    settings.count = 12;
    const SheetResult result = ComposeWorksheet(settings, SampleTables());
    QCOMPARE(result.outcome, SheetOutcome::Composed);
    QSet<QString> statements;
    for (const Problem &problem : result.sheet.exercises)
        statements.insert(problem.Statement);
    QCOMPARE(statements.size(), 12);
    QSet<QString> fromTheTable;
    for (const ExerciseData &data : result.sheet.data.mid(0, 2))
        fromTheTable.insert(data.ds);
    QCOMPARE(fromTheTable, (QSet<QString>{u"0.24"_s, u"0,92"_s}));
}

void WorksheetLogicTest::refusals_data()
{
    QTest::addColumn<QString>("families");
    QTest::addColumn<QString>("fluid");
    QTest::addColumn<bool>("randomFluid");
    QTest::addColumn<bool>("withFluidTable");
    QTest::addColumn<int>("outcome");
    QTest::newRow("no family") << u""_s << u"1.00"_s << false << true
                               << int(SheetOutcome::NothingChosen);
    // A sheet's fluid that is no positive density makes no sheet, though the options that ask
    // for the fluid's density take theirs from the table.
    QTest::newRow("fluid that does not read")
        << u"ABCD"_s << u"agua"_s << false << true << int(SheetOutcome::NoExercise);
    QTest::newRow("fluid of density 0")
        << u"ABCD"_s << u"0"_s << false << true << int(SheetOutcome::NoExercise);
    QTest::newRow("negative fluid")
        << u"ABCD"_s << u"-1"_s << false << true << int(SheetOutcome::NoExercise);
    QTest::newRow("fluid that does not read, no fluid table")
        << u"ABCD"_s << u"agua"_s << false << false << int(SheetOutcome::NoExercise);
    QTest::newRow("fluid too light for a floating solid")
        << u"AB"_s << u"0.004"_s << false << false << int(SheetOutcome::NoExercise);
    QTest::newRow("random fluid, empty table")
        << u"ABCD"_s << u"1.00"_s << true << false << int(SheetOutcome::NoExercise);
}

void WorksheetLogicTest::refusals()
{
    QFETCH(QString, families);
    QFETCH(QString, fluid);
    QFETCH(bool, randomFluid);
    QFETCH(bool, withFluidTable);
    QFETCH(int, outcome);
    SheetSettings settings = Only(families, 1);
    settings.fluidDensity = fluid;
    settings.randomFluid = randomFluid;
    SheetTables tables = SampleTables();
    tables.solids.clear();
    if (!withFluidTable)
        tables.fluids.clear();
    // The same for every seed: a refusal never hangs on the order the options are drawn in.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        settings.seed = seed;
        const SheetResult result = ComposeWorksheet(settings, tables);
        QCOMPARE(int(result.outcome), outcome);
        QVERIFY(result.sheet.exercises.isEmpty());
    }
    QCOMPARE(SheetRefusal(SheetOutcome::NothingChosen),
             u"Elija al menos una familia y una opción"_s);
    QCOMPARE(SheetRefusal(SheetOutcome::NoExercise),
             u"Con ese fluido no hay ejercicios de las familias elegidas"_s);
}

// With a fluid of 0.004 g/cm3 no floating solid has a density that "0.##" writes above 0; the
// sinking ones are 0.01 and up, and "ask for the fluid's density" draws its fluid from the table.
void WorksheetLogicTest::familyWithoutDataIsDropped()
{
    SheetSettings settings = Only(u"AC"_s, 4);
    settings.options[0] = {1, 2};
    settings.options[2] = {3};
    settings.fluidDensity = u"0.004"_s;
    SheetTables tables = SampleTables();
    tables.solids.clear();
    const SheetResult result = ComposeWorksheet(settings, tables);
    QCOMPARE(result.outcome, SheetOutcome::Composed);
    QCOMPARE(result.dropped, QList<ProblemFamily>{ProblemFamily::A});
    for (const ExerciseData &data : result.sheet.data)
        QCOMPARE(data.family, ProblemFamily::C);
    QCOMPARE(DroppedFamilyNote(result.dropped), u"Sin ejercicios de la familia A con ese fluido"_s);
    QCOMPARE(DroppedFamilyNote({ProblemFamily::A, ProblemFamily::B, ProblemFamily::D}),
             u"Sin ejercicios de las familias A, B y D con ese fluido"_s);
    QCOMPARE(LeftOutOptionsNote({u"D6"_s, u"D1"_s, u"D3"_s, u"D2"_s}),
             u"Sin ejercicios bien condicionados de las opciones D1, D2, D3 y D6 con ese fluido"_s);
    QCOMPARE(LeftOutOptionsNote({u"C3"_s}),
             u"Sin ejercicios bien condicionados de la opción C3 con ese fluido"_s);
    QCOMPARE(CompositionNote({ProblemFamily::A}, {u"C3"_s}),
             u"Sin ejercicios de la familia A con ese fluido. Sin ejercicios bien condicionados "
             u"de la opción C3 con ese fluido"_s);
}

void WorksheetLogicTest::unitAndBelowStayInRange()
{
    SheetRandom random(0);
    std::array<int, 3> counts{};
    for (int k = 0; k < 30000; ++k) {
        const double unit = random.Unit();
        QVERIFY(unit >= 0 && unit < 1);
        const int below = random.Below(3);
        QVERIFY(below >= 0 && below < 3);
        ++counts[static_cast<std::size_t>(below)];
    }
    for (int count : counts)
        QVERIFY(count > 9500 && count < 10500);
    // The first numbers of the standard engine from seed 5489, the same on every library.
    SheetRandom standard(5489);
    QCOMPARE(standard.Unit(), 3499211612.0 / 4294967296.0);
}

void WorksheetLogicTest::arguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("output");
    QTest::addColumn<qlonglong>("seed"); // -1: none given
    QTest::addColumn<QString>("families");
    QTest::addColumn<QString>("fluid");

    QTest::newRow("shortest") << QStringList{u"10"_s, u"--salida"_s, u"h.pdf"_s} << QString() << 10
                              << u"h.pdf"_s << -1LL << u"ABCD"_s << QString();
    QTest::newRow("everything, in another order")
        << QStringList{u"50"_s,        u"--fluido"_s,   u"Agua de mar"_s,
                       u"--semilla"_s, u"4294967295"_s, u"--familias"_s,
                       u"bd"_s,        u"--salida"_s,   u"sub/h.pdf"_s}
        << QString() << 50 << u"sub/h.pdf"_s << 4294967295LL << u"BD"_s << u"Agua de mar"_s;
    QTest::newRow("seed 0") << QStringList{u"1"_s, u"--salida"_s, u"h.pdf"_s, u"--semilla"_s,
                                           u"0"_s}
                            << QString() << 1 << u"h.pdf"_s << 0LL << u"ABCD"_s << QString();

    const QString range = u"N debe estar entre 1 y 50"_s;
    QTest::newRow("nothing") << QStringList{} << u"Falta N, el número de ejercicios"_s << 0
                             << QString() << -1LL << QString() << QString();
    QTest::newRow("N 0") << QStringList{u"0"_s, u"--salida"_s, u"h.pdf"_s} << range << 0
                         << QString() << -1LL << QString() << QString();
    QTest::newRow("N 51") << QStringList{u"51"_s, u"--salida"_s, u"h.pdf"_s} << range << 0
                          << QString() << -1LL << QString() << QString();
    QTest::newRow("N not a number") << QStringList{u"diez"_s, u"--salida"_s, u"h.pdf"_s} << range
                                    << 0 << QString() << -1LL << QString() << QString();
    QTest::newRow("N signed") << QStringList{u"+5"_s, u"--salida"_s, u"h.pdf"_s} << range << 0
                              << QString() << -1LL << QString() << QString();
    QTest::newRow("no output") << QStringList{u"5"_s} << u"Falta --salida FICHERO.pdf"_s << 0
                               << QString() << -1LL << QString() << QString();
    QTest::newRow("output without its value")
        << QStringList{u"5"_s, u"--salida"_s} << u"Falta el valor de --salida"_s << 0 << QString()
        << -1LL << QString() << QString();
    QTest::newRow("seed too large")
        << QStringList{u"5"_s, u"--salida"_s, u"h.pdf"_s, u"--semilla"_s, u"4294967296"_s}
        << u"S debe ser un número entero entre 0 y 4294967295"_s << 0 << QString() << -1LL
        << QString() << QString();
    QTest::newRow("seed negative")
        << QStringList{u"5"_s, u"--salida"_s, u"h.pdf"_s, u"--semilla"_s, u"-1"_s}
        << u"S debe ser un número entero entre 0 y 4294967295"_s << 0 << QString() << -1LL
        << QString() << QString();
    QTest::newRow("family E") << QStringList{u"5"_s, u"--salida"_s, u"h.pdf"_s, u"--familias"_s,
                                             u"AE"_s}
                              << u"Familias: sólo las letras A, B, C y D"_s << 0 << QString()
                              << -1LL << QString() << QString();
    QTest::newRow("unknown option")
        << QStringList{u"5"_s, u"--salida"_s, u"h.pdf"_s, u"--color"_s, u"rojo"_s}
        << u"Argumento desconocido: --color"_s << 0 << QString() << -1LL << QString() << QString();
}

void WorksheetLogicTest::arguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const SheetArgumentsParse parse = ParseSheetArguments(arguments);
    QCOMPARE(parse.error, error);
    QCOMPARE(parse.arguments.has_value(), error.isEmpty());
    if (!parse.arguments)
        return;
    QFETCH(int, count);
    QFETCH(QString, output);
    QFETCH(qlonglong, seed);
    QFETCH(QString, families);
    QFETCH(QString, fluid);
    QCOMPARE(parse.arguments->count, count);
    QCOMPARE(parse.arguments->output, output);
    QCOMPARE(parse.arguments->seed ? qlonglong(*parse.arguments->seed) : -1LL, seed);
    QCOMPARE(parse.arguments->families, families);
    QCOMPARE(parse.arguments->fluid.value_or(QString()), fluid);
}

void WorksheetLogicTest::handingOutOptions_data()
{
    QTest::addColumn<QStringList>("options"); // after "5 --salida h.pdf"
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("expected"); // the settings read, as "field=value" words
    QTest::newRow("none") << QStringList{} << QString()
                          << u"sheets=1 keys=end worked=0 name=1 comma=0 moodle= tolerance=2"_s;
    QTest::newRow("all")
        << QStringList{u"--alumnos"_s,    u"30"_s,           u"--soluciones"_s, u"k.pdf"_s,
                       u"--desarrollo"_s, u"--sin-nombre"_s, u"--coma"_s,       u"--moodle"_s,
                       u"m.xml"_s,        u"--tolerancia"_s, u"2,5"_s}
        << QString()
        << u"sheets=30 keys=k.pdf worked=1 name=0 comma=1 moodle=m.xml tolerance=2.5"_s;
    QTest::newRow("no keys, 60 sheets, 0 %")
        << QStringList{u"--sin-soluciones"_s, u"--alumnos"_s, u"60"_s, u"--tolerancia"_s, u"0"_s}
        << QString() << u"sheets=60 keys=none worked=0 name=1 comma=0 moodle= tolerance=0"_s;
    QTest::newRow("repeated option") << QStringList{u"--semilla"_s, u"1"_s, u"--semilla"_s, u"2"_s}
                                     << u"Opción repetida: --semilla"_s << QString();
    QTest::newRow("repeated flag")
        << QStringList{u"--coma"_s, u"--coma"_s} << u"Opción repetida: --coma"_s << QString();
    QTest::newRow("output repeated")
        << QStringList{u"--salida"_s, u"otra.pdf"_s} << u"Opción repetida: --salida"_s << QString();
    QTest::newRow("61 sheets") << QStringList{u"--alumnos"_s, u"61"_s}
                               << u"--alumnos debe estar entre 1 y 60"_s << QString();
    QTest::newRow("0 sheets") << QStringList{u"--alumnos"_s, u"0"_s}
                              << u"--alumnos debe estar entre 1 y 60"_s << QString();
    QTest::newRow("11 %") << QStringList{u"--tolerancia"_s, u"11"_s}
                          << u"--tolerancia debe ser un número entre 0 y 10"_s << QString();
    QTest::newRow("negative %") << QStringList{u"--tolerancia"_s, u"-1"_s}
                                << u"--tolerancia debe ser un número entre 0 y 10"_s << QString();
    QTest::newRow("% with a sign")
        << QStringList{u"--tolerancia"_s, u"2%"_s}
        << u"--tolerancia debe ser un número entre 0 y 10"_s << QString();
    QTest::newRow("keys apart and none")
        << QStringList{u"--soluciones"_s, u"k.pdf"_s, u"--sin-soluciones"_s}
        << u"--soluciones y --sin-soluciones no van juntas"_s << QString();
    QTest::newRow("moodle without a file")
        << QStringList{u"--moodle"_s, u""_s} << u"Falta el valor de --moodle"_s << QString();
    QTest::newRow("keys without a file")
        << QStringList{u"--soluciones"_s} << u"Falta el valor de --soluciones"_s << QString();
    QTest::newRow("a flag takes no value")
        << QStringList{u"--desarrollo"_s, u"si"_s} << u"Argumento desconocido: si"_s << QString();
}

void WorksheetLogicTest::handingOutOptions()
{
    QFETCH(QStringList, options);
    QFETCH(QString, error);
    QFETCH(QString, expected);
    const SheetArgumentsParse parse =
        ParseSheetArguments(QStringList{u"5"_s, u"--salida"_s, u"h.pdf"_s} + options);
    QCOMPARE(parse.error, error);
    if (!error.isEmpty())
        return;
    QVERIFY(parse.arguments);
    const SheetArguments &read = *parse.arguments;
    QString error2;
    const std::optional<SheetSettings> settings = SettingsFor(read, {}, 1, &error2);
    QVERIFY(settings);
    const QString keys = settings->solutions == SolutionsPlace::AtEnd  ? u"end"_s
                         : settings->solutions == SolutionsPlace::None ? u"none"_s
                                                                       : read.keyOutput;
    QCOMPARE(u"sheets=%1 keys=%2 worked=%3 name=%4 comma=%5 moodle=%6 tolerance=%7"_s
                 .arg(settings->sheets)
                 .arg(keys)
                 .arg(int(settings->worked))
                 .arg(int(settings->nameLine))
                 .arg(int(settings->decimalComma))
                 .arg(read.moodle)
                 .arg(settings->tolerance),
             expected);
}

// A class set is a function of its first seed: the first sheet is the one that seed gives alone,
// the others are composed after it, against its statements, up to the seed 2^32 - 1 and on.
void WorksheetLogicTest::classSetSeeds()
{
    SheetSettings settings = Settings(4294967294u, 5);
    settings.sheets = 3;
    const ClassSet set = ComposeClassSet(settings, SampleTables());
    QCOMPARE(set.outcome, SheetOutcome::Composed);
    QCOMPARE(set.sheets.size(), 3);
    for (int k = 0; k < 3; ++k) {
        const Worksheet &sheet = set.sheets[k];
        QCOMPARE(sheet.seed, 4294967294u);
        QCOMPARE(sheet.number, k + 1);
        QCOMPARE(sheet.of, 3);
        QCOMPARE(sheet.exercises.size(), 5);
    }
    QCOMPARE(WorksheetText(set.sheets[0]),
             WorksheetText(ComposeWorksheet(Settings(4294967294u, 5), SampleTables()).sheet));
    const ClassSet again = ComposeClassSet(settings, SampleTables());
    for (int k = 0; k < 3; ++k)
        QCOMPARE(WorksheetText(again.sheets[k]), WorksheetText(set.sheets[k]));
    QSet<QString> statements;
    for (const Worksheet &sheet : set.sheets)
        for (const Problem &problem : sheet.exercises)
            statements.insert(problem.Statement);
    QCOMPARE(statements.size(), 15);
    QCOMPARE(SeedNote(set.sheets), u"Semilla: 4294967294 (3 hojas)"_s);
    QCOMPARE(SeedNote({set.sheets[0]}), u"Semilla: 4294967294"_s);
}

// Exercise k of the sheet of 50 a seed gives is exercise k of every shorter sheet of that seed.
void WorksheetLogicTest::exerciseOfASeries()
{
    const Worksheet sheet = ComposeWorksheet(Settings(77, 12), SampleTables()).sheet;
    for (int k = 1; k <= 12; ++k) {
        const std::optional<SheetExercise> exercise =
            WorksheetExercise(Settings(77, 3), SampleTables(), k);
        QVERIFY(exercise);
        QCOMPARE(exercise->problem.Statement, sheet.exercises[k - 1].Statement);
        QCOMPARE(exercise->problem.Solution, sheet.exercises[k - 1].Solution);
        QCOMPARE(exercise->data, sheet.data[k - 1]);
        QCOMPARE(exercise->solution.key, sheet.exercises[k - 1].Solution);
    }
    QVERIFY(WorksheetExercise(Settings(77, 3), SampleTables(), 50));
    QVERIFY(!WorksheetExercise(Settings(77, 3), SampleTables(), 0));
    QVERIFY(!WorksheetExercise(Settings(77, 3), SampleTables(), 51));
}

void WorksheetLogicTest::decimalComma_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::newRow("density") << u"0.50 g/cm³"_s << u"0,50 g/cm³"_s;
    QTest::newRow("key") << u"E = 9.70 N, Vs = 862 cm³ (92 %)"_s
                         << u"E = 9,70 N, Vs = 862 cm³ (92 %)"_s;
    QTest::newRow("formula kept") << u"% = Ds/Df*100 = 0.92/1.00*100 = 92 %"_s
                                  << u"% = Ds/Df*100 = 0,92/1,00*100 = 92 %"_s;
    QTest::newRow("a point not between digits")
        << u"3.º ESO. Ejercicios."_s << u"3.º ESO. Ejercicios."_s;
}

void WorksheetLogicTest::decimalComma()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QCOMPARE(WithDecimalComma(text), written);
}

void WorksheetLogicTest::fluidByName()
{
    SheetArguments arguments;
    arguments.count = 3;
    arguments.families = u"BC"_s;
    arguments.fluid = u"Agua de mar"_s;
    QString error;
    const std::optional<SheetSettings> settings =
        SettingsFor(arguments, SampleTables().fluids, 99, &error);
    QVERIFY(settings);
    QCOMPARE(settings->fluidDensity, u"1.03"_s);
    QCOMPARE(settings->seed, 99u);
    QCOMPARE(settings->count, 3);
    QVERIFY(settings->options[0].isEmpty());
    // "M, Vs, Df / E, Ds" is never on a worksheet.
    QCOMPARE(settings->options[1], (QList<int>{1, 2, 3, 5}));
    QCOMPARE(settings->options[2], (QList<int>{1, 2, 3}));
    QVERIFY(settings->options[3].isEmpty());

    arguments.fluid.reset();
    QCOMPARE(SettingsFor(arguments, {}, 1, &error)->fluidDensity, u"1.00"_s);

    // A name in any case, accented capitals too.
    QList<DensityRecord> fluids = SampleTables().fluids;
    fluids.append({u"Éter"_s, u"0.71"_s});
    for (const auto &[name, density] : {std::pair{u"agua de mar"_s, u"1.03"_s},
                                        {u"AGUA DE MAR"_s, u"1.03"_s},
                                        {u"ÉTER"_s, u"0.71"_s}}) {
        arguments.fluid = name;
        QCOMPARE(SettingsFor(arguments, fluids, 1, &error)->fluidDensity, density);
    }
    arguments.fluid = u"agua del mar"_s;
    QVERIFY(!SettingsFor(arguments, fluids, 1, &error));
    QCOMPARE(error, u"Fluido no encontrado: agua del mar. Fluidos de Fluids.txt: Gasolina, Agua de "
                    u"mar, Mercurio, Éter"_s);
}

void WorksheetLogicTest::outputPath_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("caller");
    QTest::addColumn<QString>("expected"); // "." stands for the current folder
    QTest::newRow("relative, from the caller's folder")
        << u"hojas/h.pdf"_s << u"/home/ana/clase"_s << u"/home/ana/clase/hojas/h.pdf"_s;
    QTest::newRow("relative, no caller given") << u"h.pdf"_s << QString() << u"./h.pdf"_s;
    QTest::newRow("absolute") << u"/tmp/x/../h.pdf"_s << u"/home/ana"_s << u"/tmp/h.pdf"_s;
}

void WorksheetLogicTest::outputPath()
{
    QFETCH(QString, output);
    QFETCH(QString, caller);
    QFETCH(QString, expected);
    if (expected.startsWith(u"./"))
        expected = QDir::currentPath() + expected.mid(1);
    QCOMPARE(OutputPath(output, caller), expected);
}

// "Añadir también a un fichero de problemas": every exercise as an entry of the problem files,
// in order, after what the file held, with the g its sheet states and always decimal points.
void WorksheetLogicTest::sheetAppendedInOneEntryEach()
{
    SheetSettings settings = Settings(12, 3);
    settings.g = 9.8;
    settings.decimalComma = true;
    const Worksheet sheet = ComposeWorksheet(settings, SampleTables()).sheet;
    const QList<Problem> exercises = ProblemFileExercises({sheet});
    QCOMPARE(exercises.size(), 3);
    for (qsizetype k = 0; k < exercises.size(); ++k) {
        QCOMPARE(exercises[k].Statement,
                 sheet.exercises[k].Statement.trimmed() + u" (Datos: g = 9.8 m/s²)"_s);
        QCOMPARE(exercises[k].Solution, sheet.exercises[k].Solution);
        QVERIFY(!QRegularExpression(u"\\d,\\d"_s).match(exercises[k].Solution).hasMatch());
    }
    QVERIFY(WriteBytes(u"tema"_s, "antes\r\n"));
    QCOMPARE(SaveProblems(exercises, u"tema"_s), AppendResult::Appended);
    QByteArray expected = "antes\r\n";
    for (const Problem &problem : exercises) {
        QCOMPARE(SaveProblem(problem, u"uno"_s), AppendResult::Appended);
        expected += "\r\n" + problem.Statement.toLatin1() +
                    "\r\n\r\nR: " + problem.Solution.toLatin1() + "\r\n";
    }
    QCOMPARE(ReadBytes(u"tema"_s), expected);
    // The same bytes as saving them one by one through "Guardar problema".
    QCOMPARE(ReadBytes(u"uno"_s), expected.mid(7));
    QVERIFY(QDir().mkdir(u"carpeta"_s));
    QCOMPARE(SaveProblems(exercises, u"carpeta"_s), AppendResult::Failed);
}

// One plan of the outputs for the window and the command line: the keys' file only when the keys
// go apart, each output its own file, the keys printed apart beside the sheets.
void WorksheetLogicTest::outputsPlanned()
{
    const auto plan = [](SolutionsPlace place, const QString &keys, const QString &bank) {
        const std::optional<SheetOutputs> outputs = PlanSheetOutputs(place, u"h.pdf"_s, keys, bank);
        return outputs ? outputs->sheets + u'|' + outputs->keys + u'|' + outputs->bank : u"-"_s;
    };
    QCOMPARE(plan(SolutionsPlace::Apart, u"k.pdf"_s, u"m.xml"_s), u"h.pdf|k.pdf|m.xml"_s);
    QCOMPARE(plan(SolutionsPlace::AtEnd, u"k.pdf"_s, QString()), u"h.pdf||"_s);
    QCOMPARE(plan(SolutionsPlace::None, u"h.pdf"_s, QString()), u"h.pdf||"_s);
    QCOMPARE(plan(SolutionsPlace::Apart, u"h.pdf"_s, QString()), u"-"_s);
    QCOMPARE(plan(SolutionsPlace::AtEnd, QString(), u"./h.pdf"_s), u"-"_s);
    QCOMPARE(KeysFileBeside(u"/tmp/clase.3B.pdf"_s), u"/tmp/clase.3B-soluciones.pdf"_s);
    QCOMPARE(KeysFileBeside(u"hoja.pdf"_s), u"./hoja-soluciones.pdf"_s);
}

QTEST_GUILESS_MAIN(WorksheetLogicTest)
#include "worksheet_logic_test.moc"
