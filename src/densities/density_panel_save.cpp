// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A density panel's file: reading it, saving it beside another TALUV, and its recovery.
#include "densities/density_panel.h"

#include "densities/density_merge.h"
#include "densities/density_recovery.h"
#include "densities/density_recovery_file.h"
#include "densities/density_save.h"
#include "densities/density_table_model.h"
#include "platform/desktop.h"
#include "platform/windows1252_validator.h"

#include <QSet>

#include <cstdio>

namespace taluv {

DensityLoad DensityPanel::Load()
{
    DensityTable table;
    QByteArray bytes;
    loadError = 0;
    const FileRead found = CurrentStamp(file, &stamp, &bytes, &loadError);
    DensityLoad loaded =
        found == FileRead::Missing ? DensityLoad::Missing : DensityLoad::Unreadable;
    encoding = TextEncoding::Windows1252;
    if (found == FileRead::Read) {
        // The file's bytes become the table's own: no second copy of a large table.
        DensityTableRead read = ReadDensityTable(std::move(bytes));
        table = std::move(read.table);
        encoding = table.Encoding();
        loaded = read.complete ? DensityLoad::Loaded : DensityLoad::Incomplete;
    }
    model->SetTable(std::move(table));
    editRow = 0;
    // A table written in UTF-8 holds every character; only a Windows-1252 one is checked.
    for (Windows1252Validator *validator : validators)
        validator->TakeEveryCharacter(encoding != TextEncoding::Windows1252);
    if (loaded == DensityLoad::Unreadable)
        Lock();
    return loaded;
}

DensityPanel::SaveOutcome DensityPanel::Save(bool ask)
{
    const auto choose = [this, ask] {
        asking = ask;
        const ChangedFileChoice choice =
            ask ? desktop.AskAboutChangedFile(
                      window,
                      file + QString::fromUtf8(" ha cambiado desde que se abrió. ¿Combinar los "
                                               "cambios de ambos, guardar los suyos encima o no "
                                               "guardar?"),
                      QStringLiteral("Aviso"), true)
                : ChangedFileChoice::Merge;
        asking = false;
        // The session ended under the box: the recovery holds the edits, merged at the next
        // start.
        return ended ? ChangedFileChoice::Cancel : choice;
    };
    // The model's table is written as it is; only a merge makes a new one.
    DensityEditsSave save = SaveDensityEdits(
        file, stamp, {model->Originals(), model->Table(), model->Origins()}, choose);
    if (save.outcome == DensityEditsSave::Outcome::Cancelled)
        return SaveOutcome::Cancelled;
    if (save.outcome == DensityEditsSave::Outcome::Failed) {
        failure = save.failure;
        return SaveOutcome::Failed;
    }
    if (save.merged) {
        // The lists show what was written; the record being edited may be gone or moved.
        updating = true;
        model->SetTable(std::move(*save.merged));
        updating = false;
        NewRecord();
    } else {
        model->MarkSaved();
    }
    if (!save.met.names.isEmpty() && ask)
        desktop.ShowMessage(window, MeetingsNotice(file, save.met), QStringLiteral("Aviso"));
    return SaveOutcome::Saved;
}

bool DensityPanel::SaveRecovery()
{
    // A save whose box is still up goes no further once it closes.
    ended = true;
    // The stamp as read: at the next start a file changed since is merged, never replaced.
    const QByteArray bytes =
        EncodeDensityRecovery(file, stamp, model->Table(), model->Originals(), model->Origins());
    if (!bytes.isEmpty()) {
        if (WriteFileAtomically(RecoveryFileName(file), bytes))
            return true;
        // Beside the table there is no room (a full disk, a read-only folder): the user's own
        // data folder, where the next start in this folder looks too.
        if (WriteRecoveryInDataFolder(file, bytes))
            return true;
    }
    const QString lost = QStringLiteral("TALUV: no se ha podido guardar %1 ni su recuperación; "
                                        "se pierden los cambios de: %2\n")
                             .arg(file, ChangedNames().join(QStringLiteral(", ")));
    std::fputs(lost.toLocal8Bit().constData(), stderr);
    return false;
}

QStringList DensityPanel::ChangedNames() const
{
    const DensityTable &table = model->Table();
    const QHash<qsizetype, DensityRecord> &read = model->Originals();
    const QList<qsizetype> &origins = model->Origins();
    QStringList names;
    QSet<qsizetype> kept;
    for (qsizetype i = 0; i < table.size(); ++i) {
        const qsizetype from = origins.value(i, -1);
        if (from >= 0 && read.contains(from))
            kept.insert(from);
        if (from < 0 || (read.contains(from) && read.value(from) != table.At(i)))
            names.append(table.Name(i));
    }
    // And those erased.
    for (auto r = read.cbegin(); r != read.cend(); ++r)
        if (!kept.contains(r.key()))
            names.append(r->name);
    return names;
}

} // namespace taluv
