// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "immersion/value_texts.h"
#include "problems/compose_problem.h"
#include "problems/problem.h"
#include "problems/problems_window.h"
#include "state/program_state.h"

#include <QPointer>

class QWidget;

namespace taluv {

// What the main window's "Guardar problema" and "Abrir..." do, and the exercise last composed.
// One problems window at a time: a modal one closes the window of "Abrir..." first.
class ProblemCommands
{
public:
    // `owner` is the main window: the parent of the chooser and of the problems window.
    ProblemCommands(const ProgramState &state, Desktop &desktop, QWidget *owner);

    // "Guardar problema": composes the exercise from the study (the chooser asks the user; when
    // none is given, ChooseOption over the owner in the current language), then shows the problems
    // window in save mode, modally. False, with nothing shown, when the choice was cancelled.
    bool SaveProblemCommand(double Ds, double Df, double M, const ValueTexts &texts,
                            const OptionChooser &choose = {});

    // A worksheet's exercises appended to a file of "Prbls" through the problems window in save
    // mode, shown modally over `parent`. True when they were saved, false when it was left.
    bool SaveProblemsCommand(const QList<Problem> &problems, QWidget *parent);

    // "Abrir...": a new problems window in open mode, for the main window to show.
    FPrbls *NewOpenWindow();

    // The exercise "Guardar problema" composed last.
    const Problem &LastProblem() const { return problem; }

private:
    FPrbls *NewWindow(ProblemWindowMode mode, QWidget *parent = nullptr);

    const ProgramState &state;
    Desktop &desktop;
    QWidget *owner;
    Problem problem;
    QPointer<FPrbls> window; // the one made last, while it is open
};

} // namespace taluv
