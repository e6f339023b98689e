// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The laboratory window's table: noting the readings (the true ones, or the student's with
// "Medir yo"), plotting, emptying and saving it.
#include "laboratory/laboratory_window.h"

#include "laboratory/lab_bench.h"
#include "laboratory/lab_graph.h"
#include "laboratory/lab_measure.h"
#include "laboratory/lab_note_dialog.h"
#include "platform/desktop.h"
#include "platform/save_folder.h"
#include "platform/text_file.h"
#include "windows/accessibility.h"
#include "windows/decimal_comma.h"
#include "windows/geometry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QTableView>

#include <algorithm>

namespace taluv {

bool FLab::Measuring() const
{
    return measureBox->isChecked();
}

void FLab::SetMeasuring(bool on)
{
    if (measureBox->isChecked() != on) {
        measureBox->setChecked(on); // comes back here through toggled
        return;
    }
    // No reading written, and no hand: the student reads the instruments of the solid on its
    // thread.
    bench->SetMeasuring(on);
    if (on)
        lab.LetGo();
    Show(true);
}

void FLab::ShowRightCount()
{
    const QString count = RightCount(table.Rows());
    rightCount->setText(count);
    rightCount->setVisible(!count.isEmpty());
    // F's cells of the student's rows carry a mark: "2.65 ✓" is wider than "F (N)".
    rows->setColumnWidth(
        1, ScaledPixels(count.isEmpty() ? columnWidths[1] : std::max(columnWidths[1], markedWidth),
                        this));
}

void FLab::Plot()
{
    // The points are the table's cells as they show, so nothing is only in the picture. P is
    // plotted once a row has one.
    QList<QPointF> balance, buoyancy, push;
    balance.reserve(table.Rows().size());
    buoyancy.reserve(table.Rows().size());
    bool pushed = false;
    for (const LabRow &row : table.Rows()) {
        const double h = LabTable::CellText(row, 0).toDouble();
        balance << QPointF(h, LabTable::CellText(row, 1).toDouble());
        buoyancy << QPointF(h, LabTable::CellText(row, 2).toDouble());
        push << QPointF(h, LabTable::CellText(row, 5).toDouble());
        pushed = pushed || push.last().y() > 0;
    }
    if (!pushed)
        push.clear();
    if (graph) {
        graph->SetPoints(balance, buoyancy, push);
        chartView->setAccessibleName(pushed ? QStringLiteral("Gráfica de F, E y P frente a h")
                                            : QStringLiteral("Gráfica de F y E frente a h"));
    }
    rows->scrollToBottom();
}

void FLab::Note()
{
    if (!lab.Ready())
        return;
    if (!Measuring()) {
        Add(lab.Row());
        return;
    }
    // The student's readings, judged against the instruments as they are drawn now.
    const QString refusal = NoteRefusal(lab, table.Rows());
    if (!refusal.isEmpty()) {
        desktop.ShowMessage(this, refusal, QStringLiteral("Anotar"));
        return;
    }
    auto *dialog = new LabNoteDialog(this);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        Add(MeasuredRow(lab, table.Rows(), dialog->Reading(), bench->BalanceGraduation(),
                        bench->BeakerGraduation()));
    });
    dialog->open();
}

void FLab::Add(const LabRow &row)
{
    table.Add(row);
    ShowRightCount();
    // What the row holds is heard with it, as the table reads it.
    Announce(
        rows,
        QStringLiteral("Anotado: fila %1: %2").arg(table.rowCount()).arg(LabTable::Spoken(row)));
}

void FLab::Clear()
{
    table.Clear();
    ShowRightCount();
    Announce(rows, QStringLiteral("Tabla vacía"));
}

void FLab::SaveCsv()
{
    // The form a spreadsheet of this system reads as numbers is proposed.
    const QString commaForm = QStringLiteral("CSV con coma decimal (*.csv)");
    const QString pointForm = QStringLiteral("CSV con punto decimal (*.csv)");
    const bool comma =
        DecimalComma::Program().On() || QLocale::system().decimalPoint() == QStringLiteral(",");
    QString chosen = comma ? commaForm : pointForm;
    const QString path =
        desktop.GetSaveFileName(this, QStringLiteral("Guardar CSV"),
                                SaveFolder::ProposedPath(QStringLiteral("arquimedes.csv")),
                                commaForm + QStringLiteral(";;") + pointForm, &chosen);
    if (path.isEmpty())
        return;
    const CsvForm form = chosen == pointForm ? CsvForm::DecimalPoint : CsvForm::DecimalComma;
    int error = 0;
    if (WriteFileAtomically(path, table.Csv(form), &error))
        SaveFolder::Remember(path);
    else
        desktop.ShowMessage(this, CannotWriteMessage(path, error), QStringLiteral("Error"));
}

} // namespace taluv
