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
#include "practice/practice_window.h"
#include "problems/random_solid.h"
#include "tools/tools_window.h"
#include "tools/run_tool.h"
#include "windows/about_window.h"
#include "windows/accessibility.h"
#include "windows/decimal_comma.h"
#include "windows/geometry.h"
#include "worksheet/worksheet_window.h"

#include <taluv_version.h>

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

    tools->Rebuild();
    SetFileMenuCaptions(*this, state.language);
    crono->setTimerType(Qt::PreciseTimer);
    crono->setInterval(sketch::kTickMilliseconds);
    CenterForm(this);
    // The die's generator, seeded from the clock.
    generator.seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    // The results shown again in the decimal mark chosen; the data keep theirs.
    connect(&DecimalComma::Program(), &DecimalComma::changed, this, [this] {
        if (!shownView)
            return;
        ResultsView again = *shownView;
        again.IdV.reset(); // a data field: the user may have typed into it since
        ApplyResults(again);
    });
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
    shownView = view;
    const auto write = [](QLineEdit *field, const std::optional<QString> &text) {
        if (text)
            field->setText(ShownText(*text));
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
    ForceArrowsView forces = forceArrows.View(study);
    forces.eLabel = ShownText(forces.eLabel);
    forces.wLabel = ShownText(forces.wLabel);
    esquema->ShowForces(forces);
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
        idDs->setText(ShownText(*outcome.dsText));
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
        idM->setText(ShownText(write->text));
        break;
    case SolidField::Density:
        idDs->setText(ShownText(write->text));
        break;
    case SolidField::Volume:
        idV->setText(ShownText(write->text));
        break;
    }
}

void Form1::OnDau()
{
    const SolidTexts solid = RandomSolid(generator);
    idM->setText(ShownText(solid.mass));
    idDs->setText(ShownText(solid.density));
    idV->setText(ShownText(solid.volume));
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
    // Its mode is its constructor's: a fresh one each time.
    ShowSingle<FPrbls>(
        Secondary::Problems, [this] { return problemCommands.NewOpenWindow(); }, Reuse::Fresh);
}

void Form1::OnOpHoja()
{
    ShowSingle<FHoja>(
        Secondary::Sheet,
        [this] {
            return new FHoja(
                desktop,
                [this](const QList<Problem> &problems, QWidget *over) {
                    return problemCommands.SaveProblemsCommand(problems, over);
                },
                this);
        },
        Reuse::BringForward);
}

void Form1::OnOpPract()
{
    ShowSingle<FPract>(
        Secondary::Practice,
        [this] {
            return new FPract(
                desktop, [this](const ExerciseInSketch &exercise) { ShowExercise(exercise); },
                this);
        },
        Reuse::BringForward);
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
    ShowSingle<FTools>(
        Secondary::Tools, [this] { return new FTools(state, *tools, desktop, this); },
        Reuse::BringForward);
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
    if (!HelpInProgram()) {
        desktop.ShowMessage(this, QStringLiteral("No se puede abrir ") + help,
                            QStringLiteral("Error"));
        return;
    }
    ShowSingle<FHelp>(
        Secondary::Help, [this] { return new FHelp(this); }, Reuse::BringForward)
        ->setFocus();
}

void Form1::OnOpDens()
{
    ShowSingle<FDens>(
        Secondary::Densities,
        [this] {
            return new FDens(
                desktop,
                [this](DensityKind kind, const QString &name, const QString &density) {
                    TransferDensity(kind, name, density);
                },
                this);
        },
        Reuse::BringForward);
}

void Form1::OnOpTeo()
{
    ShowSingle<FTeo>(
        Secondary::Theory, [this] { return new FTeo(this); }, Reuse::BringForward);
}

void Form1::OnOpSobre()
{
    // Filled in the language of the moment: an open one gives way to a fresh one.
    ShowSingle<Fabout>(
        Secondary::About,
        [this] {
            return NewAbout(state.language,
                            QStringLiteral("Im") + QDir::separator() + QStringLiteral("Taluv.ico"),
                            QString::fromUtf16(kProgramVersion), QString::fromUtf16(kProgramYear),
                            this);
        },
        Reuse::Fresh);
}

void Form1::OnOpLab()
{
    ShowSingle<FLab>(
        Secondary::Laboratory, [this] { return new FLab(desktop, this); }, Reuse::BringForward)
        ->Follow(accepted);
}

} // namespace taluv
