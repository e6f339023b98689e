// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/sketch_widget.h"

#include "app/force_arrow.h"
#include "app/layout_controls.h"
#include "app/picture_view.h"
#include "immersion/sketch_geometry.h"
#include "state/constants.h"
#include "windows/accessibility.h"
#include "windows/geometry.h"
#include "windows/look.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <cmath>

namespace taluv {
namespace {

const QColor kBuoyancyColor(0x00, 0xC0, 0x00);

/** Left edge of the solid `suro` [twip] */
constexpr int kSolidLeft = 960;
/** Width of the solid `suro` [twip] */
constexpr int kSolidWidth = 855;
/** Where the arrows stand: beside the solid's right edge [twip] */
constexpr double kArrowX = kSolidLeft + kSolidWidth + 90;

} // namespace

SketchWidget::SketchWidget(QWidget *parent)
    : QWidget(parent)
    , solidTop(sketch::kSolidDrawnTop)
{
    setObjectName(QStringLiteral("Esquema"));
    PlaceTwips(this, QRect(600, 1200, 2775, 2055));
    FillBackground(this, kPaper);
    setFocusPolicy(Qt::StrongFocus);
    // A drawing the keys steer, not a button: a canvas to screen readers.
    SetAccessibleRole(this, QAccessible::Canvas);
    setAccessibleName(QStringLiteral("Esquema: sólido en el fluido"));

    const int surface = static_cast<int>(sketch::kSurfaceLevel);
    layout::Block(this, "Shape1", QRect(0, surface, 3975, 2055), kFluid);
    layout::HorizontalLine(this, "Line1", 0, 2775, surface, kFluid);
    layout::HorizontalLine(this, "Sup", 0, 3960, surface, Qt::black);
    suro = layout::Block(this, "suro",
                         QRect(kSolidLeft, static_cast<int>(sketch::kSolidDrawnTop), kSolidWidth,
                               static_cast<int>(sketch::kSolidHeight)),
                         kSolid);
    suro->setAttribute(Qt::WA_TransparentForMouseEvents, false); // dragged
    suro->setAccessibleName(QStringLiteral("Sólido"));
    suro->setCursor(Qt::SizeVerCursor);
    suro->installEventFilter(this);

    auto *icon = new PictureView(QStringLiteral(":/app/imwl.svg"), this);
    icon->setObjectName(QStringLiteral("ImWL"));
    PlaceTwips(icon, QRect(1160, static_cast<int>(sketch::kForceIconDrawnTop), 480, 480));
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    icon->setAccessibleName(QStringLiteral("Empuje E y peso W"));
    imWL = icon;

    arrowE = new ForceArrow(ForceArrow::Direction::Up, kBuoyancyColor, this);
    arrowE->setObjectName(QStringLiteral("ArrowE"));
    arrowE->Label()->setObjectName(QStringLiteral("ArrowELabel"));
    arrowW = new ForceArrow(ForceArrow::Direction::Down, kWeight, this);
    arrowW->setObjectName(QStringLiteral("ArrowW"));
    arrowW->Label()->setObjectName(QStringLiteral("ArrowWLabel"));
}

void SketchWidget::PlaceSolid(double top, double iconTop, bool withArrows)
{
    // The logic keeps twips as doubles; pixels are whole.
    solidTop = top;
    const auto down = [](QWidget *control, double twips) {
        const QRect place = PlaceAt100(control);
        PlaceAt100(control, QRect(QPoint(place.x(), TwipsF(twips)), place.size()));
    };
    down(suro, top);
    down(imWL, iconTop);
    if (withArrows && forces.visible)
        PlaceArrows();
}

void SketchWidget::ShowForces(const ForceArrowsView &view)
{
    forces = view;
    if (view.visible)
        PlaceArrows();
    arrowE->SetShown(view.visible);
    arrowW->SetShown(view.visible);
}

void SketchWidget::PlaceArrows()
{
    const double centre = solidTop + sketch::kSolidHeight / 2;
    arrowE->Place(kArrowX, centre, forces.eLength, forces.eLabel);
    arrowW->Place(kArrowX, centre, forces.wLength, forces.wLabel);
}

void SketchWidget::Announce(const QString &description)
{
    if (description == accessibleDescription())
        return;
    setAccessibleDescription(description);
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    // Orca drops a change of an object it does not hold as its focus (the solid has it while
    // the keys push it): the state is announced to the window as well.
    taluv::Announce(this, description);
}

bool SketchWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == suro) {
        if (event->type() == QEvent::Paint) {
            PaintFocus();
            return true;
        }
        if (SolidMouseEvent(event))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool SketchWidget::SolidMouseEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        setFocus(Qt::MouseFocusReason);
        dragging = true;
        pressY = mouse->globalPosition().y();
        pressTop = solidTop;
        emit stopRequested();
        return true;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!dragging || !(mouse->buttons() & Qt::LeftButton))
            return false;
        // One request for the pointer's place: the moves Qt has merged meanwhile cost nothing.
        emit dragRequested(pressTop +
                           (mouse->globalPosition().y() - pressY) * kTwipsPerPixel / ScaleOf(this));
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        dragging = false;
        return true;
    default:
        return false;
    }
}

// The solid carries the focus of the sketch: the one thing the keys move.
void SketchWidget::PaintFocus()
{
    if (!hasFocus())
        return;
    QPainter painter(suro);
    QStyleOptionFocusRect option;
    option.initFrom(suro);
    option.rect = suro->rect().adjusted(1, 1, -1, -1);
    option.backgroundColor = kSolid;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, suro);
}

void SketchWidget::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        emit moveRequested(SketchMove::StepUp);
        break;
    case Qt::Key_Down:
        emit moveRequested(SketchMove::StepDown);
        break;
    case Qt::Key_PageUp:
        emit moveRequested(SketchMove::PageUp);
        break;
    case Qt::Key_PageDown:
        emit moveRequested(SketchMove::PageDown);
        break;
    case Qt::Key_Home:
        emit moveRequested(SketchMove::OutOfTheFluid);
        break;
    case Qt::Key_End:
        emit moveRequested(SketchMove::UnderTheSurface);
        break;
    case Qt::Key_Space:
        emit stopRequested();
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SketchWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    suro->update();
}

void SketchWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    suro->update();
}

} // namespace taluv
