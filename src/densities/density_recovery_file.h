// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "densities/density_file.h"
#include "densities/density_record.h"
#include "platform/text_file.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// The recovery file of a density table: what a window held when the session ended and the table
// could not be written, with what a merge with the file needs. Its first line marks it, in ASCII:
//   TALUV recuperado Solids.txt <records> <size> <modified> <hash>   (or "-" for no file read)
// then the records as the table itself holds them (name and density lines, the table's own
// encoding, a byte-order mark first for a table that had one), then what became of the records
// read: "= <record> <place read>" for each record changed or added (place -1), and "< <place>"
// followed by its name and density lines for each record read that was erased or changed.
namespace taluv {

struct DensityRecovery
{
    QString table;   // "Solids.txt"
    FileStamp stamp; // the table as the window read or last wrote it
    DensityTable records;
    // As the window's model keeps them: the records as read of those erased or changed, and
    // where each record comes from (a place of the records read, or -1 for one added).
    QHash<qsizetype, DensityRecord> read;
    QList<qsizetype> origins;
};

// The file's bytes for a window's records, their origins and the records read of those erased or
// changed (as DensityRecovery holds them). Empty when what would be written could not be read
// back as the same recovery (never written then).
QByteArray EncodeDensityRecovery(const QString &table, const FileStamp &stamp,
                                 const DensityTable &records,
                                 const QHash<qsizetype, DensityRecord> &read,
                                 const QList<qsizetype> &origins);

// Reads a recovery of the table; false for anything TALUV did not write as one: no mark, the
// mark of another table, records that do not read back as the same bytes, notes that do not
// parse, places out of range.
bool DecodeDensityRecovery(const QByteArray &bytes, const QString &table,
                           DensityRecovery *recovery);

} // namespace taluv
