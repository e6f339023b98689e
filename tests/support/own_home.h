// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace taluv::testing {

// A home folder of the test's own for the whole run, so the documents folder and the program's
// settings (in the test mode of QStandardPaths) are never the user's. Make() in initTestCase():
// the settings' file is placed once, at its first use; Clear() in init() empties the settings and
// takes the documents folder away.
class OwnHome
{
public:
    [[nodiscard]] bool Make()
    {
        if (!home.isValid() || !qputenv("HOME", QFile::encodeName(home.path())))
            return false;
        QStandardPaths::setTestModeEnabled(true);
        return QDir::homePath() == home.path();
    }
    // The documents folder the program should find there.
    QString Documents() const { return home.path() + QStringLiteral("/Documents"); }
    [[nodiscard]] bool Clear()
    {
        QSettings(QStringLiteral("TALUV"), QStringLiteral("taluv")).clear();
        return QDir(Documents()).removeRecursively();
    }

private:
    QTemporaryDir home;
};

} // namespace taluv::testing
