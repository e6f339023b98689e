// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/force_arrow.h"

#include "windows/geometry.h"

#include "immersion/force_arrows.h"
#include "state/constants.h"
#include "windows/look.h"

#include <QLabel>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace taluv {
namespace {

constexpr int kHalfWidth = 4;  // pixels each side of the shaft: room for the head
constexpr int kHeadLength = 6; // pixels

} // namespace

ForceArrow::ForceArrow(Direction direction, const QColor &color, QWidget *sketch)
    : QWidget(sketch)
    , direction(direction)
    , color(color)
    , label(new QLabel(sketch))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    SetColour(this, QPalette::WindowText, color);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = label->font();
    font.setPixelSize(10);
    SetScaledFont(label, font);
    SetColour(label, QPalette::WindowText, color);
    hide();
    label->hide();
}

void ForceArrow::Place(double x, double centreY, double lengthTwips, const QString &text)
{
    length = std::max(lengthTwips, 0.0);
    // Placed at 100 % and recorded; the scale shows the records.
    const int shaft = TwipsF(x);
    const int from = TwipsF(centreY);
    const int span = std::max(TwipsF(length), 1);
    const int top = direction == Direction::Up ? from - span : from;
    PlaceAt100(this, QRect(shaft - kHalfWidth, top, 2 * kHalfWidth + 1, span));
    setAccessibleName(text);

    label->setText(text);
    PlaceAt100(label, QRect());
    AdjustSizeScaled(label);
    const int tip = direction == Direction::Up ? top : top + span;
    const QWidget *sketch = parentWidget();
    const QSize area = sketch ? PlaceAt100(sketch).size() : PlaceAt100(label).size();
    const QRect size = PlaceAt100(label);
    PlaceAt100(label,
               QRect(ForceLabelPlace(shaft, kHalfWidth, tip, size.size(), area), size.size()));
    raise();
    label->raise();
    update();
}

void ForceArrow::SetShown(bool shown)
{
    setVisible(shown);
    label->setVisible(shown);
}

QString ForceArrow::Text() const
{
    return label->text();
}

void ForceArrow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Drawn at 100 % through the scale: the shaft, the head and the pen grow with the window.
    const qreal scale = width() / qreal(2 * kHalfWidth + 1);
    painter.scale(scale, scale);
    const qreal mid = kHalfWidth + 0.5;
    const qreal h = height() / scale;
    const qreal head = std::min<qreal>(kHeadLength, h);
    const bool up = direction == Direction::Up;
    const qreal tipY = up ? 0 : h;
    const qreal baseY = up ? head : h - head;
    painter.setPen(QPen(color, 2));
    painter.drawLine(QPointF(mid, up ? h : 0), QPointF(mid, baseY));
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygonF{QPointF(mid, tipY), QPointF(mid - kHalfWidth, baseY),
                                  QPointF(mid + kHalfWidth, baseY)});
}

} // namespace taluv
