#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace taluv {

// One colour of a widget's palette (its text, its background...).
void SetColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);

// A widget that paints its whole background in the colour.
void FillBackground(QWidget *widget, const QColor &colour);

} // namespace taluv
