// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/geometry.h"
#include "windows/scale_records.h"
#include "windows/window_scale.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace taluv {
namespace {

// Values at 100 % taken the first time a window is shown, on the scale it was built on: those
// the window's code set without the helpers (a label's margin, a button's icon, the size limits
// of a control its layout places, a window's own limits).
constexpr char kIcon[] = "taluvScaleIcon";
constexpr char kMargin[] = "taluvScaleMargin";
constexpr char kMinimum[] = "taluvScaleMinimum";
constexpr char kMaximum[] = "taluvScaleMaximum";
constexpr char kFull[] = "taluvScaleFullScreen";   // its own size and limits are kept as they were
constexpr char kContents[] = "taluvScaleContents"; // a widget's or a layout's margins
constexpr char kSpacing[] = "taluvScaleSpacing";   // a layout's spacing (horizontal, vertical)
constexpr char kConstraint[] = "taluvScaleConstraint"; // a window's layout's, while full screen

int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

QSize SizeTimes(const QSize &s, double to)
{
    const auto one = [to](int v) { return v >= QWIDGETSIZE_MAX ? v : Round(v * to); };
    return QSize(one(s.width()), one(s.height()));
}

QMargins MarginsTimes(const QMargins &m, double to)
{
    return QMargins(Round(m.left() * to), Round(m.top() * to), Round(m.right() * to),
                    Round(m.bottom() * to));
}

// A layout's margins and spacing, set in twips on the scale it was built on (or the style's,
// which the scaled style gives on that scale).
void RescaleLayout(QLayout *layout, double from, double to)
{
    if (!layout->property(kContents).isValid()) {
        layout->setProperty(
            kContents, QVariant::fromValue(MarginsTimes(layout->contentsMargins(), 1.0 / from)));
        QSize spacing(layout->spacing(), layout->spacing());
        if (auto *grid = qobject_cast<QGridLayout *>(layout))
            spacing = QSize(grid->horizontalSpacing(), grid->verticalSpacing());
        layout->setProperty(kSpacing, SizeTimes(spacing, 1.0 / from));
    }
    layout->setContentsMargins(MarginsTimes(layout->property(kContents).value<QMargins>(), to));
    const QSize spacing = layout->property(kSpacing).toSize();
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        if (spacing.width() >= 0)
            grid->setHorizontalSpacing(Round(spacing.width() * to));
        if (spacing.height() >= 0)
            grid->setVerticalSpacing(Round(spacing.height() * to));
    } else if (spacing.width() >= 0) {
        layout->setSpacing(Round(spacing.width() * to));
    }
}

// The limits of a widget at 100 %, taken once.
void RecordLimits(QWidget *widget, double from)
{
    if (widget->property(kMinimum).isValid())
        return;
    widget->setProperty(kMinimum, SizeTimes(widget->minimumSize(), 1.0 / from));
    widget->setProperty(kMaximum, SizeTimes(widget->maximumSize(), 1.0 / from));
}

void ScaleLimits(QWidget *widget, double to)
{
    widget->setMinimumSize(SizeTimes(widget->property(kMinimum).toSize(), to));
    widget->setMaximumSize(SizeTimes(widget->property(kMaximum).toSize(), to));
}

double SizeOf(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

// A font set without the helpers is derived from its window's, which is on the scale `from`, or
// from the application's at 100 % (or a parent window's on its scale) while the window is built:
// taken back by the window's font's own ratio to its font at 100 %.
void RescaleFont(QWidget *widget, double from, double to)
{
    QVariant base = widget->property(records::kFont);
    if (!base.isValid()) {
        if (widget->isWindow())
            base = QApplication::font(widget);
        else if (widget->testAttribute(Qt::WA_SetFont))
            base = FontOnScale(widget->font(), 1.0 / from);
        else
            return; // inherits its window's or its parent's font
        widget->setProperty(records::kFont, base);
    }
    widget->setFont(FontOnScale(base.value<QFont>(), to));
}

// A combo box keeps its least size through a change of font (only a change of style makes it
// forget it): told that its style's sizes changed, as they did with the scale, it measures
// again. Otherwise a window brought down a step by its screen keeps its combos at the size of
// the step tried first.
void ForgetLeastSize(QComboBox *combo)
{
    QEvent changed(QEvent::StyleChange);
    QCoreApplication::sendEvent(combo, &changed);
}

void RescaleControl(QWidget *widget, double from, double fontFrom, double to)
{
    RescaleFont(widget, fontFrom, to);
    if (auto *combo = qobject_cast<QComboBox *>(widget); combo && from != to)
        ForgetLeastSize(combo);
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (!button->property(kIcon).isValid())
            button->setProperty(kIcon, SizeTimes(button->iconSize(), 1.0 / from));
        button->setIconSize(SizeTimes(button->property(kIcon).toSize(), to));
    }
    if (!widget->property(kContents).isValid())
        widget->setProperty(
            kContents, QVariant::fromValue(MarginsTimes(widget->contentsMargins(), 1.0 / from)));
    widget->setContentsMargins(MarginsTimes(widget->property(kContents).value<QMargins>(), to));
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (!label->property(kMargin).isValid())
            label->setProperty(kMargin, Round(label->margin() / from));
        label->setMargin(Round(label->property(kMargin).toInt() * to));
    }
    const QVariant place = widget->property(records::kPlace);
    if (place.isValid()) {
        QRect shown = records::Times(place.toRect(), to).translated(records::ContentOffset(widget));
        // A one-line label's text grows a little faster than its font: it widens to keep it whole.
        const auto *label = qobject_cast<QLabel *>(widget);
        if (label && !label->wordWrap() && label->textFormat() != Qt::RichText && to > 1.0) {
            const int text = label->fontMetrics().horizontalAdvance(label->text().trimmed()) +
                             2 * label->margin() + 2 * label->frameWidth();
            shown.setWidth(std::max(shown.width(), text));
        }
        widget->setGeometry(shown);
        return;
    }
    const QWidget *parent = widget->parentWidget();
    if (parent && (parent->layout() || qobject_cast<const QSplitter *>(parent))) {
        // The layout (or the splitter) places it, within its size limits, which scale.
        RecordLimits(widget, from);
        ScaleLimits(widget, to);
    }
    // Any other is placed by its parent (a scroll area's viewport, a spin box's line).
}

// The controls below `parent`; windows of their own are rescaled apart, menus get their fonts.
void RescaleChildren(QWidget *parent, double from, double fontFrom, double to)
{
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget)
            continue;
        if (widget->isWindow()) {
            if (qobject_cast<QMenu *>(widget)) {
                RescaleFont(widget, fontFrom, to);
                RescaleChildren(widget, from, fontFrom, to);
            }
            continue;
        }
        RescaleControl(widget, from, fontFrom, to);
        RescaleChildren(widget, from, fontFrom, to);
    }
}

} // namespace

void records::SizeWindow(QWidget *window, double scale)
{
    const QVariant size = window->property(kSize);
    if (!size.isValid() || window->property(kFull).isValid())
        return;
    QSize shown = SizeTimes(size.toSize(), scale);
    auto *main = qobject_cast<QMainWindow *>(window);
    if (main && main->menuWidget())
        shown.rheight() += main->menuWidget()->sizeHint().height();
    if (window->property(kFixed).toBool())
        window->setFixedSize(shown);
    else
        window->resize(shown.expandedTo(window->minimumSizeHint()));
}

void RescaleWindow(QWidget *window, double to, QPoint offset)
{
    if (!window || to <= 0)
        return;
    const double from = ScaleOf(window);
    const bool full = window->isFullScreen() || window->windowState() & Qt::WindowFullScreen;
    window->setProperty(kFull, full ? QVariant(true) : QVariant());
    // Full screen, the screen gives the size: the layout of a window must not set its least size
    // on the new fonts, which would resize it and take it out of full screen before the window
    // system has answered. Its constraint comes back when it leaves.
    if (QLayout *layout = window->layout(); layout && !qobject_cast<QMainWindow *>(window)) {
        const QVariant kept = window->property(kConstraint);
        if (full && !kept.isValid()) {
            window->setProperty(kConstraint, int(layout->sizeConstraint()));
            layout->setSizeConstraint(QLayout::SetNoConstraint);
        } else if (!full && kept.isValid()) {
            layout->setSizeConstraint(QLayout::SizeConstraint(kept.toInt()));
            window->setProperty(kConstraint, QVariant());
        }
    }
    window->setProperty(records::kScale, to);
    window->setProperty(records::kOffset, offset);
    // A splitter keeps its division.
    QList<std::pair<QSplitter *, QList<int>>> divisions;
    for (QSplitter *splitter : window->findChildren<QSplitter *>())
        if (splitter->window() == window)
            divisions.append({splitter, splitter->sizes()});

    const bool laidOut = window->layout() && !window->property(records::kSize).isValid() &&
                         !qobject_cast<QMainWindow *>(window);
    // A window's layout sets its least size itself; the limits of one without are its own.
    const bool ownLimits = !window->property(records::kSize).isValid() && !window->layout();
    if (ownLimits)
        RecordLimits(window, from);
    const QVariant windowBase = window->property(records::kFont);
    const double fontFrom =
        SizeOf(window->font()) /
        SizeOf(windowBase.isValid() ? windowBase.value<QFont>() : QApplication::font(window));
    RescaleFont(window, fontFrom, to);
    RescaleChildren(window, from, fontFrom, to);
    for (QLayout *layout : window->findChildren<QLayout *>())
        if (layout->parentWidget() && layout->parentWidget()->window() == window &&
            !qobject_cast<QMainWindow *>(layout->parentWidget()))
            RescaleLayout(layout, from, to);
    if (!full) {
        if (window->property(records::kSize).isValid()) {
            // The least size its layout asks on the new fonts, not the one of the scale before
            // (a window brought down a step by its screen would stay taller than at that step).
            if (window->layout() && from != to) {
                window->layout()->invalidate();
                window->layout()->activate();
            }
            records::SizeWindow(window, to);
        } else {
            if (ownLimits)
                ScaleLimits(window, to);
            if (laidOut) {
                // Its layout sizes it, once its fonts and the style's sizes are on the scale (a
                // message box fixes its own size when its layout asks).
                QCoreApplication::sendPostedEvents(window, QEvent::LayoutRequest);
                window->layout()->invalidate();
                window->layout()->activate();
                window->resize(window->sizeHint().expandedTo(window->minimumSizeHint()));
            }
        }
    }
    if (window->layout() && !divisions.isEmpty())
        window->layout()->activate(); // the splitters on their new sizes first
    for (auto [splitter, sizes] : divisions) {
        // Shared in the same proportions over the splitter's new length (given alone, the
        // splitter would give the whole growth to its stretching part).
        const int was = std::accumulate(sizes.cbegin(), sizes.cend(), 0);
        const int now =
            (splitter->orientation() == Qt::Horizontal ? splitter->width() : splitter->height()) -
            splitter->handleWidth() * int(sizes.size() - 1);
        if (was > 0 && now > 0)
            for (int &size : sizes)
                size = static_cast<int>(std::lround(double(size) * now / was));
        splitter->setSizes(sizes);
    }
}

} // namespace taluv
