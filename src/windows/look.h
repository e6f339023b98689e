// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

namespace taluv {

// The colours the program's pictures share, named once: the paper they are drawn on (the
// sketch's, the bench's, the theory sheet's, the text boxes' of the data), the fluid, the solid,
// the weight's blue and the navy of the texts that explain.
inline const QColor kPaper(0xFF, 0xFF, 0xE0);
inline const QColor kFluid(0xC0, 0xFF, 0xFF);
inline const QColor kSolid(0xC0, 0x40, 0x00);
inline const QColor kWeight(0x00, 0x00, 0xC0);
inline const QColor kNavy(0x00, 0x00, 0x80);

// One colour of a widget's palette (its text, its background...).
void SetColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);

// A widget that paints its whole background in the colour.
void FillBackground(QWidget *widget, const QColor &colour);

// The program's font, its family named once: the main window's layout is drawn in it and every
// window shows it. Unsized: each window gives its size.
QFont ProgramFont();

// The program's font at a size in pixels at 100 %, bold or not.
QFont ProgramFont(int pixels, bool bold = false);

// The size of the main window's texts at 100 %, which the laid-out windows (the worksheet,
// practice and laboratory windows) show too.
constexpr int kProgramTextPixels = 11;

} // namespace taluv
