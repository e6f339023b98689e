// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class QLabel;
class QWidget;

namespace taluv {

// The line at a window's foot that says what the control under the pointer is: the pointer
// coming onto a described control, or moving over it, writes the control's text there; the
// pointer over the own background of an emptying area (not over one of its children) empties it.
// The main window and the density window keep one each.
class DescriptionLine : public QObject
{
public:
    // The label the texts are written in (a window may describe its controls before it builds
    // the label; until then nothing is written).
    void ShowIn(QLabel *label);

    // `control` shows `text` on the line; an empty text empties it wherever the pointer comes
    // onto the control or moves over it. A control with a text is heard by it: a label, named by
    // the value it shows, gets it as its accessible description, any other control as its
    // accessible name (without the blanks around it).
    void Describe(QWidget *control, const QString &text);

    // The pointer over `area` itself, not over one of its children, empties the line. The area
    // follows the pointer's moves: coming back from a control onto it brings no Enter.
    void EmptyOver(QWidget *area);

    // The text `control` was described by, or an empty one.
    QString Description(const QObject *control) const { return descriptions.value(control); }

    // A text of the window's own on the line (a refusal, what a focused list is for).
    void Show(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QLabel> line;
    QHash<const QObject *, QString> descriptions;
    QSet<const QObject *> emptyingAreas;
};

} // namespace taluv
