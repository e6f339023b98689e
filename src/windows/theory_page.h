// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/geometry.h"
#include "windows/look.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

// The page of the theory sheet: its paper and inks, its fonts and the places of its panels and
// sketches, shared by the texts laid out on it and the sketches painted on it. Only the sheet's
// own files include it.
namespace taluv {

const QColor kWords(0x00, 0x00, 0x00);
const QColor kSolidAbove(0x80, 0x40, 0x00);
const QColor kSolidBelow = kSolid;
const QColor kCaseSquare(0xC0, 0x00, 0x00);

// Room left around a framed text, in pixels.
constexpr qreal kPad = 3;
// Room between two texts of one line.
constexpr qreal kGap = 6;

inline QFont TheoryFont(qreal points, bool bold = false, bool underline = false,
                        const QString &family = ProgramFont().family())
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// The window's font, and the small one of the subscripts and the side note.
constexpr qreal kBody = 9.75;
constexpr qreal kSmall = 8.25;

// The panels and sketches of the sheet, in twips as the sheet is designed.
const QRect kSketch = Twips100Rect(360, 360, 2160, 1440);
const QRect kBand = Twips100Rect(360, 1920, 2295, 495);
const QRect kDefinitions = Twips100Rect(2880, 240, 3135, 2055);
const QRect kTotal = Twips100Rect(120, 3600, 6015, 1575);
const QRect kPartial = Twips100Rect(120, 5280, 6015, 2295);
const int kSurfaceY = Twips100(720);
const int kSolidLeft = Twips100(960);
const int kSolidRight = Twips100(1935);
const int kForceX = Twips100(2160);

} // namespace taluv
