// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "worksheet/worksheet.h"

#include <QByteArray>
#include <QString>

class QPagedPaintDevice;
class QPageLayout;

// The sheets on paper: A4 pages, each sheet from a new page with its heading, its name line and
// its exercises with room to answer, "Hoja k de N" and the page number in the foot; then the keys,
// each from a new page headed "Soluciones de la hoja k", with the working when asked, and
// "Hoja k de N: juego de la semilla S" in the foot (the seed is on no student's page).
namespace taluv {

// The sheet's page: A4 portrait with its margins.
QPageLayout WorksheetPageLayout();

// The line under the heading where the student writes.
inline constexpr char16_t kNameLine[] =
    u"Nombre: ____________________________  Curso: __________  Fecha: __________";

// A text as a page lays it out: a number is never split from its unit (a non-breaking space
// between them) nor a unit inside itself (a word joiner on each side of the "/" of "m/s²" and
// "g/cm³").
QString JoinedUnits(const QString &text);

// Which pages of a set of sheets.
enum class SheetPages
{
    StudentsAndKeys, // every sheet, then every key
    Students,
    Keys,
};

// The heading of a sheet's key.
QString SolutionsHeading(const Worksheet &sheet);

// Paints those pages of the sheets on a paged device whose page is already set; returns the
// number of pages (0 when nothing could be painted).
int PaintWorksheets(const QList<Worksheet> &sheets, SheetPages pages, QPagedPaintDevice &device);

// Paints the sheet on a paged device (a PDF writer or a printer) whose page is already set;
// returns the number of pages.
int PaintWorksheet(const Worksheet &sheet, QPagedPaintDevice &device);

// The sheet as an A4 PDF: fonts embedded, text selectable, the heading as the document's title.
QByteArray WorksheetPdf(const Worksheet &sheet);

// Those pages of the sheets as an A4 PDF; empty when there is nothing to paint.
QByteArray WorksheetsPdf(const QList<Worksheet> &sheets, SheetPages pages);

// Writes those pages of the sheets as a PDF, whole or not at all (an old file at the path stays as
// it was on failure, and anything at the path that is not a regular file is left alone); false,
// with why in *error (0 when there was nothing to paint), when it could not.
bool SaveWorksheetsPdf(const QList<Worksheet> &sheets, SheetPages pages, const QString &path,
                       int *error = nullptr);

// Writes the PDF whole or not at all (an old file at the path stays as it was on failure, and
// anything at the path that is not a regular file is left alone). *error says why it failed.
bool SaveWorksheetPdf(const Worksheet &sheet, const QString &path, int *error = nullptr);

// The refusal of one file named for two outputs (the sheets and their keys, or the bank).
inline constexpr char16_t kSameFileRefusal[] = u"Cada salida necesita su propio fichero";

} // namespace taluv
