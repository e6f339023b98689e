// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/look.h"

#include <QWidget>

namespace taluv {

void SetColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

void FillBackground(QWidget *widget, const QColor &colour)
{
    SetColour(widget, QPalette::Window, colour);
    widget->setAutoFillBackground(true);
}

QFont ProgramFont()
{
    return QFont(QStringLiteral("DejaVu Sans Condensed"));
}

QFont ProgramFont(int pixels, bool bold)
{
    QFont font = ProgramFont();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace taluv
