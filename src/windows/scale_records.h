// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

// What the scale records of a window and its controls, as properties: the places and fonts at
// 100 % the layout helpers set, and the scale each window is shown on.
namespace taluv::records {

constexpr char kPlace[] = "taluvPlace";   // a control's place at 100 % (pixels)
constexpr char kFont[] = "taluvFont";     // a font at 100 %
constexpr char kSize[] = "taluvSize";     // a window's size at 100 % (a main window's central area)
constexpr char kFixed[] = "taluvFixed";   // the size is the window's least and largest
constexpr char kScale[] = "taluvScale";   // the scale the window is shown on
constexpr char kOffset[] = "taluvOffset"; // its content's offset while full screen

QRect Times(const QRect &r, double scale);
// The offset of a control that is a child of its window's content (zero for any other).
QPoint ContentOffset(const QWidget *control);
// The window's recorded size on a scale (nothing without a record).
void SizeWindow(QWidget *window, double scale);

} // namespace taluv::records
