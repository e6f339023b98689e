#include "worksheet/sheet_command.h"

#include "worksheet/sheet_arguments.h"
#include "worksheet/sheet_document.h"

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

int RunSheetCommand(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const SheetArgumentsParse parse = ParseSheetArguments(arguments);
    if (!parse.arguments)
        return Refuse(err, parse.error);
    const SheetArguments &read = *parse.arguments;

    const SheetTables tables = ReadSheetTables();
    const std::uint32_t seed =
        read.seed.value_or(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch()));
    QString error;
    const std::optional<SheetSettings> settings = SettingsFor(read, tables.fluids, seed, &error);
    if (!settings)
        return Refuse(err, error);

    const SheetResult result = ComposeWorksheet(*settings, tables);
    if (result.outcome != SheetOutcome::Composed)
        return Refuse(err, SheetRefusal(result.outcome));
    if (!result.dropped.isEmpty())
        err << DroppedFamilyNote(result.dropped) << Qt::endl;

    const QString path = OutputPath(read.output, qEnvironmentVariable(kCallerFolderVariable));
    if (!SaveWorksheetPdf(result.sheet, path)) {
        err << CannotWriteMessage(path) << Qt::endl;
        return 1;
    }
    out << path << Qt::endl;
    return 0;
}

} // namespace taluv
