// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

namespace taluv {

// The user's answer to a save that failed.
enum class SaveFailureChoice
{
    Retry,   // try the save again
    Discard, // go on without saving: the changes are lost
    Cancel,  // stay, with the changes
};

// The user's answer when a file was changed by another program since this one read it.
enum class ChangedFileChoice
{
    Merge,     // the file's records with this window's changes put into them
    Overwrite, // this window's records over the file's
    Cancel,    // not saved: the window stays, with its changes
};

// Everything the program asks of the desktop: message boxes, the open-file dialog, starting
// programs and opening documents. Windows receive a Desktop and never call the toolkit's static
// dialogs or QProcess directly, so tests can put a recording fake in its place.
class Desktop
{
public:
    virtual ~Desktop() = default;

    // A modal message box with the text, the title and a single OK button; returns when closed.
    virtual void ShowMessage(QWidget *parent, const QString &text, const QString &title) = 0;

    // A modal message box with the text, the title and the buttons "Reintentar", "Descartar
    // cambios" and "Cancelar" (also Esc, and closing the box); returns the answer.
    virtual SaveFailureChoice AskAboutFailedSave(QWidget *parent, const QString &text,
                                                 const QString &title) = 0;

    // A modal message box with the text, the title and the buttons "Combinar" (only when
    // `canMerge`), "Guardar encima" and "Cancelar" (also Esc, and closing the box).
    virtual ChangedFileChoice AskAboutChangedFile(QWidget *parent, const QString &text,
                                                  const QString &title, bool canMerge) = 0;

    // A modal message box with the text, the title and the buttons "Sí" and "No" (also Esc);
    // true for "Sí".
    virtual bool AskYesNo(QWidget *parent, const QString &text, const QString &title) = 0;

    // The open-file dialog; returns the chosen path, or the empty text when cancelled.
    virtual QString GetOpenFileName(QWidget *parent, const QString &title,
                                    const QString &folder) = 0;

    // Starts a program without waiting for it, never through a shell. False when it cannot start.
    virtual bool StartProgram(const QString &program, const QStringList &arguments) = 0;

    // Opens a document with the program the desktop associates with it.
    virtual bool OpenDocument(const QString &path) = 0;

    // Starts the plain-text viewer on a file, without waiting for it.
    virtual bool StartViewer(const QString &path) = 0;

    // Whether OpenDocument has a program for files of the MIME type ("application/pdf"): false
    // when the desktop has no opener, or no program for that type. Without one the program
    // shows the document in a window of its own.
    virtual bool CanOpenType(const QString &mimeType) = 0;

    // Whether StartViewer has a viewer to start: the one the user named, or the desktop's program
    // for plain text.
    virtual bool HasViewer() = 0;

    // The save-file dialog, proposing `path` (a folder and a name: see SaveFolder); the chosen
    // path, or the empty text when cancelled. `filter` lists the file types (";;" between them);
    // `selectedFilter`, when given, is the type proposed and comes back as the type chosen.
    virtual QString GetSaveFileName(QWidget *parent, const QString &title, const QString &path,
                                    const QString &filter, QString *selectedFilter = nullptr) = 0;

    // The print dialog for the printer; true when the user chose to print.
    virtual bool ChoosePrinter(QWidget *parent, QPrinter *printer) = 0;

    // A preview of the pages `paint` draws on the printer; returns when it is closed, true when
    // the pages were printed from it.
    virtual bool ShowPrintPreview(QWidget *parent, QPrinter *printer,
                                  const std::function<void(QPrinter *)> &paint) = 0;
};

// Shows the message box once the event loop runs again, not now: for what a window finds while it
// is being built (a box run inside a constructor would run over a window that is not there yet).
// Nothing is shown when the parent has gone by then.
void ShowMessageLater(Desktop &desktop, QWidget *parent, const QString &text, const QString &title);

// The real desktop: QMessageBox, QFileDialog, QProcess::startDetached, QDesktopServices,
// and the printing module's QPrintDialog and QPrintPreviewDialog.
Desktop &RealDesktop();

} // namespace taluv
