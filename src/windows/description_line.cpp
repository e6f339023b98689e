// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/description_line.h"

#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace taluv {

void DescriptionLine::ShowIn(QLabel *label)
{
    line = label;
}

void DescriptionLine::Describe(QWidget *control, const QString &text)
{
    descriptions.insert(control, text);
    control->installEventFilter(this);
    if (text.isEmpty())
        return;
    // A label is named by the value it shows; what it is goes into its description.
    if (qobject_cast<QLabel *>(control))
        control->setAccessibleDescription(text);
    else
        control->setAccessibleName(text.trimmed());
}

void DescriptionLine::EmptyOver(QWidget *area)
{
    emptyingAreas.insert(area);
    area->setMouseTracking(true);
    area->installEventFilter(this);
}

void DescriptionLine::Show(const QString &text)
{
    if (line)
        line->setText(text);
}

bool DescriptionLine::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Enter && type != QEvent::MouseMove)
        return false;
    const auto described = descriptions.constFind(watched);
    if (described != descriptions.cend()) {
        Show(*described);
    } else if (emptyingAreas.contains(watched)) {
        // Over the background itself, not over one of its controls.
        const QPointF at = type == QEvent::Enter ? static_cast<QEnterEvent *>(event)->position()
                                                 : static_cast<QMouseEvent *>(event)->position();
        if (line && !static_cast<QWidget *>(watched)->childAt(at.toPoint()))
            line->clear();
    }
    return false;
}

} // namespace taluv
