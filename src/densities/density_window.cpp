// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "densities/density_window.h"

#include "densities/density_file.h"
#include "densities/density_panel.h"
#include "platform/desktop.h"
#include "platform/text_file.h"
#include "windows/accessibility.h"
#include "windows/geometry.h"
#include "windows/look.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QToolButton>

namespace taluv {
namespace {

const QColor kBackground(0xF2, 0xF2, 0xF2);
const QColor kStatusColour(0xDC, 0xDC, 0xFF);

} // namespace

FDens::FDens(Desktop &desktop, TransferDensityFn transfer, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , desktop(desktop)
    , transfer(std::move(transfer))
{
    setObjectName(QStringLiteral("FDens"));
    // A window to screen readers, not a QDialog: Esc and Return belong to the lists here.
    SetAccessibleRole(this, QAccessible::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8("Densidades de sólidos y fluídos"));
    setWindowIcon(QIcon(QStringLiteral(":/densities/fdens.svg")));
    SizeTwips(this, 6075, 2895, true);
    QFont font = ProgramFont();
    font.setPixelSize(11);
    SetScaledFont(this, font);
    FillBackground(this, kBackground);
    // The pointer coming back from a control onto the background brings no Enter: its moves do.
    setMouseTracking(true);
    statusLine.Describe(this, QString());

    for (int k = 0; k < 2; ++k) {
        const auto kind = static_cast<DensityKind>(k);
        DensityPanel::TransferFn chosen;
        if (this->transfer)
            chosen = [this, kind](const QString &name, const QString &density) {
                this->transfer(kind, name, density);
            };
        panels[k] = new DensityPanel(
            kind, this, desktop, [this](const QString &text) { SetStatus(text); },
            std::move(chosen));
        panels[k]->Frame()->setMouseTracking(true);
        // Each button is named by its status text, and Return presses it as Space does.
        for (const auto &[control, text] : panels[k]->HoverTexts()) {
            statusLine.Describe(control, text);
            if (auto *button = qobject_cast<QAbstractButton *>(control))
                PressOnReturn(button);
        }
    }

    btSurt = DensityPictureButton(this, QStringLiteral("BtSurt"),
                                  QStringLiteral(":/densities/exit.svg"));
    PlaceTwips(btSurt, QRect(120, 2640, 375, 240));
    statusLine.Describe(btSurt, QStringLiteral(" Salir"));
    PressOnReturn(btSurt);
    connect(btSurt, &QToolButton::clicked, this, &QWidget::close);

    etDscr = new QLabel(this);
    etDscr->setObjectName(QStringLiteral("EtDscr"));
    PlaceTwips(etDscr, QRect(600, 2655, 5295, 240));
    FillBackground(etDscr, kStatusColour);
    statusLine.ShowIn(etDscr);

    CenterForm(this);
    MoveByTwips(this, 2000, -4000);
    KeepOnScreen(this); // above and to the right of the centre, its caption on the screen

    std::array<DensityLoad, 2> loads{};
    for (int k = 0; k < 2; ++k)
        loads[k] = panels[k]->Load();
    // Told once the window is up: a box run inside the constructor would hold a window that is
    // not built yet, and one that its own deferred delete could free under the box.
    QMetaObject::invokeMethod(
        this, [this, loads] { TellLoads(loads); }, Qt::QueuedConnection);
}

void FDens::TellLoads(const std::array<DensityLoad, 2> &loads)
{
    const QPointer<FDens> alive(this);
    for (int k = 0; k < 2 && alive; ++k) {
        DensityPanel *panel = panels[k];
        if (loads[k] == DensityLoad::Unreadable)
            desktop.ShowMessage(this,
                                QStringLiteral("No se puede leer ") + panel->FileName() +
                                    QStringLiteral(": ") + ReadFailureReason(panel->LoadError()),
                                QStringLiteral("Error"));
        else if (loads[k] != DensityLoad::Loaded)
            desktop.ShowMessage(this, panel->FileName(), QStringLiteral("No encontrado"));
    }
}

bool FDens::Locked(DensityKind kind) const
{
    return panels[static_cast<size_t>(kind)]->Locked();
}

QList<DensityRecord> FDens::Records(DensityKind kind) const
{
    return panels[static_cast<size_t>(kind)]->Records();
}

int FDens::EditRow(DensityKind kind) const
{
    return panels[static_cast<size_t>(kind)]->EditRow();
}

bool FDens::SaveModifiedTables()
{
    // One save at a time: a close asked for while a box of this save is up waits for it.
    if (saving)
        return false;
    const QPointer<FDens> alive(this);
    saving = true;
    const auto done = [&](bool result) {
        if (alive)
            saving = false;
        return result;
    };
    for (DensityPanel *panel : panels) {
        if (!panel->Modified() || panel->Locked())
            continue;
        for (;;) {
            const DensityPanel::SaveOutcome outcome = panel->Save(true);
            // The window may have gone while a box was up (the session ending).
            if (!alive)
                return false;
            if (outcome == DensityPanel::SaveOutcome::Saved)
                break;
            if (outcome == DensityPanel::SaveOutcome::Cancelled)
                return done(false);
            const SaveFailureChoice choice =
                desktop.AskAboutFailedSave(this, panel->FailureText(), QStringLiteral("Error"));
            if (!alive)
                return false;
            if (choice == SaveFailureChoice::Cancel)
                return done(false);
            // Discarded changes stay in the window, still marked, should the close not happen.
            if (choice == SaveFailureChoice::Discard)
                break;
        }
    }
    return done(true);
}

bool FDens::SaveWithoutAsking()
{
    bool saved = true;
    for (DensityPanel *panel : panels) {
        if (!panel->Modified() || panel->Locked())
            continue;
        // With a box of a save up, no one answers it: the edits go to the recovery, with the
        // stamp the table was read with, and are merged at the next start.
        if (!panel->Asking() && panel->Save(false) == DensityPanel::SaveOutcome::Saved)
            continue;
        saved = false;
        panel->SaveRecovery();
    }
    return saved;
}

void FDens::closeEvent(QCloseEvent *event)
{
    // A table that could not be written keeps the window open with its edits.
    if (SaveModifiedTables())
        event->accept();
    else
        event->ignore();
}

void FDens::SetStatus(const QString &text)
{
    statusLine.Show(text);
}

} // namespace taluv
