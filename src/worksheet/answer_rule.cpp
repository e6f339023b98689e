// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/answer_rule.h"

#include "worksheet/exercise_solver.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <cmath>
#include <optional>

namespace taluv {
namespace {

// The spellings of a unit, each as Normalised writes it, and those of its quantity at another
// scale.
struct UnitSpellings
{
    const char *unit; // normalised
    QStringList same;
    QStringList otherScale;
};

const std::array<UnitSpellings, 6> &Units()
{
    static const std::array<UnitSpellings, 6> units{{
        {"n",
         {QStringLiteral("n"), QStringLiteral("newton"), QStringLiteral("newtons")},
         {QStringLiteral("kn"), QStringLiteral("kilonewton"), QStringLiteral("kilonewtons")}},
        {"g",
         {QStringLiteral("g"), QStringLiteral("gramo"), QStringLiteral("gramos")},
         {QStringLiteral("kg"), QStringLiteral("kilo"), QStringLiteral("kilos"),
          QStringLiteral("kilogramo"), QStringLiteral("kilogramos"), QStringLiteral("mg"),
          QStringLiteral("miligramo"), QStringLiteral("miligramos")}},
        {"cm3",
         {QStringLiteral("cm3"), QStringLiteral("cc"), QStringLiteral("ml")},
         {QStringLiteral("l"), QStringLiteral("litro"), QStringLiteral("litros"),
          QStringLiteral("dm3"), QStringLiteral("m3")}},
        {"g/cm3",
         {QStringLiteral("g/cm3"), QStringLiteral("g/cc"), QStringLiteral("g/ml"),
          QStringLiteral("kg/dm3"), QStringLiteral("kg/l")},
         {QStringLiteral("kg/m3"), QStringLiteral("g/l")}},
        {"m/s2", {QStringLiteral("m/s2")}, {}},
        {"%", {QStringLiteral("%")}, {}},
    }};
    return units;
}

// A unit as typed, case and blanks aside, with its powers as plain digits: "Cm ³" is "cm3",
// "m/s^2" is "m/s2".
QString Normalised(const QString &text)
{
    QString unit = text.toLower();
    unit.remove(u' ').remove(u'\t').remove(u'^');
    unit.replace(QChar(0x00B3), u'3').replace(QChar(0x00B2), u'2');
    return unit;
}

// The quantities written whole, where a point or a blank may group thousands.
bool WrittenWhole(const QString &unit)
{
    return unit == u"g" || unit == u"cm³" || unit == u"%";
}

struct Reading
{
    bool number = false;
    double value = 0;
    QString rest; // what follows the number, blanks around it left out
};

// The decimal marks a pupil writes: a comma, a point, an apostrophe and its look-alikes.
const QString kMarks = QStringLiteral(".,'\u2019\u00B4");

Reading Read(const QString &answer, bool whole)
{
    const QString text = answer.trimmed();
    static const QRegularExpression grouped(QStringLiteral(
        "^([+-]?)(\\d{1,3}(?:\\.\\d{3})+|\\d{1,3}(?: \\d{3})+)(?:[,'\u2019\u00B4](\\d*))?"));
    static const QRegularExpression plain(
        QStringLiteral("^([+-]?)(\\d*)(?:[.,'\u2019\u00B4](\\d*))?"));
    QRegularExpressionMatch match;
    if (whole)
        match = grouped.match(text);
    if (!match.hasMatch())
        match = plain.match(text);
    Reading reading;
    QString digits = match.captured(2);
    digits.remove(u'.').remove(u' ');
    const QString fraction = match.captured(3);
    if (digits.isEmpty() && fraction.isEmpty())
        return reading;
    const qsizetype end = match.capturedEnd(0);
    // A second mark or more digits after the number make no number ("1.2.3", "1,2'5").
    if (end < text.size() && (text[end].isDigit() || kMarks.contains(text[end])))
        return reading;
    bool ok = false;
    const QString ascii = (digits.isEmpty() ? QStringLiteral("0") : digits) + u'.' +
                          (fraction.isEmpty() ? QStringLiteral("0") : fraction);
    const double value = ascii.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return reading;
    reading.number = true;
    reading.value = match.captured(1) == u"-" ? -value : value;
    reading.rest = text.mid(end).trimmed();
    return reading;
}

} // namespace

bool Counts(Verdict verdict)
{
    return verdict == Verdict::Right || verdict == Verdict::Wrong || verdict == Verdict::WrongUnit;
}

bool ReadAnswerNumber(const QString &answer, const QString &unit, double &value)
{
    const Reading reading = Read(answer, WrittenWhole(unit));
    value = reading.value;
    return reading.number;
}

Verdict JudgeAnswer(const QString &answer, const QString &keyText, const QString &unit,
                    double percent)
{
    const Reading reading = Read(answer, WrittenWhole(unit));
    if (!reading.number)
        return Verdict::Unreadable;
    if (!reading.rest.isEmpty()) {
        const QString typed = Normalised(reading.rest);
        const QString wanted = Normalised(unit);
        bool known = false;
        for (const UnitSpellings &spellings : Units()) {
            const bool ours = QLatin1String(spellings.unit) == wanted;
            if (spellings.same.contains(typed)) {
                if (!ours)
                    return Verdict::WrongUnit;
                known = true;
                break;
            }
            if (spellings.otherScale.contains(typed))
                return ours ? Verdict::OtherScale : Verdict::WrongUnit;
        }
        if (!known)
            return Verdict::Unreadable;
    }
    const std::optional<double> tolerance = AnswerTolerance(keyText, percent);
    const std::optional<double> key = KeyTextValue(keyText);
    if (!tolerance || !key)
        return Verdict::Wrong;
    // A hair of room for the binary fractions: 1.085 against "1.08" at 0 % is in.
    return std::fabs(reading.value - *key) <= *tolerance * (1 + 1e-9) ? Verdict::Right
                                                                      : Verdict::Wrong;
}

QString VerdictText(Verdict verdict, const QString &unit)
{
    switch (verdict) {
    case Verdict::Right:
        return QStringLiteral("Correcto");
    case Verdict::Wrong:
        return QStringLiteral("Incorrecto");
    case Verdict::WrongUnit:
        return QStringLiteral("Incorrecto: la unidad es ") + unit;
    case Verdict::OtherScale:
        return QStringLiteral("Escriba el resultado en ") + unit;
    case Verdict::Unreadable:
        break;
    }
    return QStringLiteral("Escriba un número");
}

} // namespace taluv
