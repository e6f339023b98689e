// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/exercise_hints.h"

#include "numtext/number_text.h"
#include "worksheet/exercise_solver.h"

#include <cmath>
#include <optional>

namespace taluv {
namespace {

// Checks whether a wrong answer has the value that a familiar mistake would give, and supplies the
// formula lines shown as hints. SlipNote goes through kSlips for the rows of the option and asked
// quantity, SlipValue works out the mistaken value from the printed texts or the key, and the
// first value near enough to the answer picks the SlipText. Rows are tried in table order, so
// their order decides when two slips fit. HintLines stands apart from this and only reads the
// solver's table.
struct SlipRow
{
    ProblemFamily family;
    int option;
    const char16_t *quantity; // the asked quantity it spoils
    Slip slip;
};

// Which slips each option invites.
constexpr SlipRow kSlips[] = {
    {ProblemFamily::A, 1, u"pct", Slip::InvertedRatio},
    {ProblemFamily::B, 1, u"E", Slip::WhollyImmersed},
    {ProblemFamily::B, 1, u"E", Slip::MassInGrams},
    {ProblemFamily::B, 1, u"Vs", Slip::VolumeForVs},
    {ProblemFamily::B, 2, u"E", Slip::WhollyImmersed},
    {ProblemFamily::B, 2, u"E", Slip::MassInGrams},
    {ProblemFamily::B, 2, u"Vs", Slip::VolumeForVs},
    {ProblemFamily::B, 3, u"E", Slip::WhollyImmersed},
    {ProblemFamily::B, 3, u"E", Slip::MassInGrams},
    {ProblemFamily::B, 3, u"Vs", Slip::VolumeForVs},
    {ProblemFamily::B, 5, u"E", Slip::MassInGrams},
    {ProblemFamily::D, 4, u"E", Slip::MassInGrams},
};

// An unknown name, an empty text and an unreadable number all come back as nothing, so callers
// test only once.
std::optional<double> Printed(const ValueTexts &printed, const char16_t *name)
{
    double value = 0;
    const QString *text = ValueTextNamed(QString::fromUtf16(name), printed);
    if (!text || text->isEmpty() || !ReadNumber(*text, value))
        return std::nullopt;
    return value;
}

// The solid's volume from what the statement prints: V, or M/Ds.
std::optional<double> Volume(const ValueTexts &printed)
{
    if (const std::optional<double> v = Printed(printed, u"V"))
        return v;
    const std::optional<double> m = Printed(printed, u"M");
    const std::optional<double> ds = Printed(printed, u"Ds");
    // Grams over g/cm³ give cm³: 600 g at 0.75 g/cm³ is 800 cm³.
    if (m && ds && *ds != 0)
        return *m / *ds;
    return std::nullopt;
}

// What the slip gives instead of the key.
std::optional<double> SlipValue(Slip slip, const ValueTexts &printed, double key, double gravity)
{
    switch (slip) {
    case Slip::WhollyImmersed: {
        const std::optional<double> v = Volume(printed);
        const std::optional<double> df = Printed(printed, u"Df");
        if (!v || !df)
            return std::nullopt;
        // V·Df is in grams, hence the division to reach newtons: 800 cm³ in a fluid of 1 g/cm³ at
        // 9.81 m/s² gives 7.848 N.
        return *v * *df * gravity / kGramsPerKilogram;
    }
    case Slip::MassInGrams:
        return key * kGramsPerKilogram;
    case Slip::InvertedRatio: {
        const std::optional<double> ds = Printed(printed, u"Ds");
        const std::optional<double> df = Printed(printed, u"Df");
        if (!ds || !df || *ds == 0)
            return std::nullopt;
        return *df / *ds * 100;
    }
    case Slip::VolumeForVs:
        return Volume(printed);
    }
    return std::nullopt;
}

} // namespace

QStringList HintLines(ProblemFamily family, int option)
{
    const SolverRow *row = FindSolverRow(family, option);
    // An unsolvable row holds a remark among its formulas, which must not be shown as a hint.
    if (!row || !row->solvable)
        return {};
    return row->formulas.split(QStringLiteral("; "));
}

QString SlipText(Slip slip)
{
    switch (slip) {
    case Slip::WhollyImmersed:
        return QStringLiteral("El sólido flota: su empuje es su peso, E = W = M·g, no V·Df·g");
    case Slip::MassInGrams:
        return QStringLiteral("La masa va en kilogramos en M·g: 1000 g son 1 kg");
    case Slip::InvertedRatio:
        return QStringLiteral("El % de inmersión es Ds/Df·100, no Df/Ds·100");
    case Slip::VolumeForVs:
        return QStringLiteral("Vs es el volumen sumergido, no el volumen V del sólido");
    }
    return QString();
}

// `given` is not compared with the right key here, so the caller must already have judged it
// wrong.
QString SlipNote(ProblemFamily family, int option, const ValueTexts &printed, const QString &name,
                 const QString &keyText, double given, double percent, double gravity)
{
    double key = 0;
    if (!ReadNumber(keyText, key))
        return QString();
    for (const SlipRow &row : kSlips) {
        if (row.family != family || row.option != option || name != row.quantity)
            continue;
        const std::optional<double> value = SlipValue(row.slip, printed, key, gravity);
        // A slip that cannot be computed is passed over, and later rows may still fit.
        if (!value || !std::isfinite(*value))
            continue;
        // The percentage is taken of the slip's value, not the key's: for 7.848 at 2 % the margin
        // is 0.157, so 7.70 fits. Tolerance at 0 % leaves just the half unit of the key's last
        // digit.
        const double margin =
            std::max(std::fabs(*value) * percent / 100, AnswerTolerance(keyText, 0).value_or(0));
        if (std::fabs(given - *value) <= margin * (1 + 1e-9))
            return SlipText(row.slip);
    }
    return QString();
}

} // namespace taluv
