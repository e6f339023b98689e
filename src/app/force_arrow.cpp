#include "app/force_arrow.h"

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
constexpr int kLabelGap = 2;   // pixels between the shaft and the label
constexpr int kEdgeRoom = 2;   // pixels a label keeps from the sketch's edges

int Pixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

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
    label->setFont(font);
    SetColour(label, QPalette::WindowText, color);
    hide();
    label->hide();
}

void ForceArrow::Place(double x, double centreY, double lengthTwips, const QString &text)
{
    length = std::max(lengthTwips, 0.0);
    const int shaft = Pixels(x);
    const int from = Pixels(centreY);
    const int span = std::max(Pixels(length), 1);
    const int top = direction == Direction::Up ? from - span : from;
    setGeometry(shaft - kHalfWidth, top, 2 * kHalfWidth + 1, span);
    setAccessibleName(text);

    label->setText(text);
    label->adjustSize();
    // Beside the tip, kept inside the sketch where it fits: a label too wide for the room right of
    // the arrow goes to its left.
    const int tip = direction == Direction::Up ? top : top + span;
    const QSize sketch = parentWidget() ? parentWidget()->size() : label->size();
    const int labelTop =
        std::clamp(tip - label->height() / 2, 0, std::max(sketch.height() - label->height(), 0));
    int labelLeft = shaft + kHalfWidth + kLabelGap;
    if (labelLeft + label->width() > sketch.width() - kEdgeRoom)
        labelLeft = shaft - kHalfWidth - kLabelGap - label->width();
    labelLeft =
        std::clamp(labelLeft, kEdgeRoom, std::max(sketch.width() - kEdgeRoom - label->width(), 0));
    label->move(labelLeft, labelTop);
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
    const qreal mid = kHalfWidth + 0.5;
    const qreal h = height();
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
