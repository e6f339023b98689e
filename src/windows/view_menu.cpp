// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/view_menu.h"

#include "windows/accessibility.h"
#include "windows/decimal_comma.h"
#include "windows/window_scale.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace taluv {

QMenu *AddViewMenu(QMenuBar *bar)
{
    QMenu *view = bar->addMenu(QStringLiteral("&Ver"));
    view->setObjectName(QStringLiteral("ViewMenu"));
    view->menuAction()->setObjectName(QStringLiteral("OpVer"));
    ReachDisabledItems(view);
    const auto item = [view](const QString &caption, const char *name,
                             const QList<QKeySequence> &keys, void (WindowScale::*command)()) {
        QAction *added = view->addAction(caption);
        added->setObjectName(QLatin1String(name));
        added->setShortcuts(keys);
        added->setShortcutContext(Qt::ApplicationShortcut);
        QObject::connect(added, &QAction::triggered, view, [command] {
            if (WindowScale *scale = ProgramWindowScale())
                (scale->*command)();
        });
        return added;
    };
    // Ctrl+= is the same key as Ctrl++ without Shift on many keyboards.
    item(QStringLiteral("&Ampliar"), "OpAmpliar",
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         &WindowScale::ZoomIn);
    item(QStringLiteral("&Reducir"), "OpReducir", {QKeySequence(Qt::CTRL | Qt::Key_Minus)},
         &WindowScale::ZoomOut);
    item(QStringLiteral("&Tamaño normal"), "OpNormal", {QKeySequence(Qt::CTRL | Qt::Key_0)},
         &WindowScale::ZoomReset);
    QAction *full = view->addAction(QStringLiteral("&Pantalla completa"));
    full->setObjectName(QStringLiteral("OpPantalla"));
    full->setShortcut(QKeySequence(Qt::Key_F11));
    full->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(full, &QAction::triggered, view, [] {
        if (WindowScale *scale = ProgramWindowScale())
            scale->ToggleFullScreen(QApplication::activeWindow());
    });

    view->addSeparator()->setObjectName(QStringLiteral("spv"));
    QAction *comma = view->addAction(QStringLiteral("&Coma decimal"));
    comma->setObjectName(QStringLiteral("OpComa"));
    comma->setCheckable(true);
    DecimalComma &setting = DecimalComma::Program();
    comma->setChecked(setting.On());
    QObject::connect(comma, &QAction::toggled, &setting, &DecimalComma::Set);
    QObject::connect(&setting, &DecimalComma::changed, comma, &QAction::setChecked);
    return view;
}

} // namespace taluv
