// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "laboratory/laboratory_window.h"

#include "laboratory/lab_bench.h"
#include "laboratory/lab_graph.h"
#include "platform/desktop.h"
#include "windows/accessibility.h"
#include "windows/decimal_comma.h"
#include "windows/geometry.h"
#include "windows/look.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace taluv {
namespace {

QLineEdit *Reading(QWidget *parent, const char *name, const QString &caption, QGridLayout *grid,
                   int row)
{
    auto *label = new QLabel(caption, parent);
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setReadOnly(true);
    field->setAccessibleName(QString(caption).remove(QLatin1Char(':')));
    label->setBuddy(field);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
    return field;
}

// A quantity of the heading is never parted: the blanks around its "=" and before its unit do
// not break, so the line wraps between words ("Peso del fluido" / "desalojado = E = 11.77 N").
QString Unbroken(QString said)
{
    if (!said.contains(QStringLiteral(" = ")))
        return said;
    const QChar joined(0x00A0);
    said.replace(QStringLiteral(" = "), joined + QLatin1Char('=') + joined);
    said[said.lastIndexOf(QLatin1Char(' '))] = joined; // before the unit
    return said;
}

} // namespace

FLab::FLab(Desktop &desktop, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , desktop(desktop)
{
    setObjectName(QStringLiteral("FLab"));
    UseProgramAccessibility();
    SetAccessibleRole(this, QAccessible::Window);
    setWindowTitle(QStringLiteral("Laboratorio de Arquímedes"));
    setAttribute(Qt::WA_DeleteOnClose);
    CloseOnEscape(this);
    SetScaledFont(this, ProgramFont(kProgramTextPixels));

    QLabel *sliderLabel = BuildBench();
    QGridLayout *readings = BuildReadings();
    QHBoxLayout *buttons = BuildCommands();
    BuildTable();
    BuildGraph();
    QSplitter *whole = LayOut(sliderLabel, readings, buttons);
    ChainTabs();

    whole->setSizes({Twips(6000), Twips(7500)});
    SizeTwips(this, 13500, 8400);
    FitToScale();
    Show(false);
}

// The state line, the painted bench and the depth's slider; the slider's label.
QLabel *FLab::BuildBench()
{
    state = new QLabel(this);
    state->setObjectName(QStringLiteral("EtLab"));
    SetScaledFont(state, ProgramFont(kProgramTextPixels, true)); // at 100 %
    state->setWordWrap(true);
    state->setMinimumHeight(Twips(480));

    bench = new LabBench(lab, this);
    SetAccessibleRole(bench, QAccessible::Canvas);
    bench->setAccessibleName(QStringLiteral("Dinamómetro, vaso de rebose y vaso graduado"));
    connect(bench, &LabBench::moveRequested, this, &FLab::Move);
    connect(bench, &LabBench::dragRequested, this, &FLab::DragTo);

    auto *sliderLabel = new QLabel(QStringLiteral("Profundidad"), this);
    depthSlider = new QSlider(Qt::Vertical, this);
    depthSlider->setObjectName(QStringLiteral("SlProf"));
    depthSlider->setAccessibleName(QStringLiteral("Profundidad"));
    depthSlider->setInvertedAppearance(true); // down is deeper
    depthSlider->setInvertedControls(true);
    depthSlider->setSingleStep(1);
    depthSlider->setPageStep(10);
    sliderLabel->setBuddy(depthSlider);
    connect(depthSlider, &QSlider::valueChanged, this, [this](int tenths) {
        DragTo(tenths / 10.0, QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
    });

    return sliderLabel;
}

// The readings under the bench, with "Medir yo" beside h.
QGridLayout *FLab::BuildReadings()
{
    auto *readings = new QGridLayout;
    depthField = Reading(this, "IdH", QStringLiteral("Profundidad:"), readings, 0);
    balanceField = Reading(this, "IdF", QStringLiteral("Dinamómetro:"), readings, 1);
    buoyancyField = Reading(this, "IdE", QStringLiteral("Empuje:"), readings, 2);
    beakerField = Reading(this, "IdVr", QStringLiteral("Vaso graduado:"), readings, 3);
    scaleField = Reading(this, "IdPeso", QStringLiteral("Báscula:"), readings, 4);
    // Under the bench beside h, the one reading it leaves shown: a row of its own would take its
    // height from the bench.
    measureBox = new QCheckBox(QStringLiteral("&Medir yo"), this);
    measureBox->setObjectName(QStringLiteral("ChMedir"));
    connect(measureBox, &QCheckBox::toggled, this, &FLab::SetMeasuring);
    readings->addWidget(measureBox, 0, 2);

    return readings;
}

// "Anotar", "Vaciar", "Borrar" and "Guardar CSV...".
QHBoxLayout *FLab::BuildCommands()
{
    auto *buttons = new QHBoxLayout;
    const auto command = [this, buttons](const char *name, const QString &caption,
                                         void (FLab::*slot)()) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        PressOnReturn(button);
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
        commands << button;
        return button;
    };
    command("BtAnotar", QStringLiteral("&Anotar"), &FLab::Note);
    command("BtVaciar", QStringLiteral("Vaciar"), &FLab::Refill);
    command("BtBorrar", QStringLiteral("Borrar"), &FLab::Clear);
    command("BtCsv", QStringLiteral("Guardar CSV..."), &FLab::SaveCsv);

    return buttons;
}

// The table of measurements, its columns measured once at 100 %.
void FLab::BuildTable()
{
    rows = new QTableView(this);
    rows->setObjectName(QStringLiteral("LstLab"));
    rows->setAccessibleName(QStringLiteral("Tabla de medidas"));
    rows->setModel(&table);
    rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns as wide as their headers: fitting them to their contents would measure every row
    // at each one noted. They are measured with the font at 100 % and put on the scale.
    const QFontMetrics metrics(FontAt100(this));
    for (int column = 0; column < LabTable::kColumns; ++column)
        columnWidths << metrics.horizontalAdvance(LabTable::Header(column)) + 16;
    markedWidth = metrics.horizontalAdvance(QStringLiteral("00.00 ✗")) + 16;
    rowHeight = metrics.height() + 4;
    rows->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rows->verticalHeader()->setFixedWidth(
        ScaledPixels(metrics.horizontalAdvance(QStringLiteral("00000"))));
    SelectOnlyByTheUser(rows);

    // The points follow the table once the rows of one turn of the event loop are in: a scatter
    // series lays out every point again at each one added.
    plotTimer.setSingleShot(true);
    plotTimer.setInterval(0);
    connect(&plotTimer, &QTimer::timeout, this, &FLab::Plot);
    connect(&table, &QAbstractItemModel::rowsInserted, &plotTimer, qOverload<>(&QTimer::start));
    connect(&table, &QAbstractItemModel::modelReset, &plotTimer, qOverload<>(&QTimer::start));
}

// The graph, or the line that says why there is none; both follow the decimal mark.
void FLab::BuildGraph()
{
    // The graph: the noted rows as points, the model as lines, over the same axes. Without its
    // module the window works as well, with the table alone and a line that says why.
    QString graphError;
    graph = MakeLabGraph(this, &graphError);
    if (graph) {
        chartView = graph->View();
        chartView->setObjectName(QStringLiteral("GrLab"));
        SetAccessibleRole(chartView, QAccessible::Chart);
        if (auto *area = qobject_cast<QAbstractScrollArea *>(chartView)) {
            SetAccessibleRole(area->viewport(), QAccessible::Graphic);
            area->viewport()->setAccessibleName(QStringLiteral("Área de la gráfica"));
        }
        chartView->setFocusPolicy(Qt::StrongFocus);
        chartView->setAccessibleName(QStringLiteral("Gráfica de F y E frente a h"));
        chartView->setAccessibleDescription(QStringLiteral(
            "Los puntos son las filas de la tabla de medidas; las líneas, el cálculo"));
    } else {
        auto *missing =
            new QLabel(QStringLiteral("La gráfica no está disponible: %1").arg(graphError), this);
        missing->setObjectName(QStringLiteral("EtGrLab"));
        missing->setWordWrap(true);
        missing->setAlignment(Qt::AlignCenter);
        chartView = missing;
    }
    chartView->setMinimumSize(Twips(3600), Twips(2700));
    // The readings, the table and the axes in the program's decimal mark.
    const auto followComma = [this](bool comma) {
        table.SetDecimalComma(comma);
        if (graph)
            graph->SetDecimalComma(comma);
    };
    if (DecimalComma::Program().On())
        followComma(true);
    connect(&DecimalComma::Program(), &DecimalComma::changed, this, [this, followComma](bool on) {
        followComma(on);
        Show(false);
    });
}

// The experiment on the left; the table and its graph beside it.
QSplitter *FLab::LayOut(QLabel *sliderLabel, QGridLayout *readings, QHBoxLayout *buttons)
{
    auto *experiment = new QWidget(this);
    auto *left = new QVBoxLayout(experiment);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(state);
    auto *rig = new QHBoxLayout;
    rig->addWidget(bench, 1);
    auto *sliderColumn = new QVBoxLayout;
    sliderColumn->addWidget(sliderLabel);
    sliderColumn->addWidget(depthSlider, 1, Qt::AlignHCenter);
    rig->addLayout(sliderColumn);
    left->addLayout(rig, 1);
    left->addLayout(readings);
    left->addLayout(buttons);

    // The table with, under it while there are readings of the student's, how many were right.
    auto *tableSide = new QWidget(this);
    auto *tableColumn = new QVBoxLayout(tableSide);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->addWidget(rows);
    rightCount = new QLabel(this);
    rightCount->setObjectName(QStringLiteral("EtCorrectas"));
    rightCount->hide();
    tableColumn->addWidget(rightCount);
    auto *results = new QSplitter(Qt::Vertical, this);
    results->addWidget(tableSide);
    results->addWidget(chartView);
    results->setStretchFactor(1, 1);
    results->setSizes({Twips(2940) - results->handleWidth(), Twips(5220)});

    auto *whole = new QSplitter(Qt::Horizontal, this);
    whole->addWidget(experiment);
    whole->addWidget(results);
    whole->setStretchFactor(0, 1);
    whole->setStretchFactor(1, 1);
    whole->setChildrenCollapsible(false);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(Twips(120), Twips(120), Twips(120), Twips(120));
    outer->addWidget(whole);

    return whole;
}

void FLab::ChainTabs()
{
    // The tab chain follows the reading order: the bench, its slider, the readings with "Medir
    // yo" beside h, the commands, the table, the graph.
    QList<QWidget *> chain{bench,        depthSlider,   depthField,  measureBox,
                           balanceField, buoyancyField, beakerField, scaleField};
    for (QPushButton *button : commands)
        chain << button;
    chain << rows << chartView;
    for (qsizetype k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);

    // Return notes the readings from the bench, the slider, the readings and the table.
    for (QWidget *w : chain)
        if (!qobject_cast<QAbstractButton *>(w) && w != chartView)
            w->installEventFilter(this);
}

FLab::~FLab() = default;

void FLab::changeEvent(QEvent *event)
{
    // The window's font follows the program's scale: the table and the graph follow it.
    if (event->type() == QEvent::FontChange && chartView)
        FitToScale();
    QWidget::changeEvent(event);
}

void FLab::FitToScale()
{
    const double zoom = ScaleOf(this);
    const int margin = Twips(120, this);
    layout()->setContentsMargins(margin, margin, margin, margin);
    for (int column = 0; column < columnWidths.size(); ++column)
        rows->setColumnWidth(column, ScaledPixels(columnWidths[column], zoom));
    ShowRightCount(); // and F's column wide enough for its marks
    rows->verticalHeader()->setDefaultSectionSize(ScaledPixels(rowHeight, zoom));
    // The graph's texts, lines and points, which do not follow the window's font.
    if (graph)
        graph->FitToScale(zoom, [zoom](const QFont &font) { return FontOnScale(font, zoom); });
}

bool FLab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            Note();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FLab::Follow(const LabData &data)
{
    const bool changed = !(data == lab.Data());
    lab.Follow(data);
    if (changed)
        SetModel();
    Show(changed);
}

void FLab::SetModel()
{
    if (!graph)
        return;
    const auto points = [](const std::vector<QPointF> &line) {
        return QList<QPointF>(line.begin(), line.end());
    };
    // Ticks on round numbers: about five over each axis.
    const double depthRange = lab.DepthRange();
    const double forceRange = lab.ForceRange();
    graph->SetModel(points(lab.BalanceModel()), points(lab.BuoyancyModel()),
                    points(lab.PushModel()), depthRange, Laboratory::RoundUp(depthRange / 5),
                    forceRange, Laboratory::RoundUp(forceRange / 5));
}

void FLab::Move(LabMove move, bool push)
{
    if (lab.Step(move, push && !Measuring()))
        Show(true);
}

void FLab::DragTo(double depth, bool push)
{
    if (lab.MoveTo(depth, push && !Measuring()))
        Show(true);
    else if (depthSlider->value() != qRound(lab.Depth() * 10))
        Show(false); // the slider asked past a limit: it goes back
}

void FLab::Refill()
{
    lab.Refill();
    Show(true);
}

void FLab::Show(bool announce)
{
    const LabTexts texts = lab.Texts(Measuring());
    const LabReadings readings = lab.Readings();
    QStringList said;
    for (const QString &text : {texts.state, texts.displaced})
        if (!text.isEmpty())
            said << Unbroken(text);
    state->setText(ShownText(said.join(QStringLiteral("   "))));
    depthField->setText(ShownText(texts.depth));
    balanceField->setText(ShownText(texts.balance));
    buoyancyField->setText(ShownText(texts.buoyancy));
    beakerField->setText(ShownText(texts.collected));
    scaleField->setText(ShownText(texts.scale));
    for (QWidget *w : {static_cast<QWidget *>(depthSlider), static_cast<QWidget *>(commands[0]),
                       static_cast<QWidget *>(commands[1])})
        w->setEnabled(lab.Ready());
    {
        const QSignalBlocker quiet(depthSlider);
        depthSlider->setRange(0, lab.Ready() ? static_cast<int>(lab.MaxDepth() * 10) : 0);
        depthSlider->setValue(qRound(readings.depth * 10));
    }
    bench->setAccessibleDescription(ShownText(texts.spoken));
    bench->update();
    if (announce)
        Announce(bench, ShownText(texts.spoken));
}

} // namespace taluv
