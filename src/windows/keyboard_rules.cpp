// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard's rules of every window: Return presses a button, Esc closes a window, the focus
// entering a list selects nothing until the first arrow, disabled menu items are reached.

#include "windows/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QStyledItemDelegate>

namespace taluv {
namespace {

class ReturnPress : public QObject
{
public:
    explicit ReturnPress(QAbstractButton *button)
        : QObject(button)
        , button(button)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != button || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) || !button->isEnabled())
            return false;
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }

private:
    QAbstractButton *button;
};

class EscapeCloses : public QObject
{
public:
    explicit EscapeCloses(QWidget *window)
        : QObject(window)
        , window(window)
    {
        window->installEventFilter(this);
    }

protected:
    // A key the focused control leaves alone reaches the window, and so this filter.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != window || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Escape || (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        window->close();
        return true;
    }

private:
    QWidget *window;
};

// A line drawn with the focus frame only while it is selected.
class SelectedLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!(option->state & QStyle::State_Selected))
            option->state &= ~QStyle::State_HasFocus;
    }
};

class FirstArrowSelectsFirstLine : public QObject
{
public:
    explicit FirstArrowSelectsFirstLine(QAbstractItemView *list)
        : QObject(list)
        , list(list)
    {
        list->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != list || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) ||
            (key->modifiers() & ~Qt::KeypadModifier))
            return false;
        QItemSelectionModel *selection = list->selectionModel();
        const QAbstractItemModel *model = list->model();
        if (!selection || !model || selection->hasSelection() ||
            model->rowCount(list->rootIndex()) == 0)
            return false;
        const auto *view = qobject_cast<QListView *>(list);
        const QModelIndex first =
            model->index(0, view ? view->modelColumn() : 0, list->rootIndex());
        const bool wasCurrent = selection->currentIndex() == first;
        selection->setCurrentIndex(first,
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list->scrollTo(first);
        // The line was already current (the list made it so on the focus): the toolkit tells no
        // move, so the first line is told here, as a move to it would be, numbered as the toolkit
        // numbers the children (a table's child 0 is its corner button, Orca's "panel").
        QAccessibleInterface *told = wasCurrent && QAccessible::isActive()
                                         ? QAccessible::queryAccessibleInterface(list)
                                         : nullptr;
        if (QAccessibleTableInterface *table = told ? told->tableInterface() : nullptr) {
            QAccessibleEvent focus(list, QAccessible::Focus);
            focus.setChild(told->indexOfChild(table->cellAt(first.row(), first.column())));
            QAccessible::updateAccessibility(&focus);
        }
        return true;
    }

private:
    QAbstractItemView *list;
};

// The toolkit's style, with disabled menu items reachable by the keyboard.
class DisabledItemsReachable : public QProxyStyle
{
public:
    DisabledItemsReachable()
        : QProxyStyle(QApplication::style()->name())
    {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void ReachDisabledItems(QMenu *menu)
{
    auto *style = new DisabledItemsReachable;
    style->setParent(menu);
    menu->setStyle(style);
}

void PressOnReturn(QAbstractButton *button)
{
    UseProgramAccessibility();
    new ReturnPress(button);
}

void CloseOnEscape(QWidget *window)
{
    new EscapeCloses(window);
}

void SelectOnlyByTheUser(QAbstractItemView *list)
{
    UseProgramAccessibility();
    list->setItemDelegate(new SelectedLineDelegate(list));
    new FirstArrowSelectsFirstLine(list);
}

} // namespace taluv
