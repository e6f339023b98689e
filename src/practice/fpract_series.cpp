// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window's series controls and the settings they ask for.

#include "practice/fpract.h"

#include "windows/geometry.h"
#include "windows/look.h"
#include "worksheet/sheet_arguments.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace taluv {

// The series as a worksheet's: the families and options the worksheet window offers, the
// fluid, the seed, and the margin of the answers.
QWidget *FPract::BuildSeriesControls()
{
    auto *group = new QGroupBox(QStringLiteral("Serie de ejercicios"), this);
    group->setObjectName(QStringLiteral("PSerie"));
    auto *form = new QGridLayout(group);

    auto *families = new QGridLayout;
    families->setHorizontalSpacing(Twips(360));
    // Each pass builds one column: the family's box on top and its options under it. The columns
    // fill a grid two wide, so f = 3 goes to row 1, column 1.
    for (int f = 0; f < kFamilyCount; ++f) {
        const auto family = static_cast<ProblemFamily>(f);
        auto *column = new QVBoxLayout;
        column->setSpacing(Twips(30));
        const QChar letter = FamilyLetter(family);
        auto *box = new QCheckBox(QString::fromUtf16(kFamilyCaptions[f]), group);
        box->setObjectName(QStringLiteral("ChFam%1").arg(letter));
        box->setChecked(true);
        box->setAccessibleName(box->text());
        QFont bold = QApplication::font(box); // at 100 %
        bold.setBold(true);
        SetScaledFont(box, bold);
        column->addWidget(box);
        // The order in which widgets join seriesChain is their tab order: ChainTabs appends this
        // list, as it stands, after the answers and the buttons.
        seriesChain << box;
        const QStringList options = SplitOptions(Family(family).options);
        // Options are numbered from 1, and that number, not a list index, is what the calls below
        // and Settings work with.
        for (int k = 1; k <= options.size(); ++k) {
            // An option whose printed data cannot give every answer is no exercise to practise.
            if (!OnWorksheets(family, k))
                continue;
            const QString caption = OptionCaption(family, k);
            auto *option = new QCheckBox(caption, group);
            option->setObjectName(QStringLiteral("ChOp%1%2").arg(letter).arg(k));
            // The number travels on the box because skipped options leave gaps: if option 2 is
            // skipped, the box at index 1 of the list is option 3. Settings reads it back from
            // this property.
            option->setProperty("option", k);
            option->setChecked(true);
            option->setAccessibleName(caption);
            option->setAccessibleDescription(box->text());
            option->setContentsMargins(Twips(300), 0, 0, 0);
            column->addWidget(option);
            optionBoxes[static_cast<std::size_t>(f)] << option;
            seriesChain << option;
            // Unticking a family greys its options but keeps their ticks, so ticking it again
            // brings the same choice back. Settings must therefore test the family's box as well
            // as the option's.
            connect(box, &QCheckBox::toggled, option, &QCheckBox::setEnabled);
        }
        column->addStretch();
        familyBoxes[static_cast<std::size_t>(f)] = box;
        families->addLayout(column, f / 2, f % 2);
    }
    form->addLayout(families, 0, 0, 1, 4);

    // The label goes in the given column and the field in the next, so a call with column 2 fills
    // 2 and 3. The buddy lets the caption's & letter move the focus to the field; the accessible
    // name drops the marks, and "Se&milla:" is heard as "Semilla".
    auto addField = [&](int row, int column, const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, group);
        label->setBuddy(field);
        // A character of room: some desktops draw a condensed font wider than it measures.
        // Measured with the font at 100 %, on the program's scale.
        label->setMinimumWidth(ScaledPixels(
            label->sizeHint().width() + label->fontMetrics().averageCharWidth(), this));
        field->setAccessibleName(QString(caption).remove(u'&').remove(u':'));
        form->addWidget(label, row, column);
        form->addWidget(field, row, column + 1);
        seriesChain << field;
    };

    lstFluido = new QComboBox(group);
    lstFluido->setObjectName(QStringLiteral("LstFluido"));
    lstFluido->addItems(FluidChoices(tables.fluids));
    addField(1, 0, QStringLiteral("&Fluido:"), lstFluido);

    idSemilla = new QLineEdit(group);
    idSemilla->setObjectName(QStringLiteral("IdSemilla"));
    // This only limits typing to ten digits. It accepts an empty field and also 9999999999, which
    // is above the 32-bit maximum of 4294967295, so whether the text is a seed is left to ReadSeed
    // in Settings.
    idSemilla->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), this));
    // The cast keeps the low 32 bits of the clock in milliseconds, so the starting seed changes
    // from one opening to the next and has at most ten digits, as the validator asks.
    idSemilla->setText(
        QString::number(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch())));
    idSemilla->setAccessibleDescription(
        QStringLiteral("La misma semilla da a toda la clase la misma serie"));
    addField(1, 2, QStringLiteral("Se&milla:"), idSemilla);

    // As the worksheet window's question banks take it.
    idTol = new QSpinBox(group);
    idTol->setObjectName(QStringLiteral("IdTolerancia"));
    idTol->setRange(0, int(kMaxTolerance));
    // The tolerance is not part of what Settings returns. Check reads it from here each time, so a
    // change applies to the next check of the same exercise.
    idTol->setValue(int(SheetSettings().tolerance));
    idTol->setSuffix(QStringLiteral(" %"));
    idTol->setAccessibleDescription(
        QStringLiteral("Lo que una respuesta puede apartarse de la solución"));
    addField(2, 0, QStringLiteral("&Tolerancia:"), idTol);

    lstG = new QComboBox(group);
    lstG->setObjectName(QStringLiteral("LstG"));
    lstG->addItems(GravityChoices());
    // The index must mean the same in GravityChoices and in kSheetGravities, because Settings
    // looks the value up by the current index.
    lstG->setCurrentIndex(kDefaultGravityChoice);
    addField(2, 2, QStringLiteral("&g:"), lstG);

    auto *hint =
        new QLabel(QStringLiteral("Los cambios de la serie valen desde «Otro ejercicio»."), group);
    form->addWidget(hint, 3, 0, 1, 4);
    // The two field columns share the spare width, and the label columns stay as narrow as their
    // captions.
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    return group;
}

std::optional<SheetSettings> FPract::Settings() const
{
    // The seed is the one entry that can be refused here. Without it there are no settings at all,
    // and Next asks for it again.
    const std::optional<std::uint32_t> seed = ReadSeed(idSemilla->text());
    if (!seed)
        return std::nullopt;
    SheetSettings settings;
    settings.count = kMaxExercises;
    for (std::size_t f = 0; f < optionBoxes.size(); ++f) {
        // An unticked family is skipped whole, because its option boxes may still be ticked
        // although they are disabled.
        if (!familyBoxes[f]->isChecked())
            continue;
        // The boxes were created in rising option order, so equal ticks give equal lists.
        // SameSeries relies on this, as it compares the lists element by element.
        for (QCheckBox *option : optionBoxes[f])
            if (option->isChecked())
                settings.options[f] << option->property("option").toInt();
    }
    // The list's index is passed on as it is, so ChooseFluid must number the fluids as
    // FluidChoices lists them.
    ChooseFluid(lstFluido->currentIndex(), tables.fluids, settings);
    settings.g = kSheetGravities[static_cast<std::size_t>(lstG->currentIndex())];
    settings.seed = *seed;
    return settings;
}

} // namespace taluv
