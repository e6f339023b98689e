// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/geometry.h"
#include "windows/scale_records.h"

#include <QLabel>
#include <QMainWindow>

#include <algorithm>
#include <cmath>

namespace taluv {
namespace {

double scaleFactor = 1.0;

int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

double ScaleFactor()
{
    return scaleFactor;
}

void SetScaleFactor(double factor)
{
    scaleFactor = factor > 0 ? factor : 1.0;
}

double ScaleOf(const QWidget *widget)
{
    if (!widget)
        return scaleFactor;
    const QVariant own = widget->window()->property(records::kScale);
    return own.isValid() ? own.toDouble() : scaleFactor;
}

int ScaledPixels(int pixels, double scale)
{
    return scale == 1.0 ? pixels : Round(pixels * scale);
}

int ScaledPixels(int pixels, const QWidget *on)
{
    return ScaledPixels(pixels, ScaleOf(on));
}

int TwipsF(double twips)
{
    return Round(twips / kTwipsPerPixel);
}

// Each edge is scaled, so that controls side by side at 100 % stay side by side.
QRect records::Times(const QRect &r, double scale)
{
    const int left = ScaledPixels(r.x(), scale);
    const int top = ScaledPixels(r.y(), scale);
    return QRect(left, top, ScaledPixels(r.x() + r.width(), scale) - left,
                 ScaledPixels(r.y() + r.height(), scale) - top);
}

QPoint records::ContentOffset(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    if (!parent)
        return {};
    const QWidget *window = parent->window();
    const auto *main = qobject_cast<const QMainWindow *>(window);
    const QWidget *content = main && main->centralWidget() ? main->centralWidget() : window;
    return parent == content ? window->property(kOffset).toPoint() : QPoint();
}

void PlaceAt100(QWidget *control, const QRect &pixels)
{
    control->setProperty(records::kPlace, pixels);
    control->setGeometry(
        records::Times(pixels, ScaleOf(control)).translated(records::ContentOffset(control)));
}

QRect PlaceAt100(const QWidget *control)
{
    return control->property(records::kPlace).toRect();
}

void PlaceTwips(QWidget *control, const QRect &twips)
{
    PlaceAt100(control, Twips100Rect(twips.x(), twips.y(), twips.width(), twips.height()));
}

void SizeTwips(QWidget *window, int width, int height, bool fixed)
{
    const QSize at100(Twips100(width), Twips100(height));
    window->setProperty(records::kSize, at100);
    window->setProperty(records::kFixed, fixed);
    records::SizeWindow(window, ScaleOf(window));
}

QFont FontOnScale(QFont font, double scale)
{
    if (scale == 1.0)
        return font;
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, Round(font.pixelSize() * scale)));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    if (font.wordSpacing() != 0)
        font.setWordSpacing(font.wordSpacing() * scale);
    return font;
}

void SetScaledFont(QWidget *widget, const QFont &font)
{
    widget->setProperty(records::kFont, font);
    widget->setFont(FontOnScale(font, ScaleOf(widget)));
}

QFont FontAt100(const QWidget *widget)
{
    const QVariant recorded = widget->property(records::kFont);
    if (recorded.isValid())
        return recorded.value<QFont>();
    return FontOnScale(widget->font(), 1.0 / ScaleOf(widget));
}

void AdjustSizeScaled(QLabel *label)
{
    const double scale = ScaleOf(label);
    QSize size;
    if (scale == 1.0) {
        label->adjustSize();
        size = label->size();
    } else {
        const QFont shown = label->font();
        label->setFont(FontAt100(label));
        label->adjustSize();
        size = label->size();
        label->setFont(shown);
    }
    const QVariant place = label->property(records::kPlace);
    if (place.isValid())
        PlaceAt100(label, QRect(place.toRect().topLeft(), size));
    else
        label->resize(ScaledPixels(size.width(), scale), ScaledPixels(size.height(), scale));
}

} // namespace taluv
