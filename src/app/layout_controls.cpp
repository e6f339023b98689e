// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/layout_controls.h"

#include "app/picture_button.h"
#include "windows/accessibility.h"
#include "windows/geometry.h"
#include "windows/look.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace taluv::layout {

QWidget *Block(QWidget *parent, const char *name, const QRect &twips, const QColor &color)
{
    auto *block = new QWidget(parent);
    block->setObjectName(QLatin1String(name));
    PlaceTwips(block, twips);
    FillBackground(block, color);
    block->setAttribute(Qt::WA_TransparentForMouseEvents);
    return block;
}

QWidget *HorizontalLine(QWidget *parent, const char *name, int x1, int x2, int y,
                        const QColor &color)
{
    // One pixel thick at 100 %, its ends included.
    return Block(parent, name, QRect(x1, y, x2 - x1 + kTwipsPerPixel, kTwipsPerPixel), color);
}

QWidget *VerticalLine(QWidget *parent, const char *name, int x, int y1, int y2, const QColor &color)
{
    return Block(parent, name, QRect(x, y1, kTwipsPerPixel, y2 - y1 + kTwipsPerPixel), color);
}

QLabel *Label(QWidget *parent, const char *name, const QString &text, int left, int top,
              const QColor &color, bool bold)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    SetColour(label, QPalette::WindowText, color);
    SetScaledFont(label, ProgramFont(kProgramTextPixels, bold));
    PlaceAt100(label, QRect(Twips100(left), Twips100(top), 0, 0));
    AdjustSizeScaled(label);
    return label;
}

QLineEdit *Field(QWidget *parent, const char *name, int left, int top, int width, int height,
                 const QColor &background)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    PlaceTwips(field, QRect(left, top, width, height));
    field->setAlignment(Qt::AlignCenter);
    field->setTextMargins(0, 0, 0, 0);
    SetColour(field, QPalette::Base, background);
    return field;
}

QPushButton *Button(QWidget *parent, const char *name, const QString &caption, const QRect &twips)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    PlaceTwips(button, twips);
    button->setAccessibleName(caption.trimmed());
    PressOnReturn(button);
    return button;
}

PictureButton *Picture(QWidget *parent, const char *name, const QString &svg, const QRect &twips)
{
    auto *picture = new PictureButton(svg, parent);
    picture->setObjectName(QLatin1String(name));
    PlaceTwips(picture, twips);
    return picture;
}

void FitFramingLabel(QLabel *label, const QWidget *lastField)
{
    const QString text = label->text();
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    const qsizetype lastWord = text.lastIndexOf(u' ', end - 1) + 1;
    // The word spacing is added once for each run of blanks.
    int blanks = 0;
    for (qsizetype i = 0; i < lastWord; ++i)
        blanks += text[i] == u' ' && (i == 0 || text[i - 1] != u' ');
    if (blanks == 0)
        return;
    // Measured at 100 % (the label's font and the recorded places), shown on the scale.
    QFont font = FontAt100(label);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(text.left(lastWord));
    const QRect field = PlaceAt100(lastField);
    const qreal needed = field.right() + 1 - 1 + 3 - PlaceAt100(label).x();
    if (needed <= advance)
        return;
    font.setWordSpacing((needed - advance) / blanks);
    SetScaledFont(label, font);
    AdjustSizeScaled(label);
}

} // namespace taluv::layout
