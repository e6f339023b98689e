#pragma once

#include "worksheet/worksheet.h"

#include <QString>
#include <QStringList>

#include <optional>

// The command line of sheet mode:
//   taluv --hoja N --salida FICHERO.pdf [--semilla S] [--familias ABCD] [--fluido NOMBRE]
namespace taluv {

// The first argument that turns the program into the sheet maker, exactly as written.
inline constexpr char16_t kSheetSwitch[] = u"--hoja";

inline constexpr char16_t kSheetUsage[] =
    u"Uso: taluv --hoja N --salida FICHERO.pdf [--semilla S] [--familias ABCD] [--fluido NOMBRE]";

struct SheetArguments
{
    int count = 0;
    QString output;                    // as written
    std::optional<std::uint32_t> seed; // the clock's when not given
    QString families = QStringLiteral("ABCD");
    std::optional<QString> fluid; // a name of the fluids table; water when not given
};

struct SheetArgumentsParse
{
    std::optional<SheetArguments> arguments;
    QString error; // what was wrong, in Spanish, when there are no arguments
};

// Reads the arguments that follow "--hoja".
SheetArgumentsParse ParseSheetArguments(const QStringList &arguments);

// A seed as written: a whole number from 0 to 4294967295, digits only.
std::optional<std::uint32_t> ReadSeed(const QString &text);

// The settings the arguments ask for, with the fluid found in the table. Nothing, with the error
// in *error, when the fluid is not there.
std::optional<SheetSettings> SettingsFor(const SheetArguments &arguments,
                                         const QList<DensityRecord> &fluids, std::uint32_t seed,
                                         QString *error);

// The output named on the command line as a path: relative to the folder the user called from
// (`callerFolder`, set by the installed launcher, which changes folder first), or to the current
// folder when none is given.
QString OutputPath(const QString &output, const QString &callerFolder);

// The environment variable through which the launcher passes the caller's folder on.
inline constexpr char kCallerFolderVariable[] = "TALUV_CALLER_DIR";

} // namespace taluv
