// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace taluv {
namespace {

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The extent [begin, end) of a plain decimal number at `pos`: sign, digits, point, digits, and an
// exponent only when digits follow its letter. Empty when no mantissa digit is found. Nothing but
// these characters is ever read, so "inf", "nan", "0x1A" and "1D3" never pass for numbers.
qsizetype ScanNumber(const char16_t *s, qsizetype n, qsizetype pos)
{
    qsizetype i = pos;
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && IsDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && IsDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return pos;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (s[j] == u'+' || s[j] == u'-'))
            ++j;
        if (j < n && IsDigit(s[j])) {
            while (j < n && IsDigit(s[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

struct Mask
{
    bool hasPoint = false;
    int fractionPlaces = 0; // d: placeholders after the point
    int integerZeros = 0;   // zi: "0" placeholders before the point
    int fractionZeros = 0;  // zf: "0" placeholders after the point
};

Mask ParseMask(const QString &mask)
{
    Mask m;
    for (const QChar c : mask) {
        if (c == u'.') {
            m.hasPoint = true;
        } else if (c == u'#' || c == u'0') {
            if (m.hasPoint) {
                ++m.fractionPlaces;
                if (c == u'0')
                    ++m.fractionZeros;
            } else if (c == u'0') {
                ++m.integerZeros;
            }
        }
        // Any other character (the comma and blank of "#, ##0.00") groups nothing and is not
        // written.
    }
    return m;
}

/** Significant decimal digits a value is taken to before it is rounded under a mask */
constexpr int kSignificantDigits = 12;

// |value| rounded to `places` decimals, as its integer digits and its `places` fraction digits.
// The value is first taken to 12 significant decimal digits, then rounded with halves away from
// zero, as a student rounds: 9.81 * 0.2 / 1.2, held as 1.6349999999999998, is 1.635 and so 1.64.
// to_chars writes the digits without regard to the locale.
void RoundDigits(double magnitude, int places, std::string &integerDigits,
                 std::string &fractionDigits)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    // "d.ddddddddddde+XX": the first digit, the eleven after the point, the exponent.
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    std::string digits(1, text[0]);
    digits.append(text.substr(2, e - 2));
    int exponent = 0;
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    const int before = exponent + 1; // digits before the point
    const int count = static_cast<int>(digits.size());
    if (before <= 0) {
        integerDigits.assign(1, '0');
        fractionDigits.assign(static_cast<size_t>(-before), '0');
        fractionDigits.append(digits);
    } else if (before >= count) {
        integerDigits = digits;
        integerDigits.append(static_cast<size_t>(before - count), '0');
        fractionDigits.clear();
    } else {
        integerDigits = digits.substr(0, static_cast<size_t>(before));
        fractionDigits = digits.substr(static_cast<size_t>(before));
    }
    const auto kept = static_cast<size_t>(places);
    const bool up = fractionDigits.size() > kept && fractionDigits[kept] >= '5';
    fractionDigits.resize(kept, '0');
    if (!up)
        return;
    for (auto *part : {&fractionDigits, &integerDigits}) {
        for (auto it = part->rbegin(); it != part->rend(); ++it) {
            if (*it != '9') {
                ++*it;
                return;
            }
            *it = '0';
        }
    }
    integerDigits.insert(0, 1, '1');
}

} // namespace

bool ReadNumber(const QString &text, double &value)
{
    value = 0;
    QString copy = text;
    const qsizetype comma = copy.indexOf(u',');
    if (comma >= 0)
        copy[comma] = u'.';

    const auto *s = reinterpret_cast<const char16_t *>(copy.utf16());
    const qsizetype n = copy.size();
    qsizetype begin = 0;
    // A density copied from a table may come with blanks before it.
    while (begin < n && (s[begin] == u' ' || s[begin] == u'\t'))
        ++begin;
    const qsizetype end = ScanNumber(s, n, begin);
    if (end == begin)
        return false;

    // The scanned text is plain ASCII; from_chars reads it without regard to the locale.
    std::string ascii;
    ascii.reserve(static_cast<size_t>(end - begin));
    qsizetype i = begin;
    if (s[i] == u'+')
        ++i;
    for (; i < end; ++i)
        ascii.push_back(static_cast<char>(s[i]));
    double parsed = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), parsed);
    if (result.ec != std::errc() || !std::isfinite(parsed))
        return false; // beyond the range of a double (or too small to be told from zero)

    if (parsed != 0) {
        value = parsed;
        return true;
    }
    return copy == QLatin1String("0");
}

QString FormatMask(double value, const QString &mask)
{
    if (!std::isfinite(value))
        return QString();
    const Mask m = ParseMask(mask);
    std::string integerDigits;
    std::string fractionDigits;
    RoundDigits(std::fabs(value), m.fractionPlaces, integerDigits, fractionDigits);

    if (integerDigits == "0")
        integerDigits.clear();
    if (integerDigits.size() < static_cast<size_t>(m.integerZeros))
        integerDigits.insert(0, static_cast<size_t>(m.integerZeros) - integerDigits.size(), '0');

    const bool roundsToZero = integerDigits.find_first_not_of('0') == std::string::npos &&
                              fractionDigits.find_first_not_of('0') == std::string::npos;
    while (fractionDigits.size() > static_cast<size_t>(m.fractionZeros) &&
           fractionDigits.back() == '0')
        fractionDigits.pop_back();

    std::string out;
    if (value < 0 && !roundsToZero)
        out.push_back('-');
    out += integerDigits;
    if (m.hasPoint)
        out.push_back('.');
    out += fractionDigits;
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

QString FormatNumber(double value, const QString &mask)
{
    QString text = FormatMask(value, mask);
    if (!text.isEmpty() && text.endsWith(u'.'))
        text.chop(1);
    return text;
}

QString DecimalCommaText(const QString &text)
{
    QString written;
    written.reserve(text.size() + 2);
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text[k];
        const bool decimal = c == u'.' && k + 1 < text.size() && text[k + 1].isDigit();
        if (!decimal) {
            written += c;
            continue;
        }
        const QChar before = k > 0 ? text[k - 1] : QChar(u' ');
        if (before.isDigit()) {
            written += u',';
        } else if (before.isSpace() || before == u'-' || before == u'+' || before == u'(' ||
                   before == u'=' || before == u'\u2212') {
            written += QStringLiteral("0,");
        } else {
            written += c;
        }
    }
    return written;
}

QString ReplaceFirst(const QString &text, const QString &find, const QString &replacement)
{
    const qsizetype at = text.indexOf(find);
    if (at < 0 || find.isEmpty())
        return text;
    QString result = text;
    result.replace(at, find.size(), replacement);
    return result;
}

} // namespace taluv
