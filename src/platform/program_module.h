// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

namespace taluv {

// The parts of the program that bring libraries its first window does not need (Qt Charts,
// Qt Print Support) are toolkit plugins, loaded the first time they are used. Each is built
// twice: as a module that lies beside the program (in the build tree and installed alike), and
// into the tests and the documentation's tools, which find it among their static plugins.

// The instance of the plugin with this interface: the one built in if there is one, else the
// module file beside the program, loaded once and kept for as long as the program runs. Null
// when it cannot be loaded; *error then says why.
QObject *ProgramModule(const char *iid, const QString &fileName, QString *error);

// The plugin instance with this interface in the module at path; null with *error set when the
// file is missing, is no plugin, or is a plugin of another interface.
QObject *LoadModuleFile(const char *iid, const QString &path, QString *error);

// The path of a module file beside the program.
QString ModulePath(const QString &fileName);

} // namespace taluv
