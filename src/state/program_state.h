// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/language.h"

#include <QString>

namespace taluv {

// The program-wide state, owned by main() and handed to the windows that read or change it: the
// interface language (the tools window may choose another) and the command line.
struct ProgramState
{
    Language language = Language::Spanish;
    QString commandLine; // every argument after the program's name, joined by single blanks
};

} // namespace taluv
