// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "laboratory/lab_bench.h"

#include "numtext/number_text.h"
#include "windows/decimal_comma.h"
#include "windows/geometry.h"
#include "windows/look.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace taluv {
namespace {

// The colours of the main window's sketch: its paper, fluid and solid.
const QColor kFluidEdge(0x40, 0xA0, 0xC0);
const QColor kBalance(0xE0, 0xE0, 0xE0);
const QColor kPointer(0xC0, 0x00, 0x00);
const QColor kHand(0xC0, 0x00, 0xC0);

// The drawing in sides of the cube: the can 2a wide, its spout 1.5a high; the beaker and its
// scale to the right; the balance up to 3.5a above the full can.
constexpr double kWidthSides = 3.6;
constexpr double kHeightSides = 5.3;
constexpr double kThreadSides = 0.5;
constexpr double kBalanceSides = 2.0;
constexpr double kBalanceSpanSides = kBalanceSides - 0.4; // its scale, from 0 to the full one
constexpr double kBeakerSides = 1.1;

// A value of a scale: at most two decimals, no trailing zeros.
QString Mark(double value)
{
    return ShownText(FormatNumber(value, QStringLiteral("0.##")));
}

} // namespace

LabBench::LabBench(const Laboratory &lab, QWidget *parent)
    : QWidget(parent)
    , lab(lab)
{
    setObjectName(QStringLiteral("EsqLab"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(Twips(3000), Twips(3600));
    setCursor(Qt::SizeVerCursor);
}

QSize LabBench::sizeHint() const
{
    return QSize(Twips(5400, this), Twips(6000, this));
}

double LabBench::Scale() const
{
    if (!lab.Ready())
        return 1;
    const double a = lab.Side();
    return std::min(width() / (kWidthSides * a), height() / (kHeightSides * a));
}

double LabBench::SidePixels() const
{
    return lab.Ready() ? lab.Side() * Scale() / ScaleFactor() : 0;
}

void LabBench::SetMeasuring(bool on)
{
    measuring = on;
    update();
}

LabGraduation LabBench::BalanceGraduation() const
{
    return Graduate(lab.BalanceRange(), kBalanceSpanSides * SidePixels(), true);
}

LabGraduation LabBench::BeakerGraduation() const
{
    return Graduate(lab.BeakerRange(), kBeakerSides * SidePixels(), false);
}

void LabBench::Figure(QPainter &p, const QPointF &baseline, const QString &text)
{
    p.drawText(baseline, text);
    // Where its ink lies, in the widget's pixels.
    const QFontMetricsF metrics(p.font(), p.device());
    figures << LabFigure{
        text, p.font(),
        p.transform().mapRect(metrics.tightBoundingRect(text).translated(baseline))};
}

void LabBench::paintEvent(QPaintEvent *)
{
    figures.clear();
    scales.clear();
    QPainter p(this);
    p.fillRect(rect(), kPaper);
    // The bench is drawn at 100 % through a painter on the window's scale, so that its pens,
    // heads and marks grow with it: the drawing at 200 % is the one at 100 % enlarged.
    const double zoom = ScaleOf(this);
    p.scale(zoom, zoom);
    const double width = this->width() / zoom;
    const double height = this->height() / zoom;
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        p.drawRect(QRectF(1, 1, width - 3, height - 3));
    }
    if (!lab.Ready())
        return;
    p.setRenderHint(QPainter::Antialiasing);
    const LabReadings r = lab.Readings();
    const double a = lab.Side();
    const double s = Scale() / zoom;
    // World centimetres, y up from the table, to pixels at 100 %.
    const double left = (width - kWidthSides * a * s) / 2 + 0.1 * a * s;
    const double table = height - (height - kHeightSides * a * s) / 2 - 0.15 * a * s;
    const auto X = [&](double cm) { return left + cm * s; };
    const auto Y = [&](double cm) { return table - cm * s; };
    const auto Box = [&](double x, double y, double w, double h) {
        return QRectF(X(x), Y(y + h), w * s, h * s);
    };
    const QPen outline(Qt::black, std::max(1.0, 0.03 * a * s));
    QFont small = font();
    small.setPointSizeF(std::clamp(0.16 * a * s, 6.0, 11.0));
    p.setFont(small);
    const double figureHeight = QFontMetricsF(small, p.device()).height();

    p.setPen(QPen(Qt::darkGray, 2));
    p.drawLine(QPointF(0, Y(0)), QPointF(width, Y(0)));

    // The can: fluid up to its level, the spout on the right at the full level.
    const double canW = lab.CanWidth();
    const double spout = lab.SpoutHeight();
    p.fillRect(Box(0, 0, canW, r.level), kFluid);
    p.setPen(QPen(kFluidEdge, 1));
    p.drawLine(QPointF(X(0), Y(r.level)), QPointF(X(canW), Y(r.level)));
    p.setPen(outline);
    p.drawLine(QPointF(X(0), Y(spout + 0.2 * a)), QPointF(X(0), Y(0)));
    p.drawLine(QPointF(X(0), Y(0)), QPointF(X(canW), Y(0)));
    p.drawLine(QPointF(X(canW), Y(0)), QPointF(X(canW), Y(spout + 0.2 * a)));
    // The spout: a short tube sloping down from the full level over the beaker, ending short of
    // the beaker's figures.
    QPolygonF tube;
    tube << QPointF(X(canW), Y(spout + 0.1 * a)) << QPointF(X(canW + 0.4 * a), Y(spout + 0.01 * a))
         << QPointF(X(canW + 0.4 * a), Y(spout - 0.09 * a)) << QPointF(X(canW), Y(spout));
    p.setBrush(r.level >= spout - 1e-9 ? kFluid : kPaper);
    p.drawPolygon(tube);
    p.setBrush(Qt::NoBrush);

    // The beaker on its scale, graduated to its full scale, under the spout.
    const double scaleH = 0.3 * a; // its reading clear of its outline
    const double beakerX = canW + 0.25 * a, beakerW = 0.9 * a, beakerH = kBeakerSides * a;
    const QRectF scaleBox = Box(beakerX - 0.1 * a, 0, beakerW + 0.2 * a, scaleH);
    p.fillRect(scaleBox, kBalance);
    p.drawRect(scaleBox);
    const QString weighed =
        ShownText(FormatNumber(r.collectedWeight, QStringLiteral("#0.00"))) + QStringLiteral(" N");
    const QRectF weighedBox = QFontMetricsF(small, p.device()).boundingRect(weighed);
    if (!measuring)
        Figure(p, scaleBox.center() - weighedBox.center(), weighed);
    const double fill = beakerH * std::min(1.0, r.collected / lab.BeakerRange());
    p.fillRect(Box(beakerX, scaleH, beakerW, fill), kFluid);
    p.drawLine(QPointF(X(beakerX), Y(scaleH + beakerH)), QPointF(X(beakerX), Y(scaleH)));
    p.drawLine(QPointF(X(beakerX), Y(scaleH)), QPointF(X(beakerX + beakerW), Y(scaleH)));
    p.drawLine(QPointF(X(beakerX + beakerW), Y(scaleH)),
               QPointF(X(beakerX + beakerW), Y(scaleH + beakerH)));
    p.setPen(QPen(Qt::black, 1));
    if (measuring) {
        // Each division a tick, the longer ones figured as often as the figures fit.
        const LabGraduation g = BeakerGraduation();
        const int n = g.Divisions();
        const int every = FigureEvery(g, beakerH * s, figureHeight);
        scales << LabScaleDrawn{g, beakerH * s / n * zoom};
        for (int k = 1; k <= n; ++k) {
            const double y = scaleH + beakerH * k / n;
            const bool figured = k % every == 0;
            p.drawLine(QPointF(X(beakerX), Y(y)),
                       QPointF(X(beakerX + (figured ? 0.2 : 0.12) * a), Y(y)));
            if (figured)
                Figure(p, QPointF(X(beakerX + 0.25 * a), Y(y) + small.pointSizeF() / 2),
                       Mark(g.range * k / n));
        }
    }
    for (int k = 1; k <= 4 && !measuring; ++k) {
        const double y = scaleH + beakerH * k / 4;
        p.drawLine(QPointF(X(beakerX), Y(y)), QPointF(X(beakerX + 0.2 * a), Y(y)));
        if (k % 2 == 0)
            Figure(p, QPointF(X(beakerX + 0.25 * a), Y(y) + small.pointSizeF() / 2),
                   Mark(lab.BeakerRange() * k / 4));
    }

    // The cube, its bottom h below the surface.
    const double bottom = r.level - r.depth;
    const double cubeX = (canW - a) / 2;
    const QRectF cube = Box(cubeX, bottom, a, a);
    p.fillRect(cube, kSolid);
    p.setPen(outline);
    p.drawRect(cube);
    if (r.submerged > 0) {
        // The fluid seen through: the part under the surface a little lighter.
        QColor veil = kFluid;
        veil.setAlpha(90);
        p.fillRect(Box(cubeX, bottom, a, std::min(a, r.depth)), veil);
    }

    // The thread up to the hook, slack when the balance carries nothing.
    const double top = bottom + a;
    const double hook = top + (r.slack ? 0.7 : 1.0) * kThreadSides * a;
    p.setPen(QPen(Qt::black, 1));
    if (r.slack) {
        QPainterPath loose;
        loose.moveTo(X(canW / 2), Y(top));
        loose.cubicTo(X(canW / 2 + 0.25 * a), Y(top + 0.1 * a), X(canW / 2 - 0.25 * a),
                      Y(hook - 0.1 * a), X(canW / 2), Y(hook));
        p.drawPath(loose);
    } else {
        p.drawLine(QPointF(X(canW / 2), Y(top)), QPointF(X(canW / 2), Y(hook)));
    }

    // The spring balance: its tube, its scale 0 to the full scale downwards, the pointer at F.
    const double tubeW = 0.45 * a;
    const QRectF tubeBox = Box(canW / 2 - tubeW / 2, hook + 0.1 * a, tubeW, kBalanceSides * a);
    p.fillRect(tubeBox, kBalance);
    p.setPen(outline);
    p.drawRect(tubeBox);
    p.drawLine(QPointF(X(canW / 2), Y(hook)), QPointF(X(canW / 2), Y(hook + 0.1 * a)));
    const double zero = hook + (kBalanceSides - 0.2) * a;
    const double span = kBalanceSpanSides * a;
    const double range = lab.BalanceRange();
    p.setPen(QPen(Qt::black, 1));
    // A figure of the balance, beside its scale at the height y. Pushed down, the balance brings
    // its figures to the can's surface: the ground behind a figure is laid again without the
    // surface's line (paper above it, the fluid below), so that no line crosses a figure.
    const QRectF fluid = Box(0, 0, canW, r.level);
    const auto balanceFigure = [&](double y, const QString &text) {
        const QPointF baseline(X(canW / 2 + tubeW / 2 + 0.06 * a), Y(y) + small.pointSizeF() / 2);
        const QRectF box = QFontMetricsF(small, p.device())
                               .tightBoundingRect(text)
                               .translated(baseline)
                               .adjusted(-2, -2, 2, 2);
        if (box.intersects(fluid.adjusted(0, -2, 0, 0))) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillRect(box, kPaper);
            p.fillRect(box & fluid, kFluid);
            p.restore();
        }
        Figure(p, baseline, text);
    };
    if (measuring) {
        // A tick at each division and, when they fit, at each half; figures at the divisions.
        const LabGraduation g = BalanceGraduation();
        const int ticks = g.Divisions() * (g.halves ? 2 : 1);
        const int every = FigureEvery(g, span * s, figureHeight);
        scales << LabScaleDrawn{g, span * s / ticks * zoom};
        for (int k = 0; k <= ticks; ++k) {
            const double y = zero - span * k / ticks;
            const bool major = !g.halves || k % 2 == 0;
            const int division = g.halves ? k / 2 : k;
            const bool figured = major && division % every == 0;
            const double tick = (figured ? 0.12 : major ? 0.09 : 0.05) * a;
            p.drawLine(QPointF(X(canW / 2 + tubeW / 2 - tick), Y(y)),
                       QPointF(X(canW / 2 + tubeW / 2), Y(y)));
            if (figured)
                balanceFigure(y, Mark(g.range * division / g.Divisions()));
        }
    }
    for (int k = 0; k <= 10 && !measuring; ++k) {
        const double y = zero - span * k / 10;
        const double tick = (k % 5 == 0 ? 0.12 : 0.06) * a;
        p.drawLine(QPointF(X(canW / 2 + tubeW / 2 - tick), Y(y)),
                   QPointF(X(canW / 2 + tubeW / 2), Y(y)));
        if (k % 5 == 0)
            balanceFigure(y, Mark(range * k / 10));
    }
    const double pointer = zero - span * std::min(1.0, r.balance / range);
    p.setPen(QPen(kPointer, std::max(2.0, 0.04 * a * s)));
    p.drawLine(QPointF(X(canW / 2 - tubeW / 2 + 0.05 * a), Y(pointer)),
               QPointF(X(canW / 2 + tubeW / 2 - 0.02 * a), Y(pointer)));
    p.setPen(QPen(Qt::black, 1));
    if (!measuring)
        p.drawText(QPointF(X(canW / 2 - tubeW / 2 - 0.05 * a) -
                               p.fontMetrics().horizontalAdvance(QStringLiteral("F = 0.00 N")),
                           Y(pointer) + small.pointSizeF() / 2),
                   QStringLiteral("F = ") +
                       ShownText(FormatNumber(r.balance, QStringLiteral("#0.00"))) +
                       QStringLiteral(" N"));

    // The hand's push on the cube, an arrow down marked P, left of the thread: the balance's
    // figures are on its right.
    if (r.push > 0) {
        const QPointF tip(X(canW / 2 - 0.3 * a), Y(top));
        const QPointF tail(tip.x(), Y(top + 0.6 * a));
        p.setPen(QPen(kHand, 3));
        p.drawLine(tail, tip + QPointF(0, -6));
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip + QPointF(-5, -9));
        head.lineTo(tip + QPointF(5, -9));
        head.closeSubpath();
        p.fillPath(head, kHand);
        const QString mark = QStringLiteral("P");
        p.drawText(QPointF(tail.x() - 6 - p.fontMetrics().horizontalAdvance(mark),
                           (tail.y() + tip.y()) / 2 + small.pointSizeF() / 2),
                   mark);
    }
}

void LabBench::keyPressEvent(QKeyEvent *event)
{
    const bool push = event->modifiers() & Qt::ShiftModifier;
    LabMove move;
    switch (event->key()) {
    case Qt::Key_Up:
        move = LabMove::Up;
        break;
    case Qt::Key_Down:
        move = LabMove::Down;
        break;
    case Qt::Key_PageUp:
        move = LabMove::PageUp;
        break;
    case Qt::Key_PageDown:
        move = LabMove::PageDown;
        break;
    case Qt::Key_Home:
        move = LabMove::Home;
        break;
    case Qt::Key_End:
        move = LabMove::End;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    emit moveRequested(move, push);
    event->accept();
}

void LabBench::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !lab.Ready()) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    dragging = true;
    pressY = event->position().y();
    pressDepth = lab.Depth();
    event->accept();
}

void LabBench::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // Down the screen is deeper: the solid follows the pointer by the drawing's scale.
    emit dragRequested(pressDepth + (event->position().y() - pressY) / Scale(),
                       event->modifiers() & Qt::ShiftModifier);
    event->accept();
}

void LabBench::mouseReleaseEvent(QMouseEvent *event)
{
    dragging = false;
    QWidget::mouseReleaseEvent(event);
}

} // namespace taluv
