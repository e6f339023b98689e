// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace taluv::docgen {

// The folder a picture is made in: a scratch folder, current while it lives, holding a copy of
// the sample tables of `data` (Solids.txt, Fluids.txt). It is left before it is removed.
class WorkFolder
{
public:
    explicit WorkFolder(const QDir &data)
    {
        ready = folder.isValid() && QDir::setCurrent(folder.path());
        for (const char *name : {"Solids.txt", "Fluids.txt"})
            ready = ready && QFile::copy(data.filePath(QString::fromLatin1(name)),
                                         QString::fromLatin1(name));
    }
    ~WorkFolder() { QDir::setCurrent(QDir::tempPath()); }
    WorkFolder(const WorkFolder &) = delete;
    WorkFolder &operator=(const WorkFolder &) = delete;

    bool Ready() const { return ready; }

private:
    QTemporaryDir folder;
    bool ready = false;
};

} // namespace taluv::docgen
