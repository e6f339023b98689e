// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "densities/density_recovery.h"

#include "densities/density_file.h"
#include "densities/density_merge.h"
#include "densities/density_recovery_file.h"
#include "densities/density_save.h"
#include "platform/desktop.h"
#include "platform/text_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

namespace taluv {
namespace {

// Renames what is no recovery aside, so it is told once and never taken in.
void SetAside(Desktop &desktop, QWidget *over, const QString &recovery)
{
    const QString aside = recovery + QString::fromUtf8(".dañado");
    QFile::remove(aside);
    const bool moved = QFile::rename(recovery, aside);
    desktop.ShowMessage(
        over,
        QDir::toNativeSeparators(recovery) +
            QString::fromUtf8(" no es una recuperación de TALUV y no se toma") +
            (moved ? QStringLiteral(": queda como ") + QDir::toNativeSeparators(aside) : QString()),
        QStringLiteral("Aviso"));
}

// Writes the recovered records into the table; false (told) when they stay in the recovery.
bool Recover(Desktop &desktop, QWidget *over, const QString &table, const DensityRecovery &found)
{
    const auto tell = [&](const QString &text) {
        desktop.ShowMessage(over, text, QStringLiteral("Error"));
        return false;
    };
    // Another program saved the table since these records were read: never a silent replacement.
    const auto choose = [&] {
        return desktop.AskAboutChangedFile(
            over,
            table + QString::fromUtf8(" ha cambiado desde la última sesión. ¿Combinar los cambios "
                                      "de ambos, guardar los suyos encima o no guardar?"),
            QStringLiteral("Aviso"), true);
    };
    FileStamp stamp = found.stamp;
    const DensityEditsSave save =
        SaveDensityEdits(table, stamp, {found.read, found.records, found.origins}, choose);
    switch (save.outcome) {
    case DensityEditsSave::Outcome::Cancelled:
        return false;
    case DensityEditsSave::Outcome::Failed:
        // A table that is there but cannot be read is never written over: the recovery waits.
        return tell(save.unreadable ? QStringLiteral("No se puede leer ") + table +
                                          QStringLiteral(": ") + ReadFailureReason(save.error)
                                    : save.failure);
    case DensityEditsSave::Outcome::Saved:
        break;
    }
    if (!save.met.names.isEmpty())
        desktop.ShowMessage(over, MeetingsNotice(table, save.met), QStringLiteral("Aviso"));
    return true;
}

void Offer(Desktop &desktop, QWidget *over, const QString &table, const QString &recovery)
{
    const PathHolds holds = WhatPathHolds(recovery, false);
    if (holds == PathHolds::Nothing)
        return;
    QByteArray bytes;
    DensityRecovery found;
    if (holds != PathHolds::File || ReadFileBytes(recovery, &bytes) != FileRead::Read ||
        !DecodeDensityRecovery(bytes, table, &found)) {
        SetAside(desktop, over, recovery);
        return;
    }
    bytes = QByteArray();
    const bool recover =
        desktop.AskYesNo(over,
                         QString::fromUtf8("Hay cambios sin guardar de la última sesión en ") +
                             table + QString::fromUtf8(". ¿Recuperarlos?"),
                         QStringLiteral("Aviso"));
    if (!recover || Recover(desktop, over, table, found))
        QFile::remove(recovery);
}

// The current working folder's own name in the data folder.
QString FolderHash()
{
    const QString folder = QDir::current().canonicalPath();
    return QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(folder), QCryptographicHash::Sha256)
            .toHex()
            .left(32));
}

} // namespace

QString RecoveryFileName(const QString &table)
{
    return table + QStringLiteral(".recuperado");
}

QString DataFolderRecoveryName(const QString &table)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/recuperados/") + FolderHash() + u'/' + RecoveryFileName(table);
}

bool WriteRecoveryInDataFolder(const QString &table, const QByteArray &bytes)
{
    const QString path = DataFolderRecoveryName(table);
    return QDir().mkpath(QFileInfo(path).path()) && WriteFileAtomically(path, bytes);
}

void OfferRecoveredTables(Desktop &desktop, QWidget *parent)
{
    const QPointer<QWidget> over(parent);
    for (const DensityKind kind : {DensityKind::Solids, DensityKind::Fluids}) {
        const QString table = DensityFileName(kind);
        for (const QString &recovery : {RecoveryFileName(table), DataFolderRecoveryName(table)})
            Offer(desktop, over, table, recovery);
    }
}

} // namespace taluv
