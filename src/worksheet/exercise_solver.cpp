// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/exercise_solver.h"

#include "numtext/number_text.h"
#include "state/constants.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>

namespace taluv {
namespace {

// The masks of the keys, as a teacher writes them: masses and volumes whole, densities with two
// decimals, forces and accelerations always with two.
const QString kMassMask = QStringLiteral("####");     // M, V, Vs
const QString kDensityMask = QStringLiteral("#0.00"); // Ds, Df
const QString kForceMask = QStringLiteral("#0.00");   // E, Wa, g'
const QString kPercentMask = QStringLiteral("##");    // pct

constexpr double K = kGramsPerKilogram;
/** The margin of the conditioning check [% of the key], whatever the sheet's tolerance */
constexpr double kConditionMargin = 2;
/** How far each printed datum is moved by the conditioning check [fraction of its value] */
constexpr double kDatumShift = 0.005;
const QString kMinus = QStringLiteral(" − ");

struct Quantity
{
    const char16_t *name;
    const char16_t *symbol;
    const char16_t *unit;
    const QString *mask;
};

const Quantity &QuantityOf(QStringView name)
{
    static const std::array<Quantity, 9> quantities{{
        {u"M", u"M", u"g", &kMassMask},
        {u"V", u"V", u"cm³", &kMassMask},
        {u"Ds", u"Ds", u"g/cm³", &kDensityMask},
        {u"Df", u"Df", u"g/cm³", &kDensityMask},
        {u"Vs", u"Vs", u"cm³", &kMassMask},
        {u"E", u"E", u"N", &kForceMask},
        {u"pct", u"%", u"%", &kPercentMask},
        {u"Wa", u"Wa", u"N", &kForceMask},
        {u"g'", u"g'", u"m/s²", &kForceMask},
    }};
    for (const Quantity &quantity : quantities)
        if (name == quantity.name)
            return quantity;
    return quantities[0];
}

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

// The number of digits a text writes after its decimal mark.
int Decimals(const QString &text)
{
    qsizetype mark = text.indexOf(u'.');
    if (mark < 0)
        mark = text.indexOf(u',');
    return mark < 0 ? 0 : int(text.size() - mark - 1);
}

// An intermediate result with `figures` significant figures, and the value it writes.
struct Written
{
    QString text;
    double value = 0;
};

Written Figures(double value, int figures)
{
    int decimals = 0;
    if (value != 0 && std::isfinite(value))
        decimals = std::max(0, figures - 1 - int(std::floor(std::log10(std::fabs(value)))));
    const QString text = QString::number(value, 'f', std::min(decimals, 15));
    return {text, text.toDouble()};
}

// The middle of a working line for intermediates of the given figures, and the final value the
// written intermediates give.
using Middle = std::function<std::pair<QString, double>(int figures)>;

// What the solver of one option knows: the printed values and their texts, and what it found.
class Solving
{
public:
    Solving(const ValueTexts &printed, double gravity)
        : g(gravity)
        , gText(FormatNumber(gravity, QStringLiteral("#0.##")) + QStringLiteral(" m/s²"))
        , printed(printed)
    {}

    // Solves from these values of the given quantities instead of the printed texts, computing
    // the values alone (no text, no working).
    void Shift(std::map<QString, double> givenValues)
    {
        valuesOnly = true;
        shifted = std::move(givenValues);
    }

    // The printed text of a given quantity; false when it is empty or not a number.
    bool Given(const QString &name)
    {
        if (valuesOnly) {
            const auto found = shifted.find(name);
            if (found == shifted.end())
                return false;
            values[name] = found->second;
            texts[name] = QString();
            return true;
        }
        ValueTexts copy = printed;
        const QString text = *ValueTextNamed(name, copy);
        double value = 0;
        if (text.isEmpty() || !ReadNumber(text, value) || !std::isfinite(value))
            return false;
        values[name] = value;
        texts[name] = text;
        return true;
    }
    double operator[](const char *name) const { return values.at(QString::fromLatin1(name)); }
    QString Text(const char *name) const { return texts.at(QString::fromLatin1(name)); }
    // A printed mass in kilograms, exactly: "871" gives "0.871".
    QString Kg(const char *name) const
    {
        const QString text = Text(name);
        return QString::number((*this)[name] / kGramsPerKilogram, 'f', Decimals(text) + 3) +
               QStringLiteral(" kg");
    }
    QString With(const char *name, const char16_t *unit) const
    {
        return Text(name) + u' ' + QString::fromUtf16(unit);
    }

    // Records an asked quantity: its value, its key text and its working line (the middle with
    // four significant figures for the intermediates, more where those would give another
    // final text).
    bool Solve(const char *name, double value, const QString &formula, const Middle &middle)
    {
        if (!std::isfinite(value))
            return false;
        const QString key = QString::fromLatin1(name);
        if (valuesOnly) {
            values[key] = value;
            texts[key] = QString();
            return true;
        }
        const Quantity &quantity = QuantityOf(key);
        SolvedQuantity solved;
        solved.name = key;
        solved.symbol = QString::fromUtf16(quantity.symbol);
        solved.unit = QString::fromUtf16(quantity.unit);
        solved.value = value;
        solved.text = FormatNumber(value, *quantity.mask);
        if (solved.text.isEmpty())
            return false;
        QString shown;
        for (int figures = 4; figures <= 15; ++figures) {
            const auto [text, final] = middle(figures);
            shown = text;
            if (FormatNumber(final, *quantity.mask) == solved.text)
                break;
        }
        solved.working = solved.symbol + QStringLiteral(" = ") + formula + QStringLiteral(" = ") +
                         shown + QStringLiteral(" = ") + solved.text + u' ' + solved.unit;
        values[key] = value;
        texts[key] = solved.text;
        quantities << solved;
        return true;
    }

    double Value(const QString &name) const
    {
        const auto found = values.find(name);
        return found == values.end() ? std::nan("") : found->second;
    }

    QList<SolvedQuantity> quantities;
    const double g;      // m/s2
    const QString gText; // "9.81 m/s²", as the sheet writes it

private:
    const ValueTexts &printed;
    bool valuesOnly = false;
    std::map<QString, double> shifted;
    std::map<QString, double> values;
    std::map<QString, QString> texts;
};

// A middle with no intermediate: the printed numbers put in and the exact value.
Middle Plain(const QString &text, double value)
{
    return [text, value](int) { return std::pair{text, value}; };
}

bool SolveRow(const SolverRow &row, Solving &s)
{
    for (const QString &name : row.given)
        if (!s.Given(name))
            return false;
    const QString gcm = QStringLiteral(" g/cm³");
    auto percentOf = [&] {
        return s.Solve("pct", s["Ds"] / s["Df"] * 100, QStringLiteral("Ds/Df·100"),
                       Plain(s.Text("Ds") + u'/' + s.Text("Df") + QStringLiteral("·100"),
                             s["Ds"] / s["Df"] * 100));
    };
    auto weightFromMass = [&] {
        const double E = s["M"] * s.g / K;
        return s.Solve("E", E, QStringLiteral("W = M·g"),
                       Plain(s.Kg("M") + QStringLiteral(" · ") + s.gText, E));
    };
    auto submergedFromMass = [&] {
        const double Vs = s["M"] / s["Df"];
        return s.Solve("Vs", Vs, QStringLiteral("M/Df"),
                       Plain(s.With("M", u"g") + u'/' + s.With("Df", u"g/cm³"), Vs));
    };
    // E = V·Df·g on the whole volume written as the displaced fluid's mass first.
    auto buoyancyOfVolume = [&] {
        const double E = s["V"] * s["Df"] * s.g / K;
        return s.Solve("E", E, QStringLiteral("V·Df·g"), [&s](int figures) {
            const Written kg = Figures(s["V"] * s["Df"] / K, figures);
            return std::pair{s.With("V", u"cm³") + QStringLiteral(" · ") + s.With("Df", u"g/cm³") +
                                 QStringLiteral(" · ") + s.gText + QStringLiteral(" = ") + kg.text +
                                 QStringLiteral(" kg · ") + s.gText,
                             kg.value * s.g};
        });
    };
    // Wa = M·g − E with the E just found as an intermediate.
    auto apparentFromMass = [&] {
        const double E = s["E"];
        const double Wa = s["M"] * s.g / K - E;
        return s.Solve("Wa", Wa, QStringLiteral("M·g − E"), [&s, E](int figures) {
            const Written e = Figures(E, figures);
            return std::pair{s.Kg("M") + QStringLiteral(" · ") + s.gText + kMinus + e.text +
                                 QStringLiteral(" N"),
                             s["M"] / K * s.g - e.value};
        });
    };

    switch (row.family) {
    case ProblemFamily::A:
        if (row.option == 1)
            return percentOf();
        if (row.option == 2) {
            const double Ds = s["pct"] * s["Df"] / 100;
            return s.Solve("Ds", Ds, QStringLiteral("%·Df/100"),
                           Plain(s.Text("pct") + QStringLiteral(" · ") + s.With("Df", u"g/cm³") +
                                     QStringLiteral("/100"),
                                 Ds));
        }
        if (s["pct"] == 0)
            return false;
        {
            const double Df = s["Ds"] * 100 / s["pct"];
            return s.Solve(
                "Df", Df, QStringLiteral("Ds·100/%"),
                Plain(s.With("Ds", u"g/cm³") + QStringLiteral(" · 100/") + s.Text("pct"), Df));
        }
    case ProblemFamily::B:
        switch (row.option) {
        case 1:
            if (s["Df"] == 0)
                return false;
            return weightFromMass() && submergedFromMass() && percentOf();
        case 2: {
            if (s["Df"] == 0)
                return false;
            const double E = s["V"] * s["Ds"] * s.g / K;
            const double Vs = s["V"] * s["Ds"] / s["Df"];
            return s.Solve("E", E, QStringLiteral("W = V·Ds·g"),
                           [&s](int figures) {
                               const Written kg = Figures(s["V"] * s["Ds"] / K, figures);
                               return std::pair{s.With("V", u"cm³") + QStringLiteral(" · ") +
                                                    s.With("Ds", u"g/cm³") + QStringLiteral(" · ") +
                                                    s.gText + QStringLiteral(" = ") + kg.text +
                                                    QStringLiteral(" kg · ") + s.gText,
                                                kg.value * s.g};
                           }) &&
                   s.Solve("Vs", Vs, QStringLiteral("V·Ds/Df"),
                           Plain(s.With("V", u"cm³") + QStringLiteral(" · ") + s.Text("Ds") + u'/' +
                                     s.Text("Df"),
                                 Vs)) &&
                   percentOf();
        }
        case 3: {
            if (s["Df"] == 0 || s["V"] == 0)
                return false;
            const double pct = s["M"] / (s["V"] * s["Df"]) * 100;
            return weightFromMass() && submergedFromMass() &&
                   s.Solve("pct", pct, QStringLiteral("M/(V·Df)·100"),
                           Plain(s.With("M", u"g") + QStringLiteral("/(") + s.With("V", u"cm³") +
                                     QStringLiteral(" · ") + s.With("Df", u"g/cm³") +
                                     QStringLiteral(")·100"),
                                 pct));
        }
        case 5: {
            if (s["Vs"] == 0)
                return false;
            const double Df = s["M"] / s["Vs"];
            return s.Solve("Df", Df, QStringLiteral("M/Vs"),
                           Plain(s.With("M", u"g") + u'/' + s.With("Vs", u"cm³"), Df)) &&
                   weightFromMass();
        }
        default:
            return false;
        }
    case ProblemFamily::C:
        if (row.option == 1) {
            if (s["Ds"] == 0)
                return false;
            const double ga = s.g * (s["Ds"] - s["Df"]) / s["Ds"];
            return s.Solve("g'", ga, QStringLiteral("g·(Ds − Df)/Ds"),
                           Plain(s.gText + QStringLiteral(" · (") + s.Text("Ds") + kMinus +
                                     s.Text("Df") + QStringLiteral(")/") + s.Text("Ds"),
                                 ga));
        }
        if (row.option == 2) {
            if (s.g - s["g'"] == 0)
                return false;
            const double Ds = s["Df"] * s.g / (s.g - s["g'"]);
            return s.Solve("Ds", Ds, QStringLiteral("Df·g/(g − g')"),
                           Plain(s.With("Df", u"g/cm³") + QStringLiteral(" · ") + s.gText +
                                     QStringLiteral("/(") + s.gText + kMinus +
                                     s.With("g'", u"m/s²") + u')',
                                 Ds));
        }
        {
            const double Df = s["Ds"] * (s.g - s["g'"]) / s.g;
            return s.Solve("Df", Df, QStringLiteral("Ds·(g − g')/g"),
                           Plain(s.With("Ds", u"g/cm³") + QStringLiteral(" · (") + s.gText +
                                     kMinus + s.With("g'", u"m/s²") + QStringLiteral(")/") +
                                     s.gText,
                                 Df));
        }
    case ProblemFamily::D:
        switch (row.option) {
        case 1: {
            if (s["Ds"] == 0)
                return false;
            const double E = s["M"] / s["Ds"] * s["Df"] * s.g / K;
            return s.Solve("E", E, QStringLiteral("M/Ds·Df·g"), [&s](int figures) {
                const Written kg = Figures(s["M"] / s["Ds"] * s["Df"] / K, figures);
                return std::pair{s.With("M", u"g") + u'/' + s.With("Ds", u"g/cm³") +
                                     QStringLiteral(" · ") + s.With("Df", u"g/cm³") +
                                     QStringLiteral(" · ") + s.gText + QStringLiteral(" = ") +
                                     kg.text + QStringLiteral(" kg · ") + s.gText,
                                 kg.value * s.g};
            }) && apparentFromMass();
        }
        case 2: {
            const double E = s["V"] * s["Df"] * s.g / K;
            const double Wa = s["V"] * s["Ds"] * s.g / K - E;
            return buoyancyOfVolume() &&
                   s.Solve("Wa", Wa, QStringLiteral("V·Ds·g − E"), [&s, E](int figures) {
                       const Written kg = Figures(s["V"] * s["Ds"] / K, figures);
                       const Written e = Figures(E, figures);
                       const QString minusE = kMinus + e.text + QStringLiteral(" N");
                       return std::pair{s.With("V", u"cm³") + QStringLiteral(" · ") +
                                            s.With("Ds", u"g/cm³") + QStringLiteral(" · ") +
                                            s.gText + minusE + QStringLiteral(" = ") + kg.text +
                                            QStringLiteral(" kg · ") + s.gText + minusE,
                                        kg.value * s.g - e.value};
                   });
        }
        case 3:
            return buoyancyOfVolume() && apparentFromMass();
        case 4: {
            const double E = s["M"] * s.g / K - s["Wa"];
            if (!s.Solve(
                    "E", E, QStringLiteral("M·g − Wa"),
                    Plain(s.Kg("M") + QStringLiteral(" · ") + s.gText + kMinus + s.With("Wa", u"N"),
                          E)))
                return false;
            if (E == 0)
                return false;
            const double Ds = s["Df"] * (s["M"] * s.g / K) / E;
            const bool solved = s.Solve("Ds", Ds, QStringLiteral("Df·M·g/E"), [&s, E](int figures) {
                const Written e = Figures(E, figures);
                return std::pair{s.With("Df", u"g/cm³") + QStringLiteral(" · ") + s.Kg("M") +
                                     QStringLiteral(" · ") + s.gText + u'/' + e.text +
                                     QStringLiteral(" N"),
                                 s["Df"] * (s["M"] / K * s.g) / e.value};
            });
            // The key names Ds first.
            if (solved && s.quantities.size() == 2)
                s.quantities.swapItemsAt(0, 1);
            return solved;
        }
        case 5: {
            const double W = s["M"] * s.g / K;
            if (W == 0)
                return false;
            const double Df = s["Ds"] * (W - s["Wa"]) / W;
            const QString weight = s.Kg("M") + QStringLiteral(" · ") + s.gText;
            return s.Solve("Df", Df, QStringLiteral("Ds·(M·g − Wa)/(M·g)"),
                           Plain(s.With("Ds", u"g/cm³") + QStringLiteral(" · (") + weight + kMinus +
                                     s.With("Wa", u"N") + QStringLiteral(")/(") + weight + u')',
                                 Df));
        }
        case 6: {
            const double difference = s["Ds"] - s["Df"];
            if (difference == 0 || s["Ds"] == 0)
                return false;
            const double M = s["Wa"] * s["Ds"] / (difference * s.g) * K;
            if (!s.Solve(
                    "M", M, QStringLiteral("Wa·Ds/((Ds − Df)·g)"), [&s, difference](int figures) {
                        const Written kg = Figures(s["Wa"] * s["Ds"] / (difference * s.g), figures);
                        return std::pair{s.With("Wa", u"N") + QStringLiteral(" · ") + s.Text("Ds") +
                                             QStringLiteral("/((") + s.Text("Ds") + kMinus +
                                             s.Text("Df") + QStringLiteral(") · ") + s.gText +
                                             QStringLiteral(") = ") + kg.text +
                                             QStringLiteral(" kg"),
                                         kg.value * K};
                    }))
                return false;
            const double V = M / s["Ds"];
            return s.Solve("V", V, QStringLiteral("M/Ds"), [&s, M](int figures) {
                const Written m = Figures(M, figures);
                return std::pair{m.text + QStringLiteral(" g/") + s.With("Ds", u"g/cm³"),
                                 m.value / s["Ds"]};
            });
        }
        default:
            return false;
        }
    }
    return false;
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

namespace {

// A key text as a number: the whole text (blanks around it aside), a comma or a point for the
// decimals; "0,0" is zero here, unlike a typed datum.
std::optional<double> ReadKeyText(const QString &text)
{
    QString copy = text.trimmed();
    copy.replace(u',', u'.');
    bool ok = false;
    const double value = copy.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> AnswerTolerance(const QString &keyText, double percent)
{
    const std::optional<double> key = ReadKeyText(keyText);
    if (!key)
        return std::nullopt;
    const double halfUnit = 0.5 * std::pow(10.0, -Decimals(keyText.trimmed()));
    return std::max(std::fabs(*key) * percent / 100, halfUnit);
}

} // namespace taluv
