// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "densities/density_file.h"
#include "densities/density_record.h"
#include "platform/text_encoding.h"
#include "platform/text_file.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QGroupBox;
class QItemSelectionModel;
class QPushButton;
class QToolButton;
class QWidget;

namespace taluv {

class Desktop;
class DensityTableModel;
class SimpleCombo;
class Windows1252Validator;

// A picture button of the density window: the picture alone, no frame.
QToolButton *DensityPictureButton(QWidget *parent, const QString &name, const QString &picture);

// One table of the density window, the solids or the fluids: its frame `PMat<k>` (k 0 or 1) with
// the edit lines and lists `LstMats<k>` and `LstD<k>` and the buttons, the records, the record
// being edited and the file they are read from and written to.
class DensityPanel : public QObject
{
    Q_OBJECT

public:
    // What the panel says on the window's status line.
    using StatusFn = std::function<void(const QString &text)>;
    // Called with the chosen record's name and density, both non-empty.
    using TransferFn = std::function<void(const QString &name, const QString &density)>;

    // Builds the frame and its controls in `window`, which owns them; boxes go through `desktop`.
    DensityPanel(DensityKind kind, QWidget *window, Desktop &desktop, StatusFn status,
                 TransferFn transfer);

    // Reads the table's file; a file that is there but could not be read whole locks the panel.
    DensityLoad Load();
    // Why the last load found a file it could not read (a reason for ReadFailureReason).
    int LoadError() const { return loadError; }

    enum class SaveOutcome
    {
        Saved,     // written; no longer modified
        Failed,    // not written: FailureText() says why
        Cancelled, // the user chose not to save over another program's changes
    };
    // Writes the records in the file's own encoding, holding a lock beside the file from the look
    // at it to the rename. When another program changed the file since it was read, asks (with
    // `ask`) whether to merge, write over it or not save; without `ask` the changes are merged.
    SaveOutcome Save(bool ask);
    // "No se puede guardar Solids.txt: " and why the last save failed.
    const QString &FailureText() const { return failure; }
    // The session is ending: writes the records to the recovery file beside the table (with the
    // table's stamp as read, and what a merge needs), or in the user's data folder when it cannot
    // be written there; a save whose box is up goes no further. False, with the records that are
    // lost named on stderr, when neither could be written.
    bool SaveRecovery();
    // A save is asking the user about another program's changes to the file.
    bool Asking() const { return asking; }

    const QString &FileName() const { return file; }
    QGroupBox *Frame() const { return frame; }
    // A copy of the records, as texts of their own.
    QList<DensityRecord> Records() const;
    bool Modified() const;
    // The file is there but could not be read whole: the table cannot be edited in this opening
    // and its file is never written.
    bool Locked() const { return locked; }
    // 0 for a new record, r >= 1 while record r (from 1) is being edited.
    int EditRow() const { return editRow; }

    // The frame (no text) and each button, with what the status line says under the pointer.
    const QList<std::pair<QWidget *, QString>> &HoverTexts() const { return hoverTexts; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The caption of the names column, also the accessible name of its list and edit line.
    QString NameCaption() const;
    void BuildLists();
    void BuildButtons();
    void Lock();
    void SelectRecord(int row);
    void NameEdited(const QString &text);
    void Incorporate();
    void NewRecord();
    void Erase();
    void Sort();
    void Transfer();
    // The names of the records added, changed or erased since the table was read or written.
    QStringList ChangedNames() const;

    const DensityKind kind;
    const QString file;
    QWidget *window;
    Desktop &desktop;
    StatusFn status;
    TransferFn transfer;

    QGroupBox *frame = nullptr;
    SimpleCombo *names = nullptr;
    SimpleCombo *densities = nullptr;
    QPushButton *btBrr = nullptr;
    QPushButton *btNou = nullptr;
    QToolButton *btOk = nullptr;
    DensityTableModel *model = nullptr;
    QList<std::pair<QWidget *, QString>> hoverTexts;
    QList<Windows1252Validator *> validators; // of the two edit lines

    int editRow = 0;
    bool locked = false;
    bool asking = false; // the changed-file box of a save is up
    bool ended = false;  // the session ended: its recovery holds the edits
    int loadError = 0;
    // The file as this window last read or wrote it (its records then that were since erased or
    // changed are the model's originals).
    FileStamp stamp;
    QString failure;
    TextEncoding encoding = TextEncoding::Windows1252; // the file's, kept when it is written
    // After a first-letter jump: the character typed, until the user types on or moves on.
    QString lookupTyped;
    bool replacingLookup = false;
    // An edit line refused a text since the record was chosen or begun.
    bool refusal = false;
    // Set while the program itself moves the selection, so only the user's moves select.
    bool updating = false;
};

} // namespace taluv
