// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's behaviour: the start-up, the menus' commands, the motion, the transfers into
// the data and the closing. Its controls are built in main_window_layout.cpp.
#include "app/main_window.h"

#include "app/caption_frame.h"
#include "app/file_menu_captions.h"
#include "app/sketch_widget.h"
#include "immersion/data_entry.h"
#include "immersion/sketch_description.h"
#include "immersion/sketch_geometry.h"
#include "platform/desktop.h"
#include "platform/startup_probe.h"
#include "practice/fpract.h"
#include "problems/random_solid.h"
#include "tools/ftools.h"
#include "tools/run_tool.h"
#include "tools/tools_menu.h"
#include "windows/about_window.h"
#include "windows/accessibility.h"
#include "windows/geometry.h"
#include "windows/single_window.h"
#include "worksheet/fhoja.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>

namespace taluv {
namespace {

QColor Rgb(std::uint32_t rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

} // namespace

Form1::Form1(ProgramState &state, Desktop &desktop, QWidget *parent)
    : QMainWindow(parent)
    , state(state)
    , desktop(desktop)
    , problemCommands(state, desktop, this)
{
    BuildControls();
    StartupPhase("controls");

    crono = new QTimer(this);
    crono->setObjectName(QStringLiteral("Crono"));
    connect(crono, &QTimer::timeout, this, &Form1::MotionTick);

    // The layout's client area, below the menu bar.
    SizeTwips(this, 7575, 6435);

    state.language = Language::Spanish;
    RebuildToolsMenu(this, state, desktop);
    SetFileMenuCaptions(*this, state.language);
    crono->setTimerType(Qt::PreciseTimer);
    crono->setInterval(sketch::kTickMilliseconds);
    CenterForm(this);
    state.appDescription = QStringLiteral(
        "Estudio de la inmersión de un sólido en un fluido según el principio de Arquímedes");
    // The die's generator, seeded from the clock.
    generator.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

void Form1::RegisterWindow(Secondary which, QWidget *window)
{
    secondary[static_cast<size_t>(which)] = window;
}

void Form1::closeEvent(QCloseEvent *event)
{
    for (const QPointer<QWidget> &window : secondary) {
        if (window && !window->close()) {
            // A window that cannot close yet (its tables not saved) keeps the program open.
            event->ignore();
            return;
        }
    }
    crono->stop();
    event->accept();
}

void Form1::TransferDensity(DensityKind kind, const QString &name, const QString &density)
{
    if (name.isEmpty() || density.isEmpty() ||
        (kind != DensityKind::Solids && kind != DensityKind::Fluids))
        return;
    QLineEdit *field = kind == DensityKind::Solids ? idDs : idDl;
    field->setText(density);
    idMat[static_cast<size_t>(kind)]->setText(name);
    AdjustSizeScaled(idMat[static_cast<size_t>(kind)]);
    // The field is heard with the material it came from, until its text changes.
    field->setAccessibleName(descriptionLine.Description(field) + QStringLiteral(", ") + name);
    // Heard where the user chose it (the density window keeps the focus).
    QWidget *where = QApplication::activeWindow() ? QApplication::activeWindow() : this;
    Announce(where,
             QStringLiteral("%1 = %2 g/cm³, %3")
                 .arg(kind == DensityKind::Solids ? QStringLiteral("Ds") : QStringLiteral("Df"),
                      density, name));
}

QString Form1::ResultsLine() const
{
    const auto shown = [](const QLabel *label) { return label->text().trimmed(); };
    return QStringLiteral("W = %1 N %2 Emax = %3 N, %4, %5")
        .arg(idW->text(), shown(etC), idEx->text(), shown(etKe), shown(etEW));
}

void Form1::ShowExercise(const ExerciseInSketch &exercise)
{
    idM->setText(exercise.m);
    // A density written again unchanged would keep the name of the one before.
    idDs->setText(exercise.ds);
    idMat[0]->clear();
    TransferDensity(DensityKind::Solids, exercise.solidName, exercise.ds);
    idV->clear();
    idDl->setText(exercise.df);
    idMat[1]->clear();
    TransferDensity(DensityKind::Fluids, exercise.fluidName, exercise.df);
    AcceptData();
}

void Form1::AcceptData()
{
    const AcceptResult result = study.AcceptData(idDs->text(), idDl->text(), idM->text());
    switch (result.status) {
    case Acceptance::RefusedDensity:
        desktop.ShowMessage(this, Study::kDensityRefusal, Study::kDensityRefusalTitle);
        return;
    case Acceptance::Ignored:
        return;
    case Acceptance::Accepted:
        break;
    }
    accepted = {true, study.M, study.Ds, study.V, study.Df, study.InfiniteVolume()};
    if (FLab *lab = Open<FLab>(Secondary::Laboratory))
        lab->Follow(accepted);
    forceArrows.Rescale(study);
    ApplyResults(result.view);
    motion.StartMotion(study);
    FollowTimer();
    // The outcome is heard where the focus stays (on "ok", or in the field of Return); it wins
    // over the sketch's state when the solid is already at rest.
    Announce(this, ResultsLine());
}

void Form1::ApplyResults(const ResultsView &view)
{
    const auto write = [](QLineEdit *field, const std::optional<QString> &text) {
        if (text)
            field->setText(*text);
    };
    write(idV, view.IdV);
    write(idW, view.IdW);
    write(idEx, view.IdEx);
    write(idVs, view.IdVs);
    write(idpc, view.Idpc);
    write(idIm, view.IdIm);
    write(idWa, view.IdWa);
    write(idg, view.Idg);
    etC->setText(view.EtC);
    etKe->setText(view.EtKe);
    etEW->setText(view.EtEW);
    AdjustSizeScaled(etEW);

    for (QWidget *w : {imVs, static_cast<QWidget *>(etVs), static_cast<QWidget *>(idVs),
                       static_cast<QWidget *>(etcm3), static_cast<QWidget *>(idpc)})
        w->setVisible(view.floating);
    etg->setVisible(view.apparentGravityVisible);
    idg->setVisible(view.apparentGravityVisible);
    etWa->setVisible(view.apparentWeightVisible);
    idWa->setVisible(view.apparentWeightVisible);

    QPalette badge = etKe->palette();
    badge.setColor(QPalette::WindowText, Rgb(view.badgeText));
    badge.setColor(QPalette::Window, Rgb(view.badgeBackground));
    etKe->setPalette(badge);
    opGrd->setEnabled(view.opGrdEnabled);
    esquema->ShowForces(forceArrows.View(study));
}

void Form1::MotionTick()
{
    ApplyStep(motion.MotionTick(study, idDl->text(), idM->text()));
    FollowTimer();
}

void Form1::ApplyStep(const TickOutcome &outcome)
{
    // With new results the arrows are placed once, for their new forces, by ApplyResults.
    esquema->PlaceSolid(motion.top, motion.forceIconTop, !outcome.view);
    if (outcome.dsText)
        idDs->setText(*outcome.dsText);
    if (outcome.view)
        ApplyResults(*outcome.view);
}

void Form1::FollowTimer()
{
    if (motion.running) {
        if (!crono->isActive())
            crono->start();
        return;
    }
    if (crono->isActive())
        crono->stop();
    // Still now: the screen reader hears where the solid ended (the ticks themselves say nothing).
    esquema->Announce(SketchDescription(study));
}

// A drag or a key of the sketch: the manual step of a tick, at the place asked for.
void Form1::StepTo(double wanted)
{
    const double before = motion.top;
    const TickOutcome outcome = motion.StepTo(study, wanted, idDl->text(), idM->text());
    if (motion.top != before) {
        ApplyStep(outcome);
        // Each step is heard as the state it leaves; steps faster than speech keep the latest.
        esquema->Announce(SketchDescription(study));
    }
    FollowTimer();
}

void Form1::OnEnterIn(SolidField field)
{
    const auto write =
        CompleteOnEnter(field, SolidFieldTexts{idM->text(), idDs->text(), idV->text()});
    if (!write)
        return;
    switch (write->field) {
    case SolidField::Mass:
        idM->setText(write->text);
        break;
    case SolidField::Density:
        idDs->setText(write->text);
        break;
    case SolidField::Volume:
        idV->setText(write->text);
        break;
    }
}

void Form1::OnDau()
{
    const SolidTexts solid = RandomSolid(generator);
    idM->setText(solid.mass);
    idDs->setText(solid.density);
    idV->setText(solid.volume);
}

void Form1::OnUp()
{
    motion.Up(study);
    FollowTimer();
}

void Form1::OnDwn()
{
    motion.Down(study);
    FollowTimer();
}

void Form1::OnPara()
{
    motion.Stop();
    FollowTimer();
}

void Form1::OnBtRst()
{
    idM->clear();
    idDs->clear();
    idV->clear();
}

void Form1::OnOpGrd()
{
    problemCommands.SaveProblemCommand(study.Ds, study.Df, study.M, study.texts);
}

void Form1::OnOpObr()
{
    RegisterWindow(Secondary::Problems, problemCommands.OpenProblemCommand());
}

void Form1::OnOpHoja()
{
    ShowSingleWindow<FHoja>(Secondary::Sheet, [this](QPointer<FHoja> &open) {
        return ShowSingle(open, [this] {
            auto *sheet = new FHoja(
                desktop,
                [this](const QList<Problem> &problems, QWidget *over) {
                    return problemCommands.SaveProblemsCommand(problems, over);
                },
                this);
            sheet->setAttribute(Qt::WA_DeleteOnClose);
            return sheet;
        });
    });
}

void Form1::OnOpPract()
{
    ShowSingleWindow<FPract>(Secondary::Practice, [this](QPointer<FPract> &open) {
        return ShowSingle(open, [this] {
            auto *practice = new FPract(
                desktop, [this](const ExerciseInSketch &exercise) { ShowExercise(exercise); },
                this);
            practice->setAttribute(Qt::WA_DeleteOnClose);
            return practice;
        });
    });
}

void Form1::OnOpSurt()
{
    // Edited density tables are saved first; if that fails the program stays, with the edits.
    FDens *densities = Open<FDens>(Secondary::Densities);
    if (densities && !densities->SaveModifiedTables())
        return;
    // Ends at once: no window's closing step runs.
    QCoreApplication::exit(0);
}

void Form1::OnOpEdTools()
{
    ShowSingleWindow<FTools>(Secondary::Tools, [this](QPointer<FTools> &open) {
        return OpenToolsEditor(open, this, state, desktop);
    });
}

void Form1::OnITool(int number)
{
    RunTool(number, state, desktop, this);
}

void Form1::OnOpHlp()
{
    const QString help = QStringLiteral("Taluv.pdf");
    // A missing document is silently not opened. Without a PDF viewer on the desktop (or when it
    // fails) the same help shows in the program's own window; only when even that fails is it told.
    if (!QFileInfo(help).isFile())
        return;
    if (desktop.CanOpenType(QStringLiteral("application/pdf")) && OpenDocument(help, desktop))
        return;
    if (!ShowSingleWindow<FHelp>(Secondary::Help,
                                 [this](QPointer<FHelp> &open) { return ShowHelp(open, this); }))
        desktop.ShowMessage(this, QStringLiteral("No se puede abrir ") + help,
                            QStringLiteral("Error"));
}

void Form1::OnOpDens()
{
    ShowSingleWindow<FDens>(Secondary::Densities, [this](QPointer<FDens> &open) {
        return FDens::ShowDensities(
            open, desktop,
            [this](DensityKind kind, const QString &name, const QString &density) {
                TransferDensity(kind, name, density);
            },
            this);
    });
}

void Form1::OnOpTeo()
{
    ShowSingleWindow<FTeo>(Secondary::Theory,
                           [this](QPointer<FTeo> &open) { return ShowTheory(open, this); });
}

void Form1::OnOpSobre()
{
    // One About window: an open one gives way to a fresh one, filled in the current language.
    if (QWidget *open = secondary[static_cast<size_t>(Secondary::About)])
        open->close();
    RegisterWindow(
        Secondary::About,
        ShowAbout(state, QStringLiteral("Im") + QDir::separator() + QStringLiteral("Taluv.ico"),
                  QStringLiteral(TALUV_VERSION_TEXT), QStringLiteral(TALUV_YEAR_TEXT), this));
}

void Form1::OnOpLab()
{
    ShowSingleWindow<FLab>(Secondary::Laboratory, [this](QPointer<FLab> &open) {
        return ShowLaboratory(open, desktop, accepted, this);
    });
}

} // namespace taluv
