// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/constants.h"

#include <QFont>
#include <QRect>

class QLabel;
class QWidget;

namespace taluv {

// The program's scale, 1 at 100 % (a projector wants more; see window_scale.h): the scale every
// window is built on. A window shown on a smaller screen may take a lower one of its own.
double ScaleFactor();
void SetScaleFactor(double factor);

// The scale of the widget's window: the one it is shown on, or the program's before it is shown
// (while it is built). Code that places or paints reads its own window's.
double ScaleOf(const QWidget *widget);

// Pixels of the layout at 100 % on a scale, rounded to the nearest pixel: at 100 % exactly the
// pixels themselves. Without a widget, on the program's scale.
int ScaledPixels(int pixels, double scale);
int ScaledPixels(int pixels, const QWidget *on = nullptr);

// Layout numbers are twips; Qt places logical pixels and scales them for high-DPI screens. A
// place is its pixels at 100 % times the scale.
constexpr int Twips100(int twips)
{
    return twips / kTwipsPerPixel;
}

// Twips kept with their fractions (the solid's and the arrows' places), as whole pixels at 100 %.
int TwipsF(double twips);

inline int Twips(int twips, const QWidget *on = nullptr)
{
    return ScaledPixels(Twips100(twips), on);
}

constexpr QRect Twips100Rect(int left, int top, int width, int height)
{
    return QRect(Twips100(left), Twips100(top), Twips100(width), Twips100(height));
}

// A rectangle in twips on the program's scale, each number scaled on its own.
inline QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

// The control's place at 100 % is recorded and the control is placed at it times its window's
// scale (and, for a child of the window's content, moved by the content's offset while the window
// is full screen). The scale never reads a place back: what it moves is the record.
void PlaceTwips(QWidget *control, const QRect &twips);
void PlaceAt100(QWidget *control, const QRect &pixels);
// The recorded place at 100 % (pixels), or an empty rectangle for a control placed by a layout.
QRect PlaceAt100(const QWidget *control);

// A window's size at 100 % in twips (a main window's, its central area below the menu bar),
// recorded and set on its scale; a fixed one is its least and largest size too.
void SizeTwips(QWidget *window, int width, int height, bool fixed = false);

// A font of the layout at 100 % (its pixel or point size, its spacing), recorded and shown on the
// control's window's scale.
void SetScaledFont(QWidget *widget, const QFont &font);
// The font at 100 % shown on a scale.
QFont FontOnScale(QFont font, double scale);
// The font at 100 % recorded for the widget, or its own font unscaled.
QFont FontAt100(const QWidget *widget);

// Sizes a label to its text as it is at 100 %, times the scale: text metrics do not grow exactly
// with the font, and the layout's places must. The label keeps its recorded top left.
void AdjustSizeScaled(QLabel *label);

// Where a window of the given size (twips) lies centred on a screen of the given size (twips):
// Left = (screen width - width) / 2, Top = (screen height - height) / 2, halves kept.
struct TwipsPoint
{
    double left;
    double top;
};
TwipsPoint CenteredPosition(double screenWidth, double screenHeight, double width, double height);

// Centres a window on its screen while it loads. Its size counts with its frame.
void CenterForm(QWidget *window);

// Moves a window by a number of twips (the density window sits up and to the right).
void MoveByTwips(QWidget *window, int right, int down);

// Moves a window, frame included, wholly inside its screen's available area (as far as it fits).
void KeepOnScreen(QWidget *window);

} // namespace taluv
