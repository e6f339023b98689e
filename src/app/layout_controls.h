// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace taluv {

class PictureButton;

// The kinds of control the main window's layout is made of, each placed with the layout's own
// numbers in twips. Each records its control's place at 100 % (PlaceTwips) as it places it.
namespace layout {

// The window's texts are drawn in the program's font (ProgramFont) at sizes chosen so that every
// caption fits the control the layout gives it (the layout was drawn for 8 pt MS Sans Serif); its
// plain texts at kProgramTextPixels.

// A filled rectangle (or a line one pixel thick at 100 %) placed in twips. It is drawn on its
// container's background, so the pointer over it is over that background (and empties the
// description line).
QWidget *Block(QWidget *parent, const char *name, const QRect &twips, const QColor &color);
QWidget *HorizontalLine(QWidget *parent, const char *name, int x1, int x2, int y,
                        const QColor &color);
QWidget *VerticalLine(QWidget *parent, const char *name, int x, int y1, int y2,
                      const QColor &color);

// A label sized to its text, at a place in twips. Screen readers hear the text it shows.
QLabel *Label(QWidget *parent, const char *name, const QString &text, int left, int top,
              const QColor &color = Qt::black, bool bold = false);

// A text box with its text centred, placed and sized in twips.
QLineEdit *Field(QWidget *parent, const char *name, int left, int top, int width, int height,
                 const QColor &background = Qt::white);

// A push button named by its caption, pressed also by Return.
QPushButton *Button(QWidget *parent, const char *name, const QString &caption, const QRect &twips);

PictureButton *Picture(QWidget *parent, const char *name, const QString &svg, const QRect &twips);

// Labels that frame text boxes ("Vs =        =      %  ") were drawn for a narrower font: the
// blanks are widened until the last word of the label clears the right edge of the last box.
void FitFramingLabel(QLabel *label, const QWidget *lastField);

} // namespace layout
} // namespace taluv
