// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What the program prints for "--help" and "--version" and ends, before any display is opened.
namespace taluv {

// The whole argument texts that print and end at once, without a window.
inline constexpr char16_t kHelpSwitch[] = u"--help";
inline constexpr char16_t kVersionSwitch[] = u"--version";

// What "--help" prints: how to call the program and every option, one line each, then every
// family and the code of each option a worksheet offers with its caption, as the window shows
// them ("  B5  M, Vs, Ds / E, Df").
QString ProgramUsage();

// What "--version" prints: "TALUV 1.0".
QString VersionText();

} // namespace taluv
