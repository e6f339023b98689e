// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/tool_list.h"

#include <QString>

class QWidget;

namespace taluv {

class Desktop;

// Starts tool k (1 to ToolCount) of the list without waiting for it; any other k does nothing.
// A tool that cannot be started is told with "No se puede iniciar " and its command text.
void RunTool(int k, const ToolList &tools, Desktop &desktop, QWidget *parent);

// Opens the document with the program the desktop associates with it. Nothing happens, and the
// result is false, when no file is at the path.
bool OpenDocument(const QString &path, Desktop &desktop);

} // namespace taluv
