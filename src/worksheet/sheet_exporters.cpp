// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/sheet_exporters.h"

#include "platform/text_file.h"
#include "worksheet/moodle_export.h"
#include "worksheet/sheet_document.h"

namespace taluv {
namespace {

// Pairs every output file with a small object that can write it, and runs the pairs in order. An
// exporter holds just its own setting, the pages or the percent, and gets the sheets and path when
// it writes. SheetExports turns a plan into the list and WriteSheetExports works through it until
// one fails; SaveClassSet is the two together for PDFs alone.
class PdfExporter : public SheetExporter
{
public:
    explicit PdfExporter(SheetPages pages)
        : pages(pages)
    {}

    QString DialogTitle() const override
    {
        return pages == SheetPages::Keys ? QStringLiteral("Guardar soluciones")
                                         : QStringLiteral("Guardar PDF");
    }
    QString ProposedName() const override
    {
        return pages == SheetPages::Keys ? QStringLiteral("soluciones.pdf")
                                         : QStringLiteral("hoja.pdf");
    }
    QString Filter() const override { return QStringLiteral("PDF (*.pdf)"); }
    bool Write(const QList<Worksheet> &sheets, const QString &path, int *error) const override
    {
        return SaveWorksheetsPdf(sheets, pages, path, error);
    }

private:
    SheetPages pages;
};

// A PDF's file given the text of every sheet (with its key) in place of the pages.
class TextExporter : public PdfExporter
{
public:
    using PdfExporter::PdfExporter;

    // The pages setting plays no part here, so the students' file and the keys' file get the same
    // text. An empty list of sheets still goes on to be written as empty text, whereas the PDF
    // exporter fails on it.
    bool Write(const QList<Worksheet> &sheets, const QString &path, int *error) const override
    {
        QByteArray text;
        for (const Worksheet &sheet : sheets)
            text += WorksheetText(sheet).toUtf8();
        return WriteFileAtomically(path, text, error);
    }
};

class BankExporter : public SheetExporter
{
public:
    explicit BankExporter(double percent)
        : percent(percent)
    {}

    QString DialogTitle() const override { return QStringLiteral("Exportar a Moodle"); }
    QString ProposedName() const override { return QStringLiteral("moodle.xml"); }
    QString Filter() const override { return QStringLiteral("Moodle XML (*.xml)"); }
    bool Write(const QList<Worksheet> &sheets, const QString &path, int *error) const override
    {
        return SaveMoodleXml(sheets, percent, path, error);
    }

private:
    double percent;
};

// Apart and None give the same students' pages; they differ only in whether the plan has a path
// for the keys.
SheetPages StudentsPages(SolutionsPlace keys)
{
    return keys == SolutionsPlace::AtEnd ? SheetPages::StudentsAndKeys : SheetPages::Students;
}

} // namespace

std::shared_ptr<const SheetExporter> SheetsPdfExporter(SolutionsPlace keys)
{
    return std::make_shared<PdfExporter>(StudentsPages(keys));
}

std::shared_ptr<const SheetExporter> KeysPdfExporter()
{
    return std::make_shared<PdfExporter>(SheetPages::Keys);
}

std::shared_ptr<const SheetExporter> MoodleExporter(double percent)
{
    return std::make_shared<BankExporter>(percent);
}

QList<SheetExport> SheetExports(const SheetOutputs &outputs, SolutionsPlace keys, double percent,
                                Painted painted)
{
    // The return type is spelled out because the two branches make pointers to different classes,
    // which a lambda could not deduce as one type.
    const auto pdf = [painted](SheetPages pages) -> std::shared_ptr<const SheetExporter> {
        if (painted == Painted::No)
            return std::make_shared<TextExporter>(pages);
        return std::make_shared<PdfExporter>(pages);
    };
    // The sheets are added without a test, so their path must be set; an empty path for the keys
    // or the bank leaves that output out.
    QList<SheetExport> exports{{pdf(StudentsPages(keys)), outputs.sheets}};
    if (!outputs.keys.isEmpty())
        exports.append({pdf(SheetPages::Keys), outputs.keys});
    if (!outputs.bank.isEmpty())
        exports.append({MoodleExporter(percent), outputs.bank});
    return exports;
}

QString WriteSheetExports(const QList<SheetExport> &exports, const QList<Worksheet> &sheets,
                          int *error, const std::function<void(const QString &)> &written)
{
    for (const SheetExport &output : exports) {
        // The failed path is also the failure signal, so an export with an empty path would look
        // like success when it fails. Files written earlier in the list stay.
        if (!output.exporter->Write(sheets, output.file, error))
            return output.file;
        // The callback is empty by default, and calling an empty std::function throws.
        if (written)
            written(output.file);
    }
    return QString();
}

QString SaveClassSet(const QList<Worksheet> &sheets, SolutionsPlace solutions, const QString &path,
                     const QString &keyPath, int *error)
{
    // keyPath is ignored unless the keys go apart. The bank's path is left empty, so the 0 passed
    // as percent below is never used.
    const SheetOutputs outputs{path, solutions == SolutionsPlace::Apart ? keyPath : QString(), {}};
    return WriteSheetExports(SheetExports(outputs, solutions, 0), sheets, error);
}

} // namespace taluv
