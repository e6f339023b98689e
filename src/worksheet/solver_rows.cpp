// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The solver's rows: for each option, the formulas a student computes from the printed data and
// the working line of each, as a table of small functions.

#include "worksheet/solving.h"

#include <array>

namespace taluv::solving {
namespace {

// The masks of the keys, as a teacher writes them: masses and volumes whole, densities with two
// decimals, forces and accelerations always with two.
const QString kMassMask = QStringLiteral("####");     // M, V, Vs
const QString kDensityMask = QStringLiteral("#0.00"); // Ds, Df
const QString kForceMask = QStringLiteral("#0.00");   // E, Wa, g'
const QString kPercentMask = QStringLiteral("##");    // pct

} // namespace

// The name is the key used in the code and in the stored values, the symbol is what gets printed:
// "pct" shows as "%". An unknown name falls back to the mass entry with its unit and mask, so a
// new quantity needs its own entry before a row solves it.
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

// The number of digits a text writes after its decimal mark.
int Decimals(const QString &text)
{
    // "0.87" gives 2 and "871" gives 0. Kg adds three to this count, so dividing by a thousand
    // loses no printed digit.
    qsizetype mark = text.indexOf(u'.');
    if (mark < 0)
        mark = text.indexOf(u',');
    return mark < 0 ? 0 : int(text.size() - mark - 1);
}

Written Figures(double value, int figures)
{
    int decimals = 0;
    // Zero and non-finite values have no usable logarithm and keep no decimals. With four figures,
    // 0.87132 has exponent -1 and gets four decimals, "0.8713", while 871.32 has exponent 2 and
    // gets one, "871.3". A number with more whole digits than figures is written whole.
    if (value != 0 && std::isfinite(value))
        decimals = std::max(0, figures - 1 - int(std::floor(std::log10(std::fabs(value)))));
    const QString text = QString::number(value, 'f', std::min(decimals, 15));
    // The value is read back from the text, so the rest of a working line is computed from what
    // the reader sees and not from hidden digits.
    return {text, text.toDouble()};
}

namespace {

// % = Ds/Df·100.
bool PercentOf(Solving &s)
{
    // Ds and Df may be printed or already solved, but they must be there, because reading an
    // absent quantity throws. A zero Df gives a non-finite result, which Solve refuses.
    return s.Solve("pct", s["Ds"] / s["Df"] * 100, QStringLiteral("Ds/Df·100"),
                   Plain(s.Text("Ds") + u'/' + s.Text("Df") + QStringLiteral("·100"),
                         s["Ds"] / s["Df"] * 100));
}

// E = W = M·g, a floating solid's.
bool WeightFromMass(Solving &s)
{
    // The mass is in grams, and dividing by K gives kilograms, so the product with g comes out in
    // newtons.
    const double E = s["M"] * s.g / K;
    return s.Solve("E", E, QStringLiteral("W = M·g"),
                   Plain(s.Kg("M") + QStringLiteral(" · ") + s.gText, E));
}

// Grams over g/cm³ give cm³ directly, with no K: 871 g in a fluid of 1.30 gives 670 cm³.
bool SubmergedFromMass(Solving &s)
{
    const double Vs = s["M"] / s["Df"];
    return s.Solve("Vs", Vs, QStringLiteral("M/Df"),
                   Plain(s.With("M", u"g") + u'/' + s.With("Df", u"g/cm³"), Vs));
}

// E = V·Df·g on the whole volume written as the displaced fluid's mass first.
bool BuoyancyOfVolume(Solving &s)
{
    const double E = s["V"] * s["Df"] * s.g / K;
    // The key comes from the exact E, while the working recomputes it from the written kilograms.
    // With V 1505, Df 1.13 and g 9.81 the key is 16.68, but four figures write 1.701 kg, which
    // gives 16.69. Solve then asks for five figures, which give 16.68. The lambda holds s by
    // reference, which is sound because Solve runs it before returning.
    return s.Solve("E", E, QStringLiteral("V·Df·g"), [&s](int figures) {
        const Written kg = Figures(s["V"] * s["Df"] / K, figures);
        return std::pair{s.With("V", u"cm³") + QStringLiteral(" · ") + s.With("Df", u"g/cm³") +
                             QStringLiteral(" · ") + s.gText + QStringLiteral(" = ") + kg.text +
                             QStringLiteral(" kg · ") + s.gText,
                         kg.value * s.g};
    });
}

// Wa = M·g − E with the E just found as an intermediate.
bool ApparentFromMass(Solving &s)
{
    // E must have been solved before this call, so the callers put that step first. The unrounded
    // E is used for the value, and the working subtracts it as written.
    const double E = s["E"];
    const double Wa = s["M"] * s.g / K - E;
    return s.Solve("Wa", Wa, QStringLiteral("M·g − E"), [&s, E](int figures) {
        const Written e = Figures(E, figures);
        return std::pair{s.Kg("M") + QStringLiteral(" · ") + s.gText + kMinus + e.text +
                             QStringLiteral(" N"),
                         s["M"] / K * s.g - e.value};
    });
}

bool SolveA2(Solving &s)
{
    // The percentage is a whole number out of 100: 60 in a fluid of 1.30 gives 0.78.
    const double Ds = s["pct"] * s["Df"] / 100;
    return s.Solve("Ds", Ds, QStringLiteral("%·Df/100"),
                   Plain(s.Text("pct") + QStringLiteral(" · ") + s.With("Df", u"g/cm³") +
                             QStringLiteral("/100"),
                         Ds));
}

bool SolveA3(Solving &s)
{
    // With zero percent submerged no fluid density follows from the solid's.
    if (s["pct"] == 0)
        return false;
    const double Df = s["Ds"] * 100 / s["pct"];
    return s.Solve("Df", Df, QStringLiteral("Ds·100/%"),
                   Plain(s.With("Ds", u"g/cm³") + QStringLiteral(" · 100/") + s.Text("pct"), Df));
}

bool SolveB1(Solving &s)
{
    // The chain runs left to right and stops at the first failure, and the quantities reach the
    // key in this order. Df is checked first so that E is not recorded when Vs cannot be computed.
    return s["Df"] != 0 && WeightFromMass(s) && SubmergedFromMass(s) && PercentOf(s);
}

bool SolveB2(Solving &s)
{
    if (s["Df"] == 0)
        return false;
    // V·Ds is the solid's mass in grams. As the solid floats, its weight equals E, and the same
    // mass over Df gives Vs.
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
           PercentOf(s);
}

bool SolveB3(Solving &s)
{
    if (s["Df"] == 0 || s["V"] == 0)
        return false;
    // No Ds is given here, so M/V takes its place in Ds/Df: 650 g, 1000 cm³ and a fluid of 1.30
    // give 50.
    const double pct = s["M"] / (s["V"] * s["Df"]) * 100;
    return WeightFromMass(s) && SubmergedFromMass(s) &&
           s.Solve("pct", pct, QStringLiteral("M/(V·Df)·100"),
                   Plain(s.With("M", u"g") + QStringLiteral("/(") + s.With("V", u"cm³") +
                             QStringLiteral(" · ") + s.With("Df", u"g/cm³") +
                             QStringLiteral(")·100"),
                         pct));
}

bool SolveB5(Solving &s)
{
    if (s["Vs"] == 0)
        return false;
    // A floating solid displaces its own mass of fluid, so M over Vs is the fluid's density.
    const double Df = s["M"] / s["Vs"];
    return s.Solve("Df", Df, QStringLiteral("M/Vs"),
                   Plain(s.With("M", u"g") + u'/' + s.With("Vs", u"cm³"), Df)) &&
           WeightFromMass(s);
}

bool SolveC1(Solving &s)
{
    if (s["Ds"] == 0)
        return false;
    // Weight less buoyancy, divided by the mass: the volume cancels, so the densities and g are
    // enough. With Ds 2.70, Df 1.00 and g 9.81 it gives 6.18.
    const double ga = s.g * (s["Ds"] - s["Df"]) / s["Ds"];
    return s.Solve("g'", ga, QStringLiteral("g·(Ds − Df)/Ds"),
                   Plain(s.gText + QStringLiteral(" · (") + s.Text("Ds") + kMinus + s.Text("Df") +
                             QStringLiteral(")/") + s.Text("Ds"),
                         ga));
}

bool SolveC2(Solving &s)
{
    // With g' equal to g there is no buoyancy and the divisor below would be zero.
    if (s.g - s["g'"] == 0)
        return false;
    const double Ds = s["Df"] * s.g / (s.g - s["g'"]);
    return s.Solve("Ds", Ds, QStringLiteral("Df·g/(g − g')"),
                   Plain(s.With("Df", u"g/cm³") + QStringLiteral(" · ") + s.gText +
                             QStringLiteral("/(") + s.gText + kMinus + s.With("g'", u"m/s²") + u')',
                         Ds));
}

bool SolveC3(Solving &s)
{
    // C1's relation solved for Df: 2.70, 6.18 and 9.81 give 0.999, written 1.00.
    const double Df = s["Ds"] * (s.g - s["g'"]) / s.g;
    return s.Solve("Df", Df, QStringLiteral("Ds·(g − g')/g"),
                   Plain(s.With("Ds", u"g/cm³") + QStringLiteral(" · (") + s.gText + kMinus +
                             s.With("g'", u"m/s²") + QStringLiteral(")/") + s.gText,
                         Df));
}

bool SolveD1(Solving &s)
{
    if (s["Ds"] == 0)
        return false;
    // M/Ds is the volume, all of it submerged, so times Df it gives the displaced grams.
    // ApparentFromMass needs this E and runs only if it was recorded.
    const double E = s["M"] / s["Ds"] * s["Df"] * s.g / K;
    return s.Solve("E", E, QStringLiteral("M/Ds·Df·g"), [&s](int figures) {
        const Written kg = Figures(s["M"] / s["Ds"] * s["Df"] / K, figures);
        return std::pair{s.With("M", u"g") + u'/' + s.With("Ds", u"g/cm³") + QStringLiteral(" · ") +
                             s.With("Df", u"g/cm³") + QStringLiteral(" · ") + s.gText +
                             QStringLiteral(" = ") + kg.text + QStringLiteral(" kg · ") + s.gText,
                         kg.value * s.g};
    }) && ApparentFromMass(s);
}

bool SolveD2(Solving &s)
{
    const double E = s["V"] * s["Df"] * s.g / K;
    // Wa is computed from the unrounded E. Its working has two intermediates, the kilograms and E,
    // both written with the same number of figures.
    const double Wa = s["V"] * s["Ds"] * s.g / K - E;
    return BuoyancyOfVolume(s) &&
           s.Solve("Wa", Wa, QStringLiteral("V·Ds·g − E"), [&s, E](int figures) {
               const Written kg = Figures(s["V"] * s["Ds"] / K, figures);
               const Written e = Figures(E, figures);
               const QString minusE = kMinus + e.text + QStringLiteral(" N");
               return std::pair{s.With("V", u"cm³") + QStringLiteral(" · ") +
                                    s.With("Ds", u"g/cm³") + QStringLiteral(" · ") + s.gText +
                                    minusE + QStringLiteral(" = ") + kg.text +
                                    QStringLiteral(" kg · ") + s.gText + minusE,
                                kg.value * s.g - e.value};
           });
}

bool SolveD3(Solving &s)
{
    return BuoyancyOfVolume(s) && ApparentFromMass(s);
}

bool SolveD4(Solving &s)
{
    const double E = s["M"] * s.g / K - s["Wa"];
    // Ds divides by E, so E is solved first. When Wa equals the whole weight E is zero, and the
    // row fails even though E was already recorded.
    if (!s.Solve(
            "E", E, QStringLiteral("M·g − Wa"),
            Plain(s.Kg("M") + QStringLiteral(" · ") + s.gText + kMinus + s.With("Wa", u"N"), E)) ||
        E == 0)
        return false;
    const double Ds = s["Df"] * (s["M"] * s.g / K) / E;
    // Weight over buoyancy is Ds over Df, since both act on the same volume. The swap that follows
    // tests the size because a run on shifted values records no quantities and would leave it an
    // empty list.
    const bool solved = s.Solve("Ds", Ds, QStringLiteral("Df·M·g/E"), [&s, E](int figures) {
        const Written e = Figures(E, figures);
        return std::pair{s.With("Df", u"g/cm³") + QStringLiteral(" · ") + s.Kg("M") +
                             QStringLiteral(" · ") + s.gText + u'/' + e.text + QStringLiteral(" N"),
                         s["Df"] * (s["M"] / K * s.g) / e.value};
    });
    // The key names Ds first.
    if (solved && s.quantities.size() == 2)
        s.quantities.swapItemsAt(0, 1);
    return solved;
}

bool SolveD5(Solving &s)
{
    const double W = s["M"] * s.g / K;
    if (W == 0)
        return false;
    // W − Wa is the buoyancy, and its share of the weight is Df/Ds. With Ds 2.70, M 270, Wa 1.67
    // and g 9.81 it gives 0.998, written 1.00.
    const double Df = s["Ds"] * (W - s["Wa"]) / W;
    const QString weight = s.Kg("M") + QStringLiteral(" · ") + s.gText;
    return s.Solve("Df", Df, QStringLiteral("Ds·(M·g − Wa)/(M·g)"),
                   Plain(s.With("Ds", u"g/cm³") + QStringLiteral(" · (") + weight + kMinus +
                             s.With("Wa", u"N") + QStringLiteral(")/(") + weight + u')',
                         Df));
}

bool SolveD6(Solving &s)
{
    // With equal densities the apparent weight is zero for any mass, so no mass can be found from
    // it.
    const double difference = s["Ds"] - s["Df"];
    if (difference == 0 || s["Ds"] == 0)
        return false;
    // The quotient is in kilograms and K turns it into grams: Wa 1.67, Ds 2.70, Df 1.00 and g 9.81
    // give 0.2704 kg, a key of 270.
    const double M = s["Wa"] * s["Ds"] / (difference * s.g) * K;
    if (!s.Solve("M", M, QStringLiteral("Wa·Ds/((Ds − Df)·g)"), [&s, difference](int figures) {
            const Written kg = Figures(s["Wa"] * s["Ds"] / (difference * s.g), figures);
            return std::pair{s.With("Wa", u"N") + QStringLiteral(" · ") + s.Text("Ds") +
                                 QStringLiteral("/((") + s.Text("Ds") + kMinus + s.Text("Df") +
                                 QStringLiteral(") · ") + s.gText + QStringLiteral(") = ") +
                                 kg.text + QStringLiteral(" kg"),
                             kg.value * K};
        }))
        return false;
    // V starts from the unrounded M, and its working shows M with as many figures as its key
    // needs.
    const double V = M / s["Ds"];
    return s.Solve("V", V, QStringLiteral("M/Ds"), [&s, M](int figures) {
        const Written m = Figures(M, figures);
        return std::pair{m.text + QStringLiteral(" g/") + s.With("Ds", u"g/cm³"),
                         m.value / s["Ds"]};
    });
}

struct RowSolver
{
    ProblemFamily family;
    int option;
    bool (*solve)(Solving &);
};

// Every option a student can solve ("M, Vs, Df / E, Ds" has no row: nothing tells its volume).
constexpr std::array<RowSolver, 16> kRowSolvers{{
    {ProblemFamily::A, 1, PercentOf},
    {ProblemFamily::A, 2, SolveA2},
    {ProblemFamily::A, 3, SolveA3},
    {ProblemFamily::B, 1, SolveB1},
    {ProblemFamily::B, 2, SolveB2},
    {ProblemFamily::B, 3, SolveB3},
    {ProblemFamily::B, 5, SolveB5},
    {ProblemFamily::C, 1, SolveC1},
    {ProblemFamily::C, 2, SolveC2},
    {ProblemFamily::C, 3, SolveC3},
    {ProblemFamily::D, 1, SolveD1},
    {ProblemFamily::D, 2, SolveD2},
    {ProblemFamily::D, 3, SolveD3},
    {ProblemFamily::D, 4, SolveD4},
    {ProblemFamily::D, 5, SolveD5},
    {ProblemFamily::D, 6, SolveD6},
}};

} // namespace

// The given values are loaded first because the row functions read them without checking. A row
// must therefore list as given whatever its function reads before solving it. An option with no
// entry in the table gives false, just like a failed formula.
bool SolveRow(const SolverRow &row, Solving &s)
{
    for (const QString &name : row.given)
        if (!s.Given(name))
            return false;
    for (const RowSolver &solver : kRowSolvers)
        if (solver.family == row.family && solver.option == row.option)
            return solver.solve(s);
    return false;
}

} // namespace taluv::solving
