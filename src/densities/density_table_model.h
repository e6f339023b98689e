#pragma once

#include "densities/density_record.h"

#include <QAbstractTableModel>
#include <QList>

namespace taluv {

// One density table behind both lists of its panel: column 0 the names, column 1 the densities,
// so the two lists always hold the same number of entries.
class DensityTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit DensityTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const QList<DensityRecord> &Records() const { return records; }
    bool Modified() const { return modified; }
    void ClearModified() { modified = false; }

    // A freshly loaded table: not modified.
    void SetRecords(QList<DensityRecord> loaded);

    // editRow 0 appends the record at the end; r >= 1 replaces record r. Returns the row (from 0).
    int Incorporate(int editRow, const DensityRecord &record);
    void Erase(int row);
    void Sort();

private:
    QList<DensityRecord> records;
    bool modified = false;
};

} // namespace taluv
