// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "laboratory/lab_table.h"

#include "numtext/number_text.h"

#include <QStringList>

#include <algorithm>

namespace taluv {
namespace {

// Each column's quantity and unit, in the header as "F (N)" and spoken as "F = 2.44 N".
struct Column
{
    QString quantity;
    QString unit;
};

const Column &ColumnAt(int column)
{
    static const Column columns[LabTable::kColumns] = {
        {QStringLiteral("h"), QStringLiteral("cm")},
        {QStringLiteral("F"), QStringLiteral("N")},
        {QStringLiteral("E"), QStringLiteral("N")},
        {QStringLiteral("V recogido"), QStringLiteral("cm³")},
        {QStringLiteral("Peso recogido"), QStringLiteral("N")},
        {QStringLiteral("P"), QStringLiteral("N")}};
    return columns[column];
}

QString CsvField(const QString &text, QChar separator)
{
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A reading of the student's (F, V) and its mark: "✓" or "✗" shown, "bien" or "mal" heard; none
// on the other cells and rows.
const bool *Judged(const LabRow &row, int column)
{
    if (!row.measured)
        return nullptr;
    return column == 1 ? &row.balanceRight : column == 3 ? &row.collectedRight : nullptr;
}

QString Mark(bool right)
{
    return right ? QStringLiteral("✓") : QStringLiteral("✗");
}

QString Heard(bool right)
{
    return right ? QStringLiteral("bien") : QStringLiteral("mal");
}

} // namespace

int LabTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int LabTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QString LabTable::Header(int column)
{
    if (column < 0 || column >= kColumns)
        return QString();
    const Column &c = ColumnAt(column);
    return c.quantity + QStringLiteral(" (") + c.unit + QLatin1Char(')');
}

QString LabTable::Spoken(const LabRow &row)
{
    QStringList said;
    for (int column = 0; column < kColumns; ++column) {
        const Column &c = ColumnAt(column);
        QString cell =
            c.quantity + QStringLiteral(" = ") + CellText(row, column) + QLatin1Char(' ') + c.unit;
        if (const bool *right = Judged(row, column))
            cell += QLatin1Char(' ') + Heard(*right);
        said << cell;
    }
    return said.join(QStringLiteral(", "));
}

QString LabTable::CellText(const LabRow &row, int column)
{
    switch (column) {
    case 0:
        return FormatNumber(row.depth, QStringLiteral("#0.0"));
    case 1:
        return FormatNumber(row.balance, QStringLiteral("#0.00"));
    case 2:
        return FormatNumber(row.buoyancy, QStringLiteral("#0.00"));
    case 3:
        return FormatNumber(row.collected, QStringLiteral("#0"));
    case 4:
        return FormatNumber(row.collectedWeight, QStringLiteral("#0.00"));
    case 5:
        return FormatNumber(row.push, QStringLiteral("#0.00"));
    }
    return QString();
}

QVariant LabTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size() || index.column() >= kColumns)
        return {};
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        const LabRow &row = rows[index.row()];
        QString text = CellText(row, index.column());
        if (decimalComma)
            text = DecimalCommaText(text);
        if (const bool *right = Judged(row, index.column()))
            text += QLatin1Char(' ') + (role == Qt::DisplayRole ? Mark(*right) : Heard(*right));
        return text;
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant LabTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return Header(section);
    return section + 1;
}

void LabTable::SetDecimalComma(bool comma)
{
    if (comma == decimalComma)
        return;
    decimalComma = comma;
    if (!rows.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, kColumns - 1), {Qt::DisplayRole});
}

void LabTable::Add(const LabRow &row)
{
    const int at = static_cast<int>(rows.size());
    beginInsertRows({}, at, at);
    rows.append(row);
    endInsertRows();
}

void LabTable::Clear()
{
    if (rows.isEmpty())
        return;
    beginResetModel();
    rows.clear();
    endResetModel();
}

QByteArray LabTable::Csv(CsvForm form) const
{
    const bool comma = form == CsvForm::DecimalComma;
    const QChar separator = comma ? QLatin1Char(';') : QLatin1Char(',');
    const auto line = [separator](const QStringList &fields) {
        QStringList quoted;
        for (const QString &field : fields)
            quoted << CsvField(field, separator);
        return quoted.join(separator).toUtf8() + "\r\n";
    };
    // The marks of the student's readings, when there are any, in two columns after the others.
    const bool marked =
        std::any_of(rows.begin(), rows.end(), [](const LabRow &row) { return row.measured; });
    QStringList header;
    for (int column = 0; column < kColumns; ++column)
        header << Header(column);
    if (marked)
        header << QStringLiteral("Lectura de F") << QStringLiteral("Lectura de V");
    QByteArray csv = "\xEF\xBB\xBF" + line(header);
    for (const LabRow &row : rows) {
        QStringList fields;
        for (int column = 0; column < kColumns; ++column)
            fields << (comma ? DecimalCommaText(CellText(row, column)) : CellText(row, column));
        if (marked)
            for (const int column : {1, 3})
                fields << (row.measured ? Mark(*Judged(row, column)) : QString());
        csv += line(fields);
    }
    return csv;
}

} // namespace taluv
