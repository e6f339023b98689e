// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "problems/problem_commands.h"

#include "problems/option_chooser.h"

namespace taluv {

ProblemCommands::ProblemCommands(const ProgramState &state, Desktop &desktop, QWidget *owner)
    : state(state)
    , desktop(desktop)
    , owner(owner)
{}

bool ProblemCommands::SaveProblemCommand(double Ds, double Df, double M, const ValueTexts &texts,
                                         const OptionChooser &choose)
{
    const OptionChooser chooser =
        choose ? choose : [this](const QString &title, const QString &options) {
            return ChooseOption(owner, title, options, state.language);
        };
    if (!ComposeProblem(problem, Ds, Df, M, texts, chooser))
        return false;
    FPrbls *saving = NewWindow(ProblemWindowMode::SaveMode);
    saving->SetProblems({problem});
    saving->exec();
    return true;
}

bool ProblemCommands::SaveProblemsCommand(const QList<Problem> &problems, QWidget *parent)
{
    FPrbls *saving = NewWindow(ProblemWindowMode::SaveMode, parent);
    saving->SetProblems(problems);
    return saving->exec() == QDialog::Accepted;
}

FPrbls *ProblemCommands::NewOpenWindow()
{
    return NewWindow(ProblemWindowMode::OpenMode);
}

FPrbls *ProblemCommands::NewWindow(ProblemWindowMode mode, QWidget *parent)
{
    if (window)
        window->close();
    window = new FPrbls(mode, state.language, desktop, parent ? parent : owner);
    return window;
}

} // namespace taluv
