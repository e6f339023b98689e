// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of worksheets apart from their exercises: the refusals and notes, the fluids and the
// values of g as the windows list them, the options' codes and captions, the data line, the seed
// note, and the sheet as plain text.

#include "worksheet/worksheet.h"

#include "numtext/number_text.h"

namespace taluv {

// An empty text means there is nothing to refuse.
QString SheetRefusal(SheetOutcome outcome)
{
    switch (outcome) {
    case SheetOutcome::NothingChosen:
        return QStringLiteral("Elija al menos una familia y una opción");
    case SheetOutcome::NoExercise:
        return QStringLiteral("Con ese fluido no hay ejercicios de las familias elegidas");
    case SheetOutcome::Composed:
        break;
    }
    return QString();
}

QChar FamilyLetter(ProblemFamily family)
{
    // The letter is counted from the enumerator's value, so the families must keep consecutive
    // values in the order of their letters. The option codes and the history of spent densities
    // are built on it.
    return QChar(u'A' + static_cast<int>(family));
}

namespace {

// "A", "A y B", "A, B y D".
QString Listed(QStringList items)
{
    // takeLast needs at least one item, which both callers check first. From A, B and D it takes
    // D, joins the rest as "A, B" and puts " y D" after them.
    const QString last = items.takeLast();
    return items.isEmpty() ? last : items.join(QStringLiteral(", ")) + QStringLiteral(" y ") + last;
}

} // namespace

QString DroppedFamilyNote(const QList<ProblemFamily> &dropped)
{
    if (dropped.isEmpty())
        return QString();
    QStringList letters;
    for (ProblemFamily family : dropped)
        letters << QString(FamilyLetter(family));
    return (letters.size() == 1
                ? QStringLiteral("Sin ejercicios de la familia %1 con ese fluido")
                : QStringLiteral("Sin ejercicios de las familias %1 con ese fluido"))
        .arg(Listed(letters));
}

QString SeedNote(const QList<Worksheet> &sheets)
{
    if (sheets.isEmpty())
        return QString();
    // ComposeClassSet writes the set's seed back into each sheet, so the first sheet's seed stands
    // for them all.
    const QString first = QStringLiteral("Semilla: %1").arg(sheets.first().seed);
    if (sheets.size() == 1)
        return first;
    return first + QStringLiteral(" (%1 hojas)").arg(sheets.size());
}

QString WithDecimalComma(const QString &text)
{
    return DecimalCommaText(text);
}

QList<Problem> ProblemFileExercises(const QList<Worksheet> &sheets)
{
    QList<Problem> exercises;
    // Here the exercises leave their sheets, and their answers depend on g, so each statement
    // takes its own sheet's data line along in brackets. Trimming leaves a single space before the
    // bracket.
    for (const Worksheet &sheet : sheets)
        for (const Problem &problem : sheet.exercises)
            exercises << Problem{problem.Statement.trimmed() + QStringLiteral(" (") +
                                     DataLine(sheet.g) + u')',
                                 problem.Solution};
    return exercises;
}

QString WorksheetText(const Worksheet &sheet)
{
    QString text = sheet.title + u'\n';
    if (!sheet.subtitle.isEmpty())
        text += sheet.subtitle + u'\n';
    text += DataLine(sheet.g) + u'\n';
    text += u'\n';
    for (qsizetype k = 0; k < sheet.exercises.size(); ++k)
        text += QStringLiteral("%1. ").arg(k + 1) + sheet.exercises[k].Statement + u'\n';
    // The keys follow after the last exercise and are numbered by the same index, so key 3 answers
    // exercise 3.
    text += QStringLiteral("\nSoluciones\n\n");
    for (qsizetype k = 0; k < sheet.exercises.size(); ++k)
        text += QStringLiteral("%1. R: ").arg(k + 1) + sheet.exercises[k].Solution + u'\n';
    text += QStringLiteral("\nSemilla: %1\n").arg(sheet.seed);
    return text;
}

namespace {

// The table's own water: a record named "agua" in any case with the density 1.00.
bool TablesWater(const DensityRecord &fluid)
{
    // The density is compared as a number, so "1" and "1.00" both match, while an "agua" with any
    // other density stays in the list as a fluid of its own.
    double density = 0;
    return fluid.name.trimmed().compare(QStringLiteral("agua"), Qt::CaseInsensitive) == 0 &&
           ReadNumber(fluid.density, density) && density == 1;
}

// The table's fluids as the list shows them after water.
QList<const DensityRecord *> ListedFluids(const QList<DensityRecord> &fluids)
{
    // The pointers lead into the caller's list, which must stay alive and unchanged while they are
    // used.
    QList<const DensityRecord *> listed;
    for (const DensityRecord &fluid : fluids)
        if (!TablesWater(fluid))
            listed << &fluid;
    return listed;
}

} // namespace

QStringList FluidChoices(const QList<DensityRecord> &fluids)
{
    // Positions carry the meaning that ChooseFluid reads back: water is 0, the listed fluids start
    // at 1 and the random choice comes last. With two listed fluids the random one is 3. Both
    // functions go through ListedFluids, so a change of order or filter must reach both.
    QStringList choices{QStringLiteral("Agua (1.00 g/cm³)")};
    for (const DensityRecord *fluid : ListedFluids(fluids))
        choices << QStringLiteral("%1 (%2 g/cm³)").arg(fluid->name, fluid->density);
    choices << QStringLiteral("Al azar de la tabla");
    return choices;
}

// This only sets and never resets: choice 0, or one out of range, leaves the settings as they
// came, so water is used only if they already hold its density and no random fluid.
void ChooseFluid(int choice, const QList<DensityRecord> &fluids, SheetSettings &settings)
{
    const QList<const DensityRecord *> listed = ListedFluids(fluids);
    if (choice == listed.size() + 1)
        settings.randomFluid = true;
    else if (choice >= 1 && choice <= listed.size())
        settings.fluidDensity = listed[choice - 1]->density;
}

QStringList GravityChoices()
{
    QStringList choices;
    for (double gravity : kSheetGravities)
        choices << WithDecimalComma(GravityText(gravity)) + QStringLiteral(" m/s²");
    return choices;
}

QString GravityText(double gravity)
{
    // Solving writes g with this same mask, so the data line and the working lines show the same
    // figure.
    return FormatNumber(gravity, QStringLiteral("#0.##"));
}

QString DataLine(double gravity)
{
    return QStringLiteral("Datos: g = ") + GravityText(gravity) + QStringLiteral(" m/s²");
}

QString OptionCode(ProblemFamily family, int option)
{
    return QString(FamilyLetter(family)) + QString::number(option);
}

QString OptionCaption(ProblemFamily family, int option)
{
    // Options count from 1, and a number outside the list gives an empty caption.
    const QStringList options = SplitOptions(Family(family).options);
    if (option < 1 || option > options.size())
        return QString();
    // The chooser's list carries commas with nothing after them ("E, Df,,,,", "aparente, /").
    QStringList parts = options[option - 1].split(u',');
    for (QString &part : parts)
        part = part.trimmed();
    // Empty parts go before joining: "E, Df,,,," becomes "E, Df". A part that is only a slash then
    // loses the comma before it, so "aparente, /" becomes "aparente /".
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", ")).replace(QStringLiteral(", /"), QStringLiteral(" /"));
}

QString LeftOutOptionsNote(const QStringList &leftOut)
{
    if (leftOut.isEmpty())
        return QString();
    // The codes arrive in the order in which the draws gave the options up, so a copy is sorted to
    // list them by family letter.
    QStringList codes = leftOut;
    codes.sort();
    return (codes.size() == 1
                ? QStringLiteral("Sin ejercicios bien condicionados de la opción %1 con ese fluido")
                : QStringLiteral(
                      "Sin ejercicios bien condicionados de las opciones %1 con ese fluido"))
        .arg(Listed(codes));
}

QString CompositionNote(const QList<ProblemFamily> &dropped, const QStringList &leftOut)
{
    QStringList notes;
    if (!dropped.isEmpty())
        notes << DroppedFamilyNote(dropped);
    if (!leftOut.isEmpty())
        notes << LeftOutOptionsNote(leftOut);
    return notes.join(QStringLiteral(". "));
}

} // namespace taluv
