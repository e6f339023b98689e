// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "densities/density_save.h"

namespace taluv {

DensityEditsSave SaveDensityEdits(const QString &file, FileStamp &stamp, const DensityEdits &edits,
                                  const std::function<ChangedFileChoice()> &choose)
{
    DensityEditsSave save;
    const auto cannot = [&](const QString &why) {
        save.failure = QStringLiteral("No se puede guardar ") + file + QStringLiteral(": ") + why;
    };
    const auto decide = [&](QByteArray &&now) {
        const ChangedFileChoice choice = choose();
        if (choice == ChangedFileChoice::Cancel) {
            save.outcome = DensityEditsSave::Outcome::Cancelled;
            return ChangedFileStep::Keep;
        }
        if (choice == ChangedFileChoice::Merge) {
            DensityTable merged;
            QString why;
            if (!MergeWithFile(edits.read, edits.table, edits.origins, std::move(now), &merged,
                               &save.met, &why)) {
                cannot(why);
                    return ChangedFileStep::Keep;
            }
            save.merged = std::move(merged);
        }
        return ChangedFileStep::Write;
    };
    const auto bytes = [&](int *error) -> std::optional<QByteArray> {
        if (!save.met.names.isEmpty() && !SaveOtherVersions(file, save.met, error)) {
            save.failure = SaveFailureText(OtherVersionsFileName(file), *error);
            return std::nullopt;
        }
        return (save.merged ? *save.merged : edits.table).Encode();
    };
    const RewriteResult written = RewriteUnlessChanged(file, stamp, decide, bytes);
    // Stopped by the question, the merge or the other versions, which said why.
    if (save.outcome == DensityEditsSave::Outcome::Cancelled || !save.failure.isEmpty())
        return save;
    if (written.outcome == RewriteResult::Outcome::Written) {
        save.outcome = DensityEditsSave::Outcome::Saved;
        return save;
    }
    save.unreadable = written.reading;
    save.error = written.error;
    if (written.reading)
        cannot(ReadFailureReason(written.error));
    else
        save.failure = SaveFailureText(file, written.error);
    return save;
}

} // namespace taluv
