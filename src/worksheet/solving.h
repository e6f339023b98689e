// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "immersion/value_texts.h"
#include "numtext/number_text.h"
#include "state/constants.h"
#include "worksheet/exercise_solver.h"

#include <QString>

#include <cmath>
#include <functional>
#include <map>
#include <utility>

// What the solver of one option knows while it solves, shared by the solver and its rows (not a
// header for other folders).
namespace taluv::solving {

constexpr double K = kGramsPerKilogram;
inline const QString kMinus = QStringLiteral(" − ");

// A quantity of the keys: its symbol, its unit and its mask.
struct Quantity
{
    const char16_t *name;
    const char16_t *symbol;
    const char16_t *unit;
    const QString *mask;
};

const Quantity &QuantityOf(QStringView name);

// The number of digits a text writes after its decimal mark.
int Decimals(const QString &text);

// An intermediate result with `figures` significant figures, and the value it writes.
struct Written
{
    QString text;
    double value = 0;
};

Written Figures(double value, int figures);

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
inline Middle Plain(const QString &text, double value)
{
    return [text, value](int) { return std::pair{text, value}; };
}

// Reads the row's given quantities and solves its asked ones; false when a given text is not a
// number or a formula cannot be computed.
bool SolveRow(const SolverRow &row, Solving &s);

} // namespace taluv::solving
