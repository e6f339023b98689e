// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/decimal_comma.h"

#include "numtext/number_text.h"

#include <QSettings>

namespace taluv {
namespace {

const QString kKey = QStringLiteral("view/decimalComma");

QSettings ProgramSettings()
{
    return QSettings(QStringLiteral("TALUV"), QStringLiteral("taluv"));
}

} // namespace

DecimalComma &DecimalComma::Program()
{
    static DecimalComma setting;
    return setting;
}

void DecimalComma::Set(bool wanted)
{
    if (wanted == on)
        return;
    on = wanted;
    ProgramSettings().setValue(kKey, on);
    emit changed(on);
}

void DecimalComma::Load()
{
    const bool kept = ProgramSettings().value(kKey, false).toBool();
    if (kept == on)
        return;
    on = kept;
    emit changed(on);
}

QString ShownText(const QString &text)
{
    return DecimalComma::Program().On() ? DecimalCommaText(text) : text;
}

} // namespace taluv
