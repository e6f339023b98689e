// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "immersion/force_arrows.h"
#include "immersion/motion.h"

#include <QWidget>

namespace taluv {

class ForceArrow;

// The sketch `Esquema`: the fluid, the surface, the solid `suro` with the force icon `ImWL`, and
// the forces E and W drawn to scale. The solid is dragged with the mouse and steered with the
// keys; the sketch only asks, the main window moves the solid through the motion's manual step
// and places it back here.
class SketchWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SketchWidget(QWidget *parent = nullptr);

    // The solid and the icon at their tops (twips); the arrows follow the solid, unless new
    // forces are about to place them anyway (withArrows false).
    void PlaceSolid(double top, double iconTop, bool withArrows = true);
    void ShowForces(const ForceArrowsView &view);

    // The state in words for screen readers: a new text becomes the accessible description and
    // is announced (QAccessible::DescriptionChanged, and to the window: LastAnnouncement).
    void Announce(const QString &description);

    QWidget *Solid() const { return suro; }
    ForceArrow *ArrowE() const { return arrowE; }
    ForceArrow *ArrowW() const { return arrowW; }

signals:
    void dragRequested(double wantedTop); // twips, before it is put on a reachable place
    void moveRequested(taluv::SketchMove move);
    void stopRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool SolidMouseEvent(QEvent *event);
    void PaintFocus();
    void PlaceArrows();

    QWidget *suro = nullptr;
    QWidget *imWL = nullptr;
    ForceArrow *arrowE = nullptr;
    ForceArrow *arrowW = nullptr;
    double solidTop;
    ForceArrowsView forces;
    bool dragging = false;
    double pressY = 0;   // pixels, global
    double pressTop = 0; // twips
};

} // namespace taluv
