// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/help_viewer.h"

#include "windows/accessibility.h"
#include "windows/geometry.h"

#include <QFile>
#include <QTextBrowser>
#include <QUrl>

namespace taluv {
namespace {

const QString kHelpSource = QStringLiteral("qrc:/help/taluv_help.html");

} // namespace

FHelp::FHelp(QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("FHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QString caption = QStringLiteral("TALUV: ayuda");
    setWindowTitle(caption);
    setAccessibleName(caption);
    browser->setObjectName(QStringLiteral("HelpText"));
    browser->setAccessibleName(QStringLiteral("Texto de la ayuda"));
    // Links inside the help move through it; a web or mail link goes to the desktop.
    browser->setOpenExternalLinks(true);
    browser->setSource(QUrl(kHelpSource));
    // A document a screen reader reads: the arrows move a caret line by line (Orca follows it and
    // reads from it), Tab goes from link to link, Return follows the link at the caret.
    browser->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    browser->moveCursor(QTextCursor::Start);
    setCentralWidget(browser);
    setFocusProxy(browser);
    SizeTwips(this, 10500, 9750);
    CloseOnEscape(this);
}

bool HelpInProgram()
{
    return QFile::exists(QStringLiteral(":/help/taluv_help.html"));
}

} // namespace taluv
