#pragma once

#include "state/constants.h"

#include <QRect>

class QWidget;

namespace taluv {

// Layout numbers are twips; Qt places logical pixels and scales them for high-DPI screens.
constexpr int Twips(int twips)
{
    return twips / kTwipsPerPixel;
}

constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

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

} // namespace taluv
