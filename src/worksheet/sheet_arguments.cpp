#include "worksheet/sheet_arguments.h"

#include <QDir>
#include <QFileInfo>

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

} // namespace

QString OutputPath(const QString &output, const QString &callerFolder)
{
    if (QFileInfo(output).isAbsolute())
        return QDir::cleanPath(output);
    const QString base = callerFolder.isEmpty() ? QDir::currentPath() : callerFolder;
    return QDir::cleanPath(QDir(base).absoluteFilePath(output));
}

std::optional<std::uint32_t> ReadSeed(const QString &text)
{
    const std::optional<qulonglong> value = ReadDigits(text);
    if (!value || *value > 4294967295ULL)
        return std::nullopt;
    return static_cast<std::uint32_t>(*value);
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
    for (qsizetype k = 1; k < arguments.size(); k += 2) {
        const QString &option = arguments[k];
        const bool known = option == u"--salida" || option == u"--semilla" ||
                           option == u"--familias" || option == u"--fluido";
        if (!known) {
            parse.error = QStringLiteral("Argumento desconocido: ") + option;
            return parse;
        }
        if (k + 1 >= arguments.size()) {
            parse.error = QStringLiteral("Falta el valor de ") + option;
            return parse;
        }
        const QString &value = arguments[k + 1];
        if (option == u"--salida") {
            if (value.isEmpty()) {
                parse.error = QStringLiteral("Falta el valor de --salida");
                return parse;
            }
            read.output = value;
            haveOutput = true;
        } else if (option == u"--semilla") {
            read.seed = ReadSeed(value);
            if (!read.seed) {
                parse.error = QStringLiteral("S debe ser un número entero entre 0 y 4294967295");
                return parse;
            }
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
        } else {
            read.fluid = value;
        }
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
    for (int f = 0; f < kFamilyCount; ++f)
        if (!arguments.families.contains(FamilyLetter(static_cast<ProblemFamily>(f))))
            settings.options[static_cast<std::size_t>(f)].clear();
    settings.count = arguments.count;
    settings.seed = seed;
    if (arguments.fluid) {
        const auto found = std::find_if(fluids.begin(), fluids.end(), [&](const DensityRecord &r) {
            return r.name == *arguments.fluid;
        });
        if (found == fluids.end()) {
            if (error)
                *error = QStringLiteral("Fluido no encontrado: ") + *arguments.fluid;
            return std::nullopt;
        }
        settings.fluidDensity = found->density;
    }
    return settings;
}

} // namespace taluv
