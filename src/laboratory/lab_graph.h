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

// The laboratory's graph: F and E against the depth, the noted rows as points and the model as
// lines over the same axes. It is drawn by Qt Charts from a module that is loaded when the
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
                          double depthRange, double depthStep, double forceRange,
                          double forceStep) = 0;
    // The noted rows.
    virtual void SetPoints(const QList<QPointF> &balance, const QList<QPointF> &buoyancy) = 0;
    // The texts, lines and points on the program's scale (they do not follow the window's font):
    // scaled(font) is the font at the scale, zoom the factor.
    virtual void FitToScale(double zoom, const std::function<QFont(const QFont &)> &scaled) = 0;
};

class LabGraphMaker
{
public:
    virtual ~LabGraphMaker() = default;
    virtual std::unique_ptr<LabGraph> Make(QWidget *parent) = 0;
};

// The graph for a window: from the module built into the executable if there is one (the tests
// and the documentation's tools), else from the module beside the program. Null when the
// module cannot be loaded; *error then says why.
std::unique_ptr<LabGraph> MakeLabGraph(QWidget *parent, QString *error);

// The maker of the module at path; null with *error set when it is missing or not ours.
LabGraphMaker *LoadLabGraphMaker(const QString &path, QString *error);

// The module's file beside the program.
QString LabGraphModulePath();

} // namespace taluv

#define TALUV_LAB_GRAPH_IID "org.taluv.LabGraphMaker/1"
Q_DECLARE_INTERFACE(taluv::LabGraphMaker, TALUV_LAB_GRAPH_IID)
