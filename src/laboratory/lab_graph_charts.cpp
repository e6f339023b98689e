// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The laboratory's graph drawn by Qt Charts: the module the program loads when the laboratory
// first opens. It uses only the toolkit, so it holds no copy of the program's own state.
#include "laboratory/lab_graph.h"
#include "windows/look.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QObject>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

namespace taluv {
namespace {

// Each quantity in the colour of its arrow: the sketch's weight and buoyancy, the bench's hand.
const QColor &kBalanceColour = kWeight;                // F, blue as the weight's arrow
const QColor kBuoyancyColour(0x00, 0xC0, 0x00); // E, green as the buoyancy's arrow
const QColor kPushColour(0xC0, 0x00, 0xC0);     // P, purple as the hand's arrow
constexpr double kMarkerSize = 8;               // the points of the graph, at 100 %
constexpr double kModelPen = 2;                 // its lines
const QString kTitle = QStringLiteral("F y E frente a la profundidad h");
const QString kTitleWithPush = QStringLiteral("F, E y P frente a la profundidad h");

QScatterSeries *Measured(const QString &name, const QColor &colour, QChart *chart)
{
    auto *series = new QScatterSeries(chart);
    series->setName(name);
    series->setColor(colour);
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    series->setMarkerSize(kMarkerSize);
    chart->addSeries(series);
    return series;
}

QLineSeries *Model(const QString &name, const QColor &colour, QChart *chart)
{
    auto *series = new QLineSeries(chart);
    series->setName(name);
    series->setPen(QPen(colour, kModelPen, Qt::DashLine));
    chart->addSeries(series);
    return series;
}

class ChartsGraph final : public LabGraph
{
public:
    explicit ChartsGraph(QWidget *parent)
    {
        auto *chart = new QChart;
        chart->setTitle(kTitle);
        chart->setMargins(QMargins(4, 4, 4, 4));
        balancePoints = Measured(QStringLiteral("F anotada"), kWeight, chart);
        buoyancyPoints = Measured(QStringLiteral("E anotado"), kBuoyancyColour, chart);
        pushPoints = Measured(QStringLiteral("P anotado"), kPushColour, chart);
        balanceModel = Model(QStringLiteral("F teórica"), kBalanceColour, chart);
        buoyancyModel = Model(QStringLiteral("E teórico"), kBuoyancyColour, chart);
        pushModel = Model(QStringLiteral("P teórico"), kPushColour, chart);
        depthAxis = new QValueAxis(chart);
        depthAxis->setTitleText(QStringLiteral("h (cm)"));
        forceAxis = new QValueAxis(chart);
        forceAxis->setTitleText(QStringLiteral("Fuerza (N)"));
        chart->addAxis(depthAxis, Qt::AlignBottom);
        chart->addAxis(forceAxis, Qt::AlignLeft);
        for (QAbstractSeries *series : chart->series()) {
            series->attachAxis(depthAxis);
            series->attachAxis(forceAxis);
        }
        // Each series in the legend by its own marker: a dot for the points, a line for the model;
        // one under the other beside the plot, where six names fit whole.
        chart->legend()->setAlignment(Qt::AlignRight);
        chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
        ShowPush(false);
        fonts = {chart->titleFont(),     chart->legend()->font(), depthAxis->labelsFont(),
                 depthAxis->titleFont(), forceAxis->labelsFont(), forceAxis->titleFont()};
        view = new QChartView(chart, parent);
        view->setRenderHint(QPainter::Antialiasing);
    }

    QWidget *View() override { return view; }

    void SetModel(const QList<QPointF> &balance, const QList<QPointF> &buoyancy,
                  const QList<QPointF> &push, double depthRange, double depthStep,
                  double forceRange, double forceStep) override
    {
        balanceModel->replace(balance);
        buoyancyModel->replace(buoyancy);
        pushModel->replace(push);
        for (const auto &[axis, range, step] : {std::tuple{depthAxis, depthRange, depthStep},
                                                std::tuple{forceAxis, forceRange, forceStep}}) {
            axis->setRange(0, range);
            axis->setTickType(QValueAxis::TicksDynamic);
            axis->setTickAnchor(0);
            axis->setTickInterval(step);
            axis->setLabelFormat(step < 1 ? QStringLiteral("%.1f") : QStringLiteral("%.0f"));
        }
    }

    void SetPoints(const QList<QPointF> &balance, const QList<QPointF> &buoyancy,
                   const QList<QPointF> &push) override
    {
        balancePoints->replace(balance);
        buoyancyPoints->replace(buoyancy);
        pushPoints->replace(push);
        ShowPush(!push.isEmpty());
    }

    void FitToScale(double zoom, const std::function<QFont(const QFont &)> &scaled) override
    {
        QChart *chart = view->chart();
        chart->setMargins(QMargins(4, 4, 4, 4) * zoom);
        chart->setTitleFont(scaled(fonts[0]));
        chart->legend()->setFont(scaled(fonts[1]));
        depthAxis->setLabelsFont(scaled(fonts[2]));
        depthAxis->setTitleFont(scaled(fonts[3]));
        forceAxis->setLabelsFont(scaled(fonts[4]));
        forceAxis->setTitleFont(scaled(fonts[5]));
        for (QLineSeries *model : {balanceModel, buoyancyModel, pushModel}) {
            QPen pen = model->pen();
            pen.setWidthF(kModelPen * zoom);
            model->setPen(pen);
        }
        for (QScatterSeries *points : {balancePoints, buoyancyPoints, pushPoints})
            points->setMarkerSize(kMarkerSize * zoom);
    }

    void SetDecimalComma(bool comma) override
    {
        QChart *chart = view->chart();
        chart->setLocale(comma ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale::c());
        chart->setLocalizeNumbers(comma);
    }

private:
    // P's points and line, with their legend markers, and the title that names it.
    void ShowPush(bool shown)
    {
        pushPoints->setVisible(shown);
        pushModel->setVisible(shown);
        pushPoints->chart()->setTitle(shown ? kTitleWithPush : kTitle);
    }

    // Owned by the view, which its window deletes.
    QChartView *view = nullptr;
    QScatterSeries *balancePoints = nullptr;
    QScatterSeries *buoyancyPoints = nullptr;
    QScatterSeries *pushPoints = nullptr;
    QLineSeries *balanceModel = nullptr;
    QLineSeries *buoyancyModel = nullptr;
    QLineSeries *pushModel = nullptr;
    QValueAxis *depthAxis = nullptr;
    QValueAxis *forceAxis = nullptr;
    QList<QFont> fonts; // the title, legend and axes, at 100 %
};

} // namespace

class LabGraphPlugin : public QObject, public LabGraphMaker
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TALUV_LAB_GRAPH_IID)
    Q_INTERFACES(taluv::LabGraphMaker)

public:
    std::unique_ptr<LabGraph> Make(QWidget *parent) override
    {
        return std::make_unique<ChartsGraph>(parent);
    }
};

} // namespace taluv

#include "lab_graph_charts.moc"
