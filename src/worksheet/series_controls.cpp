// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/series_controls.h"

#include "windows/geometry.h"
#include "windows/look.h"
#include "worksheet/sheet_arguments.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace taluv {

SeriesControls::SeriesControls(QWidget *owner)
    : grid(new QGridLayout)
{
    grid->setHorizontalSpacing(Twips(360));
    for (int f = 0; f < kFamilyCount; ++f) {
        const auto family = static_cast<ProblemFamily>(f);
        auto *column = new QVBoxLayout;
        column->setSpacing(Twips(30));
        const QChar letter = FamilyLetter(family);
        auto *box = new QCheckBox(QString::fromUtf16(kFamilyCaptions[f]), owner);
        box->setObjectName(QStringLiteral("ChFam%1").arg(letter));
        box->setChecked(true);
        box->setAccessibleName(box->text());
        SetScaledFont(box, ProgramFont(kProgramTextPixels, true)); // at 100 %
        column->addWidget(box);
        chain << box;
        const QStringList options = SplitOptions(Family(family).options);
        for (int k = 1; k <= options.size(); ++k) {
            // An option whose printed data do not determine its key is offered neither on a
            // sheet nor to practise.
            if (!OnWorksheets(family, k))
                continue;
            const QString caption = OptionCaption(family, k);
            auto *option = new QCheckBox(caption, owner);
            option->setObjectName(QStringLiteral("ChOp%1%2").arg(letter).arg(k));
            option->setProperty("option", k);
            option->setChecked(true);
            option->setAccessibleName(caption);
            option->setAccessibleDescription(box->text());
            option->setContentsMargins(Twips(300), 0, 0, 0);
            column->addWidget(option);
            optionBoxes[static_cast<std::size_t>(f)] << option;
            chain << option;
            QObject::connect(box, &QCheckBox::toggled, option, &QCheckBox::setEnabled);
        }
        column->addStretch();
        familyBoxes[static_cast<std::size_t>(f)] = box;
        grid->addLayout(column, f / 2, f % 2);
    }
}

QComboBox *SeriesControls::NewFluidList(QWidget *parent, const QList<DensityRecord> &fluids)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("LstFluido"));
    list->addItems(FluidChoices(fluids));
    return list;
}

QComboBox *SeriesControls::NewGravityList(QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("LstG"));
    list->addItems(GravityChoices());
    list->setCurrentIndex(kDefaultGravityChoice);
    return list;
}

QLineEdit *SeriesControls::NewSeedField(QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("IdSemilla"));
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), field));
    field->setText(
        QString::number(static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch())));
    return field;
}

std::optional<SheetSettings> SeriesControls::Read(const QComboBox *fluid, const QComboBox *gravity,
                                                  const QLineEdit *seed,
                                                  const QList<DensityRecord> &fluids) const
{
    const std::optional<std::uint32_t> number = ReadSeed(seed->text());
    if (!number)
        return std::nullopt;
    SheetSettings settings;
    for (std::size_t f = 0; f < optionBoxes.size(); ++f) {
        if (!familyBoxes[f]->isChecked())
            continue;
        for (const QCheckBox *option : optionBoxes[f])
            if (option->isChecked())
                settings.options[f] << option->property("option").toInt();
    }
    ChooseFluid(fluid->currentIndex(), fluids, settings);
    settings.g = kSheetGravities[static_cast<std::size_t>(gravity->currentIndex())];
    settings.seed = *number;
    return settings;
}

} // namespace taluv
