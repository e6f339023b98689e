// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMenu;
class QMenuBar;

namespace taluv {

// The menu "Ver" added to a menu bar: "Ampliar" (Ctrl++), "Reducir" (Ctrl+-), "Tamaño normal"
// (Ctrl+0), "Pantalla completa" (F11) and the check item "Coma decimal". The keys are
// shortcuts of the whole application, so every window of the program has them while the bar's
// window is shown; they act through the WindowScale installed, when there is one (F11 on the
// active window), and on the program's DecimalComma.
QMenu *AddViewMenu(QMenuBar *bar);

} // namespace taluv
