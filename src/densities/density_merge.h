// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "densities/density_file.h"
#include "densities/density_record.h"

#include <QHash>
#include <QList>
#include <QStringList>

// "Combinar": a window's changes put into a table another program saved since the window read it.
namespace taluv {

// The records both programs changed or erased since the window read them. The window's version
// is the merge's; the other program's versions (those it erased have none) are kept apart.
struct MergeMeetings
{
    QStringList names;           // the records' names as read, in their order then
    QList<DensityRecord> theirs; // the file's versions of them, in the file's order
    TextEncoding encoding = TextEncoding::Windows1252; // the file's, that holds them
};

// `now` is the window's records, with `origins` saying where each comes from (its place among
// the records read, or -1 for one the window added); `read` holds, by their places, the records
// as read of at least those the window erased or changed; `onDisk` what the file holds now. The
// result is the file's records in their order, less those the window erased (the same name and
// density as it read them), with those it changed in their new texts, followed by the records
// the window added that the file does not hold with the same name and density, in the window's
// order.
// A record the window erased or changed that the file no longer holds as read was changed or
// erased there too: its version in the file is the first record of the file with the name it was
// read with that the window did not read (so neither a record kept as read nor an equal one).
// The window's version stands: its change takes that record's place (or, the file having erased
// it, comes after the file's records), its erase removes it; the file's version goes to *met
// when given. Both erasing one record, or making one change, is no meeting.
QList<DensityRecord> MergeDensityTables(const QHash<qsizetype, DensityRecord> &read,
                                        const QList<DensityRecord> &now,
                                        const QList<qsizetype> &origins,
                                        const QList<DensityRecord> &onDisk,
                                        MergeMeetings *met = nullptr);

// The same merge on compact tables of one encoding: the result is the file's table as read,
// with the window's changed and added texts put in, so no text of the table is copied; the
// merge keeps only the records erased, changed or added. Both tables must have the same
// encoding (records are told apart by their stored bytes).
DensityTable MergeDensityTables(const QHash<qsizetype, DensityRecord> &read,
                                const DensityTable &now, const QList<qsizetype> &origins,
                                DensityTable onDisk, MergeMeetings *met = nullptr);

// The merge of a save with the file's bytes as they are now: as the compact tables when the file
// has the table's encoding, else as records (the file may then hold what the table's encoding
// cannot: false, with *failure saying which record, "carácter no admitido en el registro 4
// (Zinc)").
bool MergeWithFile(const QHash<qsizetype, DensityRecord> &read, const DensityTable &now,
                   const QList<qsizetype> &origins, QByteArray fileBytes, DensityTable *merged,
                   MergeMeetings *met, QString *failure);

// "Solids.txt.otro": where the file's versions of the records both changed go.
QString OtherVersionsFileName(const QString &table);

// Writes the file's versions of the meetings to OtherVersionsFileName, a table in the file's own
// encoding; false with *error when it could not.
bool SaveOtherVersions(const QString &table, const MergeMeetings &met, int *error);

// "Bronce y Cobre cambiaron también en el fichero: se guarda lo de esta ventana; lo del fichero
// queda en Solids.txt.otro" ("Bronce cambió ..." for one).
QString MeetingsNotice(const QString &table, const MergeMeetings &met);

} // namespace taluv
