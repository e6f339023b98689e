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

// Puts a window that was built on the scale `from` on the scale `to`: every control's place and
// size, the window's size limits, fonts, icon sizes and labels' margins, each as its value at
// 100 % times `to`, rounded to the nearest pixel. A window shown for the first time was built by
// Twips on the current scale with fonts at 100 %. Controls placed by a layout or a splitter are
// left to it, within their size limits on the scale. `offset` moves the content (the children of
// the window, or of a main window's central widget).
void RescaleWindow(QWidget *window, double from, double to, QPoint offset = QPoint());

// The scale of every window of the program, stepped by the items of "Ver" (view_menu.h): one
// step up or down, 100 %, and full screen (the content scaled to fit the screen and centred;
// again goes back). Installed on the application, it brings each window to the current scale when
// it is first shown, and saves a chosen scale for the next start.
class WindowScale : public QObject
{
    Q_OBJECT

public:
    explicit WindowScale(QObject *parent = nullptr);
    ~WindowScale() override;

    int Percent() const { return percent; }
    // The whole program on a new scale (a step between 100 and 300): every open window follows,
    // and the percentage is saved.
    void SetPercent(int newPercent);
    // "Ampliar", "Reducir" and "Tamaño normal": one step up, one down, 100 % (none while a
    // window is full screen).
    void ZoomIn();
    void ZoomOut();
    void ZoomReset();
    // "Pantalla completa": the window full screen, or back from it; a window that is full
    // screen comes back first.
    void ToggleFullScreen(QWidget *window);

signals:
    // After every window has been rescaled, for windows that place controls themselves.
    void scaleChanged(double factor);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Apply(double factor);

    int percent = 100;
    QPointer<QWidget> fullScreenWindow;
};

// The WindowScale installed on the application, or null.
WindowScale *ProgramWindowScale();

} // namespace taluv
