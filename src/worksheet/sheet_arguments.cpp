// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/sheet_arguments.h"

#include "platform/file_names.h"

#include <QDir>
#include <QRegularExpression>

namespace taluv {
namespace {

// A whole number of digits only (no sign, no blanks), or nothing.
std::optional<qulonglong> ReadDigits(const QString &text)
{
    if (text.isEmpty() || text.size() > 10)
        return std::nullopt;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return text.toULongLong();
}

// A margin in % from 0 to 10: digits with at most one decimal point or comma, nothing else.
std::optional<double> ReadTolerance(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,2}([.,][0-9]{1,3})?$"));
    double value = 0;
    if (!number.match(text).hasMatch())
        return std::nullopt;
    QString copy = text;
    value = copy.replace(u',', u'.').toDouble();
    if (value < 0 || value > kMaxTolerance)
        return std::nullopt;
    return value;
}

// The names of the fluids table, for the message that a fluid is not there.
QString TableNames(const QList<DensityRecord> &fluids)
{
    if (fluids.isEmpty())
        return QStringLiteral("Fluids.txt no tiene fluidos");
    QStringList names;
    for (const DensityRecord &fluid : fluids)
        names << fluid.name;
    return QStringLiteral("Fluidos de Fluids.txt: ") + names.join(QStringLiteral(", "));
}

} // namespace

QString OutputPath(const QString &output, const QString &callerFolder)
{
    // Joined by hand: Qt would take a name beginning with ":" for a resource, and would lose a
    // current folder whose name is not UTF-8.
    if (output.startsWith(u'/'))
        return QDir::cleanPath(output);
    const QString base = callerFolder.isEmpty() ? CurrentFolder() : callerFolder;
    return QDir::cleanPath(base + u'/' + output);
}

std::optional<std::uint32_t> ReadSeed(const QString &text)
{
    const std::optional<qulonglong> value = ReadDigits(text);
    if (!value || *value > 4294967295ULL)
        return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

std::optional<std::array<QList<int>, kFamilyCount>> ReadOptionCodes(const QString &codes,
                                                                    QString *error)
{
    static const QRegularExpression code(QStringLiteral("^([A-D])([1-9][0-9]?)$"));
    std::array<QList<int>, kFamilyCount> options;
    QString what;
    for (const QString &part : codes.split(u',')) {
        const QString written = part.trimmed().toUpper();
        const QRegularExpressionMatch match = code.match(written);
        const int f = match.hasMatch() ? match.captured(1)[0].unicode() - u'A' : 0;
        const auto family = static_cast<ProblemFamily>(f);
        const int option = match.hasMatch() ? match.captured(2).toInt() : 0;
        QList<int> &chosen = options[static_cast<std::size_t>(f)];
        if (written.isEmpty())
            what = QStringLiteral("Opciones: códigos separados por comas, como A1,B5,D4");
        else if (!match.hasMatch() || OptionCaption(family, option).isEmpty())
            what = QStringLiteral("Opción desconocida: ") + part.trimmed();
        else if (!OnWorksheets(family, option))
            what = QStringLiteral("Opción %1: sus datos no permiten resolverla").arg(written);
        else if (chosen.contains(option))
            what = QStringLiteral("Opción repetida en --opciones: ") + written;
        if (!what.isEmpty()) {
            if (error)
                *error = what;
            return std::nullopt;
        }
        chosen << option;
    }
    for (QList<int> &chosen : options)
        std::sort(chosen.begin(), chosen.end());
    return options;
}

std::optional<double> ReadSheetGravity(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]{1,2}([.,][0-9]{1,2})?$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    const double value = QString(text).replace(u',', u'.').toDouble();
    for (double gravity : kSheetGravities)
        if (value == gravity)
            return gravity;
    return std::nullopt;
}

SheetArgumentsParse ParseSheetArguments(const QStringList &arguments)
{
    SheetArgumentsParse parse;
    SheetArguments read;
    if (arguments.isEmpty()) {
        parse.error = QStringLiteral("Falta N, el número de ejercicios");
        return parse;
    }
    const std::optional<qulonglong> count = ReadDigits(arguments[0]);
    if (!count || *count < kMinExercises || *count > kMaxExercises) {
        parse.error =
            QStringLiteral("N debe estar entre %1 y %2").arg(kMinExercises).arg(kMaxExercises);
        return parse;
    }
    read.count = int(*count);

    bool haveOutput = false;
    QStringList seen;
    qsizetype k = 1;
    while (k < arguments.size()) {
        const QString &option = arguments[k];
        const bool flag = option == u"--desarrollo" || option == u"--sin-nombre" ||
                          option == u"--sin-soluciones" || option == u"--coma";
        const bool valued =
            option == u"--salida" || option == u"--semilla" || option == u"--familias" ||
            option == u"--fluido" || option == u"--alumnos" || option == u"--soluciones" ||
            option == u"--moodle" || option == u"--tolerancia" || option == u"--opciones" ||
            option == u"--g" || option == u"--titulo" || option == u"--subtitulo";
        if (!flag && !valued) {
            parse.error = QStringLiteral("Argumento desconocido: ") + option;
            return parse;
        }
        if (seen.contains(option)) {
            parse.error = QStringLiteral("Opción repetida: ") + option;
            return parse;
        }
        seen << option;
        if (flag) {
            if (option == u"--desarrollo")
                read.worked = true;
            else if (option == u"--sin-nombre")
                read.nameLine = false;
            else if (option == u"--sin-soluciones")
                read.noKeys = true;
            else
                read.decimalComma = true;
            ++k;
            continue;
        }
        if (k + 1 >= arguments.size()) {
            parse.error = QStringLiteral("Falta el valor de ") + option;
            return parse;
        }
        const QString &value = arguments[k + 1];
        k += 2;
        const bool path =
            option == u"--salida" || option == u"--soluciones" || option == u"--moodle";
        if (path && value.isEmpty()) {
            parse.error = QStringLiteral("Falta el valor de ") + option;
            return parse;
        }
        // "--salida --coma" has left the file out, not named a file "--coma".
        if (path && value.startsWith(u"--")) {
            parse.error = QStringLiteral("Falta el fichero de ") + option;
            return parse;
        }
        if (option == u"--salida") {
            read.output = value;
            haveOutput = true;
        } else if (option == u"--soluciones") {
            read.keyOutput = value;
        } else if (option == u"--moodle") {
            read.moodle = value;
        } else if (option == u"--semilla") {
            read.seed = ReadSeed(value);
            if (!read.seed) {
                parse.error = QStringLiteral("S debe ser un número entero entre 0 y 4294967295");
                return parse;
            }
        } else if (option == u"--alumnos") {
            const std::optional<qulonglong> sheets = ReadDigits(value);
            if (!sheets || *sheets < kMinSheets || *sheets > kMaxSheets) {
                parse.error = QStringLiteral("--alumnos debe estar entre %1 y %2")
                                  .arg(kMinSheets)
                                  .arg(kMaxSheets);
                return parse;
            }
            read.sheets = int(*sheets);
        } else if (option == u"--tolerancia") {
            const std::optional<double> tolerance = ReadTolerance(value);
            if (!tolerance) {
                parse.error = QStringLiteral("--tolerancia debe ser un número entre 0 y 10");
                return parse;
            }
            read.tolerance = *tolerance;
        } else if (option == u"--familias") {
            const QString letters = value.toUpper();
            bool valid = !letters.isEmpty();
            for (QChar c : letters)
                valid = valid && c >= u'A' && c <= u'D';
            if (!valid) {
                parse.error = QStringLiteral("Familias: sólo las letras A, B, C y D");
                return parse;
            }
            read.families = letters;
        } else if (option == u"--opciones") {
            read.options = ReadOptionCodes(value, &parse.error);
            if (!read.options)
                return parse;
        } else if (option == u"--g") {
            const std::optional<double> gravity = ReadSheetGravity(value);
            if (!gravity) {
                parse.error = QStringLiteral("Gravedad no admitida: %1 (sólo 9.8, 9.81 o 10 m/s²)")
                                  .arg(value);
                return parse;
            }
            read.g = *gravity;
        } else if (option == u"--titulo") {
            read.title = value;
        } else if (option == u"--subtitulo") {
            read.subtitle = value;
        } else {
            read.fluid = value;
        }
    }
    if (read.options && seen.contains(QStringLiteral("--familias"))) {
        parse.error = QStringLiteral("--opciones y --familias no van juntas");
        return parse;
    }
    if (read.noKeys && !read.keyOutput.isEmpty()) {
        parse.error = QStringLiteral("--soluciones y --sin-soluciones no van juntas");
        return parse;
    }
    if (!haveOutput) {
        parse.error = QStringLiteral("Falta --salida FICHERO.pdf");
        return parse;
    }
    parse.arguments = read;
    return parse;
}

std::optional<SheetSettings> SettingsFor(const SheetArguments &arguments,
                                         const QList<DensityRecord> &fluids, std::uint32_t seed,
                                         QString *error)
{
    SheetSettings settings = SheetSettings::AllAllowed();
    if (arguments.options)
        settings.options = *arguments.options;
    else
        for (int f = 0; f < kFamilyCount; ++f)
            if (!arguments.families.contains(FamilyLetter(static_cast<ProblemFamily>(f))))
                settings.options[static_cast<std::size_t>(f)].clear();
    settings.g = arguments.g;
    if (arguments.title)
        settings.title = *arguments.title;
    settings.subtitle = arguments.subtitle;
    settings.count = arguments.count;
    settings.seed = seed;
    settings.sheets = arguments.sheets;
    settings.worked = arguments.worked;
    settings.nameLine = arguments.nameLine;
    settings.decimalComma = arguments.decimalComma;
    settings.tolerance = arguments.tolerance;
    settings.solutions = arguments.noKeys                 ? SolutionsPlace::None
                         : !arguments.keyOutput.isEmpty() ? SolutionsPlace::Apart
                                                          : SolutionsPlace::AtEnd;
    if (arguments.fluid &&
        arguments.fluid->compare(QString::fromUtf16(kRandomFluid), Qt::CaseInsensitive) == 0) {
        settings.randomFluid = true;
    } else if (arguments.fluid) {
        const auto found = std::find_if(fluids.begin(), fluids.end(), [&](const DensityRecord &r) {
            return r.name.compare(*arguments.fluid, Qt::CaseInsensitive) == 0;
        });
        if (found == fluids.end()) {
            if (error)
                *error = QStringLiteral("Fluido no encontrado: ") + *arguments.fluid +
                         QStringLiteral(". ") + TableNames(fluids);
            return std::nullopt;
        }
        settings.fluidDensity = found->density;
    }
    return settings;
}

} // namespace taluv
