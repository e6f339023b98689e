// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "practice/practice_series.h"
#include "worksheet/series_controls.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QScrollArea;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace taluv {

class Desktop;

// Where the window goes when it opens: beside the main window's frame on its right, moved left
// only as far as the screen's area needs, and down from the main window's top as far as it fits,
// so that the sketch on the main window's left stays in view wherever the screen allows.
QPoint BesidePosition(const QRect &mainFrame, const QSize &size, const QRect &area);

// Writes an exercise's data into the main window and runs "ok" there.
using ShowInSketch = std::function<void(const ExerciseInSketch &)>;

// The practice window: one exercise of a worksheet's series at a time, a field for each asked
// quantity, the answers checked, a hint, the worked solution, the exercise shown in the main
// window's sketch, the next one, the count of exercises right at their first check, and the
// record of the session as a PDF to hand in. It reads the
// density tables when it opens; the main window's study changes only through ShowInSketch.
class FPract : public QDialog
{
    Q_OBJECT

public:
    FPract(Desktop &desktop, ShowInSketch showInSketch, QWidget *parent = nullptr);

    // The series the controls ask for (the seed, families, options and fluid); nothing when the
    // seed is not a whole number in range.
    std::optional<SheetSettings> Settings() const;
    const PracticeSeries &Series() const { return series; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BuildControls();
    QWidget *BuildSeriesControls();
    void ShowExercise();
    void Check();
    void ShowSolution();
    void ShowHint();
    void ShowSketch();
    void Next();
    void SaveResults();
    void ChainTabs();

    Desktop &desktop;
    ShowInSketch showInSketch;
    SheetTables tables;
    PracticeSeries series;

    QComboBox *lstG = nullptr;
    QLabel *etNum = nullptr;
    QLabel *etEnunciado = nullptr;
    QWidget *answers = nullptr; // made again for each exercise
    QList<QLineEdit *> answerFields;
    QList<QLabel *> verdictLabels;
    QLabel *etFallo = nullptr; // the slip the last wrong answer looks like
    QPushButton *btComprobar = nullptr;
    QPushButton *btPista = nullptr;
    QPushButton *btSolucion = nullptr;
    QPushButton *btEsquema = nullptr;
    QPushButton *btOtro = nullptr;
    QPushButton *btCerrar = nullptr;
    QLabel *etPista = nullptr;
    QLabel *etSolucion = nullptr;
    QScrollArea *solutionArea = nullptr; // the solution scrolls inside the window
    QLabel *etAciertos = nullptr;
    QLineEdit *idNombre = nullptr;
    QPushButton *btResultados = nullptr;
    QLabel *etEstado = nullptr;
    std::unique_ptr<SeriesControls> seriesControls; // the families and options
    QComboBox *lstFluido = nullptr;
    QLineEdit *idSemilla = nullptr;
    QSpinBox *idTol = nullptr;
    QList<QWidget *> seriesChain; // the series' controls in reading order
    bool placed = false;
};

} // namespace taluv
