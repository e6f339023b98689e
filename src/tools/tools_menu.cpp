// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/tools_menu.h"

#include "platform/desktop.h"
#include "tools/run_tool.h"
#include "tools/tools_file.h"

#include <QAction>
#include <QMenu>

namespace taluv {

ToolsMenu::ToolsMenu(QMenu *menu, Desktop &desktop, QWidget *owner)
    : desktop(desktop)
    , owner(owner)
{
    for (int k = 1; k <= MaxTools; ++k) {
        QAction *item = menu->addAction(QStringLiteral("ITool%1").arg(k));
        item->setObjectName(QStringLiteral("ITool%1").arg(k));
        item->setVisible(false);
        QObject::connect(item, &QAction::triggered, item,
                         [this, k] { RunTool(k, tools, this->desktop, this->owner); });
        items[static_cast<size_t>(k)] = item;
    }
}

void ToolsMenu::Rebuild(bool tellTooMany)
{
    bool tooMany = false;
    if (!LoadTools(tools, &tooMany))
        return;
    // Told once the event loop runs: the main window calls this while it is being built.
    if (tooMany && tellTooMany)
        ShowMessageLater(desktop, owner,
                         QStringLiteral("Tools.rel tiene más de 12 utilidades: "
                                        "sólo se usan las 12 primeras"),
                         QStringLiteral("Aviso"));
    for (int k = 1; k <= MaxTools; ++k) {
        const bool used = k <= tools.ToolCount;
        if (used)
            items[static_cast<size_t>(k)]->setText(tools.entries[k].Title);
        items[static_cast<size_t>(k)]->setVisible(used);
    }
}

} // namespace taluv
