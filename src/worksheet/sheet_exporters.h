// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "worksheet/sheet_outputs.h"
#include "worksheet/worksheet.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// What a set of sheets is written to: each output its own small exporter, used by the window's
// dialogs and by the command line alike.
namespace taluv {

// Whether the sheets are painted. Painted::No (the fuzz targets' mode) does everything but paint:
// each PDF's file gets the text of its sheets instead, some thousand times faster.
enum class Painted
{
    Yes,
    No,
};

// One output of a set of sheets, written to a file of its own.
class SheetExporter
{
public:
    virtual ~SheetExporter() = default;
    // What the window's save dialog shows: its title, the name it proposes, its filter.
    virtual QString DialogTitle() const = 0;
    virtual QString ProposedName() const = 0;
    virtual QString Filter() const = 0;
    // Writes the output whole or not at all; false, with why in *error, when it could not.
    virtual bool Write(const QList<Worksheet> &sheets, const QString &path, int *error) const = 0;
};

// The students' PDF, with the keys at its end when that is their place ("hoja.pdf").
std::shared_ptr<const SheetExporter> SheetsPdfExporter(SolutionsPlace keys);
// The keys' PDF when they go apart ("soluciones.pdf").
std::shared_ptr<const SheetExporter> KeysPdfExporter();
// The Moodle question bank, each answer's margin `percent` of its key ("moodle.xml").
std::shared_ptr<const SheetExporter> MoodleExporter(double percent);

// An output planned: its exporter and its file.
struct SheetExport
{
    std::shared_ptr<const SheetExporter> exporter;
    QString file;
};

// The outputs of a plan in the order they are written and told: the sheets, the keys (when
// apart), the bank (when asked). Without painting, the sheets' and the keys' files get the text.
QList<SheetExport> SheetExports(const SheetOutputs &outputs, SolutionsPlace keys, double percent,
                                Painted painted = Painted::Yes);

// Writes each output in turn, stopping at the first that fails; its file (*error says why), or
// empty when all were written. `written` hears each file written.
QString WriteSheetExports(const QList<SheetExport> &exports, const QList<Worksheet> &sheets,
                          int *error = nullptr,
                          const std::function<void(const QString &)> &written = {});

// The PDFs of a class as the keys' place asks: one PDF with the keys at the end, the students'
// PDF and the keys' PDF at keyPath, or the students' PDF alone. The path that could not be
// written (*error says why), or empty when all were.
QString SaveClassSet(const QList<Worksheet> &sheets, SolutionsPlace solutions, const QString &path,
                     const QString &keyPath, int *error = nullptr);

} // namespace taluv
