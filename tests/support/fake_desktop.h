// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/desktop.h"

#include <QList>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include <functional>

// A desktop that records what the program asked of it and never blocks: message boxes return at
// once, nothing is started. Tests set the answers (the file dialog's pick, whether starts succeed).
class FakeDesktop final : public taluv::Desktop
{
public:
    struct Message
    {
        QString text;
        QString title;
    };
    struct Start
    {
        QString program;
        QStringList arguments;
    };

    QList<Message> messages;
    QList<Message> failedSaves; // the boxes of AskAboutFailedSave
    QList<Start> programs;
    QStringList documents;
    QStringList viewers;
    QStringList dialogFolders;

    QString nextOpenFileName; // what the file dialog returns (empty: cancelled)
    bool startsSucceed = true;
    bool hasOpener = true; // false: a desktop without xdg-open or any program for the type
    QStringList queriedTypes;
    std::function<void(const Message &)> onMessage; // runs while the "box" is open
    // The answers to failed saves, first to last; once used up, every answer is Cancel.
    QList<taluv::SaveFailureChoice> failedSaveAnswers;

    void ShowMessage(QWidget *, const QString &text, const QString &title) override
    {
        messages.append({text, title});
        if (onMessage)
            onMessage(messages.last());
    }
    taluv::SaveFailureChoice AskAboutFailedSave(QWidget *, const QString &text,
                                                const QString &title) override
    {
        failedSaves.append({text, title});
        return failedSaveAnswers.isEmpty() ? taluv::SaveFailureChoice::Cancel
                                           : failedSaveAnswers.takeFirst();
    }
    struct Question
    {
        QString text;
        QString title;
        bool canMerge = false;
    };
    QList<Question> changedFileQuestions; // the boxes of AskAboutChangedFile
    // The answers to changed-file questions; once used up, every answer is Cancel.
    QList<taluv::ChangedFileChoice> changedFileAnswers;
    std::function<void()> onChangedFile; // runs while the "box" is open
    QList<Message> yesNoQuestions;
    QList<bool> yesNoAnswers; // once used up, every answer is "No"

    taluv::ChangedFileChoice AskAboutChangedFile(QWidget *, const QString &text,
                                                 const QString &title, bool canMerge) override
    {
        changedFileQuestions.append({text, title, canMerge});
        if (onChangedFile)
            onChangedFile();
        return changedFileAnswers.isEmpty() ? taluv::ChangedFileChoice::Cancel
                                            : changedFileAnswers.takeFirst();
    }
    bool AskYesNo(QWidget *, const QString &text, const QString &title) override
    {
        yesNoQuestions.append({text, title});
        return !yesNoAnswers.isEmpty() && yesNoAnswers.takeFirst();
    }
    QString GetOpenFileName(QWidget *, const QString &, const QString &folder) override
    {
        dialogFolders.append(folder);
        return nextOpenFileName;
    }
    bool StartProgram(const QString &program, const QStringList &arguments) override
    {
        programs.append({program, arguments});
        return startsSucceed;
    }
    bool OpenDocument(const QString &path) override
    {
        documents.append(path);
        return startsSucceed;
    }
    bool StartViewer(const QString &path) override
    {
        viewers.append(path);
        return startsSucceed;
    }
    bool CanOpenType(const QString &mimeType) override
    {
        queriedTypes.append(mimeType);
        return hasOpener;
    }
    bool HasViewer() override { return hasOpener; }

    // The save dialog, the print dialog and the preview: recorded, answered at once.
    QStringList saveDialogPaths;   // the path each save dialog proposed
    QString nextSaveFileName;      // what the save dialog returns (empty: cancelled)
    QStringList saveFileNames;     // when not empty, what the next save dialogs return, in turn
    QStringList saveDialogFilters; // the file types each save dialog offered
    QStringList proposedFilters;   // the type each proposed (empty: none asked for)
    QString nextSelectedFilter;    // the type the user chooses (empty: the one proposed)
    int printDialogs = 0;
    bool printAccepted = false; // what the print dialog answers
    QString printToFile;        // when set, an accepted print goes to this PDF file
    // The file each print dialog and preview proposed for printing to a file, in turn.
    QStringList proposedPrintFiles;
    int previews = 0;
    QString previewToFile;      // when set, the preview's pages go to this PDF file
    bool previewPrints = false; // whether the preview answers that it printed them

    QString GetSaveFileName(QWidget *, const QString &, const QString &path, const QString &filter,
                            QString *selectedFilter) override
    {
        saveDialogPaths.append(path);
        saveDialogFilters.append(filter);
        proposedFilters.append(selectedFilter ? *selectedFilter : QString());
        if (selectedFilter && !nextSelectedFilter.isEmpty())
            *selectedFilter = nextSelectedFilter;
        if (!saveFileNames.isEmpty())
            return saveFileNames.takeFirst();
        return nextSaveFileName;
    }
    bool ChoosePrinter(QWidget *, QPrinter *printer) override
    {
        ++printDialogs;
        proposedPrintFiles.append(printer->outputFileName());
        if (printAccepted && !printToFile.isEmpty()) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(printToFile);
        }
        return printAccepted;
    }
    bool ShowPrintPreview(QWidget *, QPrinter *printer,
                          const std::function<void(QPrinter *)> &paint) override
    {
        ++previews;
        proposedPrintFiles.append(printer->outputFileName());
        // The preview draws the pages as the real one does, here onto a file.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(previewToFile);
        if (!previewToFile.isEmpty())
            paint(printer);
        return previewPrints;
    }
};
