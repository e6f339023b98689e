// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problems/option_chooser.h"

#include "windows/accessibility.h"
#include "windows/geometry.h"
#include "windows/look.h"

#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

namespace taluv {

FTria::FTria(QWidget *parent)
    : QDialog(parent)
    , lstOps(new QListWidget(this))
{
    setObjectName(QStringLiteral("FTria"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    SizeTwips(this, 3285, 2970, true);
    FillBackground(this, QColor(0xE0, 0xE0, 0xE0));

    QFont windowFont = ProgramFont();
    windowFont.setPointSizeF(9.75);
    windowFont.setBold(true);
    SetScaledFont(this, windowFont);

    lstOps->setObjectName(QStringLiteral("LstOps"));
    PlaceTwips(lstOps, QRect(240, 240, 2775, 2175));
    QFont listFont = windowFont;
    listFont.setPointSizeF(8.25);
    SetScaledFont(lstOps, listFont);
    lstOps->setSelectionMode(QAbstractItemView::SingleSelection);
    SelectOnlyByTheUser(lstOps);
    // Spanish in every language, as the exercises are.
    lstOps->setAccessibleName(QStringLiteral("Opciones"));

    auto *btEsc = new QPushButton(QStringLiteral("Esc"), this);
    btEsc->setObjectName(QStringLiteral("BtEsc"));
    PlaceTwips(btEsc, QRect(720, 2520, 735, 375));
    auto *btOk = new QPushButton(QStringLiteral("OK"), this);
    btOk->setObjectName(QStringLiteral("BtOk"));
    PlaceTwips(btOk, QRect(1800, 2520, 735, 375));
    // Enter on a selected line chooses it, as OK does.
    btOk->setDefault(true);

    setTabOrder(lstOps, btEsc);
    setTabOrder(btEsc, btOk);

    connect(btEsc, &QPushButton::clicked, this, [this] { done(0); });
    connect(btOk, &QPushButton::clicked, this, &FTria::ChooseSelected);
    connect(lstOps, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { done(lstOps->row(item) + 1); });

    setResult(0);
    CenterForm(this);
}

void FTria::Prepare(const QString &title, const QString &options, Language language)
{
    setWindowTitle(title.isEmpty() ? Translate(Text::ChooserTitle, language) : title);
    lstOps->clear();
    lstOps->addItems(SplitOptions(options));
    // The commas that pad an option ("M, Vs, Ds / E, Df,,,,") stay on screen, not in speech.
    static const QRegularExpression padding(QStringLiteral("[,\\s]+$"));
    for (int i = 0; i < lstOps->count(); ++i) {
        QListWidgetItem *item = lstOps->item(i);
        const QString spoken = item->text().remove(padding);
        if (spoken != item->text())
            item->setData(Qt::AccessibleTextRole, spoken);
    }
}

void FTria::ChooseSelected()
{
    // The selection, not the current line: a list that merely has the focus has chosen nothing.
    const QModelIndexList selected = lstOps->selectionModel()->selectedIndexes();
    done(selected.isEmpty() ? 0 : selected.first().row() + 1);
}

int ChooseOption(QWidget *parent, const QString &title, const QString &options, Language language)
{
    // On the heap: if the parent went away while the chooser is open, it takes the chooser along.
    auto *chooser = new FTria(parent);
    chooser->Prepare(title, options, language);
    return chooser->exec();
}

} // namespace taluv
