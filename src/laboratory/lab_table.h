// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "laboratory/laboratory.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QList>

namespace taluv {

// The table of measurements: one row per "Anotar", shown, plotted and saved with the same texts
// (h "#0.0", forces "#0.00", volume "#0"), so nothing is only in the picture. The hand's push P
// is the last column, so the columns before it keep their places.
class LabTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kColumns = 6;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    void Add(const LabRow &row);
    void Clear();
    const QList<LabRow> &Rows() const { return rows; }

    // The value of a cell as its text shows it (what the graph plots).
    static QString CellText(const LabRow &row, int column);
    static QString Header(int column);
    // The row as a screen reader hears it: "h = 1.0 cm, F = 2.44 N, ..., P = 0.00 N".
    static QString Spoken(const LabRow &row);

    // The table for a spreadsheet: UTF-8, comma separated, CR LF after every line, a field with
    // a comma, a quote or a line end quoted (RFC 4180); the header line first.
    QByteArray Csv() const;

private:
    QList<LabRow> rows;
};

} // namespace taluv
