// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>

class QTextBrowser;

namespace taluv {

// The program's own window of the help, for a desktop without a PDF viewer: the same document as
// Taluv.pdf, with its pictures, built into the program. Read-only; the table of contents links to
// the sections; Esc closes it.
class FHelp : public QMainWindow
{
    Q_OBJECT

public:
    explicit FHelp(QWidget *parent = nullptr);

    QTextBrowser *Browser() const { return browser; }

private:
    QTextBrowser *browser;
};

// True when the help is built into the program (the window has something to show).
bool HelpInProgram();

} // namespace taluv
