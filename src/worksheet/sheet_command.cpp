// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/sheet_command.h"

#include "worksheet/sheet_arguments.h"
#include "worksheet/sheet_document.h"
#include "worksheet/sheet_exporters.h"
#include "worksheet/sheet_outputs.h"

#include "platform/file_names.h"
#include "platform/text_file.h"

#include <QDateTime>
#include <QTextStream>

namespace taluv {
namespace {

int Refuse(QTextStream &err, const QString &what)
{
    err << what << Qt::endl << QString::fromUtf16(kSheetUsage) << Qt::endl;
    return 2;
}

} // namespace

int RunSheetCommand(const QStringList &arguments, QTextStream &out, QTextStream &err,
                    Painted painted)
{
    const SheetArgumentsParse parse = ParseSheetArguments(arguments);
    if (!parse.arguments)
        return Refuse(err, parse.error);
    const SheetArguments &read = *parse.arguments;

    const SheetTables tables = ReadSheetTables();
    // A fluid asked for by name needs its table; the solids only suggest densities.
    if (read.fluid && tables.fluidsUnreadable) {
        err << "No se puede leer Fluids.txt" << Qt::endl;
        return 1;
    }
    if (tables.solidsUnreadable)
        err << "Aviso: no se puede leer Solids.txt; las densidades se eligen al azar" << Qt::endl;
    const std::uint32_t seed =
        read.seed.value_or(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    QString error;
    const std::optional<SheetSettings> settings = SettingsFor(read, tables.fluids, seed, &error);
    if (!settings)
        return Refuse(err, error);

    const ClassSet set = ComposeClassSet(*settings, tables);
    if (set.outcome != SheetOutcome::Composed)
        return Refuse(err, SheetRefusal(set.outcome));
    if (!set.dropped.isEmpty() || !set.leftOut.isEmpty())
        err << CompositionNote(set.dropped, set.leftOut) << Qt::endl;

    const QString caller = FileNameFromBytes(qgetenv(kCallerFolderVariable));
    const auto named = [&caller](const QString &output) {
        return output.isEmpty() ? QString() : OutputPath(output, caller);
    };
    const std::optional<SheetOutputs> outputs = PlanSheetOutputs(
        settings->solutions, named(read.output), named(read.keyOutput), named(read.moodle));
    if (!outputs)
        return Refuse(err, QString::fromUtf16(kSameFileRefusal));
    int writeError = 0;
    const QString failed = WriteSheetExports(
        SheetExports(*outputs, settings->solutions, settings->tolerance, painted), set.sheets,
        &writeError, [&out](const QString &file) { out << file << Qt::endl; });
    if (!failed.isEmpty()) {
        err << CannotWriteMessage(failed, writeError) << Qt::endl;
        return 1;
    }
    // Without keys, the seed is the only way to make them again.
    if (settings->solutions == SolutionsPlace::None)
        out << SeedNote(set.sheets) << Qt::endl;
    return 0;
}

} // namespace taluv
