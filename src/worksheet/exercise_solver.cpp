// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/exercise_solver.h"

#include "numtext/number_text.h"
#include "worksheet/solving.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>

namespace taluv {
namespace {

using namespace solving;

/** The margin of the conditioning check [% of the key], whatever the sheet's tolerance */
constexpr double kConditionMargin = 2;
/** How far each printed datum is moved by the conditioning check [fraction of its value] */
constexpr double kDatumShift = 0.005;

QList<SolverRow> MakeTable()
{
    using F = ProblemFamily;
    auto row = [](F family, int option, QStringList given, QStringList asked, const char16_t *f,
                  bool solvable = true, QStringList shown = {}) {
        return SolverRow{family, option, given, asked, QString::fromUtf16(f), solvable, shown};
    };
    const QString E = QStringLiteral("E"), Vs = QStringLiteral("Vs"), pct = QStringLiteral("pct"),
                  Ds = QStringLiteral("Ds"), Df = QStringLiteral("Df"), M = QStringLiteral("M"),
                  V = QStringLiteral("V"), Wa = QStringLiteral("Wa"), g = QStringLiteral("g'");
    return {
        row(F::A, 1, {Ds, Df}, {pct}, u"% = Ds/Df·100"),
        row(F::A, 2, {pct, Df}, {Ds}, u"Ds = %·Df/100"),
        row(F::A, 3, {Ds, pct}, {Df}, u"Df = Ds·100/%"),
        row(F::B, 1, {M, Ds, Df}, {E, Vs}, u"E = W = M·g; Vs = M/Df", true, {pct}),
        row(F::B, 2, {V, Ds, Df}, {E, Vs}, u"E = W = V·Ds·g; Vs = V·Ds/Df", true, {pct}),
        row(F::B, 3, {M, V, Df}, {E, Vs}, u"E = W = M·g; Vs = M/Df", true, {pct}),
        row(F::B, 4, {M, Vs, Df}, {Ds, E}, u"E = W = M·g; Ds: no se deduce de los datos", false),
        row(F::B, 5, {M, Ds, Vs}, {Df, E}, u"Df = M/Vs; E = W = M·g"),
        row(F::C, 1, {Ds, Df}, {g}, u"g' = g·(Ds − Df)/Ds"),
        row(F::C, 2, {Df, g}, {Ds}, u"Ds = Df·g/(g − g')"),
        row(F::C, 3, {Ds, g}, {Df}, u"Df = Ds·(g − g')/g"),
        row(F::D, 1, {M, Ds, Df}, {E, Wa}, u"E = M/Ds·Df·g; Wa = M·g − E"),
        row(F::D, 2, {V, Ds, Df}, {E, Wa}, u"E = V·Df·g; Wa = V·Ds·g − E"),
        row(F::D, 3, {M, V, Df}, {E, Wa}, u"E = V·Df·g; Wa = M·g − E"),
        row(F::D, 4, {M, Wa, Df}, {Ds, E}, u"E = M·g − Wa; Ds = Df·M·g/E"),
        row(F::D, 5, {M, Wa, Ds}, {Df}, u"Df = Ds·(M·g − Wa)/(M·g)"),
        row(F::D, 6, {Ds, Df, Wa}, {M, V}, u"M = Wa·Ds/((Ds − Df)·g); V = M/Ds"),
    };
}

// A template cut into its literals and the placeholders between them.
struct Piece
{
    QString text;
    bool placeholder = false;
};

QList<Piece> Pieces(const QString &pattern)
{
    QList<Piece> pieces;
    qsizetype from = 0;
    while (from < pattern.size()) {
        const qsizetype open = pattern.indexOf(u'{', from);
        const qsizetype close = open < 0 ? -1 : pattern.indexOf(u'}', open);
        if (close < 0) {
            pieces.append({pattern.mid(from), false});
            break;
        }
        if (open > from)
            pieces.append({pattern.mid(from, open - from), false});
        pieces.append({pattern.mid(open + 1, close - open - 1), true});
        from = close + 1;
    }
    return pieces;
}

} // namespace

const QList<SolverRow> &SolverTable()
{
    static const QList<SolverRow> table = MakeTable();
    return table;
}

const SolverRow *FindSolverRow(ProblemFamily family, int option)
{
    for (const SolverRow &row : SolverTable())
        if (row.family == family && row.option == option)
            return &row;
    return nullptr;
}

std::optional<ValueTexts> ReadPrintedTexts(ProblemFamily family, int option,
                                           const QString &statement)
{
    const FamilyTable &table = Family(family);
    if (option < 1 || option > table.rows.size())
        return std::nullopt;
    const QList<Piece> pieces = Pieces(table.rows[option - 1].statement);
    ValueTexts texts;
    qsizetype at = 0;
    for (qsizetype p = 0; p < pieces.size(); ++p) {
        const Piece &piece = pieces[p];
        if (!piece.placeholder) {
            if (!QStringView(statement).mid(at).startsWith(piece.text))
                return std::nullopt;
            at += piece.text.size();
            continue;
        }
        // A value text runs to the literal that follows it (value texts hold no blank).
        qsizetype end = statement.size();
        if (p + 1 < pieces.size()) {
            end = statement.indexOf(pieces[p + 1].text, at);
            if (end < 0)
                return std::nullopt;
        }
        const QString value = statement.mid(at, end - at);
        QString *text = ValueTextNamed(piece.text, texts);
        if (!text || value.contains(u' '))
            return std::nullopt;
        *text = value;
        at = end;
    }
    if (at != statement.size())
        return std::nullopt;
    return texts;
}

std::optional<ExerciseSolution> SolveExercise(ProblemFamily family, int option,
                                              const ValueTexts &printed, double gravity)
{
    const SolverRow *row = FindSolverRow(family, option);
    if (!row || !row->solvable)
        return std::nullopt;
    Solving solving(printed, gravity);
    if (!SolveRow(*row, solving))
        return std::nullopt;
    ExerciseSolution solution;
    solution.quantities = solving.quantities;
    for (SolvedQuantity &quantity : solution.quantities)
        quantity.asked = row->asked.contains(quantity.name);
    solution.key = KeyLine(solution.quantities);
    return solution;
}

std::optional<ExerciseSolution> SolveStatement(ProblemFamily family, int option,
                                               const QString &statement, double gravity)
{
    const std::optional<ValueTexts> printed = ReadPrintedTexts(family, option, statement);
    if (!printed)
        return std::nullopt;
    return SolveExercise(family, option, *printed, gravity);
}

QString KeyLine(const QList<SolvedQuantity> &quantities)
{
    QStringList asked;
    QString besides;
    for (const SolvedQuantity &quantity : quantities) {
        const QString value = quantity.text + u' ' + quantity.unit;
        if (quantity.asked)
            asked << quantity.symbol + QStringLiteral(" = ") + value;
        else
            besides += QStringLiteral(" (") + value + u')';
    }
    return asked.join(QStringLiteral(", ")) + besides;
}

bool WellConditioned(ProblemFamily family, int option, const ValueTexts &printed,
                     const ExerciseSolution &solution, double gravity)
{
    const SolverRow *row = FindSolverRow(family, option);
    if (!row || !row->solvable)
        return false;
    std::map<QString, double> given;
    for (const QString &name : row->given) {
        double value = 0;
        if (!ReadNumber(*ValueTextNamed(name, printed), value))
            return false;
        given[name] = value;
    }
    struct Key
    {
        QString name;
        double value;
        double margin;
    };
    QList<Key> keys;
    for (const SolvedQuantity &quantity : solution.quantities) {
        if (!quantity.asked)
            continue;
        double value = 0;
        const std::optional<double> margin = AnswerTolerance(quantity.text, kConditionMargin);
        if (!margin || !ReadNumber(quantity.text, value))
            return false;
        keys.append({quantity.name, value, *margin});
    }
    // Every combination of signs: bit k of `signs` moves the k-th datum down, else up.
    const int count = int(row->given.size());
    for (int signs = 0; signs < (1 << count); ++signs) {
        std::map<QString, double> shifted;
        for (int k = 0; k < count; ++k) {
            const QString &name = row->given[k];
            const double factor = (signs >> k & 1) ? 1 - kDatumShift : 1 + kDatumShift;
            shifted[name] = given[name] * factor;
        }
        Solving solving(printed, gravity);
        solving.Shift(std::move(shifted));
        if (!SolveRow(*row, solving))
            return false;
        for (const Key &key : keys) {
            const double value = solving.Value(key.name);
            // A hair of room for the binary fractions, as for an answer.
            if (!(std::fabs(value - key.value) <= key.margin * (1 + 1e-9)))
                return false;
        }
    }
    return true;
}

QString KeyText(const QString &name, double value)
{
    return FormatNumber(value, *QuantityOf(name).mask);
}

std::optional<double> KeyTextValue(const QString &keyText)
{
    QString copy = keyText.trimmed();
    copy.replace(u',', u'.');
    bool ok = false;
    const double value = copy.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<double> AnswerTolerance(const QString &keyText, double percent)
{
    const std::optional<double> key = KeyTextValue(keyText);
    if (!key)
        return std::nullopt;
    const double halfUnit = 0.5 * std::pow(10.0, -Decimals(keyText.trimmed()));
    return std::max(std::fabs(*key) * percent / 100, halfUnit);
}

} // namespace taluv
