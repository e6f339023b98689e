// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "densities/density_panel.h"

#include "densities/density_sort.h"
#include "densities/density_table_model.h"
#include "densities/simple_combo.h"
#include "platform/desktop.h"
#include "platform/windows1252_validator.h"
#include "windows/accessibility.h"
#include "windows/geometry.h"
#include "windows/look.h"

#include <QEvent>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QToolButton>

namespace taluv {
namespace {

const QColor kPanelColours[2] = {QColor(0xFF, 0xC0, 0x80), QColor(0xC0, 0xC0, 0xFF)};
const QColor kCaptionColour(0x80, 0x00, 0x00);

// One column of the table as a list of its own: Qt 6.4 counts and numbers the items of a list view
// over every column of its model (78 items for 39 records, the focus told at the wrong item), so
// each list sees only its column.
class OneColumn : public QSortFilterProxyModel
{
public:
    OneColumn(int column, QObject *parent)
        : QSortFilterProxyModel(parent)
        , column(column)
    {}

protected:
    bool filterAcceptsColumn(int sourceColumn, const QModelIndex &) const override
    {
        return sourceColumn == column;
    }

private:
    const int column;
};

QLabel *Caption(QWidget *parent, const QString &text, int left)
{
    auto *label = new QLabel(text, parent);
    SetColour(label, QPalette::WindowText, kCaptionColour);
    // Below the panel's own title, just above the lists.
    PlaceTwips(label, QRect(left, 195, 1695, 165));
    return label;
}

} // namespace

QToolButton *DensityPictureButton(QWidget *parent, const QString &name, const QString &picture)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(Twips(375, parent), Twips(240, parent)));
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    return button;
}

DensityPanel::DensityPanel(DensityKind kind, QWidget *window, Desktop &desktop, StatusFn status,
                           TransferFn transfer)
    : QObject(window)
    , kind(kind)
    , file(DensityFileName(kind))
    , window(window)
    , desktop(desktop)
    , status(std::move(status))
    , transfer(std::move(transfer))
{
    frame = new QGroupBox(kind == DensityKind::Solids ? QString::fromUtf8("Sólidos")
                                                      : QString::fromUtf8("Fluídos"),
                          window);
    frame->setObjectName(QStringLiteral("PMat") + QString::number(static_cast<int>(kind)));
    PlaceTwips(frame, QRect(kind == DensityKind::Solids ? 120 : 3120, 120, 2800, 2460));
    FillBackground(frame, kPanelColours[static_cast<int>(kind)]);
    hoverTexts.append({frame, QString()});

    Caption(frame, NameCaption(), 120);
    Caption(frame, QString::fromUtf8("d (g/cm³)"), 1920);

    // The window's children, as the frame is: they outlive the lists that show them.
    model = new DensityTableModel(window);

    BuildLists();
    BuildButtons();
}

QString DensityPanel::NameCaption() const
{
    return kind == DensityKind::Solids ? QStringLiteral("Material") : QString::fromUtf8("Fluído");
}

void DensityPanel::BuildLists()
{
    const QString index = QString::number(static_cast<int>(kind));
    // Whatever put the text there (a key, a paste, a screen reader's text entry), a refusal is
    // told on the status line and to screen readers.
    auto refused = [this] {
        refusal = true;
        status(QString::fromUtf8("Carácter no admitido"));
        Announce(window, QString::fromUtf8("carácter no admitido"));
    };
    names = new SimpleCombo(frame);
    names->setObjectName(QStringLiteral("LstMats") + index);
    PlaceTwips(names, QRect(120, 360, 1695, 1695));
    densities = new SimpleCombo(frame);
    densities->setObjectName(QStringLiteral("LstD") + index);
    PlaceTwips(densities, QRect(1920, 360, 735, 1695));

    const QString nameCaption = NameCaption();
    const QString densityCaption = QString::fromUtf8("Densidad (g/cm³)");
    int column = 0;
    for (SimpleCombo *combo : {names, densities}) {
        QListView *list = combo->ListView();
        for (QWidget *part : {static_cast<QWidget *>(combo), static_cast<QWidget *>(list),
                              static_cast<QWidget *>(combo->LineEdit())})
            part->setAccessibleName(combo == names ? nameCaption : densityCaption);
        auto *oneColumn = new OneColumn(column++, model->parent());
        oneColumn->setSourceModel(model);
        list->setModel(oneColumn);
        // The list's own selection model, the window's child: it outlives the list.
        list->setSelectionModel(new QItemSelectionModel(oneColumn, model->parent()));
        SelectOnlyByTheUser(list);
        validators.append(new Windows1252Validator(combo->LineEdit(), refused));
        combo->LineEdit()->setValidator(validators.last());
        // Return, Esc, Delete and the focus of the names are the panel's (eventFilter).
        combo->LineEdit()->installEventFilter(this);
        list->installEventFilter(this);
        connect(list, &QListView::clicked, this,
                [this](const QModelIndex &at) { SelectRecord(at.row()); });
        connect(list, &QListView::doubleClicked, this, [this](const QModelIndex &at) {
            SelectRecord(at.row());
            Transfer();
        });
    }
    // A click, a typed letter or an arrow key in a list selects the record; the line the list
    // makes current when it takes the focus selects nothing.
    for (SimpleCombo *combo : {names, densities})
        connect(combo->ListView()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this](const QItemSelection &selected) {
                    if (!updating && !selected.isEmpty())
                        SelectRecord(selected.indexes().first().row());
                });
    // An empty list says so.
    const auto nameEmptiness = [this, nameCaption, densityCaption] {
        const QString empty =
            model->rowCount() == 0 ? QString::fromUtf8(", lista vacía") : QString();
        names->ListView()->setAccessibleName(nameCaption + empty);
        densities->ListView()->setAccessibleName(densityCaption + empty);
    };
    nameEmptiness();
    connect(model, &QAbstractItemModel::modelReset, this, nameEmptiness);
    connect(model, &QAbstractItemModel::rowsInserted, this, nameEmptiness);
    connect(model, &QAbstractItemModel::rowsRemoved, this, nameEmptiness);
    connect(names->LineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        refusal = false;
        NameEdited(text);
    });
}

void DensityPanel::BuildButtons()
{
    const QString index = QString::number(static_cast<int>(kind));
    QToolButton *btVes = DensityPictureButton(frame, QStringLiteral("BtVes") + index,
                                              QStringLiteral(":/densities/transfer.svg"));
    PlaceTwips(btVes, QRect(120, 2160, 375, 240));
    QToolButton *btOrd = DensityPictureButton(frame, QStringLiteral("BtOrd") + index,
                                              QStringLiteral(":/densities/sort.svg"));
    PlaceTwips(btOrd, QRect(840, 2160, 375, 240));
    btBrr = new QPushButton(QStringLiteral("-"), frame);
    btBrr->setObjectName(QStringLiteral("BtBrr") + index);
    PlaceTwips(btBrr, QRect(1320, 2160, 345, 240));
    btBrr->setEnabled(false);
    btNou = new QPushButton(QStringLiteral("+"), frame);
    btNou->setObjectName(QStringLiteral("BtNou") + index);
    PlaceTwips(btNou, QRect(1680, 2160, 345, 240));
    btOk = DensityPictureButton(frame, QStringLiteral("BtOk") + index,
                                QStringLiteral(":/densities/incorporate.svg"));
    PlaceTwips(btOk, QRect(2280, 2160, 375, 240));

    hoverTexts.append({btBrr, QStringLiteral(" Eliminar registro")});
    hoverTexts.append({btNou, QStringLiteral(" Nuevo registro")});
    hoverTexts.append({btOk, QString::fromUtf8(" Incorporar registro ( también pulsando Return)")});
    hoverTexts.append({btOrd, QStringLiteral("Ordenar a -> z")});
    hoverTexts.append(
        {btVes, QString::fromUtf8("Transferir datos  (también con dbl click en el elemento)")});

    connect(btVes, &QToolButton::clicked, this, &DensityPanel::Transfer);
    connect(btOrd, &QToolButton::clicked, this, &DensityPanel::Sort);
    connect(btBrr, &QPushButton::clicked, this, &DensityPanel::Erase);
    connect(btNou, &QPushButton::clicked, this, &DensityPanel::NewRecord);
    connect(btOk, &QToolButton::clicked, this, &DensityPanel::Incorporate);
}

QList<DensityRecord> DensityPanel::Records() const
{
    return model->Table().ToRecords();
}

bool DensityPanel::Modified() const
{
    return model->Modified();
}

void DensityPanel::Lock()
{
    // What is on disk was not read: a save would replace it with the little that was.
    locked = true;
    for (QWidget *control :
         {static_cast<QWidget *>(names->LineEdit()), static_cast<QWidget *>(densities->LineEdit()),
          static_cast<QWidget *>(btBrr), static_cast<QWidget *>(btNou),
          static_cast<QWidget *>(btOk)})
        control->setEnabled(false);
}

void DensityPanel::SelectRecord(int row)
{
    if (row < 0 || row >= model->rowCount())
        return;
    updating = true;
    for (SimpleCombo *combo : {names, densities}) {
        QListView *list = combo->ListView();
        const QModelIndex at = list->model()->index(row, 0);
        // The list that has the focus is the one that tells the new record.
        list->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
        list->scrollTo(at);
    }
    const DensityRecord r = model->Table().At(row);
    names->LineEdit()->setText(r.name);
    densities->LineEdit()->setText(r.density);
    updating = false;
    lookupTyped.clear();
    replacingLookup = false;
    editRow = row + 1;
    btBrr->setEnabled(!locked);
}

void DensityPanel::NameEdited(const QString &text)
{
    if (replacingLookup) {
        // The key replaced the highlighted name found by the jump: the user is typing a new
        // name, so the found record must not be overwritten by it. Backspace or Delete on it
        // erases the name, the letter of the jump with it: an empty line for a new record.
        const QString typed = text.isEmpty() ? QString() : lookupTyped + text;
        NewRecord();
        names->LineEdit()->setText(typed);
        return;
    }
    lookupTyped.clear();
    if (text.size() != 1)
        return;
    const qsizetype row = FirstNameAtOrAfter(model->Table(), text);
    if (row < 0)
        return;
    SelectRecord(static_cast<int>(row));
    names->LineEdit()->selectAll();
    lookupTyped = text;
}

void DensityPanel::Incorporate()
{
    if (locked)
        return;
    const DensityRecord record{names->LineEdit()->text(), densities->LineEdit()->text()};
    // The name the line refused is not there: no record with an empty name in its place.
    if (refusal && record.name.isEmpty())
        return;
    // Text set past the typing filters (a paste, a screen reader's text entry) is checked here.
    if (!RecordCanBeStored(record, encoding)) {
        desktop.ShowMessage(window, QString::fromUtf8("Registro no válido: carácter no admitido"),
                            QStringLiteral("Error"));
        return;
    }
    updating = true;
    const int row = model->Incorporate(editRow, record);
    updating = false;
    NewRecord();
    names->ListView()->scrollTo(names->ListView()->model()->index(row, 0));
    densities->ListView()->scrollTo(densities->ListView()->model()->index(row, 0));
}

void DensityPanel::NewRecord()
{
    updating = true;
    names->ListView()->selectionModel()->clear();
    densities->ListView()->selectionModel()->clear();
    names->LineEdit()->clear();
    densities->LineEdit()->clear();
    updating = false;
    lookupTyped.clear();
    replacingLookup = false;
    refusal = false;
    editRow = 0;
    btBrr->setEnabled(false);
    names->LineEdit()->setFocus();
}

void DensityPanel::Erase()
{
    if (editRow == 0 || locked)
        return;
    updating = true;
    model->Erase(editRow - 1);
    updating = false;
    NewRecord();
}

void DensityPanel::Sort()
{
    updating = true;
    model->Sort();
    updating = false;
    NewRecord();
}

void DensityPanel::Transfer()
{
    if (editRow == 0 || !transfer)
        return;
    // Copies: the callback may do anything, this record's storage included.
    const DensityRecord r = model->Table().At(editRow - 1);
    if (r.name.isEmpty() || r.density.isEmpty())
        return;
    transfer(r.name, r.density);
}

bool DensityPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == names->LineEdit() || watched == names->ListView())
            status(QString::fromUtf8(" Añadir / Editar registro"));
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == names->LineEdit()) {
            // A key that lands on the whole highlighted name of a jump replaces it; any other
            // key (an arrow, a click before it) means the found record is being edited.
            const QLineEdit *edit = names->LineEdit();
            replacingLookup = !lookupTyped.isEmpty() && edit->hasSelectedText() &&
                              edit->selectedText() == edit->text();
            if (!replacingLookup)
                lookupTyped.clear();
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Incorporate();
            return true;
        }
        if (key == Qt::Key_Escape) {
            NewRecord();
            return true;
        }
        // Delete in a list (not in its edit line) erases the selected record, as "-" does.
        if (key == Qt::Key_Delete && qobject_cast<QListView *>(watched) && editRow != 0) {
            Erase();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace taluv
