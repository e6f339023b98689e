// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problems/problems_window.h"

#include "platform/desktop.h"
#include "platform/text_file.h"
#include "problems/problem_file.h"
#include "windows/accessibility.h"
#include "windows/geometry.h"
#include "windows/look.h"
#include "windows/text_viewer.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace taluv {
namespace {

const QString kErrorTitle = QStringLiteral("Error");

QString WindowTitle(ProblemWindowMode mode, Language language)
{
    return Translate(mode == ProblemWindowMode::SaveMode ? Text::ProblemsSaveTitle
                                                         : Text::ProblemsOpenTitle,
                     language);
}

} // namespace

FPrbls::FPrbls(ProblemWindowMode mode, Language language, Desktop &desktop, QWidget *parent)
    : QDialog(parent)
    , desktop(desktop)
    , mode(mode)
    , language(language)
    , lstPrbls(new QListWidget(this))
    , idF(new QLineEdit(this))
{
    setObjectName(QStringLiteral("FPrbls"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(WindowTitle(mode, language));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    SizeTwips(this, 2535, 2460, true);
    FillBackground(this, QColor(0xC0, 0xC0, 0xC0));

    QFont windowFont = ProgramFont();
    windowFont.setPointSizeF(8.25);
    SetScaledFont(this, windowFont);

    lstPrbls->setObjectName(QStringLiteral("LstPrbls"));
    PlaceTwips(lstPrbls, QRect(120, 120, 2295, 1590));
    SetColour(lstPrbls, QPalette::Base, QColor(0xFF, 0xFF, 0xE0));
    SelectOnlyByTheUser(lstPrbls);
    // Spanish in every language.
    lstPrbls->setAccessibleName(QStringLiteral("Ficheros de problemas"));

    idF->setObjectName(QStringLiteral("IdF"));
    PlaceTwips(idF, QRect(120, 1800, 2295, 285));
    idF->setAccessibleName(QStringLiteral("Nombre del fichero"));

    auto *okF = new QPushButton(QStringLiteral("OK"), this);
    okF->setObjectName(QStringLiteral("OkF"));
    PlaceTwips(okF, QRect(1320, 2160, 495, 255));
    okF->setDefault(true);
    auto *btEsc = new QPushButton(QStringLiteral("Esc"), this);
    btEsc->setObjectName(QStringLiteral("BtEsc"));
    PlaceTwips(btEsc, QRect(720, 2160, 495, 255));

    setTabOrder(lstPrbls, idF);
    setTabOrder(idF, okF);
    setTabOrder(okF, btEsc);

    // A file chosen by a click or by the keys goes into the name field.
    connect(lstPrbls, &QListWidget::itemClicked, this, &FPrbls::PickFile);
    connect(lstPrbls, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> chosen = lstPrbls->selectedItems();
        if (!chosen.isEmpty())
            PickFile(chosen.first());
    });
    connect(lstPrbls, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        PickFile(item);
        Confirm();
    });
    connect(okF, &QPushButton::clicked, this, &FPrbls::Confirm);
    connect(btEsc, &QPushButton::clicked, this, &FPrbls::reject);

    CenterForm(this);
    FillFileList();
}

void FPrbls::FillFileList()
{
    const QString folder = QString::fromUtf16(kProblemsFolder);
    if (!QFileInfo(folder).isDir())
        QDir().mkdir(folder);
    // Names starting with "." are problem files like any other.
    lstPrbls->addItems(QDir(folder).entryList(QDir::Files | QDir::Hidden));
}

void FPrbls::PickFile(QListWidgetItem *item)
{
    idF->setText(item->text());
}

void FPrbls::Confirm()
{
    const QString name = idF->text();
    // Only a plain name inside "Prbls": nothing typed here may reach a file elsewhere.
    if (!IsPlainFileName(name)) {
        AskAnotherName(QStringLiteral("Nombre de fichero no válido"));
        return;
    }
    const QString path = ProblemPath(name);
    if (mode == ProblemWindowMode::SaveMode) {
        int error = 0;
        const AppendResult saved = SaveProblems(problems, path, &error);
        const QString reason = QStringLiteral(": ") + WriteFailureReason(error);
        switch (saved) {
        case AppendResult::Appended:
            break;
        case AppendResult::Failed:
            AskAnotherName(QStringLiteral("No se puede escribir ") + path + reason);
            return;
        case AppendResult::NotRestored:
            AskAnotherName(QStringLiteral("No se puede restaurar ") + path + reason);
            return;
        }
        desktop.ShowMessage(this, path, Translate(Text::SavedTitle, language));
    }
    // The desktop's viewer first; without one (or when it cannot start) the program's own.
    const bool shown = (desktop.HasViewer() && desktop.StartViewer(path)) ||
                       ShowTextFile(path, parentWidget()) != nullptr;
    if (!shown)
        desktop.ShowMessage(this, QStringLiteral("No se puede abrir ") + path, kErrorTitle);
    accept();
}

void FPrbls::AskAnotherName(const QString &message)
{
    desktop.ShowMessage(this, message, kErrorTitle);
    idF->setFocus();
    idF->selectAll();
}

} // namespace taluv
