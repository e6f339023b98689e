// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/sheet_command.h"

#include "worksheet/moodle_export.h"
#include "worksheet/sheet_arguments.h"
#include "worksheet/sheet_document.h"
#include "worksheet/sheet_outputs.h"

#include "platform/file_names.h"
#include "platform/text_file.h"

#include <QDateTime>
#include <QTextStream>

namespace taluv {
namespace {

// The text of the sheets in place of their PDFs, where the keys' place puts them (the keys are
// in each sheet's text).
QString WriteSheetTexts(const QList<Worksheet> &sheets, const QString &path, const QString &keyPath,
                        int *error)
{
    QByteArray text;
    for (const Worksheet &sheet : sheets)
        text += WorksheetText(sheet).toUtf8();
    for (const QString &file : {path, keyPath})
        if (!file.isEmpty() && !WriteFileAtomically(file, text, error))
            return file;
    return QString();
}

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
    const QString &path = outputs->sheets;
    const QString &keyPath = outputs->keys;
    const QString &moodle = outputs->bank;
    int writeError = 0;
    const QString failed =
        painted == Painted::Yes
            ? SaveClassSet(set.sheets, settings->solutions, path, keyPath, &writeError)
            : WriteSheetTexts(set.sheets, path, keyPath, &writeError);
    if (!failed.isEmpty()) {
        err << CannotWriteMessage(failed, writeError) << Qt::endl;
        return 1;
    }
    out << path << Qt::endl;
    if (!keyPath.isEmpty())
        out << keyPath << Qt::endl;
    if (!moodle.isEmpty()) {
        if (!SaveMoodleXml(set.sheets, settings->tolerance, moodle, &writeError)) {
            err << CannotWriteMessage(moodle, writeError) << Qt::endl;
            return 1;
        }
        out << moodle << Qt::endl;
    }
    // Without keys, the seed is the only way to make them again.
    if (settings->solutions == SolutionsPlace::None)
        out << SeedNote(set.sheets) << Qt::endl;
    return 0;
}

} // namespace taluv
