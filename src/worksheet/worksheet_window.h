// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "densities/density_record.h"
#include "state/program_state.h"
#include "worksheet/series_controls.h"
#include "worksheet/sheet_document.h"
#include "worksheet/sheet_exporters.h"
#include "worksheet/worksheet.h"

#include <QDialog>
#include <QList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QVBoxLayout;

namespace taluv {

class Desktop;

// Appends a sheet's exercises to a file of "Prbls" through the problems window, shown over the
// given window; true when they were saved.
using SaveToProblemFile = std::function<bool(const QList<Problem> &, QWidget *)>;

// The worksheet window: how many exercises, of which families and options, in which fluid, from
// which seed, under which heading; how it is handed out (the working, the name line, how many
// different sheets, where the keys go, decimal commas, the question bank's margin); a preview,
// the PDF, the printer, a Moodle question bank, and optionally a problem file too. It reads the
// density tables when it opens and never touches the main window's study.
class FHoja : public QDialog
{
    Q_OBJECT

public:
    FHoja(Desktop &desktop, SaveToProblemFile saveToProblemFile, QWidget *parent = nullptr);

    // The settings the controls ask for; nothing when the seed is not a whole number in range.
    std::optional<SheetSettings> Settings() const;

    // The sheets of the current settings; nothing, with the refusal told, when they cannot be
    // made.
    std::optional<ClassSet> ComposeSet();

    // The first of them.
    std::optional<Worksheet> Compose();

private:
    void BuildControls();
    void BuildSeriesFields(QVBoxLayout *layout, QList<QWidget *> &chain);
    void BuildHandingOut(QVBoxLayout *layout, QList<QWidget *> &chain);
    void BuildButtons(QVBoxLayout *layout, QList<QWidget *> &chain);
    void Preview();
    void PreviewKeys();
    // The pages shown, printed from the preview to the file that the exporter's name proposes.
    void ShowPages(SheetPages pages, const SheetExporter &output);
    void SavePdf();
    // The file the user names for an output ("Guardar PDF", proposed in the save folder).
    QString AskOutputFile(const SheetExporter &output);
    // Writes the outputs; false, told, when one could not be written.
    bool WriteOutputs(const ClassSet &set, const QList<SheetExport> &outputs);
    void Print();
    void ExportMoodle();
    bool AppendToProblemFile(const ClassSet &set);
    void SetStatus(const QString &text);

    Desktop &desktop;
    SaveToProblemFile saveToProblemFile;
    SheetTables tables;
    QString note; // what the last composition left off

    QSpinBox *idNum = nullptr;
    std::unique_ptr<SeriesControls> series;
    QComboBox *lstFluido = nullptr;
    QComboBox *lstG = nullptr;
    QLineEdit *idSemilla = nullptr;
    QLineEdit *edTitulo = nullptr;
    QLineEdit *edLinea2 = nullptr;
    QCheckBox *chDesarrollo = nullptr;
    QCheckBox *chNombre = nullptr;
    QSpinBox *idHojas = nullptr;
    QComboBox *lstSoluciones = nullptr;
    QCheckBox *chComa = nullptr;
    QSpinBox *idTolerancia = nullptr;
    QCheckBox *chPrbls = nullptr;
    QLabel *etEstado = nullptr;
};

} // namespace taluv
