// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "densities/density_record.h"
#include "worksheet/worksheet.h"

#include <QList>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QWidget;

namespace taluv {

// The refusal of a seed that is not a whole number in range, in the worksheet and practice
// windows alike.
inline constexpr char16_t kSeedRefusal[] =
    u"La semilla debe ser un número entero entre 0 y 4294967295";

// The families and their options as the worksheet and practice windows offer them: a grid of two
// columns, each family's box (bold) with its options under it ("ChFamA", "ChOpA1" ...), an option
// enabled only while its family is ticked. It is a layout the window places where its picture has
// it, its boxes children of the window's own widget.
class SeriesControls
{
public:
    explicit SeriesControls(QWidget *owner);

    QGridLayout *Layout() const { return grid; }
    // The boxes in reading order, for the window's tab chain.
    const QList<QWidget *> &Chain() const { return chain; }

    // The series' other fields, each window placing them where its picture has them: the fluid
    // ("LstFluido": the table's fluids after water), g ("LstG", 9,81 at first) and the seed
    // ("IdSemilla": digits only, the clock's milliseconds at first).
    static QComboBox *NewFluidList(QWidget *parent, const QList<DensityRecord> &fluids);
    static QComboBox *NewGravityList(QWidget *parent);
    static QLineEdit *NewSeedField(QWidget *parent);

    // The settings the windows' series controls ask for: the ticked options of the ticked
    // families here, the fluid, g and seed of the window's own controls; nothing when the seed is
    // not a whole number in range.
    std::optional<SheetSettings> Read(const QComboBox *fluid, const QComboBox *gravity,
                                      const QLineEdit *seed,
                                      const QList<DensityRecord> &fluids) const;

private:
    QGridLayout *grid = nullptr;
    QList<QWidget *> chain;
    std::array<QCheckBox *, kFamilyCount> familyBoxes{};
    std::array<QList<QCheckBox *>, kFamilyCount> optionBoxes;
};

} // namespace taluv
