// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "densities/density_window.h"
#include "help/help_viewer.h"
#include "immersion/data_entry.h"
#include "immersion/force_arrows.h"
#include "immersion/motion.h"
#include "immersion/study.h"
#include "laboratory/laboratory_window.h"
#include "practice/practice_series.h"
#include "problems/problem_commands.h"
#include "state/program_state.h"
#include "tools/tools_menu.h"
#include "windows/description_line.h"
#include "windows/single_window.h"
#include "windows/theory_sheet.h"

#include <QMainWindow>
#include <QPointer>
#include <QRandomGenerator>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAbstractButton;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

namespace taluv {

class CaptionFrame;
class PictureButton;
class SketchWidget;

// The secondary windows the main window closes, in this order, when it closes itself.
enum class Secondary
{
    Problems,
    Theory,
    Densities,
    Tools,
    About,
    Sheet,
    Laboratory,
    Practice,
    Help,
    Count // how many there are
};

// What showing a secondary window does when one of its kind is open.
enum class Reuse
{
    BringForward, // the open one comes to the front as it is
    Fresh,        // the open one closes, and a new one is made
};

// The main window: the sketch with its motion, the data frame, the results frame, the menus and
// the description line.
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    Form1(ProgramState &state, Desktop &desktop, QWidget *parent = nullptr);

    // The density window, when it is open.
    FDens *DensityWindow() const { return Open<FDens>(Secondary::Densities); }

    // A secondary window open now (created when shown); it is closed before the main window.
    // A later registration of the same kind replaces the earlier one.
    void RegisterWindow(Secondary which, QWidget *window);

    // The one window of a kind: an open one is brought forward (Reuse::BringForward) or closed
    // first (Reuse::Fresh); otherwise `make` builds it, and it is registered and shown. Any
    // follow-up (the data it follows, the focus) is the caller's. Returns the window shown.
    template <class W, class Make> W *ShowSingle(Secondary which, Make &&make, Reuse reuse)
    {
        if (W *open = Open<W>(which)) {
            if (reuse == Reuse::BringForward) {
                BringForward(open);
                return open;
            }
            open->close();
        }
        W *window = make();
        RegisterWindow(which, window);
        BringForward(window);
        return window;
    }

    // The registered window of a kind while it is open, or null.
    template <class W> W *Open(Secondary which) const
    {
        return dynamic_cast<W *>(secondary[static_cast<size_t>(which)].data());
    }

    // A material chosen in the density window, a solid or a fluid. With an empty name or
    // density nothing changes; otherwise the density goes into IdDs or IdDl, then the name.
    void TransferDensity(DensityKind kind, const QString &name, const QString &density);

    // An exercise of the practice window in the data: its mass, densities and material names as
    // typed and transferred, the volume emptied, then "ok".
    void ShowExercise(const ExerciseInSketch &exercise);

    // The click on "ok": the study accepted, computed and applied to the window.
    void AcceptData();
    // The results line as it reads on screen: "W = 5.89 N < Emax = 11.77 N, INMERSIÓN  PARCIAL,
    // E = W" (what a screen reader hears after "ok").
    QString ResultsLine() const;

    // One tick of the timer Crono (tests step the motion with it).
    void MotionTick();

    // The study as last computed, for the exercises (M, Ds, Df and the value texts).
    const Study &CurrentStudy() const { return study; }
    const Motion &CurrentMotion() const { return motion; }

    // The Tools menu's tools and their items.
    ToolsMenu &Tools() const { return *tools; }

    // The generator of the die, seeded from the clock at start-up.
    QRandomGenerator &Generator() { return generator; }

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void OnOpGrd();
    void OnOpObr();
    void OnOpHoja();
    void OnOpPract();
    void OnOpSurt();
    void OnOpEdTools();
    void OnOpHlp();
    void OnOpDens();
    void OnOpTeo();
    void OnOpSobre();
    void OnOpLab();
    void OnDau();
    void OnUp();
    void OnDwn();
    void OnPara();
    void OnBtRst();
    void OnEnterIn(SolidField field);

private:
    // The controls as the layout draws them (main_window_layout.cpp).
    void BuildControls();
    void BuildMenus();
    void BuildSketch(QWidget *central);
    void BuildDataFrame(QWidget *central);
    void BuildResultsFrame(QWidget *central);
    void BuildFoot(QWidget *central);
    // A button of the layout: its description, and the command its click runs.
    void Command(QAbstractButton *button, const QString &description, void (Form1::*slot)());
    void ApplyResults(const ResultsView &view);
    void ApplyStep(const TickOutcome &outcome);
    void FollowTimer();
    void StepTo(double wanted);
    ProgramState &state;
    Desktop &desktop;
    Study study;
    Motion motion;
    ForceArrows forceArrows;
    QRandomGenerator generator;
    std::array<QPointer<QWidget>, static_cast<size_t>(Secondary::Count)> secondary;
    ProblemCommands problemCommands;
    LabData accepted; // the solid and fluid of the last accepted "ok", for the laboratory
    std::optional<ResultsView> shownView; // the results last shown
    DescriptionLine descriptionLine;      // written in etDscr

    QTimer *crono = nullptr;
    std::unique_ptr<ToolsMenu> tools; // built with the menus
    QAction *opGrd = nullptr;

    QWidget *backgroundArea = nullptr;
    CaptionFrame *pDades = nullptr;
    CaptionFrame *frame1 = nullptr;
    QLabel *etDscr = nullptr;
    SketchWidget *esquema = nullptr;
    QLineEdit *idM = nullptr;
    QLineEdit *idDs = nullptr;
    QLineEdit *idV = nullptr;
    QLineEdit *idDl = nullptr;
    std::array<QLabel *, 2> idMat{};
    QLineEdit *idIm = nullptr;
    QLineEdit *idW = nullptr;
    QLineEdit *idEx = nullptr;
    QLineEdit *idVs = nullptr;
    QLineEdit *idpc = nullptr;
    QLineEdit *idWa = nullptr;
    QLineEdit *idg = nullptr;
    QLabel *etC = nullptr;
    QLabel *etKe = nullptr;
    QLabel *etEW = nullptr;
    QWidget *imVs = nullptr;
    QLabel *etVs = nullptr;
    QLabel *etcm3 = nullptr;
    QLabel *etWa = nullptr;
    QLabel *etg = nullptr;
};

} // namespace taluv
