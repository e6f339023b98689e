// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/tools_window.h"

#include "platform/desktop.h"
#include "platform/windows1252_validator.h"
#include "state/language.h"
#include "tools/tool_command.h"
#include "tools/tool_list_edit.h"
#include "tools/tools_file.h"
#include "windows/accessibility.h"
#include "windows/geometry.h"
#include "windows/look.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

namespace taluv {
namespace {

constexpr int kLabelTops[4] = {225, 840, 1380, 1905};
constexpr int kFieldTops[4] = {450, 1065, 1590, 2115};

QPushButton *MakeButton(const char *name, const QString &caption, const QRect &place,
                        QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    PlaceTwips(button, place);
    PressOnReturn(button);
    return button;
}

} // namespace

FTools::FTools(ProgramState &programState, ToolsMenu &menu, Desktop &desktop, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , state(programState)
    , menu(menu)
    , tools(menu.Tools())
    , desktop(desktop)
{
    setObjectName(QStringLiteral("FTools"));
    // A window to screen readers, not a QDialog: Return moves between the fields here.
    SetAccessibleRole(this, QAccessible::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    BuildLayout();

    loadDirectory = QDir::currentPath();
    const LanguageChoice choice = ChooseLanguage(state.commandLine, state.language);
    state.language = choice.language;
    noLanguageFile = choice.noLanguageFile;
    SetCaptions();

    menu.SelectTool(0);
    bool tooMany = false;
    if (LoadTools(tools, &tooMany))
        FillList();
    // A list written in UTF-8 holds every character; only a Windows-1252 one is checked.
    for (Windows1252Validator *validator : validators)
        validator->TakeEveryCharacter(tools.fileEncoding != TextEncoding::Windows1252);
    // Told once the window is up, never from inside its constructor.
    if (tooMany)
        ShowMessageLater(desktop, this,
                         QStringLiteral("Tools.rel tiene más de 12 utilidades: "
                                        "sólo se usan las 12 primeras"),
                         QStringLiteral("Aviso"));
    loaded = true;
}

void FTools::BuildLayout()
{
    SizeTwips(this, 5985, 3150, true);
    move(Twips(4485, this), Twips(3165, this));
    QFont font = ProgramFont();
    font.setPointSize(8);
    SetScaledFont(this, font);
    FillBackground(this, QColor(0xC0, 0xFF, 0xFF));

    etTools = new QLabel(this);
    etTools->setObjectName(QStringLiteral("EtTools"));
    PlaceTwips(etTools, QRect(150, 105, 1020, 285));
    etTools->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lst = new QListWidget(this);
    lst->setObjectName(QStringLiteral("Lst"));
    PlaceTwips(lst, QRect(135, 300, 2145, 2370));
    SelectOnlyByTheUser(lst);
    // A title counts as chosen when it is selected: the list also makes its first row current,
    // unselected, when it takes the focus, and that must not put a tool into the fields.
    connect(lst, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> chosen = lst->selectedItems();
        if (!chosen.isEmpty())
            ShowTool(lst->row(chosen.first()));
    });

    btNou = MakeButton("BtNou", QStringLiteral("+"), QRect(2325, 345, 345, 270), this);
    btBrr = MakeButton("BtBrr", QStringLiteral("-"), QRect(2340, 720, 345, 255), this);
    for (QPushButton *button : {btNou, btBrr})
        button->setStyleSheet(QStringLiteral("QPushButton { background-color: #00FFFF; "
                                             "border: 1px solid #808080; }"));
    connect(btNou, &QPushButton::clicked, this, &FTools::ClearFields);
    connect(btBrr, &QPushButton::clicked, this, &FTools::EraseTool);

    // The frame is transparent, so it shows the window's own background.
    ped = new QGroupBox(this);
    ped->setObjectName(QStringLiteral("Ped"));
    PlaceTwips(ped, QRect(2805, 255, 3030, 2775));
    for (int i = 0; i < 4; ++i) {
        et[i] = new QLabel(ped);
        et[i]->setObjectName(QStringLiteral("Et%1").arg(i));
        PlaceTwips(et[i], QRect(120, kLabelTops[i], 2235, 225));
        et[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        ed[i] = new QLineEdit(ped);
        ed[i]->setObjectName(QStringLiteral("Ed%1").arg(i));
        PlaceTwips(ed[i], QRect(120, kFieldTops[i], 2655, 285));
        validators[i] = new Windows1252Validator(ed[i]);
        ed[i]->setValidator(validators[i]);
    }
    for (int i = 0; i < 3; ++i) {
        setTabOrder(ed[i], ed[i + 1]);
        connect(ed[i], &QLineEdit::returnPressed, ed[i + 1],
                [next = ed[i + 1]] { next->setFocus(Qt::OtherFocusReason); });
    }
    btCerc = MakeButton("BtCerc", QStringLiteral("···"), QRect(2370, 840, 450, 200), ped);
    okEd = MakeButton("OkEd", QStringLiteral("<-"), QRect(120, 2445, 510, 255), ped);
    connect(ed[3], &QLineEdit::returnPressed, okEd,
            [this] { okEd->setFocus(Qt::OtherFocusReason); });
    // Tab reads the frame as it stands: "···" sits between the title and the file.
    setTabOrder(ed[0], btCerc);
    setTabOrder(btCerc, ed[1]);
    connect(btCerc, &QPushButton::clicked, this, &FTools::Browse);
    connect(okEd, &QPushButton::clicked, this, &FTools::StoreTool);

    btEsc = MakeButton("BtEsc", QStringLiteral("Esc"), QRect(300, 2775, 795, 300), this);
    btOk = MakeButton("BtOk", QStringLiteral("Ok"), QRect(1200, 2775, 795, 300), this);
    connect(btEsc, &QPushButton::clicked, this, &QWidget::close);
    connect(btOk, &QPushButton::clicked, this, &FTools::SaveAndClose);
}

void FTools::SetCaptions()
{
    const Language language = state.language;
    setWindowTitle(Translate(Text::ToolsCaption, language));
    etTools->setText(Translate(Text::ToolsList, language));
    lst->setAccessibleName(etTools->text());
    ped->setTitle(Translate(Text::ToolsFrame, language));
    const Text labels[4] = {Text::ToolsTitle, Text::ToolsFile, Text::ToolsWorkDir,
                            Text::ToolsParams};
    for (int i = 0; i < 4; ++i) {
        et[i]->setText(Translate(labels[i], language));
        ed[i]->setAccessibleName(et[i]->text());
    }
}

void FTools::FillList()
{
    {
        const QSignalBlocker blocker(lst);
        lst->clear();
        for (int i = 1; i <= tools.ToolCount; ++i)
            lst->addItem(tools.entries[i].Title);
    }
    ClearFields();
}

void FTools::ClearFields()
{
    for (QLineEdit *field : ed)
        field->clear();
    menu.SelectTool(0);
    {
        const QSignalBlocker blocker(lst);
        lst->setCurrentRow(-1);
        lst->clearSelection();
    }
    if (loaded)
        ed[0]->setFocus(Qt::OtherFocusReason);
}

void FTools::ShowTool(int row)
{
    if (row < 0 || row >= tools.ToolCount)
        return;
    menu.SelectTool(row + 1);
    const ToolRecord &tool = tools.entries[menu.SelectedTool()];
    ed[0]->setText(tool.Title);
    ed[1]->setText(tool.File);
    ed[2]->setText(tool.WorkDir);
    ed[3]->setText(tool.Params);
}

void FTools::StoreTool()
{
    int selected = menu.SelectedTool();
    const StoreResult result = taluv::StoreTool(
        tools, selected, {ed[0]->text(), ed[1]->text(), ed[2]->text(), ed[3]->text()});
    menu.SelectTool(selected);
    switch (result) {
    case StoreResult::EmptyTitle:
        Refuse(QStringLiteral("Falta el título"));
        return;
    case StoreResult::ListFull:
        Refuse(QStringLiteral("Máximo 12 utilidades"));
        return;
    case StoreResult::Stored:
        FillList();
        return;
    }
}

void FTools::EraseTool()
{
    if (taluv::EraseTool(tools, menu.SelectedTool()))
        FillList();
}

void FTools::Browse()
{
    const QString path =
        desktop.GetOpenFileName(this, Translate(Text::ToolsFile, state.language), ed[2]->text());
    if (!path.isEmpty()) {
        if (tools.fileEncoding != TextEncoding::Windows1252 || Windows1252Validator::Holds(path)) {
            const ToolPath split = SplitToolPath(path);
            ed[1]->setText(split.file);
            ed[2]->setText(split.workDir);
        } else {
            Refuse(QStringLiteral("Ese nombre no cabe en Tools.rel"));
        }
    }
    // The dialog may have moved the current directory; every file of the program is relative.
    QDir::setCurrent(loadDirectory);
}

void FTools::SaveAndClose()
{
    const QPointer<FTools> alive(this);
    const auto overwrite = [&] {
        return desktop.AskAboutChangedFile(
                   this,
                   QString::fromUtf8("Tools.rel ha cambiado desde que se abrió. ¿Guardar los "
                                     "suyos encima o no guardar?"),
                   QStringLiteral("Aviso"), false) == ChangedFileChoice::Overwrite;
    };
    for (;;) {
        int error = 0;
        const bool saved = SaveTools(tools, &error, overwrite);
        if (!alive)
            return;
        if (saved)
            break;
        if (error == kKeptTheirChanges)
            return;
        const SaveFailureChoice choice = desktop.AskAboutFailedSave(
            this, SaveFailureText(QStringLiteral("Tools.rel"), error), QStringLiteral("Error"));
        if (!alive || choice == SaveFailureChoice::Cancel)
            return;
        // Discarded: the window goes as "Esc" leaves it.
        if (choice == SaveFailureChoice::Discard) {
            close();
            return;
        }
    }
    // The window's opening told of tools beyond the twelfth; its own "Ok" does not tell again.
    if (noLanguageFile)
        menu.Rebuild(false);
    close();
}

void FTools::Refuse(const QString &text)
{
    desktop.ShowMessage(this, text, QStringLiteral("Error"));
}

} // namespace taluv
