// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

class QWidget;

namespace taluv {

// The scale steps of the projector keys: 100 % to 300 % in steps of 25 %.
constexpr int kScaleMinimum = 100;
constexpr int kScaleMaximum = 300;
constexpr int kScaleStep = 25;

// The percentage kept for the next start in the program's own settings (QSettings with the
// program's organisation and name, outside the working folder); 100 when none is kept or it is
// not a step. Saving writes it there.
int SavedScalePercent();
void SaveScalePercent(int percent);

// Puts a window on the scale `to`: every control's recorded place at 100 % (PlaceTwips), the
// window's recorded size (SizeTwips) or, for a window laid out by a layout without one, the size
// its layout asks once its fonts are on the scale; fonts, icon sizes, labels' margins and the
// size limits of laid-out controls, each its value at 100 % times `to`. The values at 100 % not
// set through the helpers are taken the first time the window is shown, on the scale it was
// built on. `offset` moves the content (the children of the window, or of a main window's
// central widget) while it is full screen.
void RescaleWindow(QWidget *window, double to, QPoint offset = QPoint());

// The text a window below the program's step shows once in its status or description line and
// announces.
QString BelowTheStepText(int percent);

// The program's step and every window's own scale: the step, or where a window would not fit the
// available area of its screen at it (frame included), the largest step at which it fits, never
// below 100 %. Installed on the application, it puts each window on its scale when it is first
// shown and keeps it inside its screen. The items of "Ver" (view_menu.h) step it: one step up or
// down, 100 %, and full screen.
class WindowScale : public QObject
{
    Q_OBJECT

public:
    explicit WindowScale(QObject *parent = nullptr);
    ~WindowScale() override;

    // The program's step.
    int Percent() const { return percent; }
    // The program on a new step (between 100 and the largest at which the main window fits its
    // screen): every open window follows, and the step is saved.
    void SetPercent(int newPercent);
    // "Ampliar", "Reducir" and "Tamaño normal": one step up, one down, 100 % (none while a
    // window is full screen).
    void ZoomIn();
    void ZoomOut();
    void ZoomReset();
    // "Pantalla completa": the window fills its screen, its content on the scale that fits,
    // keeping its proportions, centred; a window that was full screen comes back first, and F11
    // in it brings it back.
    void ToggleFullScreen(QWidget *window);
    // The largest step at which the main window (the first main window shown) fits its screen.
    int LargestStep() const;
    // A window whose content grew (the practice solution) put again on the largest step at which
    // it fits its screen.
    void FitAgain(QWidget *window) { Fit(window); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Fit(QWidget *window);
    void Leave(QWidget *window);

    int percent = 100;
    QPointer<QWidget> mainWindow;
    QPointer<QWidget> fullScreenWindow;
};

// The WindowScale installed on the application, or null.
WindowScale *ProgramWindowScale();

// The percentage a window is shown on.
int WindowPercent(const QWidget *window);

} // namespace taluv
