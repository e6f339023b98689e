// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every key of many sheets is what a student finds from the printed numbers, checked apart from
// the program's solver: the printed data taken as exact and the key's texts as the intervals
// their last digits allow are put into the defining equations (W = M·g/1000, E = Vs·Df·g/1000,
// Vs = V·Ds/Df when floating and V when not, M = V·Ds, Wa = W − E, g' = g·(Ds − Df)/Ds,
// % = Ds/Df·100) with the sheet's g, which must have a common solution. Every exercise is well
// conditioned, by formulas of this test's own; the sheets vary and never repeat themselves.

#include "densities/density_file.h"
#include "immersion/study.h"
#include "numtext/number_text.h"
#include "worksheet/worksheet.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <map>

using namespace taluv;
using namespace Qt::StringLiterals;

namespace {

struct Interval
{
    double lo = -std::numeric_limits<double>::infinity();
    double hi = std::numeric_limits<double>::infinity();
    bool known = false;
};

// The placeholders of a template and their texts in a text composed from it.
std::optional<QMap<QString, QString>> ReadBack(const QString &pattern, const QString &text)
{
    QString expression = u"^"_s;
    QStringList names;
    qsizetype from = 0;
    static const QRegularExpression placeholder(u"\\{([^}]*)\\}"_s);
    for (auto it = placeholder.globalMatch(pattern); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        expression += QRegularExpression::escape(pattern.mid(from, match.capturedStart() - from));
        expression += u"(\\S*)"_s;
        names << match.captured(1);
        from = match.capturedEnd();
    }
    expression += QRegularExpression::escape(pattern.mid(from)) + u"$"_s;
    const QRegularExpressionMatch match = QRegularExpression(expression).match(text);
    if (!match.hasMatch())
        return std::nullopt;
    QMap<QString, QString> texts;
    for (qsizetype k = 0; k < names.size(); ++k)
        texts[names[k]] = match.captured(int(k + 1));
    return texts;
}

// Half a unit of a text's last digit.
double HalfUnit(const QString &text)
{
    const qsizetype point = text.indexOf(u'.');
    return 0.5 * std::pow(10.0, point < 0 ? 0 : -int(text.size() - point - 1));
}

class Equations
{
public:
    std::map<QString, Interval> q;

    // Narrows `target` to what the form gives from its inputs; false when nothing is left.
    bool Narrow(const QString &target, std::initializer_list<QString> inputs,
                const std::function<Interval(const std::vector<Interval> &)> &form, bool &changed)
    {
        std::vector<Interval> in;
        for (const QString &name : inputs) {
            if (!q[name].known)
                return true;
            in.push_back(q[name]);
        }
        Interval found = form(in);
        if (!(found.lo <= found.hi) || !std::isfinite(found.lo) || !std::isfinite(found.hi))
            return true; // a denominator that holds 0 narrows nothing
        Interval &t = q[target];
        const double slack = 1e-9 * std::max(1.0, std::fabs(found.hi));
        const double lo = t.known ? std::max(t.lo, found.lo) : found.lo;
        const double hi = t.known ? std::min(t.hi, found.hi) : found.hi;
        if (lo > hi + slack)
            return false;
        if (!t.known || lo > t.lo + slack || hi < t.hi - slack)
            changed = true;
        t = {std::min(lo, hi), std::max(lo, hi), true};
        return true;
    }
};

Interval Mul(Interval a, Interval b)
{
    const double p[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
    return {*std::min_element(p, p + 4), *std::max_element(p, p + 4), true};
}
Interval Div(Interval a, Interval b)
{
    if (b.lo <= 0 && b.hi >= 0)
        return {1, 0, true}; // nothing to narrow with
    return Mul(a, {1 / b.hi, 1 / b.lo, true});
}
Interval Add(Interval a, Interval b)
{
    return {a.lo + b.lo, a.hi + b.hi, true};
}
Interval Sub(Interval a, Interval b)
{
    return {a.lo - b.hi, a.hi - b.lo, true};
}
Interval Scale(Interval a, double k)
{
    return Mul(a, {k, k, true});
}
Interval One()
{
    return {1, 1, true};
}

// The key's answers by placeholder: "E = 8.29 N, Vs = 845 cm³ (75 %)" gives E, Vs and pct.
std::optional<QMap<QString, QString>> ReadKey(const QString &key)
{
    static const QRegularExpression answer(
        u"^(?:(E|Vs|%|Ds|Df|g'|Wa|M|V) = (\\S+) (N|cm³|%|g/cm³|m/s²|g)|\\((\\S+) %\\))$"_s);
    QMap<QString, QString> texts;
    QStringList parts = key.split(u", "_s);
    // The degree of immersion in brackets follows the last answer.
    if (parts.last().contains(u" ("_s)) {
        const QString last = parts.takeLast();
        const qsizetype open = last.indexOf(u" ("_s);
        parts << last.left(open) << last.mid(open + 1);
    }
    for (const QString &part : parts) {
        const QRegularExpressionMatch match = answer.match(part);
        if (!match.hasMatch())
            return std::nullopt;
        if (!match.captured(4).isEmpty()) {
            texts[u"pct"_s] = match.captured(4);
            continue;
        }
        const QString symbol = match.captured(1);
        texts[symbol == u"%" ? u"pct"_s : symbol] = match.captured(2);
    }
    return texts;
}

// Why the exercise's printed data and key do not fit the equations under g; empty when they do.
QString Misfit(ProblemFamily family, int option, const Problem &problem, bool floating, double g)
{
    const ProblemTemplate &row = Family(family).rows[option - 1];
    const auto given = ReadBack(row.statement, problem.Statement);
    const auto key = ReadKey(problem.Solution);
    if (!given || !key)
        return u"not composed from its row"_s;
    Equations e;
    for (auto it = given->begin(); it != given->end(); ++it) {
        double v = 0;
        if (it.value().isEmpty() || !ReadNumber(it.value(), v))
            return u"printed text empty: "_s + it.key();
        e.q[it.key()] = {v, v, true};
    }
    for (auto it = key->begin(); it != key->end(); ++it) {
        if (given->contains(it.key()))
            continue;
        double v = 0;
        if (it.value().isEmpty() || !ReadNumber(it.value(), v))
            return u"key text empty: "_s + it.key();
        const double h = HalfUnit(it.value());
        e.q[it.key()] = {v - h, v + h, true};
    }
    using I = const std::vector<Interval> &;
    for (int round = 0; round < 400; ++round) {
        bool changed = false;
        bool ok = true;
        auto n = [&](const QString &t, std::initializer_list<QString> in,
                     const std::function<Interval(I)> &f) {
            ok = ok && e.Narrow(t, in, f, changed);
        };
        n(u"M"_s, {u"V"_s, u"Ds"_s}, [](I x) { return Mul(x[0], x[1]); });
        n(u"V"_s, {u"M"_s, u"Ds"_s}, [](I x) { return Div(x[0], x[1]); });
        n(u"Ds"_s, {u"M"_s, u"V"_s}, [](I x) { return Div(x[0], x[1]); });
        if (floating) {
            n(u"Vs"_s, {u"V"_s, u"Ds"_s, u"Df"_s}, [](I x) { return Div(Mul(x[0], x[1]), x[2]); });
            n(u"V"_s, {u"Vs"_s, u"Df"_s, u"Ds"_s}, [](I x) { return Div(Mul(x[0], x[1]), x[2]); });
            n(u"Ds"_s, {u"Vs"_s, u"Df"_s, u"V"_s}, [](I x) { return Div(Mul(x[0], x[1]), x[2]); });
            n(u"Df"_s, {u"V"_s, u"Ds"_s, u"Vs"_s}, [](I x) { return Div(Mul(x[0], x[1]), x[2]); });
            n(u"pct"_s, {u"Ds"_s, u"Df"_s}, [](I x) { return Scale(Div(x[0], x[1]), 100); });
            n(u"Ds"_s, {u"pct"_s, u"Df"_s}, [](I x) { return Scale(Mul(x[0], x[1]), 0.01); });
            n(u"Df"_s, {u"Ds"_s, u"pct"_s}, [](I x) { return Scale(Div(x[0], x[1]), 100); });
        } else {
            n(u"Vs"_s, {u"V"_s}, [](I x) { return x[0]; });
            n(u"V"_s, {u"Vs"_s}, [](I x) { return x[0]; });
            n(u"Wa"_s, {u"M"_s, u"E"_s}, [g](I x) { return Sub(Scale(x[0], g / 1000), x[1]); });
            n(u"E"_s, {u"M"_s, u"Wa"_s}, [g](I x) { return Sub(Scale(x[0], g / 1000), x[1]); });
            n(u"M"_s, {u"Wa"_s, u"E"_s}, [g](I x) { return Scale(Add(x[0], x[1]), 1000 / g); });
            // g' = g·(1 − Df/Ds)
            n(u"g'"_s, {u"Ds"_s, u"Df"_s},
              [g](I x) { return Scale(Sub(One(), Div(x[1], x[0])), g); });
            n(u"Df"_s, {u"Ds"_s, u"g'"_s},
              [g](I x) { return Mul(x[0], Sub(One(), Scale(x[1], 1 / g))); });
            n(u"Ds"_s, {u"Df"_s, u"g'"_s},
              [g](I x) { return Div(x[0], Sub(One(), Scale(x[1], 1 / g))); });
        }
        n(u"E"_s, {u"Vs"_s, u"Df"_s}, [g](I x) { return Scale(Mul(x[0], x[1]), g / 1000); });
        n(u"Vs"_s, {u"E"_s, u"Df"_s}, [g](I x) { return Div(Scale(x[0], 1000 / g), x[1]); });
        n(u"Df"_s, {u"E"_s, u"Vs"_s}, [g](I x) { return Div(Scale(x[0], 1000 / g), x[1]); });
        if (floating) // the weight is the buoyancy: M·g/1000 = E
            n(u"E"_s, {u"M"_s}, [g](I x) { return Scale(x[0], g / 1000); });
        if (!ok)
            return u"the printed data and the key disagree"_s;
        if (!changed)
            break;
    }
    return QString();
}

// The option's formulas, written here apart from the program's solver: the asked quantities from
// the given ones under g.
using Values = std::map<QString, double>;
Values Formulas(ProblemFamily family, int option, Values x, double g)
{
    const double W = x[u"M"_s] * g / 1000;
    switch (family) {
    case ProblemFamily::A:
        if (option == 1)
            return {{u"pct"_s, x[u"Ds"_s] / x[u"Df"_s] * 100}};
        if (option == 2)
            return {{u"Ds"_s, x[u"pct"_s] * x[u"Df"_s] / 100}};
        return {{u"Df"_s, x[u"Ds"_s] * 100 / x[u"pct"_s]}};
    case ProblemFamily::B:
        if (option == 2)
            return {{u"E"_s, x[u"V"_s] * x[u"Ds"_s] * g / 1000},
                    {u"Vs"_s, x[u"V"_s] * x[u"Ds"_s] / x[u"Df"_s]}};
        if (option == 5)
            return {{u"Df"_s, x[u"M"_s] / x[u"Vs"_s]}, {u"E"_s, W}};
        return {{u"E"_s, W}, {u"Vs"_s, x[u"M"_s] / x[u"Df"_s]}};
    case ProblemFamily::C:
        if (option == 1)
            return {{u"g'"_s, g * (x[u"Ds"_s] - x[u"Df"_s]) / x[u"Ds"_s]}};
        if (option == 2)
            return {{u"Ds"_s, x[u"Df"_s] * g / (g - x[u"g'"_s])}};
        return {{u"Df"_s, x[u"Ds"_s] * (g - x[u"g'"_s]) / g}};
    case ProblemFamily::D:
        switch (option) {
        case 1: {
            const double E = x[u"M"_s] / x[u"Ds"_s] * x[u"Df"_s] * g / 1000;
            return {{u"E"_s, E}, {u"Wa"_s, W - E}};
        }
        case 2: {
            const double E = x[u"V"_s] * x[u"Df"_s] * g / 1000;
            return {{u"E"_s, E}, {u"Wa"_s, x[u"V"_s] * x[u"Ds"_s] * g / 1000 - E}};
        }
        case 3: {
            const double E = x[u"V"_s] * x[u"Df"_s] * g / 1000;
            return {{u"E"_s, E}, {u"Wa"_s, W - E}};
        }
        case 4: {
            const double E = W - x[u"Wa"_s];
            return {{u"E"_s, E}, {u"Ds"_s, x[u"Df"_s] * W / E}};
        }
        case 5:
            return {{u"Df"_s, x[u"Ds"_s] * (W - x[u"Wa"_s]) / W}};
        default: {
            const double M = x[u"Wa"_s] * x[u"Ds"_s] / ((x[u"Ds"_s] - x[u"Df"_s]) * g) * 1000;
            return {{u"M"_s, M}, {u"V"_s, M / x[u"Ds"_s]}};
        }
        }
    }
    return {};
}

// Why the exercise is ill-conditioned: an asked quantity that leaves max(2 % of its key, half a
// unit of its last decimal) with the printed data moved by ±0.5 % in some combination of signs.
QString IllConditioned(ProblemFamily family, int option, const Problem &problem, double g)
{
    const auto given = ReadBack(Family(family).rows[option - 1].statement, problem.Statement);
    const auto key = ReadKey(problem.Solution);
    if (!given || !key)
        return u"not composed from its row"_s;
    Values data;
    for (auto it = given->begin(); it != given->end(); ++it)
        ReadNumber(it.value(), data[it.key()]);
    const QStringList names = given->keys();
    for (int signs = 0; signs < (1 << names.size()); ++signs) {
        Values moved = data;
        for (int k = 0; k < names.size(); ++k)
            moved[names[k]] *= (signs >> k & 1) ? 0.995 : 1.005;
        for (const auto &[name, value] : Formulas(family, option, moved, g)) {
            double answer = 0;
            ReadNumber(key->value(name), answer);
            const double margin = std::max(0.02 * std::fabs(answer), HalfUnit(key->value(name)));
            if (std::fabs(value - answer) > margin * (1 + 1e-9))
                return u"%1 moves to %2 from %3"_s.arg(name).arg(value).arg(key->value(name));
        }
    }
    return QString();
}

// A force or an acceleration written without its two decimals; empty when there is none.
QString TrimmedForce(const QString &text)
{
    static const QRegularExpression force(u"(?<![\\w.,])(\\d+(?:[.,]\\d+)?) (N|m/s²)"_s);
    for (auto it = force.globalMatch(text); it.hasNext();) {
        const QString number = it.next().captured(1);
        const qsizetype mark = number.indexOf(QRegularExpression(u"[.,]"_s));
        if (mark < 0 || number.size() - mark - 1 != 2)
            return number;
    }
    return QString();
}

SheetTables SampleTables()
{
    return {
        {{u"Corcho"_s, u"0.24"_s},
         {u"Hielo"_s, u"0,92"_s},
         {u"Pino"_s, u"0.5"_s},
         {u"Aluminio"_s, u"2.70"_s},
         {u"Plomo"_s, u"11.3"_s},
         {u"Hierro"_s, u"7.874"_s}},
        {{u"Gasolina"_s, u"0.70"_s}, {u"Agua de mar"_s, u"1.03"_s}, {u"Mercurio"_s, u"13.6"_s}}};
}

// The tables of the sample working folder.
SheetTables SampleFolderTables()
{
    SheetTables tables;
    LoadDensityTable(QStringLiteral(TALUV_DATA_DIR "/Solids.txt"), &tables.solids);
    LoadDensityTable(QStringLiteral(TALUV_DATA_DIR "/Fluids.txt"), &tables.fluids);
    return tables;
}

} // namespace

class WorksheetKeysTest : public QObject
{
    Q_OBJECT

private slots:
    void theCheckCatchesAnUnroundedKey();
    void everyExerciseAsAStudentSolvesIt_data();
    void everyExerciseAsAStudentSolvesIt();
    void illConditionedOptionsLeftOut();
    void aClassSetNeverRepeatsItself();
    void fluidDensitiesVary();
};

// The check itself: 3.18 g/cm3 in water prints g' = 6.73 m/s², from which a student finds 3.19,
// not the 3.18 the exercise was made from.
void WorksheetKeysTest::theCheckCatchesAnUnroundedKey()
{
    QString statement = Family(ProblemFamily::C).rows[1].statement;
    statement.replace(u"{Df}"_s, u"1.00"_s).replace(u"{g'}"_s, u"6.73"_s);
    const Problem unrounded{statement, u"Ds = 3.18 g/cm³"_s};
    QVERIFY(!Misfit(ProblemFamily::C, 2, unrounded, false, 9.81).isEmpty());
    const Problem right{unrounded.Statement, u"Ds = 3.19 g/cm³"_s};
    QCOMPARE(Misfit(ProblemFamily::C, 2, right, false, 9.81), QString());
    // And the conditioning check: 8.54 − 7.85 N hangs on the printed digits.
    const Problem close{u"Calcular el empuje y el peso aparente (Wa) en un sólido de masa 871 g y "
                        u"volumen 800 cm³ sumergido en un fluido de densidad 1.00 g/cm³"_s,
                        u"E = 7.85 N, Wa = 0.70 N"_s};
    QVERIFY(!IllConditioned(ProblemFamily::D, 3, close, 9.81).isEmpty());
    QCOMPARE(TrimmedForce(u"E = 5.5 N, g' = 9.30 m/s²"_s), u"5.5"_s);
    QCOMPARE(TrimmedForce(u"E = 5,50 N, g' = 9,30 m/s²"_s), QString());
}

void WorksheetKeysTest::everyExerciseAsAStudentSolvesIt_data()
{
    QTest::addColumn<QString>("fluid"); // empty: drawn from the table
    QTest::addColumn<bool>("withSolids");
    QTest::addColumn<double>("g");
    QTest::newRow("water, the table's solids") << u"1.00"_s << true << 9.81;
    QTest::newRow("water, drawn densities, g = 9.8") << u"1.00"_s << false << 9.8;
    QTest::newRow("fluids of the table, g = 10") << QString() << true << 10.0;
    QTest::newRow("mercury, drawn densities") << u"13.6"_s << false << 9.81;
    QTest::newRow("petrol, a comma, g = 9.8") << u"0,7"_s << true << 9.8;
}

// Every key fits the printed data under the sheet's g, every exercise is well conditioned, its
// forces and accelerations have two decimals, and no statement is printed twice on a sheet.
void WorksheetKeysTest::everyExerciseAsAStudentSolvesIt()
{
    QFETCH(QString, fluid);
    QFETCH(bool, withSolids);
    QFETCH(double, g);
    SheetTables tables = SampleTables();
    if (!withSolids)
        tables.solids.clear();
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        SheetSettings settings = SheetSettings::AllAllowed();
        settings.count = kMaxExercises;
        settings.seed = seed;
        settings.g = g;
        settings.randomFluid = fluid.isEmpty();
        if (!fluid.isEmpty())
            settings.fluidDensity = fluid;
        const SheetResult result = ComposeWorksheet(settings, tables);
        QCOMPARE(result.outcome, SheetOutcome::Composed);
        QCOMPARE(result.sheet.exercises.size(), kMaxExercises);
        QCOMPARE(result.dropped, QList<ProblemFamily>{});
        QSet<QString> statements;
        for (qsizetype k = 0; k < result.sheet.exercises.size(); ++k) {
            const ExerciseData &data = result.sheet.data[k];
            QVERIFY2(!(data.family == ProblemFamily::B && data.option == 4),
                     "an exercise without an answer");
            const bool floating =
                data.family == ProblemFamily::A || data.family == ProblemFamily::B;
            const Problem &problem = result.sheet.exercises[k];
            const QString where = u"seed %1, %2: "_s.arg(seed).arg(k + 1);
            const QString misfit = Misfit(data.family, data.option, problem, floating, g);
            QVERIFY2(misfit.isEmpty(), qPrintable(where + misfit + u"\n"_s + problem.Statement +
                                                  u"\nR: "_s + problem.Solution));
            const QString ill = IllConditioned(data.family, data.option, problem, g);
            QVERIFY2(ill.isEmpty(), qPrintable(where + ill + u"\n"_s + problem.Statement +
                                               u"\nR: "_s + problem.Solution));
            QCOMPARE(TrimmedForce(problem.Statement + u' ' + problem.Solution), QString());
            QVERIFY2(!statements.contains(problem.Statement), qPrintable(where + u"repeated"_s));
            statements.insert(problem.Statement);
            // The working ends in the key's texts.
            for (const SolvedQuantity &quantity : result.sheet.solutions[k].quantities)
                QVERIFY(quantity.working.endsWith(quantity.text + u' ' + quantity.unit));
        }
    }
}

// With the sample tables in mercury, the buoyancy and apparent weight of a sinking solid hang on
// differences of close numbers: D1, D2, D3 and D6 are left out, and C1 takes of the table's
// solids only platinum and osmium.
void WorksheetKeysTest::illConditionedOptionsLeftOut()
{
    const SheetTables tables = SampleFolderTables();
    QVERIFY(tables.solids.size() > 20);
    SheetSettings settings = SheetSettings::AllAllowed();
    settings.count = kMaxExercises;
    settings.fluidDensity = u"13.6"_s;
    QSet<QString> tableDensities;
    for (const DensityRecord &solid : tables.solids)
        tableDensities.insert(solid.density);
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        settings.seed = seed;
        const SheetResult result = ComposeWorksheet(settings, tables);
        QCOMPARE(result.outcome, SheetOutcome::Composed);
        QStringList leftOut = result.leftOut;
        leftOut.sort();
        QCOMPARE(leftOut.join(u" "_s), u"D1 D2 D3 D6"_s);
        QCOMPARE(CompositionNote(result.dropped, result.leftOut),
                 u"Sin ejercicios bien condicionados de las opciones D1, D2, D3 y D6 con ese "
                 u"fluido"_s);
        for (const ExerciseData &data : result.sheet.data)
            if (data.family == ProblemFamily::C && data.option == 1 &&
                tableDensities.contains(data.ds))
                QVERIFY2(data.ds == u"21.4" || data.ds == u"22.6", qPrintable(data.ds));
    }
}

// A class of 28 sheets of 10 in water with every family: 280 statements, none twice.
void WorksheetKeysTest::aClassSetNeverRepeatsItself()
{
    SheetSettings settings = SheetSettings::AllAllowed();
    settings.seed = 2027;
    settings.sheets = 28;
    const ClassSet set = ComposeClassSet(settings, SampleFolderTables());
    QCOMPARE(set.outcome, SheetOutcome::Composed);
    QCOMPARE(set.sheets.size(), 28);
    QSet<QString> statements;
    for (const Worksheet &sheet : set.sheets)
        for (const Problem &problem : sheet.exercises)
            statements.insert(problem.Statement);
    QCOMPARE(statements.size(), 280);
}

// The options that ask for the fluid's density take it from the table, so in water their answers
// are not all 1.00.
void WorksheetKeysTest::fluidDensitiesVary()
{
    SheetSettings settings;
    settings.options = {QList<int>{3}, QList<int>{5}, QList<int>{3}, QList<int>{5}};
    settings.count = kMaxExercises;
    settings.seed = 40;
    const SheetResult result = ComposeWorksheet(settings, SampleFolderTables());
    QCOMPARE(result.outcome, SheetOutcome::Composed);
    QMap<QString, int> answers;
    for (const ExerciseSolution &solution : result.sheet.solutions)
        for (const SolvedQuantity &quantity : solution.quantities)
            if (quantity.name == u"Df")
                ++answers[quantity.text];
    QVERIFY2(answers.size() >= 15, qPrintable(QStringList(answers.keys()).join(u' ')));
    QVERIFY(answers.value(u"1.00"_s) <= 10);
}

QTEST_GUILESS_MAIN(WorksheetKeysTest)
#include "worksheet_keys_test.moc"
