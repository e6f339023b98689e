// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/program_state.h"
#include "tools/tools_menu.h"

#include <QString>
#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace taluv {

class Desktop;

class Windows1252Validator;

// The tools window: edits the Tools menu's list in place, saves it to "Tools.rel" with "Ok" (and
// then rebuilds the menu) and leaves without saving with "Esc". Modeless; deleted when it closes.
class FTools final : public QWidget
{
public:
    // Loads at once: chooses the language, sets the captions and reloads the menu's list.
    FTools(ProgramState &state, ToolsMenu &menu, Desktop &desktop, QWidget *parent = nullptr);

    // Set when the load found no language word on the command line and no "Lng.txt".
    bool NoLanguageFile() const { return noLanguageFile; }

private:
    void BuildLayout();
    void SetCaptions();
    void FillList();
    void ClearFields();
    void ShowTool(int row);
    void StoreTool();
    void EraseTool();
    void Browse();
    void SaveAndClose();
    void Refuse(const QString &text);

    ProgramState &state;
    ToolsMenu &menu;
    ToolList &tools;
    Desktop &desktop;
    QString loadDirectory;
    bool loaded = false;
    bool noLanguageFile = false;

    QLabel *etTools = nullptr;
    QListWidget *lst = nullptr;
    QPushButton *btNou = nullptr;
    QPushButton *btBrr = nullptr;
    QGroupBox *ped = nullptr;
    std::array<QLabel *, 4> et{};
    std::array<QLineEdit *, 4> ed{};
    std::array<Windows1252Validator *, 4> validators{};
    QPushButton *btCerc = nullptr;
    QPushButton *okEd = nullptr;
    QPushButton *btEsc = nullptr;
    QPushButton *btOk = nullptr;
};

} // namespace taluv
