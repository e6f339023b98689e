// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/save_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace taluv {
namespace {

const QString kKey = QStringLiteral("save/folder");

QSettings ProgramSettings()
{
    return QSettings(QStringLiteral("TALUV"), QStringLiteral("taluv"));
}

QString Folder()
{
    const QString kept = ProgramSettings().value(kKey).toString();
    if (!kept.isEmpty() && QFileInfo(kept).isDir())
        return kept;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir().mkpath(documents) ? documents : QString();
}

} // namespace

QString SaveFolder::ProposedPath(const QString &name)
{
    const QString folder = Folder();
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

void SaveFolder::Remember(const QString &savedPath)
{
    ProgramSettings().setValue(kKey, QFileInfo(savedPath).absolutePath());
}

} // namespace taluv
