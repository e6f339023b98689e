// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Compiled into each program that links the graph's module statically (the tests and the
// documentation's tools), so that the module's maker is among the static plugins there.
#include <QtPlugin>

Q_IMPORT_PLUGIN(LabGraphPlugin)
