// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "laboratory/lab_table.h"
#include "laboratory/laboratory.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class QCheckBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSplitter;
class QTableView;

namespace taluv {

class Desktop;
class LabBench;
class LabGraph;

// The laboratory window: the solid of the last "ok" lowered on a spring balance into an
// overflow can, the readings as labelled values, the table of measurements and its graph. The
// window draws and forwards input; every number comes from the Laboratory.
class FLab : public QWidget
{
    Q_OBJECT

public:
    explicit FLab(Desktop &desktop, QWidget *parent = nullptr);
    ~FLab() override;

    // Each accepted "ok": the experiment starts again with its solid and fluid. The rows noted
    // stay until "Borrar".
    void Follow(const LabData &data);

    const Laboratory &Lab() const { return lab; }
    const LabTable &Table() const { return table; }

    // The commands of the window's keys and buttons.
    void Move(LabMove move, bool push);
    void DragTo(double depth, bool push);
    // "Anotar": the readings into the table; with "Medir yo", the student's, typed in "Anotar
    // medida" (opened without waiting), the first of them at h = 0.
    void Note();
    void Refill();  // "Vaciar"
    void Clear();   // "Borrar"
    void SaveCsv(); // "Guardar CSV..."
    void Plot();    // the table's rows into the graph (at the next turn of the event loop)
    // "Medir yo": the student reads the instruments in the drawing; no reading is written or said
    // and the hand does not push.
    void SetMeasuring(bool on);
    bool Measuring() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QLabel *BuildBench();
    QGridLayout *BuildReadings();
    QHBoxLayout *BuildCommands();
    void BuildTable();
    void BuildGraph();
    QSplitter *LayOut(QLabel *sliderLabel, QGridLayout *readings, QHBoxLayout *buttons);
    void ChainTabs();
    void Show(bool announce);
    void FitToScale(); // the table's and the graph's sizes at 100 % on the program's scale
    void SetModel();
    void Add(const LabRow &row);
    void ShowRightCount(); // "Lecturas correctas: a de n" under the table

    Desktop &desktop;
    Laboratory lab;
    LabTable table;
    LabBench *bench = nullptr;
    QSlider *depthSlider = nullptr;
    QLabel *state = nullptr;
    QLineEdit *depthField = nullptr;
    QLineEdit *balanceField = nullptr;
    QLineEdit *buoyancyField = nullptr;
    QLineEdit *beakerField = nullptr;
    QLineEdit *scaleField = nullptr;
    QList<QPushButton *> commands;
    QCheckBox *measureBox = nullptr;
    QTableView *rows = nullptr;
    QLabel *rightCount = nullptr;
    QList<int> columnWidths; // the table's, at 100 %
    int markedWidth = 0;     // F's with the student's marks, at 100 %
    int rowHeight = 0;
    std::unique_ptr<LabGraph> graph; // null when its module could not be loaded
    QWidget *chartView = nullptr;    // the graph's view, or the line saying why there is none
    QTimer plotTimer;
};

} // namespace taluv
