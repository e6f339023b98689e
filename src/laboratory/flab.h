// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "laboratory/lab_table.h"
#include "laboratory/laboratory.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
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
    void Note();    // "Anotar"
    void Refill();  // "Vaciar"
    void Clear();   // "Borrar"
    void SaveCsv(); // "Guardar CSV..."
    void Plot();    // the table's rows into the graph (at the next turn of the event loop)

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Show(bool announce);
    void FitToScale(); // the table's and the graph's sizes at 100 % on the program's scale
    void SetModel();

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
    QTableView *rows = nullptr;
    QList<int> columnWidths; // the table's, at 100 %
    int rowHeight = 0;
    std::unique_ptr<LabGraph> graph; // null when its module could not be loaded
    QWidget *chartView = nullptr;    // the graph's view, or the line saying why there is none
    QTimer plotTimer;
};

} // namespace taluv
