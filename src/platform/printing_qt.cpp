// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The printing module: the printer, the print dialog and the preview of Qt Print Support. It
// uses only the toolkit, so it holds no copy of the program's own state.
#include "platform/modal_window.h"
#include "platform/printing.h"

#include <QObject>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace taluv {

class PrintingPlugin : public QObject, public Printing
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TALUV_PRINTING_IID)
    Q_INTERFACES(taluv::Printing)

public:
    std::shared_ptr<QPrinter> NewPrinter(const QPageLayout &layout,
                                         const QString &documentName) override
    {
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        printer->setPageLayout(layout);
        printer->setDocName(documentName);
        printer->setCreator(QStringLiteral("TALUV"));
        return printer;
    }

    QPagedPaintDevice &Device(QPrinter &printer) override { return printer; }

    QString OutputFileName(const QPrinter &printer) override { return printer.outputFileName(); }

    void SetOutputFileName(QPrinter &printer, const QString &file) override
    {
        printer.setOutputFileName(file);
    }

    void ProposeOutputFileName(QPrinter &printer, const QString &file) override
    {
        // A PDF name makes a PDF printer; back on paper, the printer keeps the name, which the
        // print dialog proposes, and clears it when the user chooses a printer there.
        printer.setOutputFileName(file);
        printer.setOutputFormat(QPrinter::NativeFormat);
    }

    bool ChoosePrinter(QWidget *parent, QPrinter *printer) override
    {
        ModalWindow<QPrintDialog> dialog(printer, parent);
        return dialog.Exec() && dialog->result() == QDialog::Accepted;
    }

    bool ShowPreview(QWidget *parent, QPrinter *printer,
                     const std::function<void(QPrinter *)> &paint) override
    {
        ModalWindow<QPrintPreviewDialog> preview(printer, parent);
        QObject::connect(preview.get(), &QPrintPreviewDialog::paintRequested, preview.get(), paint);
        // The preview closes as accepted only after its print button printed.
        return preview.Exec() && preview->result() == QDialog::Accepted;
    }
};

} // namespace taluv

#include "printing_qt.moc"
