#pragma once

#include "densities/density_record.h"
#include "platform/text_file.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QGroupBox;
class QItemSelectionModel;
class QLabel;
class QPushButton;
class QToolButton;

namespace taluv {

class Desktop;
class DensityTableModel;
class SimpleCombo;
class Windows1252Validator;

// Writes a chosen material into the main window's data: kind 0 a solid (Ds), 1 a fluid (Df).
// Called only with a non-empty name and density.
using TransferDensityFn =
    std::function<void(int kind, const QString &name, const QString &density)>;

// The density window: the solids and fluids tables, read from "Solids.txt" and "Fluids.txt"
// when it opens and written back, if changed, when it closes. Modeless; deletes itself on close.
class FDens : public QWidget
{
    Q_OBJECT

public:
    FDens(Desktop &desktop, TransferDensityFn transfer, QWidget *parent = nullptr);

    // Brings the open window to the front without reloading it, or opens a new one and keeps
    // it in `window`.
    static FDens *ShowDensities(QPointer<FDens> &window, Desktop &desktop,
                                TransferDensityFn transfer, QWidget *parent = nullptr);

    // Writes every table changed since it was loaded or last saved, solids first. A table whose
    // file cannot be written asks the user: retry, discard its changes (it is not written, the
    // window may go) or cancel. False when the user cancelled; the unsaved tables stay marked as
    // changed, with their edits.
    bool SaveModifiedTables();

    // True when the table's file is there but could not be read whole: the table cannot be
    // edited in this opening and its file is never written.
    bool Locked(int kind) const { return panels[kind].locked; }

    const QList<DensityRecord> &Records(int kind) const;
    int EditRow(int kind) const { return panels[kind].editRow; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Panel
    {
        QGroupBox *frame = nullptr;
        SimpleCombo *names = nullptr;
        SimpleCombo *densities = nullptr;
        QToolButton *btVes = nullptr;
        QToolButton *btOrd = nullptr;
        QPushButton *btBrr = nullptr;
        QPushButton *btNou = nullptr;
        QToolButton *btOk = nullptr;
        DensityTableModel *model = nullptr;
        QItemSelectionModel *selection = nullptr;
        int editRow = 0;
        bool locked = false;
        TextEncoding encoding = TextEncoding::Windows1252; // the file's, kept when it is written
        QList<Windows1252Validator *> validators;          // of the two edit lines
        // After a first-letter jump: the character typed, until the user types on or moves on.
        QString lookupTyped;
        bool replacingLookup = false;
    };

    void BuildPanel(int kind);
    void LoadTable(int kind);
    void Lock(int kind);
    void SelectRecord(int kind, int row);
    void NameEdited(int kind, const QString &text);
    void Incorporate(int kind);
    void NewRecord(int kind);
    void Erase(int kind);
    void Sort(int kind);
    void Transfer(int kind);
    void SetStatus(const QString &text);

    Desktop &desktop;
    TransferDensityFn transfer;
    std::array<Panel, 2> panels;
    QToolButton *btSurt = nullptr;
    QLabel *etDscr = nullptr;
    QHash<QObject *, QString> hoverTexts; // what the status line says with the pointer over it
    QHash<QObject *, int> keyKinds;       // the parts of the lists that take Return and Esc
    QHash<QObject *, int> nameParts;      // the parts of LstMats(k) that announce the focus
    // Set while the program itself moves a list's selection, so only the user's moves select.
    bool updating = false;
};

} // namespace taluv
