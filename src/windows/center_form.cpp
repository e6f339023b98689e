// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace taluv {

TwipsPoint CenteredPosition(double screenWidth, double screenHeight, double width, double height)
{
    return {(screenWidth - width) / 2, (screenHeight - height) / 2};
}

void CenterForm(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize frame = window->frameGeometry().size();
    const TwipsPoint at =
        CenteredPosition(area.width() * kTwipsPerPixel, area.height() * kTwipsPerPixel,
                         frame.width() * kTwipsPerPixel, frame.height() * kTwipsPerPixel);
    // Halves of a twip are kept until the last step, where pixels are whole. A window larger
    // than the screen (a large scale on a small screen) keeps its caption and menus on it.
    window->move(area.left() + std::max(0, static_cast<int>(std::floor(at.left / kTwipsPerPixel))),
                 area.top() + std::max(0, static_cast<int>(std::floor(at.top / kTwipsPerPixel))));
}

void MoveByTwips(QWidget *window, int right, int down)
{
    window->move(window->x() + ScaledPixels(right / kTwipsPerPixel, window),
                 window->y() + ScaledPixels(down / kTwipsPerPixel, window));
}

void KeepOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen || window->isFullScreen())
        return;
    const QRect area = screen->availableGeometry();
    // The window system's frame, as its window knows it (the widget learns it later).
    const QWindow *handle = window->windowHandle();
    const QRect frame =
        window->geometry().marginsAdded(handle ? handle->frameMargins() : QMargins());
    // As far as it fits: its caption and its left edge stay on the screen first.
    const int left =
        std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    if (left == frame.left() && top == frame.top())
        return;
    window->move(left, top); // a window's position is its frame's
}

} // namespace taluv
