// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ReadNumber on any text: what it returns must make sense, not only come back.
#include "numtext/number_text.h"
#include "support/check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

using taluv::ReadNumber;
using taluv::fuzzing::Check;

namespace {

struct Reading
{
    bool result;
    double value;
};

Reading Read(const QString &text)
{
    Reading r{false, -1};
    r.result = ReadNumber(text, r.value);
    // A true result never carries a NaN or an infinity, a false one always carries 0 (not -0).
    if (r.result)
        Check(std::isfinite(r.value));
    else
        Check(r.value == 0 && !std::signbit(r.value));
    return r;
}

bool Same(const Reading &a, const Reading &b)
{
    return a.result == b.result && std::memcmp(&a.value, &b.value, sizeof a.value) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The fields hold single-byte text; odd inputs are also tried as any UTF-16 text.
    QString text;
    if (size % 2 == 1 || size == 0)
        text =
            QString::fromLatin1(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    else
        text = QString(reinterpret_cast<const QChar *>(data), static_cast<qsizetype>(size / 2));

    const QString before(text.constData(), text.size());
    const Reading plain = Read(text);
    Check(text == before);

    // Zero is accepted only as the bare text "0".
    if (plain.result && plain.value == 0)
        Check(text == QLatin1String("0"));
    if (text == QLatin1String("0"))
        Check(plain.result);

    if (text != QLatin1String("0")) {
        // A blank before the number is skipped; one after it ends the number.
        Check(Same(Read(QLatin1Char(' ') + text), plain));
        Check(Same(Read(text + QLatin1Char(' ')), plain));
    }
    // The first comma is the decimal point, whichever way it is written.
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        QString pointed = text;
        pointed[comma] = QLatin1Char('.');
        Check(Same(Read(pointed), plain));
    }
    return 0;
}
