// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Reading the numbers the user types and writing the numbers the program shows.
namespace taluv {

// Reads the leading decimal number of a text; the first comma stands for the decimal point.
// True when the text holds a number; on false the value is 0. The bare text "0" is the only
// accepted zero. The caller's text is never changed.
bool ReadNumber(const QString &text, double &value);

// Renders a value through a digit mask of "#", "0" and at most one "."; the decimal mark is
// always ".", and a point the mask asks for stays even with no digit after it.
QString FormatMask(double value, const QString &mask);

// FormatMask with a final "." removed.
QString FormatNumber(double value, const QString &mask);

// A text as a reader of decimal commas writes it: every decimal point of a number becomes a
// comma, and a number written without its units' zero gets it (".98" reads "0,98"). A point that
// is no decimal mark (after a letter, before anything but a digit) stays.
QString DecimalCommaText(const QString &text);

// The text with the first occurrence of `find` replaced by `replacement`.
QString ReplaceFirst(const QString &text, const QString &find, const QString &replacement);

} // namespace taluv
