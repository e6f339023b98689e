// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "practice/practice_record.h"

#include "numtext/number_text.h"

namespace taluv {
namespace {

// Joins the code of every chosen option with commas, family by family and in the order each list
// holds them. With nothing chosen the text is empty.
QString OptionCodes(const SheetSettings &series)
{
    QStringList codes;
    for (std::size_t f = 0; f < series.options.size(); ++f)
        for (int option : series.options[f])
            codes << OptionCode(static_cast<ProblemFamily>(f), option);
    return codes.join(QStringLiteral(", "));
}

} // namespace

// Units are matched by their exact text. One that is not listed is read as written, so "kg" would
// give "en kg".
QString UnitInWords(const QString &unit)
{
    if (unit == u"N")
        return QStringLiteral("en newtons");
    if (unit == u"g")
        return QStringLiteral("en gramos");
    if (unit == u"cm³")
        return QStringLiteral("en centímetros cúbicos");
    if (unit == u"g/cm³")
        return QStringLiteral("en gramos por centímetro cúbico");
    if (unit == u"m/s²")
        return QStringLiteral("en metros por segundo al cuadrado");
    if (unit == u"%")
        return QStringLiteral("en tanto por ciento");
    return QStringLiteral("en ") + unit;
}

// Works backwards from the settings: it tries each entry of the list through ChooseFluid and
// returns the caption of the first one that yields the same density text.
QString FluidCaption(const SheetSettings &series, const QList<DensityRecord> &fluids)
{
    const QStringList choices = FluidChoices(fluids);
    if (series.randomFluid)
        return choices.last();
    // The last entry is the random fluid, dealt with above, so the loop stops one short of it.
    // Densities are compared as text: "1.0" would not match "1.00".
    for (int k = 0; k + 1 < choices.size(); ++k) {
        SheetSettings chosen;
        ChooseFluid(k, fluids, chosen);
        if (chosen.fluidDensity == series.fluidDensity)
            return choices[k];
    }
    // The density belongs to no listed fluid, so the number itself, with its unit, stands for the
    // name.
    return series.fluidDensity + QStringLiteral(" g/cm³");
}

QStringList PracticeRecordLines(const PracticeRecordHeader &header,
                                const QList<TriedExercise> &tried, const QString &score)
{
    // These lines describe the one series in the header. The exercises below may come from earlier
    // series, which is why each of them repeats its own seed.
    QStringList lines{QStringLiteral("Práctica de TALUV: principio de Arquímedes"),
                      QStringLiteral("Nombre: ") + header.name,
                      QStringLiteral("Fecha: ") +
                          header.when.toString(QStringLiteral("dd/MM/yyyy HH:mm")),
                      QStringLiteral("Opciones: ") + OptionCodes(header.series),
                      QStringLiteral("Fluido: ") + header.fluid,
                      DataLine(header.series.g),
                      QStringLiteral("Tolerancia: %1 %").arg(header.tolerance),
                      QStringLiteral("Semilla: %1").arg(header.series.seed),
                      QString()};
    for (const TriedExercise &exercise : tried) {
        lines << QStringLiteral("Ejercicio %1 de la semilla %2")
                     .arg(exercise.number)
                     .arg(exercise.seed)
              << exercise.statement;
        for (qsizetype c = 0; c < exercise.checks.size(); ++c) {
            const TriedCheck &check = exercise.checks[c];
            QStringList answers;
            for (qsizetype k = 0; k < check.verdicts.size() && k < exercise.asked.size(); ++k) {
                const SolvedQuantity &quantity = exercise.asked[k];
                // value(k) gives an empty string past the end of the list, so a missing answer and
                // a blank one are both written "sin respuesta".
                const QString typed = check.answers.value(k).trimmed();
                // The three texts go in with a single arg call. Chained calls would search the
                // typed text too, and an answer such as "5 %3" would have its marker replaced by
                // the verdict.
                answers << QStringLiteral("%1 = %2 (%3)")
                               .arg(quantity.symbol,
                                    typed.isEmpty() ? QStringLiteral("sin respuesta") : typed,
                                    VerdictText(check.verdicts[k], quantity.unit));
            }
            lines << QStringLiteral("Comprobación %1: ").arg(c + 1) +
                         answers.join(QStringLiteral("; "));
        }
        // An exercise also enters the record when its hint or solution is shown, so it may have no
        // checks.
        if (exercise.checks.isEmpty())
            lines << QStringLiteral("Sin comprobar");
        if (exercise.hintSeen)
            lines << QStringLiteral("Vio la pista");
        if (exercise.solutionSeen)
            lines << QStringLiteral("Vio la solución");
        lines << QString();
    }
    lines << score;
    return lines;
}

} // namespace taluv
