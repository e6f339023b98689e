// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/window_scale.h"

#include "windows/geometry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace taluv {
namespace {

// What a control was at 100 %, and what the scale last set, as properties of the control: a
// value that differs from the last one set was placed by the window's own code on the scale of
// that moment.
constexpr char kBase[] = "taluvScaleBase";
constexpr char kSet[] = "taluvScaleSet";
constexpr char kFontBase[] = "taluvScaleFont";
constexpr char kFontSet[] = "taluvScaleFontSet";
constexpr char kMinimum[] = "taluvScaleMinimum";
constexpr char kMaximum[] = "taluvScaleMaximum";
constexpr char kMinimumSet[] = "taluvScaleMinimumSet";
constexpr char kMaximumSet[] = "taluvScaleMaximumSet";
constexpr char kIcon[] = "taluvScaleIcon";
constexpr char kMargin[] = "taluvScaleMargin"; // a label's, around its text
constexpr char kCentral[] = "taluvScaleCentral";
constexpr char kSeen[] = "taluvScaleSeen";
constexpr char kOffset[] = "taluvScaleOffset";
constexpr char kFull[] = "taluvScaleFullScreen"; // its own size and limits are kept as they were

WindowScale *installed = nullptr;

int Round(double value)
{
    return static_cast<int>(std::lround(value));
}

// A length at 100 % from one on the scale `from`: exact for every length Twips placed, since
// the rounding error divided by a scale of at least 1 stays under half a pixel.
int Unscaled(int pixels, double from)
{
    return Round(pixels / from);
}

QRect UnscaledRect(const QRect &r, double from)
{
    return QRect(Unscaled(r.x(), from), Unscaled(r.y(), from), Unscaled(r.width(), from),
                 Unscaled(r.height(), from));
}

QRect ScaledRectBy(const QRect &r, double to)
{
    return QRect(Round(r.x() * to), Round(r.y() * to), Round(r.width() * to),
                 Round(r.height() * to));
}

QSize ScaledSize(const QSize &s, double to)
{
    const auto one = [to](int v) { return v >= QWIDGETSIZE_MAX ? v : Round(v * to); };
    return QSize(one(s.width()), one(s.height()));
}

QSize UnscaledSize(const QSize &s, double from)
{
    const auto one = [from](int v) { return v >= QWIDGETSIZE_MAX ? v : Unscaled(v, from); };
    return QSize(one(s.width()), one(s.height()));
}

QFont FontTimes(QFont font, double to)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, Round(font.pixelSize() * to)));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * to);
    return font;
}

bool IsPopup(const QWidget *widget)
{
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen;
}

// Fonts: a control's own font set by the window's code on the scale `from` (ScaledFont), or the
// application's for a window without one, shown times the scale.
void RescaleFont(QWidget *widget, double from, double to)
{
    const bool own = widget->testAttribute(Qt::WA_SetFont);
    if (!own && !widget->isWindow())
        return; // inherits its window's or its parent's scaled font
    const QVariant set = widget->property(kFontSet);
    if (!set.isValid() || set.value<QFont>() != widget->font())
        widget->setProperty(kFontBase, own ? FontTimes(widget->font(), 1.0 / from)
                                           : QApplication::font(widget));
    const QFont scaled = FontTimes(widget->property(kFontBase).value<QFont>(), to);
    widget->setFont(scaled);
    widget->setProperty(kFontSet, widget->font());
}

void RescaleControl(QWidget *widget, double from, double to, QPoint offset)
{
    RescaleFont(widget, from, to);
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        if (!button->property(kIcon).isValid())
            button->setProperty(kIcon, UnscaledSize(button->iconSize(), from));
        button->setIconSize(ScaledSize(button->property(kIcon).toSize(), to));
    }
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (!label->property(kMargin).isValid())
            label->setProperty(kMargin, Unscaled(label->margin(), from));
        label->setMargin(Round(label->property(kMargin).toInt() * to));
    }
    const QWidget *parent = widget->parentWidget();
    if (parent && (parent->layout() || qobject_cast<const QSplitter *>(parent))) {
        // The layout (or the splitter) places it, within its size limits, which scale.
        const QVariant minimum = widget->property(kMinimumSet);
        const QVariant maximum = widget->property(kMaximumSet);
        if (!minimum.isValid() || minimum.toSize() != widget->minimumSize() ||
            maximum.toSize() != widget->maximumSize()) {
            widget->setProperty(kMinimum, UnscaledSize(widget->minimumSize(), from));
            widget->setProperty(kMaximum, UnscaledSize(widget->maximumSize(), from));
        }
        widget->setMinimumSize(ScaledSize(widget->property(kMinimum).toSize(), to));
        widget->setMaximumSize(ScaledSize(widget->property(kMaximum).toSize(), to));
        widget->setProperty(kMinimumSet, widget->minimumSize());
        widget->setProperty(kMaximumSet, widget->maximumSize());
        return;
    }
    const QVariant set = widget->property(kSet);
    if (!set.isValid() || set.toRect() != widget->geometry()) {
        const QRect placed = widget->geometry().translated(-widget->property(kOffset).toPoint());
        widget->setProperty(kBase, UnscaledRect(placed, from));
        widget->setProperty(kMinimum, UnscaledSize(widget->minimumSize(), from));
        widget->setProperty(kMaximum, UnscaledSize(widget->maximumSize(), from));
    }
    widget->setMinimumSize(ScaledSize(widget->property(kMinimum).toSize(), to));
    widget->setMaximumSize(ScaledSize(widget->property(kMaximum).toSize(), to));
    widget->setGeometry(ScaledRectBy(widget->property(kBase).toRect(), to).translated(offset));
    widget->setProperty(kOffset, offset);
    widget->setProperty(kSet, widget->geometry());
}

// The controls below `parent`; windows of their own are rescaled apart, menus get their fonts.
void RescaleChildren(QWidget *parent, const QWidget *contentRoot, double from, double to,
                     QPoint offset)
{
    for (QObject *child : parent->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget)
            continue;
        if (widget->isWindow()) {
            if (qobject_cast<QMenu *>(widget)) {
                RescaleFont(widget, from, to);
                RescaleChildren(widget, contentRoot, from, to, QPoint());
            }
            continue;
        }
        RescaleControl(widget, from, to, parent == contentRoot ? offset : QPoint());
        RescaleChildren(widget, contentRoot, from, to, offset);
    }
}

// The program's settings, "TALUV/taluv.conf" in the user's configuration folder, where
// QSettings("TALUV", "taluv") keeps them.
QString SettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/TALUV/taluv.conf");
}

// Only a regular file (or none yet) is read or written: QSettings would block on a FIFO at the
// start-up. Anything else is skipped, said once on stderr.
bool SettingsUsable()
{
    const QFileInfo info(SettingsPath());
    if (!info.exists() || info.isFile())
        return true;
    static bool told = false;
    if (!told)
        std::fputs(qPrintable(QStringLiteral("TALUV: no se usa %1: no es un fichero\n")
                                  .arg(QDir::toNativeSeparators(info.filePath()))),
                   stderr);
    told = true;
    return false;
}

} // namespace

int SavedScalePercent()
{
    if (!SettingsUsable())
        return kScaleMinimum;
    const QSettings settings(SettingsPath(), QSettings::IniFormat);
    const int percent = settings.value(QStringLiteral("scale/percent"), kScaleMinimum).toInt();
    const bool step = percent >= kScaleMinimum && percent <= kScaleMaximum &&
                      (percent - kScaleMinimum) % kScaleStep == 0;
    return step ? percent : kScaleMinimum;
}

void SaveScalePercent(int percent)
{
    if (!SettingsUsable())
        return;
    QSettings settings(SettingsPath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("scale/percent"), percent);
}

void RescaleWindow(QWidget *window, double from, double to, QPoint offset)
{
    if (!window || from <= 0 || to <= 0)
        return;
    auto *main = qobject_cast<QMainWindow *>(window);
    QWidget *contentRoot = main && main->centralWidget() ? main->centralWidget() : window;
    const bool fullScreen = window->isFullScreen() || window->windowState() & Qt::WindowFullScreen;

    // The window's size limits and, for a main window, its central area below the menu bar
    // (whose height follows its font), taken before the fonts change.
    const QVariant set = window->property(kSet);
    if (!window->property(kFull).isValid() && (!set.isValid() || set.toSize() != window->size())) {
        window->setProperty(kMinimum, UnscaledSize(window->minimumSize(), from));
        window->setProperty(kMaximum, UnscaledSize(window->maximumSize(), from));
        window->setProperty(kBase, QRect(QPoint(), UnscaledSize(window->size(), from)));
        if (main && main->centralWidget()) {
            QSize central = window->size();
            if (main->menuWidget())
                central.rheight() -= main->menuWidget()->sizeHint().height();
            window->setProperty(kCentral, UnscaledSize(central, from));
        }
    }
    // A splitter's division, taken before its window is resized: the splitter would give the
    // whole growth to its stretching part.
    QList<std::pair<QSplitter *, QList<int>>> divisions;
    if (from != to) {
        for (QSplitter *splitter : window->findChildren<QSplitter *>()) {
            if (splitter->window() != window)
                continue; // a window of its own, rescaled apart
            QList<int> sizes = splitter->sizes();
            for (int &size : sizes)
                size = Round(Unscaled(size, from) * to);
            divisions.append({splitter, sizes});
        }
    }
    RescaleFont(window, from, to);
    RescaleChildren(window, contentRoot, from, to, offset);
    if (!fullScreen) {
        window->setMinimumSize(ScaledSize(window->property(kMinimum).toSize(), to));
        window->setMaximumSize(ScaledSize(window->property(kMaximum).toSize(), to));
        QSize size = ScaledSize(window->property(kBase).toRect().size(), to);
        if (main && main->centralWidget()) {
            size = ScaledSize(window->property(kCentral).toSize(), to);
            if (main->menuWidget())
                size.rheight() += main->menuWidget()->sizeHint().height();
        }
        window->resize(size);
    }
    for (const auto &[splitter, sizes] : divisions)
        splitter->setSizes(sizes);
    window->setProperty(kSet, window->size());
    window->setProperty(kSeen, true);
}

WindowScale::WindowScale(QObject *parent)
    : QObject(parent)
    , percent(Round(ScaleFactor() * 100))
{
    installed = this;
}

WindowScale::~WindowScale()
{
    if (installed == this)
        installed = nullptr;
}

WindowScale *ProgramWindowScale()
{
    return installed;
}

void WindowScale::Apply(double factor)
{
    const double from = ScaleFactor();
    SetScaleFactor(factor);
    for (QWidget *widget : QApplication::allWidgets()) {
        if (widget->isWindow() && !IsPopup(widget) && widget->property(kSeen).isValid())
            RescaleWindow(widget, from, factor);
    }
    emit scaleChanged(factor);
}

void WindowScale::SetPercent(int newPercent)
{
    newPercent = std::clamp(newPercent, kScaleMinimum, kScaleMaximum);
    percent = newPercent;
    SaveScalePercent(percent);
    if (newPercent / 100.0 != ScaleFactor())
        Apply(newPercent / 100.0);
}

void WindowScale::ZoomIn()
{
    if (!fullScreenWindow)
        SetPercent(percent + kScaleStep);
}

void WindowScale::ZoomOut()
{
    if (!fullScreenWindow)
        SetPercent(percent - kScaleStep);
}

void WindowScale::ZoomReset()
{
    if (!fullScreenWindow)
        SetPercent(kScaleMinimum);
}

void WindowScale::ToggleFullScreen(QWidget *window)
{
    if (fullScreenWindow) {
        QWidget *was = fullScreenWindow;
        fullScreenWindow = nullptr;
        was->showNormal();
        // Its size, its limits and its content's places come back from their records.
        Apply(percent / 100.0);
        was->setProperty(kFull, QVariant());
        return;
    }
    if (!window)
        return;
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    if (!window->property(kSeen).isValid())
        RescaleWindow(window, ScaleFactor(), ScaleFactor());
    // The content at 100 %: a main window's central area below its menu bar, or the window.
    auto *main = qobject_cast<QMainWindow *>(window);
    const bool central = main && main->centralWidget();
    const QSize content =
        central ? window->property(kCentral).toSize() : window->property(kBase).toRect().size();
    if (content.isEmpty())
        return;
    const QSize area = screen->geometry().size();
    const int menu = central && main->menuWidget() ? main->menuWidget()->sizeHint().height() : 0;
    const double fit = std::min(double(area.width()) / content.width(),
                                double(area.height() - menu) / content.height());
    fullScreenWindow = window;
    window->setProperty(kFull, true);
    Apply(fit);
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->showFullScreen();
    const int barHeight =
        central && main->menuWidget() ? main->menuWidget()->sizeHint().height() : 0;
    const QPoint offset((area.width() - Round(content.width() * fit)) / 2,
                        (area.height() - barHeight - Round(content.height() * fit)) / 2);
    RescaleWindow(window, fit, fit, offset);
    emit scaleChanged(fit);
}

bool WindowScale::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->isWindow() && !IsPopup(widget) && !widget->property(kSeen).isValid())
            RescaleWindow(widget, ScaleFactor(), ScaleFactor());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace taluv
