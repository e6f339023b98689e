// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/tool_list.h"

#include <array>

class QAction;
class QMenu;
class QWidget;

namespace taluv {

class Desktop;

// The Tools menu's tools: the list of "Tools.rel", the tool the tools window shows and the
// twelve items ITool1 to ITool12 that start them, all numbered 1 to 12 as the menu numbers them.
// The main window's layout builds it; the tools window edits its list.
class ToolsMenu
{
public:
    // Adds the twelve items, hidden, at the end of `menu`. Item k starts tool k; a tool that
    // cannot start is told over `owner`.
    ToolsMenu(QMenu *menu, Desktop &desktop, QWidget *owner);

    ToolList &Tools() { return tools; }
    const ToolList &Tools() const { return tools; }

    // The tool the tools window shows in its fields: 1 to ToolCount, or 0 for a new one.
    int SelectedTool() const { return selectedTool; }
    void SelectTool(int number) { selectedTool = number; }

    // Item `number`, 1 to 12.
    QAction *Item(int number) const { return items[static_cast<size_t>(number)]; }

    // Reloads the list from "Tools.rel" and shows it: items 1 to ToolCount visible and
    // captioned with the titles, the others hidden. Without the file the items stay as they
    // were. A file with more than twelve tools is told when `tellTooMany` (once per load the
    // user asked for: the rebuild after the tools window's own "Ok" does not tell again what its
    // opening told).
    void Rebuild(bool tellTooMany = true);

private:
    Desktop &desktop;
    QWidget *owner;
    ToolList tools;
    int selectedTool = 0;
    std::array<QAction *, MaxTools + 1> items{}; // index 0 unused, as in the list
};

} // namespace taluv
