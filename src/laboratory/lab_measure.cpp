// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "laboratory/lab_measure.h"

#include "immersion/study.h"
#include "worksheet/answer_rule.h"

#include <cmath>

namespace taluv {

int LabGraduation::Divisions() const
{
    // Rounds rather than truncates, because a quotient of binary fractions can land just below the
    // whole number: 0.3 / 0.1 gives 2.999..., which a plain cast would turn into 2.
    return static_cast<int>(std::lround(range / division));
}

// Tries the finest graduation first and coarsens until the ticks fit. For 5 N on 50 px, a tenth
// (0.5 N) gets 5 px, under kMinTickPixels; 0.1, 0.2 and 0.5 are passed over as no coarser than
// that tenth, and 1 N gives 5 divisions of 10 px. The range must be above 0, since its logarithm
// picks the first power tried.
LabGraduation Graduate(double range, double length, bool halves)
{
    const auto fits = [&](double division, int ticks) {
        return length * division / range / ticks >= kMinTickPixels;
    };
    const double tenth = range / 10;
    // With a 6 px minimum, halved tenths need a scale of at least 120 px and plain tenths at least
    // 60 px.
    if (halves && fits(tenth, 2))
        return {range, tenth, true};
    if (fits(tenth, 1))
        return {range, tenth, false};
    // Then the round divisions (1, 2 or 5 times a power of ten) that part the range evenly.
    for (double power = std::pow(10.0, std::floor(std::log10(tenth)));; power *= 10) {
        for (const double times : {1.0, 2.0, 5.0}) {
            const double division = times * power;
            if (division <= tenth * (1 + 1e-9))
                continue;
            // This ends the otherwise open loop: once a division reaches the range, the whole
            // scale becomes one division, however short the scale is.
            if (division >= range * (1 - 1e-9))
                return {range, range, false};
            const double count = range / division;
            if (std::fabs(count - std::round(count)) < 1e-9 && fits(division, 1))
                return {range, division, false};
        }
    }
}

// A step is taken only if it divides the number of divisions, so that a figure falls on the full
// scale. With 10 divisions 10 px apart and figures 12 px high, 1 is too tight and 2 is returned;
// with 5 divisions, 2 is passed over. The fallback leaves figures at the two ends alone.
int FigureEvery(const LabGraduation &graduation, double length, double figureHeight)
{
    const double spacing = length / graduation.Divisions();
    for (const int every : {1, 2, 5})
        if (graduation.Divisions() % every == 0 && every * spacing >= figureHeight)
            return every;
    return graduation.Divisions();
}

bool ReadRight(double read, double truth, const LabGraduation &graduation)
{
    // A hair of room for the binary fractions: 1.25 read for 1.0 on 0.5 N divisions is in.
    return std::fabs(read - truth) <= graduation.division / 2 * (1 + 1e-9);
}

bool ReadTyped(const QString &typed, const QString &unit, double &value, QString *refusal)
{
    // The key is no matter: only whether the answer reads as a number in the unit.
    const Verdict verdict = JudgeAnswer(typed, QStringLiteral("0"), unit, 0);
    // Right and Wrong both mean that a number was read; they differ only in matching the dummy key
    // "0".
    if (verdict == Verdict::Right || verdict == Verdict::Wrong)
        return ReadAnswerNumber(typed, unit, value);
    if (refusal)
        *refusal = verdict == Verdict::Unreadable ? VerdictText(verdict, unit)
                                                  : VerdictText(Verdict::OtherScale, unit);
    return false;
}

// The weights can be compared exactly because MeasuredRow copies SolidWeight() into the row
// unchanged. The pointer leads into the caller's list, so it must not be kept once that list
// changes.
const LabRow *FirstReading(const QList<LabRow> &rows, const Laboratory &lab)
{
    for (const LabRow &row : rows)
        if (row.measured && row.solid == lab.SolidWeight())
            return &row;
    return nullptr;
}

QString NoteRefusal(const Laboratory &lab, const QList<LabRow> &rows)
{
    // Only the first reading is tied to h = 0; once it is in the rows, a reading can be noted at
    // any depth.
    return !FirstReading(rows, lab) && lab.Depth() > 0 ? kFirstAtZero : QString();
}

LabRow MeasuredRow(const Laboratory &lab, const QList<LabRow> &rows, const LabReading &read,
                   const LabGraduation &balance, const LabGraduation &beaker)
{
    const LabReadings truth = lab.Readings();
    const LabRow *first = FirstReading(rows, lab);
    LabRow row;
    row.measured = true;
    row.solid = lab.SolidWeight();
    row.depth = truth.depth;
    row.balance = read.balance;
    // E comes from the student's own first F, not the true weight: 3.00 read first and 2.44 now
    // give 0.56. An error in the first reading therefore carries into each later E.
    row.buoyancy = (first ? first->balance : read.balance) - read.balance;
    row.collected = read.collected;
    row.collectedWeight = Weight(read.collected, lab.Data().Df);
    row.balanceRight = ReadRight(read.balance, truth.balance, balance);
    row.collectedRight = ReadRight(read.collected, truth.collected, beaker);
    return row;
}

QString RightCount(const QList<LabRow> &rows)
{
    int right = 0, readings = 0;
    for (const LabRow &row : rows) {
        if (!row.measured)
            continue;
        readings += 2;
        right += int(row.balanceRight) + int(row.collectedRight);
    }
    if (readings == 0)
        return QString();
    return QStringLiteral("Lecturas correctas: %1 de %2").arg(right).arg(readings);
}

} // namespace taluv
