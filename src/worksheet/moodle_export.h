// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "worksheet/worksheet.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A sheet as a Moodle question bank (Moodle XML, UTF-8): for each family on the sheets, a
// category question "$course$/top/TALUV/<title>/A. Inmersión parcial, sin masa" (the family's
// caption as the window shows it), then one embedded-answers (cloze) question for each of its
// exercises, every sheet's in sheet order, named "<title> · 03" (a class set's "<title> · hoja 07
// · 03", numbers padded to the width of the largest so that Moodle's bank sorts them in sheet
// order). A question's text is the statement, one line for each quantity the statement asks with
// a NUMERICAL answer and its unit, and the sheet's "Datos" line; the key (with what it adds
// unasked, family B's "(75 %)"), and the working when the sheet has it, is its general feedback.
namespace taluv {

// The margin of an answer as the bank writes it: `percent` % of the key's value, never less than
// half a unit of the key's last digit (AnswerTolerance), with a decimal point.
QString MoodleTolerance(const QString &keyText, double percent);

// The embedded answer of one key text: "{1:NUMERICAL:=1.08:0.0216}".
QString MoodleAnswer(const QString &keyText, double percent);

// The title the bank files its categories under: the sheets' own, or for the default heading (or
// none) the default one followed by " (semilla S)", S the class set's first seed, so that two
// banks never merge silently.
QString MoodleTitle(const QList<Worksheet> &sheets);

// The bank of the sheets; `percent` from 0 to 10.
QByteArray MoodleXml(const QList<Worksheet> &sheets, double percent);

// Writes the bank whole or not at all (never over what is not a regular file); *error says why
// it failed.
bool SaveMoodleXml(const QList<Worksheet> &sheets, double percent, const QString &path,
                   int *error = nullptr);

} // namespace taluv
