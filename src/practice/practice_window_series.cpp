// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window's series controls and the settings they ask for.

#include "practice/practice_window.h"

#include "windows/geometry.h"
#include "windows/look.h"
#include "worksheet/series_controls.h"
#include "worksheet/sheet_arguments.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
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

    seriesControls = std::make_unique<SeriesControls>(group);
    seriesChain << seriesControls->Chain();
    form->addLayout(seriesControls->Layout(), 0, 0, 1, 4);

    auto addField = [&](int row, int column, const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, group);
        label->setBuddy(field);
        // A character of room: some desktops draw a condensed font wider than it measures.
        // Measured with the font at 100 %, on the program's scale.
        const QFontMetrics metrics(FontAt100(this));
        label->setMinimumWidth(ScaledPixels(metrics.size(Qt::TextShowMnemonic, caption).width() +
                                                metrics.averageCharWidth(),
                                            this));
        field->setAccessibleName(QString(caption).remove(u'&').remove(u':'));
        form->addWidget(label, row, column);
        form->addWidget(field, row, column + 1);
        seriesChain << field;
    };

    lstFluido = SeriesControls::NewFluidList(group, tables.fluids);
    addField(1, 0, QStringLiteral("&Fluido:"), lstFluido);

    idSemilla = SeriesControls::NewSeedField(group);
    idSemilla->setAccessibleDescription(
        QStringLiteral("La misma semilla da a toda la clase la misma serie"));
    addField(1, 2, QStringLiteral("Se&milla:"), idSemilla);

    // As the worksheet window's question banks take it.
    idTol = new QSpinBox(group);
    idTol->setObjectName(QStringLiteral("IdTolerancia"));
    idTol->setRange(0, int(kMaxTolerance));
    idTol->setValue(int(SheetSettings().tolerance));
    idTol->setSuffix(QStringLiteral(" %"));
    idTol->setAccessibleDescription(
        QStringLiteral("Lo que una respuesta puede apartarse de la solución"));
    addField(2, 0, QStringLiteral("&Tolerancia:"), idTol);

    lstG = SeriesControls::NewGravityList(group);
    addField(2, 2, QStringLiteral("&g:"), lstG);

    auto *hint =
        new QLabel(QStringLiteral("Los cambios de la serie valen desde «Otro ejercicio»."), group);
    form->addWidget(hint, 3, 0, 1, 4);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    return group;
}

std::optional<SheetSettings> FPract::Settings() const
{
    std::optional<SheetSettings> settings =
        seriesControls->Read(lstFluido, lstG, idSemilla, tables.fluids);
    if (settings)
        settings->count = kMaxExercises;
    return settings;
}

} // namespace taluv
