// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QList>
#include <QPointF>
#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

class QWidget;

namespace taluv {

// The laboratory's graph: F and E (and the hand's push P, when a row has one) against the depth,
// the noted rows as points and the model as lines over the same axes, each quantity in the colour
// of its arrow. It is drawn by Qt Charts from a module that is loaded when the
// laboratory first opens, so the start of the program never maps Qt Charts and OpenGL.
class LabGraph
{
public:
    virtual ~LabGraph() = default;

    // The chart view, a child of the window that made the graph; the window names it, sizes it
    // and puts it in its tab chain. It is deleted with that window.
    virtual QWidget *View() = 0;
    // The model lines, and axes from 0 to each range with ticks every step.
    virtual void SetModel(const QList<QPointF> &balance, const QList<QPointF> &buoyancy,
                          const QList<QPointF> &push, double depthRange, double depthStep,
                          double forceRange, double forceStep) = 0;
    // The noted rows. P, its points and its model line, is shown only when push has points.
    virtual void SetPoints(const QList<QPointF> &balance, const QList<QPointF> &buoyancy,
                           const QList<QPointF> &push) = 0;
    // The texts, lines and points on the program's scale (they do not follow the window's font):
    // scaled(font) is the font at the scale, zoom the factor.
    virtual void FitToScale(double zoom, const std::function<QFont(const QFont &)> &scaled) = 0;
    // The axes' numbers with decimal commas, or points.
    virtual void SetDecimalComma(bool comma) = 0;
};

class LabGraphMaker
{
public:
    virtual ~LabGraphMaker() = default;
    virtual std::unique_ptr<LabGraph> Make(QWidget *parent) = 0;
};

// The graph for a window, from the graph's module (see platform/program_module.h); null when
// the module cannot be loaded, *error then saying why.
std::unique_ptr<LabGraph> MakeLabGraph(QWidget *parent, QString *error);

} // namespace taluv

#define TALUV_LAB_GRAPH_IID "org.taluv.LabGraphMaker/2"
Q_DECLARE_INTERFACE(taluv::LabGraphMaker, TALUV_LAB_GRAPH_IID)
