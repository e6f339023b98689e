// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "laboratory/lab_measure.h"
#include "laboratory/laboratory.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

namespace taluv {

// A graduated scale as painted: its graduation and the room between two of its ticks, in the
// widget's pixels.
struct LabScaleDrawn
{
    LabGraduation graduation;
    double tickSpacing = 0;
};

// A figure of a scale as painted: its text, its font (under the painter's scale) and where its
// ink lies, in the widget's pixels.
struct LabFigure
{
    QString text;
    QFont font;
    QRectF box;
};

// The bench `EsqLab`, painted from the laboratory's readings: the spring balance with the cube on
// its thread, the overflow can full to its spout and the beaker on its scale. The solid is
// dragged with the mouse (with Shift, the hand pushes it) and moved with the keys; the bench
// only asks, the window moves the solid and repaints it. Everything scales with the widget.
class LabBench : public QWidget
{
    Q_OBJECT

public:
    explicit LabBench(const Laboratory &lab, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // Pixels per centimetre of the drawing at the present size.
    double Scale() const;
    // The figures of the scales (the balance's, the beaker's, the scale's reading) as last
    // painted: nothing else is drawn over them.
    const QList<LabFigure> &Figures() const { return figures; }

    // "Medir yo": the balance and the beaker graduated for the student to read (10 divisions
    // where their ticks keep 6 px apart at 100 %, the balance's halved), and no reading written.
    void SetMeasuring(bool on);
    // The graduations of the balance and the beaker at the present size, the same at every
    // scale of the program: what the student's readings are judged against.
    LabGraduation BalanceGraduation() const;
    LabGraduation BeakerGraduation() const;
    // The balance's and the beaker's scales as last painted while measuring.
    const QList<LabScaleDrawn> &Scales() const { return scales; }

signals:
    void moveRequested(taluv::LabMove move, bool push);
    void dragRequested(double depth, bool push); // cm, before it is put within the limits

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void Figure(QPainter &p, const QPointF &baseline, const QString &text);
    double SidePixels() const; // a side of the cube, in pixels at 100 %

    const Laboratory &lab;
    QList<LabFigure> figures;
    QList<LabScaleDrawn> scales;
    bool measuring = false;
    bool dragging = false;
    double pressY = 0;
    double pressDepth = 0;
};

} // namespace taluv
