// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "worksheet/worksheet.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The command line of sheet mode:
//   taluv --hoja N --salida FICHERO.pdf [--semilla S] [--familias ABCD | --opciones A1,B5]
//         [--fluido NOMBRE | --fluido azar] [--g G] [--titulo T] [--subtitulo T] [--alumnos N]
//         [--soluciones FICHERO.pdf | --sin-soluciones] [--desarrollo] [--sin-nombre] [--coma]
//         [--moodle FICHERO.xml] [--tolerancia P]
namespace taluv {

// The first argument that turns the program into the sheet maker, exactly as written.
inline constexpr char16_t kSheetSwitch[] = u"--hoja";

inline constexpr char16_t kSheetUsage[] =
    u"Uso: taluv --hoja N --salida FICHERO.pdf [--semilla S] [--familias ABCD | --opciones A1,B5] "
    u"[--fluido NOMBRE | --fluido azar] [--g G] [--titulo T] [--subtitulo T] [--alumnos N] "
    u"[--soluciones FICHERO.pdf | --sin-soluciones] [--desarrollo] [--sin-nombre] [--coma] "
    u"[--moodle FICHERO.xml] [--tolerancia P]";

// The value of --fluido that draws a fluid of the table for each exercise, in any case.
inline constexpr char16_t kRandomFluid[] = u"azar";

struct SheetArguments
{
    int count = 0;
    QString output;                    // as written
    std::optional<std::uint32_t> seed; // the clock's when not given
    QString families = QStringLiteral("ABCD");
    // --opciones: the options of each family (numbers from 1, in order), instead of families.
    std::optional<std::array<QList<int>, kFamilyCount>> options;
    std::optional<QString> fluid; // a name of the fluids table or "azar"; water when not given
    double g = kGravity;          // --g, one of kSheetGravities
    std::optional<QString> title; // --titulo; the default heading when not given
    QString subtitle;             // --subtitulo
    int sheets = 1;               // --alumnos
    QString keyOutput;            // --soluciones, as written; empty: the keys at the end
    bool noKeys = false;          // --sin-soluciones
    bool worked = false;          // --desarrollo
    bool nameLine = true;         // not --sin-nombre
    bool decimalComma = false;    // --coma
    QString moodle;               // --moodle, as written; empty: no question bank
    double tolerance = 2;         // --tolerancia, %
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

// The options a list of codes names ("A1,b5, D4": a family's letter in any case and the option's
// number, as the window lists them). Nothing, with the error in *error naming the code, when a
// code is not an option, names one that no worksheet offers, or comes twice.
std::optional<std::array<QList<int>, kFamilyCount>> ReadOptionCodes(const QString &codes,
                                                                    QString *error);

// A g as written: 9.8, 9,8, 9.81, 9,81 or 10 (the values of kSheetGravities).
std::optional<double> ReadSheetGravity(const QString &text);

// The settings the arguments ask for, with the fluid found in the table by its name in any case
// ("agua de mar", "ÉTER"), or drawn from it for each exercise ("azar"). Nothing, with the error
// in *error (which lists the table's names), when the fluid is not there.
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
