// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/window_scale.h"

#include "windows/accessibility.h"
#include "windows/geometry.h"
#include "windows/scale_records.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace taluv {
namespace {

constexpr char kSeen[] = "taluvScaleSeen";
constexpr char kTold[] = "taluvScaleTold"; // the step below the program's it said it is on

WindowScale *installed = nullptr;

bool IsPopup(const QWidget *widget)
{
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen;
}

const QScreen *ScreenOf(const QWidget *window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

// The frame the window system puts around a window; before a window is first mapped it is not
// known, and a usual caption and border count instead.
QMargins FrameOf(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    if (!frame.isNull() || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return frame;
    return QMargins(4, 30, 4, 4);
}

// The size a window asks on its present scale, frame included.
QSize FramedSize(const QWidget *window)
{
    const QMargins frame = FrameOf(window);
    return window->size().grownBy(frame);
}

bool Fits(const QWidget *window, const QRect &area)
{
    const QSize framed = FramedSize(window);
    return framed.width() <= area.width() && framed.height() <= area.height();
}

int StepBelow(double percent)
{
    const int steps = static_cast<int>(std::floor((percent - kScaleMinimum) / kScaleStep));
    return std::clamp(kScaleMinimum + steps * kScaleStep, kScaleMinimum, kScaleMaximum);
}

// The window's status or description line, where it has one.
QLabel *StatusLine(QWidget *window)
{
    for (const char *name : {"EtDscr", "EtEstado", "EtLab", "EtPract"})
        if (auto *line = window->findChild<QLabel *>(QLatin1String(name)))
            return line;
    return nullptr;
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

QString BelowTheStepText(int percent)
{
    return QString::fromUtf8("Escala %1 % (la pantalla no admite más)").arg(percent);
}

int WindowPercent(const QWidget *window)
{
    return static_cast<int>(std::lround(ScaleOf(window) * 100));
}

WindowScale::WindowScale(QObject *parent)
    : QObject(parent)
    , percent(static_cast<int>(std::lround(ScaleFactor() * 100)))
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

// The program's step, or the largest below it at which the window fits its screen: tried from
// the step down, the first guess from how far the window overflows at the step.
void WindowScale::Fit(QWidget *window)
{
    const QRect area = ScreenOf(window)->availableGeometry();
    int step = percent;
    RescaleWindow(window, step / 100.0);
    if (!Fits(window, area) && step > kScaleMinimum) {
        const QSize framed = FramedSize(window);
        const double room = std::min(double(area.width()) / framed.width(),
                                     double(area.height()) / framed.height());
        int failed = step;
        step = std::min(StepBelow(step * room), step - kScaleStep);
        RescaleWindow(window, step / 100.0);
        while (step > kScaleMinimum && !Fits(window, area)) {
            failed = step;
            step -= kScaleStep;
            RescaleWindow(window, step / 100.0);
        }
        // A window that grows less than its scale (a layout's) may fit a step higher.
        while (step + kScaleStep < failed) {
            RescaleWindow(window, (step + kScaleStep) / 100.0);
            if (!Fits(window, area)) {
                RescaleWindow(window, step / 100.0);
                break;
            }
            step += kScaleStep;
        }
    }
    window->setProperty(kSeen, true);
    if (step < percent && window->property(kTold).toInt() != step) {
        window->setProperty(kTold, step);
        const QString text = BelowTheStepText(step);
        // On the next turn of the event loop, after what the window's start shows there.
        if (QLabel *line = StatusLine(window))
            QMetaObject::invokeMethod(
                line, [line, text] { line->setText(text); }, Qt::QueuedConnection);
        Announce(window, text);
    } else if (step == percent) {
        window->setProperty(kTold, QVariant());
    }
    KeepOnScreen(window);
}

int WindowScale::LargestStep() const
{
    auto *main = qobject_cast<QMainWindow *>(mainWindow.data());
    if (!main || !main->property(records::kSize).isValid())
        return kScaleMaximum;
    const QRect area = ScreenOf(main)->availableGeometry();
    const QSize central = main->property(records::kSize).toSize();
    // The menu bar's height at 100 %: its font is on the window's scale once the window is seen.
    const double shown = main->property(kSeen).isValid() ? ScaleOf(main) : 1.0;
    const double menu = main->menuWidget() ? main->menuWidget()->sizeHint().height() / shown : 0.0;
    const QMargins frame = FrameOf(main);
    for (int step = kScaleMaximum; step > kScaleMinimum; step -= kScaleStep) {
        const double s = step / 100.0;
        if (std::lround(central.width() * s) + frame.left() + frame.right() <= area.width() &&
            std::lround((central.height() + menu) * s) + frame.top() + frame.bottom() <=
                area.height())
            return step;
    }
    return kScaleMinimum;
}

void WindowScale::SetPercent(int newPercent)
{
    newPercent = std::clamp(newPercent, kScaleMinimum, std::max(kScaleMinimum, LargestStep()));
    SaveScalePercent(newPercent);
    if (newPercent == percent)
        return;
    percent = newPercent;
    SetScaleFactor(percent / 100.0);
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->property(kSeen).isValid() && widget != fullScreenWindow)
            Fit(widget);
    }
}

void WindowScale::Leave(QWidget *window)
{
    fullScreenWindow = nullptr;
    window->showNormal();
    // Its size, its limits and its content's places come back from their records.
    window->setProperty(records::kOffset, QVariant());
    RescaleWindow(window, ScaleOf(window));
    Fit(window);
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
    if (!window)
        return;
    window = window->window();
    if (fullScreenWindow) {
        QWidget *was = fullScreenWindow;
        Leave(was);
        if (was == window)
            return;
    }
    if (!window->property(kSeen).isValid())
        Fit(window);
    // The content at 100 %: a main window's central area below its menu bar, a window's recorded
    // size, or the size its layout asks on its scale brought back to 100 %.
    const double now = ScaleOf(window);
    auto *main = qobject_cast<QMainWindow *>(window);
    const QVariant recorded = window->property(records::kSize);
    QSizeF content = recorded.isValid() ? QSizeF(recorded.toSize()) : QSizeF(window->size()) / now;
    const double menu =
        main && main->menuWidget() ? main->menuWidget()->sizeHint().height() / now : 0.0;
    if (content.isEmpty())
        return;
    const QSize area = ScreenOf(window)->geometry().size();
    const double fit =
        std::min(area.width() / content.width(), area.height() / (content.height() + menu));
    fullScreenWindow = window;
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    window->showFullScreen();
    const int bar = main && main->menuWidget() ? static_cast<int>(std::lround(menu * fit)) : 0;
    const QPoint offset(
        static_cast<int>((area.width() - std::lround(content.width() * fit)) / 2),
        static_cast<int>((area.height() - bar - std::lround(content.height() * fit)) / 2));
    RescaleWindow(window, fit, recorded.isValid() ? offset : QPoint());
}

bool WindowScale::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->isWindow() && !IsPopup(widget) &&
            !widget->property(kSeen).isValid()) {
            if (!mainWindow && qobject_cast<QMainWindow *>(widget)) {
                // A kept step at which the main window does not fit its screen is lowered.
                mainWindow = widget;
                widget->setProperty(records::kScale, ScaleOf(widget));
                if (LargestStep() < percent)
                    SetPercent(LargestStep());
            }
            Fit(widget);
        } else if (widget && widget->isWindow() && !IsPopup(widget)) {
            KeepOnScreen(widget); // shown again: where it was may be off the screen now
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace taluv
