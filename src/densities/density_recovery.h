// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// Recovery files: the records of a table that could not be saved when the session ended, kept
// beside it as "<table>.recuperado" (density_recovery_file.h says its format), or in the user's
// data folder when there is no room beside it, and offered at the next start.
namespace taluv {

class Desktop;

// "Solids.txt.recuperado" for "Solids.txt".
QString RecoveryFileName(const QString &table);

// Where the recovery of a table of the current working folder goes when it cannot be written
// beside the table: "recuperados/<the folder's hash>/Solids.txt.recuperado" in the user's data
// folder (QStandardPaths::AppDataLocation).
QString DataFolderRecoveryName(const QString &table);

// Writes the recovery there, making its folders; false when it could not.
bool WriteRecoveryInDataFolder(const QString &table, const QByteArray &bytes);

// For each density table with a recovery file (beside it, then in the data folder), asks "Hay
// cambios sin guardar de la última sesión en Solids.txt. ¿Recuperarlos?": no, the recovery file
// is removed; yes, its records are saved, replacing the table's when the table is as the
// recovery read it, or, when another program saved it since, after asking whether to merge
// ("Combinar", the merge of a save), write over it or not save now (the recovery waits). Only a
// regular file (no link) that TALUV wrote as a recovery of that table is offered: anything else
// is renamed aside ("Solids.txt.recuperado.dañado") and said once. A failed save is told and the
// file kept for the next start.
void OfferRecoveredTables(Desktop &desktop, QWidget *parent);

} // namespace taluv
