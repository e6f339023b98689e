#include "densities/density_window.h"

#include "densities/density_file.h"
#include "densities/density_sort.h"
#include "densities/density_table_model.h"
#include "densities/simple_combo.h"
#include "platform/desktop.h"
#include "platform/windows1252_validator.h"
#include "windows/accessibility.h"
#include "windows/geometry.h"
#include "windows/look.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace taluv {
namespace {

const QColor kBackground(0xF2, 0xF2, 0xF2);
const QColor kPanelColours[2] = {QColor(0xFF, 0xC0, 0x80), QColor(0xC0, 0xC0, 0xFF)};
const QColor kCaptionColour(0x80, 0x00, 0x00);
const QColor kStatusColour(0xDC, 0xDC, 0xFF);

QToolButton *PictureButton(QWidget *parent, const QString &name, const QString &picture)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(Twips(375), Twips(240)));
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    return button;
}

QLabel *Caption(QWidget *parent, const QString &text, int left)
{
    auto *label = new QLabel(text, parent);
    SetColour(label, QPalette::WindowText, kCaptionColour);
    // Below the panel's own title, just above the lists.
    label->setGeometry(TwipsRect(left, 195, 1695, 165));
    return label;
}

// The window moves above and to the right of the centre, but its caption stays on the screen.
void KeepOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const int left = std::clamp(window->x(), area.left(),
                                std::max(area.left(), area.right() + 1 - window->width()));
    const int top = std::clamp(window->y(), area.top(),
                               std::max(area.top(), area.bottom() + 1 - window->height()));
    window->move(left, top);
}

} // namespace

FDens::FDens(Desktop &desktop, TransferDensityFn transfer, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , desktop(desktop)
    , transfer(std::move(transfer))
{
    setObjectName(QStringLiteral("FDens"));
    // A window to screen readers, not a QDialog: Esc and Return belong to the lists here.
    SetAccessibleRole(this, QAccessible::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8("Densidades de sólidos y fluídos"));
    setWindowIcon(QIcon(QStringLiteral(":/densities/fdens.svg")));
    setFixedSize(Twips(6075), Twips(2895));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    FillBackground(this, kBackground);
    // The pointer coming back from a control onto the background brings no Enter: its moves do.
    setMouseTracking(true);
    installEventFilter(this);

    BuildPanel(0);
    BuildPanel(1);

    btSurt = PictureButton(this, QStringLiteral("BtSurt"), QStringLiteral(":/densities/exit.svg"));
    btSurt->setGeometry(TwipsRect(120, 2640, 375, 240));
    hoverTexts.insert(btSurt, QStringLiteral(" Salir"));
    btSurt->installEventFilter(this);
    connect(btSurt, &QToolButton::clicked, this, &QWidget::close);

    // Each button is named by its status text, and Return presses it as Space does.
    for (auto at = hoverTexts.cbegin(); at != hoverTexts.cend(); ++at) {
        if (auto *button = qobject_cast<QAbstractButton *>(at.key())) {
            button->setAccessibleName(at.value().trimmed());
            PressOnReturn(button);
        }
    }

    etDscr = new QLabel(this);
    etDscr->setObjectName(QStringLiteral("EtDscr"));
    etDscr->setGeometry(TwipsRect(600, 2655, 5295, 240));
    FillBackground(etDscr, kStatusColour);

    CenterForm(this);
    MoveByTwips(this, 2000, -4000);
    KeepOnScreen(this);

    for (int k = 0; k < 2; ++k)
        LoadTable(k);
}

FDens *FDens::ShowDensities(QPointer<FDens> &window, Desktop &desktop, TransferDensityFn transfer,
                            QWidget *parent)
{
    if (!window)
        window = new FDens(desktop, std::move(transfer), parent);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

const QList<DensityRecord> &FDens::Records(int kind) const
{
    return panels[kind].model->Records();
}

void FDens::BuildPanel(int k)
{
    Panel &p = panels[k];
    const QString index = QString::number(k);

    p.frame =
        new QGroupBox(k == 0 ? QString::fromUtf8("Sólidos") : QString::fromUtf8("Fluídos"), this);
    p.frame->setObjectName(QStringLiteral("PMat") + index);
    p.frame->setGeometry(TwipsRect(k == 0 ? 120 : 3120, 120, 2800, 2460));
    FillBackground(p.frame, kPanelColours[k]);
    hoverTexts.insert(p.frame, QString());
    p.frame->setMouseTracking(true);
    p.frame->installEventFilter(this);

    Caption(p.frame, k == 0 ? QStringLiteral("Material") : QString::fromUtf8("Fluído"), 120);
    Caption(p.frame, QString::fromUtf8("d (g/cm³)"), 1920);

    p.model = new DensityTableModel(this);
    p.selection = new QItemSelectionModel(p.model, this);

    auto refused = [this] { SetStatus(QString::fromUtf8("Carácter no admitido")); };
    p.names = new SimpleCombo(p.frame);
    p.names->setObjectName(QStringLiteral("LstMats") + index);
    p.names->setGeometry(TwipsRect(120, 360, 1695, 1695));
    p.densities = new SimpleCombo(p.frame);
    p.densities->setObjectName(QStringLiteral("LstD") + index);
    p.densities->setGeometry(TwipsRect(1920, 360, 735, 1695));

    const QString names = k == 0 ? QStringLiteral("Material") : QString::fromUtf8("Fluído");
    const QString densities = QString::fromUtf8("Densidad (g/cm³)");
    int column = 0;
    for (SimpleCombo *combo : {p.names, p.densities}) {
        QListView *list = combo->ListView();
        for (QWidget *part : {static_cast<QWidget *>(combo), static_cast<QWidget *>(list),
                              static_cast<QWidget *>(combo->LineEdit())})
            part->setAccessibleName(combo == p.names ? names : densities);
        SelectOnlyByTheUser(list);
        list->setModel(p.model);
        list->setModelColumn(column++);
        list->setSelectionModel(p.selection);
        p.validators.append(new Windows1252Validator(combo->LineEdit(), refused));
        combo->LineEdit()->setValidator(p.validators.last());
        for (QObject *part :
             {static_cast<QObject *>(combo->LineEdit()), static_cast<QObject *>(list)}) {
            keyKinds.insert(part, k);
            part->installEventFilter(this);
        }
        connect(list, &QListView::clicked, this,
                [this, k](const QModelIndex &at) { SelectRecord(k, at.row()); });
        connect(list, &QListView::doubleClicked, this, [this, k](const QModelIndex &at) {
            SelectRecord(k, at.row());
            Transfer(k);
        });
    }
    nameParts.insert(p.names->LineEdit(), k);
    nameParts.insert(p.names->ListView(), k);
    // A click, a typed letter or an arrow key in a list selects the record; the line the list
    // makes current when it takes the focus selects nothing.
    connect(p.selection, &QItemSelectionModel::selectionChanged, this,
            [this, k](const QItemSelection &selected) {
                if (!updating && !selected.isEmpty())
                    SelectRecord(k, selected.indexes().first().row());
            });
    connect(p.names->LineEdit(), &QLineEdit::textEdited, this,
            [this, k](const QString &text) { NameEdited(k, text); });

    p.btVes = PictureButton(p.frame, QStringLiteral("BtVes") + index,
                            QStringLiteral(":/densities/transfer.svg"));
    p.btVes->setGeometry(TwipsRect(120, 2160, 375, 240));
    p.btOrd = PictureButton(p.frame, QStringLiteral("BtOrd") + index,
                            QStringLiteral(":/densities/sort.svg"));
    p.btOrd->setGeometry(TwipsRect(840, 2160, 375, 240));
    p.btBrr = new QPushButton(QStringLiteral("-"), p.frame);
    p.btBrr->setObjectName(QStringLiteral("BtBrr") + index);
    p.btBrr->setGeometry(TwipsRect(1320, 2160, 345, 240));
    p.btBrr->setEnabled(false);
    p.btNou = new QPushButton(QStringLiteral("+"), p.frame);
    p.btNou->setObjectName(QStringLiteral("BtNou") + index);
    p.btNou->setGeometry(TwipsRect(1680, 2160, 345, 240));
    p.btOk = PictureButton(p.frame, QStringLiteral("BtOk") + index,
                           QStringLiteral(":/densities/incorporate.svg"));
    p.btOk->setGeometry(TwipsRect(2280, 2160, 375, 240));

    hoverTexts.insert(p.btBrr, QStringLiteral(" Eliminar registro"));
    hoverTexts.insert(p.btNou, QStringLiteral(" Nuevo registro"));
    hoverTexts.insert(p.btOk, QString::fromUtf8(" Incorporar registro ( también pulsando Return)"));
    hoverTexts.insert(p.btOrd, QStringLiteral("Ordenar a -> z"));
    hoverTexts.insert(
        p.btVes, QString::fromUtf8("Transferir datos  (también con dbl click en el elemento)"));
    for (QWidget *b : {static_cast<QWidget *>(p.btVes), static_cast<QWidget *>(p.btOrd),
                       static_cast<QWidget *>(p.btBrr), static_cast<QWidget *>(p.btNou),
                       static_cast<QWidget *>(p.btOk)})
        b->installEventFilter(this);

    connect(p.btVes, &QToolButton::clicked, this, [this, k] { Transfer(k); });
    connect(p.btOrd, &QToolButton::clicked, this, [this, k] { Sort(k); });
    connect(p.btBrr, &QPushButton::clicked, this, [this, k] { Erase(k); });
    connect(p.btNou, &QPushButton::clicked, this, [this, k] { NewRecord(k); });
    connect(p.btOk, &QToolButton::clicked, this, [this, k] { Incorporate(k); });
}

void FDens::LoadTable(int k)
{
    QList<DensityRecord> records;
    const QString file = DensityFileName(k);
    Panel &p = panels[k];
    const DensityLoad loaded = LoadDensityTable(file, &records, &p.encoding);
    p.model->SetRecords(std::move(records));
    p.editRow = 0;
    // A table written in UTF-8 holds every character; only a Windows-1252 one is checked.
    for (Windows1252Validator *validator : p.validators)
        validator->TakeEveryCharacter(p.encoding != TextEncoding::Windows1252);
    if (loaded == DensityLoad::Unreadable)
        Lock(k);
    if (loaded != DensityLoad::Loaded)
        desktop.ShowMessage(this, file, QStringLiteral("No encontrado"));
}

void FDens::Lock(int k)
{
    // What is on disk was not read: a save would replace it with the little that was.
    Panel &p = panels[k];
    p.locked = true;
    for (QWidget *control :
         {static_cast<QWidget *>(p.names->LineEdit()),
          static_cast<QWidget *>(p.densities->LineEdit()), static_cast<QWidget *>(p.btBrr),
          static_cast<QWidget *>(p.btNou), static_cast<QWidget *>(p.btOk)})
        control->setEnabled(false);
}

void FDens::SelectRecord(int k, int row)
{
    Panel &p = panels[k];
    if (row < 0 || row >= p.model->rowCount())
        return;
    updating = true;
    const QModelIndex at = p.model->index(row, 0);
    p.selection->setCurrentIndex(at,
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    p.names->ListView()->scrollTo(at);
    p.densities->ListView()->scrollTo(p.model->index(row, 1));
    const DensityRecord &r = p.model->Records().at(row);
    p.names->LineEdit()->setText(r.name);
    p.densities->LineEdit()->setText(r.density);
    updating = false;
    p.lookupTyped.clear();
    p.replacingLookup = false;
    p.editRow = row + 1;
    p.btBrr->setEnabled(!p.locked);
}

void FDens::NameEdited(int k, const QString &text)
{
    Panel &p = panels[k];
    if (p.replacingLookup) {
        // The key replaced the highlighted name found by the jump: the user is typing a new
        // name, so the found record must not be overwritten by it.
        const QString typed = p.lookupTyped + text;
        NewRecord(k);
        p.names->LineEdit()->setText(typed);
        return;
    }
    p.lookupTyped.clear();
    if (text.size() != 1)
        return;
    const qsizetype row = FirstNameAtOrAfter(p.model->Records(), text);
    if (row < 0)
        return;
    SelectRecord(k, static_cast<int>(row));
    p.names->LineEdit()->selectAll();
    p.lookupTyped = text;
}

void FDens::Incorporate(int k)
{
    Panel &p = panels[k];
    if (p.locked)
        return;
    const DensityRecord record{p.names->LineEdit()->text(), p.densities->LineEdit()->text()};
    updating = true;
    const int row = p.model->Incorporate(p.editRow, record);
    updating = false;
    NewRecord(k);
    p.names->ListView()->scrollTo(p.model->index(row, 0));
    p.densities->ListView()->scrollTo(p.model->index(row, 1));
}

void FDens::NewRecord(int k)
{
    Panel &p = panels[k];
    updating = true;
    p.selection->clear();
    p.names->LineEdit()->clear();
    p.densities->LineEdit()->clear();
    updating = false;
    p.lookupTyped.clear();
    p.replacingLookup = false;
    p.editRow = 0;
    p.btBrr->setEnabled(false);
    p.names->LineEdit()->setFocus();
}

void FDens::Erase(int k)
{
    Panel &p = panels[k];
    if (p.editRow == 0 || p.locked)
        return;
    updating = true;
    p.model->Erase(p.editRow - 1);
    updating = false;
    NewRecord(k);
}

void FDens::Sort(int k)
{
    updating = true;
    panels[k].model->Sort();
    updating = false;
    NewRecord(k);
}

void FDens::Transfer(int k)
{
    const Panel &p = panels[k];
    if (p.editRow == 0 || !transfer)
        return;
    const DensityRecord &r = p.model->Records().at(p.editRow - 1);
    if (r.name.isEmpty() || r.density.isEmpty())
        return;
    // Copies: the callback may do anything, this record's storage included.
    const QString name = r.name;
    const QString density = r.density;
    transfer(k, name, density);
}

bool FDens::SaveModifiedTables()
{
    for (int k = 0; k < 2; ++k) {
        DensityTableModel *model = panels[k].model;
        if (!model->Modified() || panels[k].locked)
            continue;
        const QString file = DensityFileName(k);
        for (;;) {
            if (SaveDensityTable(file, model->Records(), panels[k].encoding)) {
                model->ClearModified();
                break;
            }
            const SaveFailureChoice choice = desktop.AskAboutFailedSave(
                this, QStringLiteral("No se puede guardar ") + file, QStringLiteral("Error"));
            if (choice == SaveFailureChoice::Cancel)
                return false;
            // Discarded changes stay in the window, still marked, should the close not happen.
            if (choice == SaveFailureChoice::Discard)
                break;
        }
    }
    return true;
}

void FDens::closeEvent(QCloseEvent *event)
{
    // A table that could not be written keeps the window open with its edits.
    if (SaveModifiedTables())
        event->accept();
    else
        event->ignore();
}

void FDens::SetStatus(const QString &text)
{
    etDscr->setText(text);
}

bool FDens::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        if (watched == this || hoverTexts.contains(watched))
            SetStatus(hoverTexts.value(watched));
        break;
    case QEvent::FocusIn:
        if (nameParts.contains(watched))
            SetStatus(QString::fromUtf8(" Añadir / Editar registro"));
        break;
    case QEvent::KeyPress: {
        const auto found = keyKinds.constFind(watched);
        if (found == keyKinds.constEnd())
            break;
        const int key = static_cast<QKeyEvent *>(event)->key();
        Panel &p = panels[found.value()];
        if (watched == p.names->LineEdit()) {
            // A key that lands on the whole highlighted name of a jump replaces it; any other
            // key (an arrow, a click before it) means the found record is being edited.
            const QLineEdit *edit = p.names->LineEdit();
            p.replacingLookup = !p.lookupTyped.isEmpty() && edit->hasSelectedText() &&
                                edit->selectedText() == edit->text();
            if (!p.replacingLookup)
                p.lookupTyped.clear();
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Incorporate(found.value());
            return true;
        }
        if (key == Qt::Key_Escape) {
            NewRecord(found.value());
            return true;
        }
        // Delete in a list (not in its edit line) erases the selected record, as "-" does.
        if (key == Qt::Key_Delete && qobject_cast<QListView *>(watched) && p.editRow != 0) {
            Erase(found.value());
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace taluv
