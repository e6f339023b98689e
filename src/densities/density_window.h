// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "densities/density_file.h"
#include "densities/density_record.h"
#include "windows/description_line.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QToolButton;

namespace taluv {

class Desktop;
class DensityPanel;

// Writes a chosen material into the main window's data: a solid (Ds) or a fluid (Df).
// Called only with a non-empty name and density.
using TransferDensityFn =
    std::function<void(DensityKind kind, const QString &name, const QString &density)>;

// The density window: the solids and fluids tables (a DensityPanel each), read from "Solids.txt"
// and "Fluids.txt" when it opens and written back, if changed, when it closes. Modeless; deletes
// itself on close.
class FDens : public QWidget
{
    Q_OBJECT

public:
    FDens(Desktop &desktop, TransferDensityFn transfer, QWidget *parent = nullptr);

    // Writes every table changed since it was loaded or last saved, solids first. A table whose
    // file cannot be written asks the user: retry, discard its changes (it is not written, the
    // window may go) or cancel. False when the user cancelled; the unsaved tables stay marked as
    // changed, with their edits.
    bool SaveModifiedTables();

    // The session is ending and no one may be asked: writes every changed table (merged with
    // another program's changes to its file, if any); a table that cannot be written, or whose
    // save is asking about another program's changes, goes to its recovery file, offered at the
    // next start. False when one went there.
    bool SaveWithoutAsking();

    // True when the table's file is there but could not be read whole: the table cannot be
    // edited in this opening and its file is never written.
    bool Locked(DensityKind kind) const;

    // A copy of the table's records (the window holds them compactly).
    QList<DensityRecord> Records(DensityKind kind) const;
    int EditRow(DensityKind kind) const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void SetStatus(const QString &text);
    // Tells what the loads found: "No encontrado" for a missing or cut table, "No se puede
    // leer" and why for one that is there but could not be read.
    void TellLoads(const std::array<DensityLoad, 2> &loads);

    Desktop &desktop;
    TransferDensityFn transfer;
    std::array<DensityPanel *, 2> panels{}; // the solids, the fluids
    QToolButton *btSurt = nullptr;
    QLabel *etDscr = nullptr;
    DescriptionLine statusLine; // what etDscr says with the pointer over a control
    bool saving = false;
};

} // namespace taluv
