// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace taluv {

// The one folder where every save dialog of the program (and the print dialog's file) proposes
// its name: the user's documents folder, made when missing, until a save succeeds; then the
// folder of the last successful save of any of them, kept in the program's settings (QSettings
// with the program's organisation and name) for the next start. A kept folder that has gone
// since gives way to the documents folder again. Never the program's working folder, which is
// hidden once installed.
class SaveFolder
{
public:
    // The name in that folder; the bare name when there is no folder to propose (no home).
    static QString ProposedPath(const QString &name);
    // A file was written at the path: its folder is the next proposal.
    static void Remember(const QString &savedPath);
};

} // namespace taluv
