// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace taluv {

// Shows a window and brings it to the front, active.
inline void BringForward(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace taluv
