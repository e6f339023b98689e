// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

class QPageLayout;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace taluv {

// The toolkit's printing (Qt Print Support), from a module loaded at the first print or
// preview, so the start of the program never maps it. Every use of a printer goes through
// here: a printer made or asked by the program's own code would link the library again.
class Printing
{
public:
    virtual ~Printing() = default;

    // A high-resolution printer for the named document on this page layout. It is freed by the
    // module that made it.
    virtual std::shared_ptr<QPrinter> NewPrinter(const QPageLayout &layout,
                                                 const QString &documentName) = 0;
    // The printer as the page device the sheets are painted on.
    virtual QPagedPaintDevice &Device(QPrinter &printer) = 0;
    // The file the printer writes, the empty text when it prints on paper.
    virtual QString OutputFileName(const QPrinter &printer) = 0;
    virtual void SetOutputFileName(QPrinter &printer, const QString &file) = 0;
    // The file the print dialog proposes when the user prints to a file; the printer still
    // prints on paper unless the user chooses the file there.
    virtual void ProposeOutputFileName(QPrinter &printer, const QString &file) = 0;
    // The print dialog; true when the user chose to print.
    virtual bool ChoosePrinter(QWidget *parent, QPrinter *printer) = 0;
    // A preview of the pages paint draws on the printer; returns when it is closed, true when
    // the pages were printed from it.
    virtual bool ShowPreview(QWidget *parent, QPrinter *printer,
                             const std::function<void(QPrinter *)> &paint) = 0;
};

class Desktop;

// The program's printing; null when its module cannot be loaded, *error then saying why.
Printing *ProgramPrinting(QString *error);

// The same, or null after telling the user why there is no printing, over parent.
Printing *ProgramPrinting(Desktop &desktop, QWidget *parent);

} // namespace taluv

#define TALUV_PRINTING_IID "org.taluv.Printing/1"
Q_DECLARE_INTERFACE(taluv::Printing, TALUV_PRINTING_IID)
