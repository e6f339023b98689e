// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the worksheet window hands out: the preview, the PDFs, the printout, the Moodle bank and
// the problem file, each proposed in the save folder.
#include "worksheet/worksheet_window.h"

#include "platform/desktop.h"
#include "platform/printing.h"
#include "platform/save_folder.h"
#include "platform/text_file.h"
#include "worksheet/sheet_arguments.h"
#include "worksheet/sheet_document.h"
#include "worksheet/sheet_exporters.h"
#include "worksheet/sheet_outputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPageLayout>
#include <QSpinBox>

namespace taluv {
namespace {

// The pages the window shows and prints for the keys' place: the keys after the sheets, or none.
SheetPages PagesFor(SolutionsPlace place)
{
    return place == SolutionsPlace::AtEnd ? SheetPages::StudentsAndKeys : SheetPages::Students;
}

// A printer for the sheets whose print dialog proposes the name in the save folder.
std::shared_ptr<QPrinter> SheetPrinter(Printing &printing, const ClassSet &set,
                                       const SheetExporter &output)
{
    // The title of the first sheet names the print job, so the set must hold at least one sheet:
    // first() on an empty list is undefined.
    std::shared_ptr<QPrinter> printer =
        printing.NewPrinter(WorksheetPageLayout(), set.sheets.first().title);
    // The proposal is given to the printer before any dialog opens. Callers read the name back
    // afterwards with OutputFileName, because the user may have changed it.
    printing.ProposeOutputFileName(*printer, SaveFolder::ProposedPath(output.ProposedName()));
    return printer;
}

} // namespace

// The keys kept apart are previewed, and printed from the preview, on their own.
void FHoja::Preview()
{
    // The row of the list is cast straight to the enumerator, so the items of lstSoluciones must
    // stay in the order in which SolutionsPlace declares its values. SavePdf and Print rely on the
    // same match.
    const SolutionsPlace place = static_cast<SolutionsPlace>(lstSoluciones->currentIndex());
    ShowPages(PagesFor(place), *SheetsPdfExporter(place));
}

void FHoja::PreviewKeys()
{
    ShowPages(SheetPages::Keys, *KeysPdfExporter());
}

void FHoja::ShowPages(SheetPages pages, const SheetExporter &output)
{
    // A refusal has already been told by ComposeSet, so an empty result only needs a silent
    // return.
    const std::optional<ClassSet> set = ComposeSet();
    if (!set)
        return;
    Printing *printing = ProgramPrinting(desktop, this);
    if (!printing)
        return;
    const std::shared_ptr<QPrinter> printer = SheetPrinter(*printing, *set, output);
    // The callback paints on the device it is handed, not on the printer made above. It holds the
    // set by reference, so it may run only while this function is still active.
    const bool printed =
        desktop.ShowPrintPreview(this, printer.get(), [&set, pages, printing](QPrinter *device) {
            PaintWorksheets(set->sheets, pages, printing->Device(*device));
        });
    // The name is read after the preview has closed. The folder is remembered only when something
    // was printed and a regular file of that name exists, so a job sent to a real printer leaves
    // the save folder as it was.
    const QString file = printing->OutputFileName(*printer);
    if (printed && QFileInfo(file).isFile())
        SaveFolder::Remember(file);
}

void FHoja::SavePdf()
{
    const std::optional<ClassSet> set = ComposeSet();
    // The exercises go to the problem file before any PDF is named, and a failed or cancelled
    // append ends the whole save. Cancelling a PDF dialog later does not take them back.
    if (!set || !AppendToProblemFile(*set))
        return;
    const SolutionsPlace place = static_cast<SolutionsPlace>(lstSoluciones->currentIndex());
    const QString path = AskOutputFile(*SheetsPdfExporter(place));
    if (path.isEmpty())
        return;
    // Stays empty unless the keys go apart; the status text below tests it to decide whether to
    // name a second file.
    QString keyPath;
    if (place == SolutionsPlace::Apart) {
        // Both names are asked for before anything is written, so cancelling the second dialog
        // leaves no sheets without their keys.
        keyPath = AskOutputFile(*KeysPdfExporter());
        if (keyPath.isEmpty())
            return;
    }
    // The plan is checked before the first write: naming one file for both the sheets and the keys
    // is refused here.
    const std::optional<SheetOutputs> outputs = PlanSheetOutputs(place, path, keyPath, QString());
    if (!outputs) {
        desktop.ShowMessage(this, QString::fromUtf16(kSameFileRefusal),
                            QString::fromUtf16(kSheetRefusalTitle));
        return;
    }
    if (!WriteOutputs(*set, SheetExports(*outputs, place, idTolerancia->value())))
        return;
    SaveFolder::Remember(path);
    QString status = QStringLiteral("Hoja guardada en ") + path;
    if (!keyPath.isEmpty())
        status += QStringLiteral(", soluciones en ") + keyPath;
    // When no keys are handed out, the status also carries the seed note of the sheets.
    if (place == SolutionsPlace::None)
        status += QStringLiteral(". ") + SeedNote(set->sheets);
    SetStatus(status);
}

QString FHoja::AskOutputFile(const SheetExporter &exporter)
{
    return desktop.GetSaveFileName(this, exporter.DialogTitle(),
                                   SaveFolder::ProposedPath(exporter.ProposedName()),
                                   exporter.Filter());
}

bool FHoja::WriteOutputs(const ClassSet &set, const QList<SheetExport> &outputs)
{
    int error = 0;
    // An empty name means every output was written; otherwise it is the file that failed, and
    // error holds the code that the message explains.
    const QString failed = WriteSheetExports(outputs, set.sheets, &error);
    if (failed.isEmpty())
        return true;
    desktop.ShowMessage(this, CannotWriteMessage(failed, error), QStringLiteral("Error"));
    return false;
}

void FHoja::Print()
{
    const std::optional<ClassSet> set = ComposeSet();
    if (!set || !AppendToProblemFile(*set))
        return;
    Printing *printing = ProgramPrinting(desktop, this);
    if (!printing)
        return;
    const SolutionsPlace place = static_cast<SolutionsPlace>(lstSoluciones->currentIndex());
    const std::shared_ptr<QPrinter> printer =
        SheetPrinter(*printing, *set, *SheetsPdfExporter(place));
    if (!desktop.ChoosePrinter(this, printer.get()))
        return;
    // Printing to a file writes it directly: never over a FIFO, a device or a folder.
    const auto mayWrite = [this](const QString &file) {
        int error = 0;
        // An empty name means a real printer, with no file to check. Otherwise MayWriteOver fills
        // in the error that the message uses.
        if (file.isEmpty() || MayWriteOver(file, &error))
            return true;
        desktop.ShowMessage(this, CannotWriteMessage(file, error), QStringLiteral("Error"));
        return false;
    };
    // Checked after the dialog, since the output file may have been chosen there, and before
    // painting, which opens it.
    if (!mayWrite(printing->OutputFileName(*printer)))
        return;
    // The file name is looked up when the failure happens, so a failed keys job names the keys'
    // file and not the sheets' one. Painting reports no error code, hence the 0.
    auto failed = [&] {
        const QString file = printing->OutputFileName(*printer);
        desktop.ShowMessage(this,
                            file.isEmpty() ? QStringLiteral("No se puede imprimir")
                                           : CannotWriteMessage(file, 0),
                            QStringLiteral("Error"));
    };
    if (PaintWorksheets(set->sheets, PagesFor(place), printing->Device(*printer)) == 0)
        return failed();
    // Keys kept apart come out as a print job of their own (a file of their own when printing to
    // a file).
    if (place == SolutionsPlace::Apart) {
        const QString file = printing->OutputFileName(*printer);
        // The second job goes to a file beside the first; under the same name it would be aimed at
        // the sheets just printed.
        if (!file.isEmpty())
            printing->SetOutputFileName(*printer, KeysFileBeside(file));
        // The user never saw this derived name in the dialog, so it gets its own check. The sheets
        // are already out by now.
        if (!mayWrite(printing->OutputFileName(*printer)))
            return;
        if (PaintWorksheets(set->sheets, SheetPages::Keys, printing->Device(*printer)) == 0)
            return failed();
    }
    if (const QString file = printing->OutputFileName(*printer); !file.isEmpty())
        SaveFolder::Remember(file);
    QString status = QStringLiteral("Hoja enviada a la impresora");
    if (place == SolutionsPlace::None)
        status += QStringLiteral(". ") + SeedNote(set->sheets);
    SetStatus(status);
}

void FHoja::ExportMoodle()
{
    const std::optional<ClassSet> set = ComposeSet();
    if (!set)
        return;
    const std::shared_ptr<const SheetExporter> bank = MoodleExporter(idTolerancia->value());
    const QString path = AskOutputFile(*bank);
    // The name is tested first, so a cancelled dialog writes nothing. The bank is a single output,
    // so no plan for clashing names is needed.
    if (path.isEmpty() || !WriteOutputs(*set, {{bank, path}}))
        return;
    SaveFolder::Remember(path);
    SetStatus(QStringLiteral("Banco de preguntas guardado en ") + path);
}

bool FHoja::AppendToProblemFile(const ClassSet &set)
{
    // An unticked box counts as success, so that SavePdf and Print carry on.
    if (!chPrbls->isChecked())
        return true;
    // The callback is tested before the call because calling an empty std::function throws. With
    // the box ticked and no callback the result is false, and the caller stops.
    return saveToProblemFile && saveToProblemFile(ProblemFileExercises(set.sheets), this);
}

} // namespace taluv
