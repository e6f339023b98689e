// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/accessibility.h"

#include "windows/line_edit_interface.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTextDocument>

namespace taluv {
namespace {

const char kRoleProperty[] = "taluvAccessibleRole";
const char kAnnouncementProperty[] = "taluvLastAnnouncement";
const char kPendingProperty[] = "taluvAnnouncementPending";
const char kAnnouncerName[] = "Aviso";
const char kComboToldProperty[] = "taluvComboValueTold";

// The text as shown where "&" marks the shortcut letter: "&&" shows one "&", a lone one nothing.
QString WithoutMnemonic(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&')) {
            shown += text.at(i);
        } else if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
            shown += QLatin1Char('&');
            ++i;
        }
    }
    return shown;
}

// The text a label shows: its rich text read as plain text, its blanks at the ends left out.
QString ShownText(const QLabel *label)
{
    QString text = label->text();
    if (label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    // A label that names a control with its shortcut shows "&n" as an underlined n.
    if (label->buddy() != nullptr)
        text = WithoutMnemonic(text);
    return text.trimmed();
}

class LabelInterface : public QAccessibleWidget
{
public:
    explicit LabelInterface(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {}

    QAccessible::Role role() const override
    {
        return Label()->pixmap().isNull() ? QAccessible::StaticText : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return ShownText(Label());
        return QAccessibleWidget::text(t);
    }

private:
    QLabel *Label() const { return static_cast<QLabel *>(widget()); }
};

// The toolkit tells the caret and the selection of a line edit that takes the focus before the
// focus itself; Orca then takes the line as its focus without a word and drops the focus that
// follows (the same object), so an empty field was never heard. While a screen reader listens,
// the line edit takes its focus-in one turn of the event loop later: the toolkit tells the focus
// first, then the line's caret and selection follow it.
class FocusToldFirst : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn || replaying || !QAccessible::isActive())
            return false;
        if (auto *combo = qobject_cast<QComboBox *>(watched)) {
            TellComboValue(combo);
            return false;
        }
        auto *edit = qobject_cast<QLineEdit *>(watched);
        if (edit == nullptr)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        QPointer<QLineEdit> later(edit);
        QMetaObject::invokeMethod(
            this,
            [this, later, reason] {
                if (!later || !later->hasFocus())
                    return;
                QFocusEvent focusIn(QEvent::FocusIn, reason);
                replaying = true;
                QCoreApplication::sendEvent(later, &focusIn);
                replaying = false;
            },
            Qt::QueuedConnection);
        return true;
    }

private:
    // Orca drops the name change by which the toolkit tells a combo box's new value: while
    // the combo box has the focus, its new value is announced.
    static void TellComboValue(QComboBox *combo)
    {
        if (combo->property(kComboToldProperty).toBool())
            return;
        combo->setProperty(kComboToldProperty, true);
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo] {
            if (combo->hasFocus())
                Announce(combo, combo->currentText());
        });
    }

    bool replaying = false;
};

// A combo box with a fixed list. Orca 43 hears a combo box's value as the selected line of its
// list, which the toolkit's interface (Qt 6.4) gives no selection, so it said "Fluido: combo box"
// and no value. Without children, Orca takes the value from the name, its current line.
class ComboInterface : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ComboInterface(QComboBox *combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value ||
            (t == QAccessible::Name && widget()->accessibleName().isEmpty()))
            return Combo()->currentText();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = Combo()->view() && Combo()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString &actionName) override
    {
        if (actionName == showMenuAction() || actionName == pressAction())
            Combo()->showPopup();
        else
            QAccessibleWidget::doAction(actionName);
    }

    // The text Orca reads as the value: the current line, not editable.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return startOffset > endOffset
                   ? QString()
                   : Combo()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Combo()->currentText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = offset < 0 || offset > characterCount() ? -1 : 0;
        *endOffset = *startOffset < 0 ? -1 : characterCount();
        return QString();
    }

private:
    QComboBox *Combo() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *ProgramInterface(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    const QVariant role = widget->property(kRoleProperty);
    if (role.isValid())
        return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    if (className == QLatin1String("QLabel"))
        return new LabelInterface(static_cast<QLabel *>(widget));
    if (className == QLatin1String("QComboBox") && !static_cast<QComboBox *>(widget)->isEditable())
        return new ComboInterface(static_cast<QComboBox *>(widget));
    if (className == QLatin1String("QLineEdit"))
        return NewLineEditInterface(static_cast<QLineEdit *>(widget));
    return nullptr;
}

} // namespace

void UseProgramAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(ProgramInterface);
    if (qApp != nullptr)
        qApp->installEventFilter(new FocusToldFirst(qApp));
}

void SetAccessibleRole(QWidget *widget, QAccessible::Role role)
{
    UseProgramAccessibility();
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

void Announce(QWidget *widget, const QString &text)
{
    if (widget == nullptr)
        return;
    QWidget *window = widget->window();
    window->setProperty(kAnnouncementProperty, text);
    // Orca 43 speaks, without moving its focus, a notification that shows itself: the window's
    // notification line (no size, nothing drawn) takes the text as its name and tells it shows.
    // Texts announced in one turn of the event loop go as one, the latest.
    auto *line =
        window->findChild<QWidget *>(QLatin1String(kAnnouncerName), Qt::FindDirectChildrenOnly);
    if (line == nullptr) {
        line = new QWidget(window);
        SetAccessibleRole(line, QAccessible::Notification);
        line->setObjectName(QLatin1String(kAnnouncerName));
        line->setFocusPolicy(Qt::NoFocus);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->setGeometry(0, 0, 1, 1);
        line->lower();
        line->show();
    }
    if (line->property(kPendingProperty).toBool())
        return;
    line->setProperty(kPendingProperty, true);
    QMetaObject::invokeMethod(
        line,
        [line] {
            line->setProperty(kPendingProperty, false);
            line->setAccessibleName(line->window()->property(kAnnouncementProperty).toString());
            QAccessibleEvent shown(line, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
        },
        Qt::QueuedConnection);
}

QString LastAnnouncement(const QWidget *widget)
{
    return widget == nullptr ? QString()
                             : widget->window()->property(kAnnouncementProperty).toString();
}

} // namespace taluv
