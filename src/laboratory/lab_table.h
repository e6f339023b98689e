// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "laboratory/laboratory.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QList>

namespace taluv {

// The two CSV files a spreadsheet reads as numbers: decimal commas with ";" between fields (a
// Spanish system's), or decimal points with "," (an English one's).
enum class CsvForm
{
    DecimalComma,
    DecimalPoint
};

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

    // The value of a cell as its text shows it with decimal points (what the graph plots).
    static QString CellText(const LabRow &row, int column);
    // The cells shown with decimal commas, or points.
    void SetDecimalComma(bool comma);
    static QString Header(int column);
    // The row as a screen reader hears it: "h = 1.0 cm, F = 2.44 N, ..., P = 0.00 N". A row of
    // the student's readings shows each reading marked "✓" or "✗", heard "bien" or "mal".
    static QString Spoken(const LabRow &row);

    // The table for a spreadsheet: UTF-8 with its byte-order mark, CR LF after every line, the
    // units in the header line, the numbers alone in their cells in the form's decimal mark and
    // separator, a field with the separator, a quote or a line end quoted (RFC 4180). With rows
    // of the student's readings, two columns more, "Lectura de F" and "Lectura de V", hold their
    // marks.
    QByteArray Csv(CsvForm form) const;

private:
    QList<LabRow> rows;
    bool decimalComma = false;
};

} // namespace taluv
