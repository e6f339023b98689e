// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "densities/density_file.h"
#include "densities/density_merge.h"
#include "densities/density_record.h"
#include "platform/desktop.h"
#include "platform/text_file.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A table's edits written over its file, by the density window and by a recovery alike.
namespace taluv {

// The edits of a table: the records as read, by their places (of at least those erased or
// changed), the table now, and where each of its records comes from (-1 for one added).
struct DensityEdits
{
    const QHash<qsizetype, DensityRecord> &read;
    const DensityTable &table;
    const QList<qsizetype> &origins;
};

// What became of a save of edits.
struct DensityEditsSave
{
    enum class Outcome
    {
        Saved,
        Cancelled, // the user chose not to save over another program's changes
        Failed,
    };
    Outcome outcome = Outcome::Failed;
    bool unreadable = false; // the file is there but could not be read: it was left alone
    int error = 0;           // the reason of a failed read or write
    QString failure;         // why it failed, ready to tell ("No se puede guardar ...: ...")
    std::optional<DensityTable> merged; // the table written, when it was merged with the file's
    MergeMeetings met; // what both changed: the file's versions went to OtherVersionsFileName
};

// Writes the edits over the table's file unless another program changed it since `stamp`
// (RewriteUnlessChanged): then `choose` says whether to merge them into the file's records,
// write over them or not save. A merge keeps the file's versions of what both changed apart
// before the table goes over them. `stamp` becomes the written file's.
DensityEditsSave SaveDensityEdits(const QString &file, FileStamp &stamp, const DensityEdits &edits,
                                  const std::function<ChangedFileChoice()> &choose);

} // namespace taluv
