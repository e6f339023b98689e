// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FormatMask and FormatNumber with the program's masks: the rendering is plain digits, and reading
// it back gives the value it stands for.
#include "numtext/number_text.h"
#include "support/check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

using namespace taluv;
using taluv::fuzzing::Check;

namespace {

struct MaskInfo
{
    const char *mask;
    int places;   // placeholders after the point
    bool hasZero; // a "0" placeholder somewhere
    bool hasPoint;
};

constexpr MaskInfo kMasks[] = {
    {"#", 0, false, false},       {"##", 0, false, false},    {"###", 0, false, false},
    {"####", 0, false, false},    {"0.##", 2, true, true},    {"#0.##", 2, true, true},
    {"#0.00", 2, true, true},     {"###.##", 2, false, true}, {"####.##", 2, false, true},
    {"#, ##0.00", 2, true, true},
};

// Raw bits reach every double (NaN, infinities, subnormals); the other kinds land on the ties
// and the short decimals the program really shows.
double ValueOf(std::uint8_t kind, const std::uint8_t *bytes)
{
    std::int64_t whole;
    std::memcpy(&whole, bytes, sizeof whole);
    double value;
    switch (kind % 4) {
    case 0:
        std::memcpy(&value, bytes, sizeof value);
        return value;
    case 1:
        return static_cast<double>(whole % (std::int64_t{1} << 40)) / 8; // halves and eighths
    case 2:
        return static_cast<double>(whole % 100000000) / 1000;
    default:
        return static_cast<double>(whole % 1000000) / 1000000 * std::pow(10.0, whole % 7);
    }
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 10)
        return 0;
    const MaskInfo &info = kMasks[data[0] % std::size(kMasks)];
    const double value = ValueOf(data[1], data + 2);
    const QString mask = QString::fromLatin1(info.mask);

    const QString masked = FormatMask(value, mask);
    const QString text = FormatNumber(value, mask);

    // Digits only, at most one leading "-" and at most one ".".
    for (const QString &r : {masked, text}) {
        int points = 0;
        for (qsizetype i = 0; i < r.size(); ++i) {
            if (r[i] == QLatin1Char('-'))
                Check(i == 0 && r.size() > 1);
            else if (r[i] == QLatin1Char('.'))
                ++points;
            else
                Check(IsDigit(r[i]));
        }
        Check(points <= 1);
        Check(!(info.hasPoint == false && points == 1));
    }
    // FormatNumber is FormatMask with a final point removed, and never ends with one.
    Check(!text.endsWith(QLatin1Char('.')));
    Check(text == masked || (masked.endsWith(QLatin1Char('.')) && text == masked.chopped(1)));

    if (!std::isfinite(value)) {
        Check(masked.isEmpty());
        return 0;
    }
    // The value is taken to 12 significant digits before the mask rounds it, so the text may
    // stand a hair further than half a unit from it: 5·10^-12 of the value at most.
    const double unit = std::pow(10.0, -info.places);
    const double hair = 1e-11 * std::fabs(value);
    if (text.isEmpty()) {
        // Only a value that rounds to nothing under a mask without "0" placeholders.
        Check(!info.hasZero);
        Check(std::fabs(value) <= unit / 2 + hair);
        return 0;
    }
    if (text.startsWith(QLatin1Char('-')))
        Check(value < 0);

    double read = -1;
    const bool ok = ReadNumber(text, read);
    bool denotesZero = true;
    for (const QChar c : text)
        denotesZero = denotesZero && (c == QLatin1Char('0') || c == QLatin1Char('.'));
    if (denotesZero) {
        // "0.00" reads as no number: only the bare "0" is an accepted zero.
        Check(ok == (text == QLatin1String("0")));
        Check(read == 0);
        Check(std::fabs(value) <= unit / 2 + hair);
        Check(!text.startsWith(QLatin1Char('-')));
        return 0;
    }
    Check(ok);
    Check(std::fabs(read - value) <= unit / 2 + hair);
    return 0;
}
