// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop.h"

#include "platform/modal_window.h"
#include "platform/printing.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

namespace taluv {
namespace {

// Paths are relative to the current directory; a handler started elsewhere needs the whole path.
QUrl LocalUrl(const QString &path)
{
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

class QtDesktop final : public Desktop
{
public:
    void ShowMessage(QWidget *parent, const QString &text, const QString &title) override
    {
        ModalWindow<QMessageBox> box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
        box.Exec();
    }

    SaveFailureChoice AskAboutFailedSave(QWidget *parent, const QString &text,
                                         const QString &title) override
    {
        ModalWindow<QMessageBox> box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton,
                                     parent);
        QPushButton *retry = box->addButton(QStringLiteral("Reintentar"), QMessageBox::AcceptRole);
        QPushButton *discard =
            box->addButton(QStringLiteral("Descartar cambios"), QMessageBox::DestructiveRole);
        QPushButton *cancel = box->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
        box->setDefaultButton(retry);
        box->setEscapeButton(cancel);
        if (!box.Exec())
            return SaveFailureChoice::Cancel;
        if (box->clickedButton() == retry)
            return SaveFailureChoice::Retry;
        if (box->clickedButton() == discard)
            return SaveFailureChoice::Discard;
        return SaveFailureChoice::Cancel;
    }

    ChangedFileChoice AskAboutChangedFile(QWidget *parent, const QString &text,
                                          const QString &title, bool canMerge) override
    {
        ModalWindow<QMessageBox> box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton,
                                     parent);
        QPushButton *merge =
            canMerge ? box->addButton(QStringLiteral("Combinar"), QMessageBox::AcceptRole)
                     : nullptr;
        QPushButton *overwrite =
            box->addButton(QStringLiteral("Guardar encima"), QMessageBox::DestructiveRole);
        QPushButton *cancel = box->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
        box->setDefaultButton(merge ? merge : cancel);
        box->setEscapeButton(cancel);
        if (!box.Exec())
            return ChangedFileChoice::Cancel;
        if (merge && box->clickedButton() == merge)
            return ChangedFileChoice::Merge;
        if (box->clickedButton() == overwrite)
            return ChangedFileChoice::Overwrite;
        return ChangedFileChoice::Cancel;
    }

    bool AskYesNo(QWidget *parent, const QString &text, const QString &title) override
    {
        ModalWindow<QMessageBox> box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton,
                                     parent);
        QPushButton *yes = box->addButton(QString::fromUtf8("Sí"), QMessageBox::YesRole);
        QPushButton *no = box->addButton(QStringLiteral("No"), QMessageBox::NoRole);
        box->setDefaultButton(yes);
        box->setEscapeButton(no);
        return box.Exec() && box->clickedButton() == yes;
    }

    QString GetOpenFileName(QWidget *parent, const QString &title, const QString &folder) override
    {
        return QFileDialog::getOpenFileName(parent, title, folder);
    }

    bool StartProgram(const QString &program, const QStringList &arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }

    bool OpenDocument(const QString &path) override
    {
        return QDesktopServices::openUrl(LocalUrl(path));
    }

    bool StartViewer(const QString &path) override
    {
#ifdef Q_OS_WIN
        return QProcess::startDetached(QStringLiteral("notepad"), {path});
#else
        // A teacher may prefer another viewer than the desktop's handler for text files.
        const QString viewer = qEnvironmentVariable("TALUV_VIEWER");
        if (!viewer.isEmpty())
            return QProcess::startDetached(viewer, {path});
        return QDesktopServices::openUrl(LocalUrl(path));
#endif
    }

    bool CanOpenType(const QString &mimeType) override
    {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
        // The toolkit opens documents through xdg-open; without it nothing opens, and with it a
        // type without a program fails only later, out of sight. xdg-mime says which is which.
        if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
            return false;
        const QString query = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
        if (query.isEmpty())
            return true;
        QProcess process;
        process.start(query, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
        if (!process.waitForFinished(3000)) {
            process.kill();
            process.waitForFinished();
            return true;
        }
        return !process.readAllStandardOutput().trimmed().isEmpty();
#else
        Q_UNUSED(mimeType);
        return true;
#endif
    }

    bool HasViewer() override
    {
#ifdef Q_OS_WIN
        return true;
#else
        return !qEnvironmentVariable("TALUV_VIEWER").isEmpty() ||
               CanOpenType(QStringLiteral("text/plain"));
#endif
    }

    QString GetSaveFileName(QWidget *parent, const QString &title, const QString &path,
                            const QString &filter, QString *selectedFilter) override
    {
        return QFileDialog::getSaveFileName(parent, title, path, filter, selectedFilter);
    }

    bool ChoosePrinter(QWidget *parent, QPrinter *printer) override
    {
        Printing *printing = ProgramPrinting(*this, parent);
        return printing && printing->ChoosePrinter(parent, printer);
    }

    bool ShowPrintPreview(QWidget *parent, QPrinter *printer,
                          const std::function<void(QPrinter *)> &paint) override
    {
        Printing *printing = ProgramPrinting(*this, parent);
        return printing && printing->ShowPreview(parent, printer, paint);
    }
};

} // namespace

void ShowMessageLater(Desktop &desktop, QWidget *parent, const QString &text, const QString &title)
{
    const QPointer<QWidget> over(parent);
    QObject *context = parent ? static_cast<QObject *>(parent) : QCoreApplication::instance();
    QMetaObject::invokeMethod(
        context,
        [&desktop, over, hadParent = parent != nullptr, text, title] {
            if (!hadParent || over)
                desktop.ShowMessage(over, text, title);
        },
        Qt::QueuedConnection);
}

Desktop &RealDesktop()
{
    static QtDesktop desktop;
    return desktop;
}

} // namespace taluv
