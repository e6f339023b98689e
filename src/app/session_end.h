// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QGuiApplication;

namespace taluv {

class Form1;

// What the session manager offers while the session ends: QSessionManager in the program, a
// fake in the tests (the toolkit's manager cannot be made outside it).
class SessionManagerSeam
{
public:
    virtual ~SessionManagerSeam() = default;
    // Whether boxes may be shown now (asks the manager for the right to).
    virtual bool AllowsInteraction() = 0;
    // The boxes are done.
    virtual void Release() = 0;
    // Asks the manager to call off the shutdown; it may not.
    virtual void Cancel() = 0;
};

// The session is ending (logout, shutdown): every modified density table is saved. With the
// right to ask, as closing the density window does (a failed save asks; "Cancelar" calls off
// the shutdown); without it, no box: a table that cannot be written goes to its recovery file
// and the shutdown is called off. An open tools window is left as "Esc" leaves it.
void CommitData(Form1 &form, SessionManagerSeam &manager);

// SIGTERM, SIGHUP, SIGINT or SIGQUIT: the same save without any box, then the program ends (exit
// code 0).
void SaveAndQuit(Form1 &form);

// Connects the toolkit's commitDataRequest and those signals to the above, for as long as
// the application lives.
void InstallSessionEnd(QGuiApplication &app, Form1 &form);

} // namespace taluv
