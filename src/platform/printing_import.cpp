// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Compiled into each program that links the printing module statically (the tests), so that
// it is among the static plugins there.
#include <QtPlugin>

Q_IMPORT_PLUGIN(PrintingPlugin)
