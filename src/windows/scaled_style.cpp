// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/scaled_style.h"

#include "windows/geometry.h"

#include <QWidget>

namespace taluv {
namespace {

// A size of the style on the widget's window's scale; without a widget, the style's own.
int OnScale(int pixels, const QWidget *widget)
{
    return widget && pixels > 0 ? ScaledPixels(pixels, ScaleOf(widget)) : pixels;
}

} // namespace

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                             const QWidget *widget) const
{
    return OnScale(QProxyStyle::pixelMetric(metric, option, widget), widget);
}

int ScaledStyle::layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                               Qt::Orientation orientation, const QStyleOption *option,
                               const QWidget *widget) const
{
    return OnScale(QProxyStyle::layoutSpacing(control1, control2, orientation, option, widget),
                   widget);
}

} // namespace taluv
