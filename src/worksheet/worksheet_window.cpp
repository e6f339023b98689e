// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/worksheet_window.h"

#include "platform/desktop.h"
#include "problems/option_chooser.h"
#include "windows/decimal_comma.h"
#include "windows/geometry.h"
#include "windows/look.h"
#include "worksheet/series_controls.h"
#include "worksheet/sheet_arguments.h"
#include "worksheet/sheet_document.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace taluv {
namespace {

// A field's accessible name is its label's text without the colon.
QString NameOf(const QString &label)
{
    // Drops one trailing colon at most: "Semilla:" gives "Semilla", and a caption without a colon
    // comes back unchanged.
    return label.endsWith(u':') ? label.chopped(1) : label;
}

} // namespace

// The tables are read once, before any control is built. The fluid list is filled from them and
// later compositions draw from the same copy, so a table edited on disk while the window is open
// has no effect until it is opened again.
FHoja::FHoja(Desktop &desktop, SaveToProblemFile saveToProblemFile, QWidget *parent)
    : QDialog(parent)
    , desktop(desktop)
    , saveToProblemFile(std::move(saveToProblemFile))
    , tables(ReadSheetTables())
{
    setObjectName(QStringLiteral("FHoja"));
    // Closing deletes the window, so it has to be created with new, and no plain pointer to it may
    // be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Hoja de ejercicios"));
    setAccessibleName(windowTitle());
    setModal(false);
    // Set before BuildControls, which measures the height of the status line from this window's
    // font.
    SetScaledFont(this, ProgramFont(kProgramTextPixels));
    BuildControls();
}

// The order of the three builders is both the order on screen and the tab order, since each one
// appends to the same layout and chain. BuildButtons must also follow BuildHandingOut, because it
// reads lstSoluciones.
void FHoja::BuildControls()
{
    auto *layout = new QVBoxLayout(this);
    QList<QWidget *> chain; // the tab chain, in reading order
    BuildSeriesFields(layout, chain);
    BuildHandingOut(layout, chain);
    BuildButtons(layout, chain);

    etEstado = new QLabel(this);
    etEstado->setObjectName(QStringLiteral("EtEstado"));
    etEstado->setWordWrap(true);
    // Room for two lines from the start, so that a note that wraps once does not push the controls
    // about. The height is taken from the font at 100 % and scaled once, after doubling.
    etEstado->setMinimumHeight(ScaledPixels(QFontMetrics(FontAt100(this)).height() * 2));
    etEstado->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(etEstado);

    // Links neighbours pairwise, (0, 1), (1, 2) and so on, which is why it waits until every
    // builder has filled the chain.
    for (qsizetype k = 1; k < chain.size(); ++k)
        setTabOrder(chain[k - 1], chain[k]);
}

// What the sheets hold: how many exercises, of which families and options, in which fluid and
// g, from which seed, under which heading.
void FHoja::BuildSeriesFields(QVBoxLayout *layout, QList<QWidget *> &chain)
{
    auto *form = new QGridLayout;
    layout->addLayout(form);
    int row = 0;
    // Captures row by reference and advances it, so successive calls fill successive grid rows;
    // the families below, which are a layout and not one field, advance it by hand.
    auto addField = [&](const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(field);
        field->setAccessibleName(NameOf(caption));
        form->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignTop);
        form->addWidget(field, row, 1);
        chain << field;
        ++row;
    };

    idNum = new QSpinBox(this);
    idNum->setObjectName(QStringLiteral("IdNum"));
    idNum->setRange(kMinExercises, kMaxExercises);
    idNum->setValue(10);
    addField(QStringLiteral("Número de ejercicios:"), idNum);

    // The families in two columns, each with its options under it.
    auto *familiesLabel = new QLabel(QStringLiteral("Familias:"), this);
    form->addWidget(familiesLabel, row, 0, Qt::AlignLeft | Qt::AlignTop);
    series = std::make_unique<SeriesControls>(this);
    form->addLayout(series->Layout(), row, 1);
    chain << series->Chain();
    ++row;

    // Filled from the same table that Settings hands back to SeriesControls, so a chosen line and
    // its record stay in step.
    lstFluido = SeriesControls::NewFluidList(this, tables.fluids);
    addField(QStringLiteral("Fluido:"), lstFluido);

    lstG = SeriesControls::NewGravityList(this);
    addField(QStringLiteral("g:"), lstG);

    idSemilla = SeriesControls::NewSeedField(this);
    addField(QStringLiteral("Semilla:"), idSemilla);

    edTitulo = new QLineEdit(QString::fromUtf16(kDefaultSheetTitle), this);
    edTitulo->setObjectName(QStringLiteral("EdTitulo"));
    addField(QStringLiteral("Título:"), edTitulo);

    edLinea2 = new QLineEdit(this);
    edLinea2->setObjectName(QStringLiteral("EdLinea2"));
    addField(QStringLiteral("Segunda línea:"), edLinea2);
}

// How the sheets are handed out: how many different sheets, where the keys go, the bank's margin,
// the working, the name line, decimal commas, a problem file too.
void FHoja::BuildHandingOut(QVBoxLayout *layout, QList<QWidget *> &chain)
{
    auto addBox = [&](const char *name, const QString &caption, bool checked) {
        auto *box = new QCheckBox(caption, this);
        box->setObjectName(QString::fromLatin1(name));
        box->setAccessibleName(caption);
        box->setChecked(checked);
        layout->addWidget(box);
        chain << box;
        return box;
    };
    auto *handing = new QGridLayout;
    layout->addLayout(handing);
    int handingRow = 0;
    auto addHanding = [&](const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(field);
        field->setAccessibleName(NameOf(caption));
        handing->addWidget(label, handingRow, 0, Qt::AlignLeft);
        handing->addWidget(field, handingRow, 1, Qt::AlignLeft);
        chain << field;
        ++handingRow;
    };
    idHojas = new QSpinBox(this);
    idHojas->setObjectName(QStringLiteral("IdHojas"));
    idHojas->setRange(kMinSheets, kMaxSheets);
    idHojas->setValue(1);
    addHanding(QStringLiteral("Hojas distintas:"), idHojas);
    lstSoluciones = new QComboBox(this);
    lstSoluciones->setObjectName(QStringLiteral("LstSoluciones"));
    // The order must match the enumerators of SolutionsPlace, because Settings casts the index: 0
    // is AtEnd, 1 is Apart, 2 is None.
    lstSoluciones->addItems({QStringLiteral("Al final"), QStringLiteral("En un PDF aparte"),
                             QStringLiteral("Sin soluciones")});
    addHanding(QStringLiteral("Soluciones:"), lstSoluciones);
    idTolerancia = new QSpinBox(this);
    idTolerancia->setObjectName(QStringLiteral("IdTolerancia"));
    // Whole percentages from 0 to 10; the conversion to int would cut the fraction off a limit
    // such as 7.5.
    idTolerancia->setRange(0, int(kMaxTolerance));
    idTolerancia->setValue(2);
    idTolerancia->setSuffix(QStringLiteral(" %"));
    addHanding(QStringLiteral("Tolerancia:"), idTolerancia);
    chDesarrollo = addBox("ChDesarrollo", QStringLiteral("Con desarrollo"), false);
    chNombre = addBox("ChNombre", QStringLiteral("Línea de nombre"), true);
    // The sheet's own mark, starting from the program's: changing it here changes only the sheet.
    chComa = addBox("ChComa", QStringLiteral("Coma decimal"), DecimalComma::Program().On());

    // Settings does not copy this mark, as SheetSettings has no field for it: ticking it cannot
    // change which exercises are composed.
    chPrbls = new QCheckBox(QStringLiteral("Añadir también a un fichero de problemas"), this);
    chPrbls->setObjectName(QStringLiteral("ChPrbls"));
    chPrbls->setAccessibleName(chPrbls->text());
    layout->addWidget(chPrbls);
    chain << chPrbls;
}

// The outputs: the previews, the PDF, the printer, the Moodle bank; and closing.
void FHoja::BuildButtons(QVBoxLayout *layout, QList<QWidget *> &chain)
{
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    auto addButton = [&](const char *name, const QString &caption, void (FHoja::*slot)()) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAccessibleName(caption);
        // In a dialog, push buttons are auto-default unless told otherwise, and Enter pressed in a
        // field would then click one of them.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        chain << button;
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    addButton("BtVista", QStringLiteral("Vista previa"), &FHoja::Preview);
    QPushButton *keysPreview =
        addButton("BtVistaSol", QStringLiteral("Vista previa de soluciones"), &FHoja::PreviewKeys);
    // The keys have a preview of their own only when they go in a separate PDF. The button is
    // captured by value because the lambda outlives this function.
    const auto keysApart = [keysPreview](int place) {
        keysPreview->setEnabled(place == int(SolutionsPlace::Apart));
    };
    // The signal comes only when the index changes, so the first state is set by hand: the list
    // starts at "Al final" and the button starts disabled.
    keysApart(lstSoluciones->currentIndex());
    connect(lstSoluciones, &QComboBox::currentIndexChanged, keysPreview, keysApart);
    addButton("BtPdf", QStringLiteral("Guardar PDF..."), &FHoja::SavePdf);
    addButton("BtImprimir", QStringLiteral("Imprimir..."), &FHoja::Print);
    addButton("BtMoodle", QStringLiteral("Exportar a Moodle..."), &FHoja::ExportMoodle);
    buttons->addStretch();
    // Rejecting takes the same way out as Escape, and with WA_DeleteOnClose it deletes the window
    // too.
    addButton("BtCerrar", QStringLiteral("Cerrar"), &FHoja::reject);
}

// SeriesControls gives the families, fluid, g and seed, or nothing when it cannot read them; the
// remaining fields are then added from this window's own controls.
std::optional<SheetSettings> FHoja::Settings() const
{
    std::optional<SheetSettings> settings = series->Read(lstFluido, lstG, idSemilla, tables.fluids);
    if (!settings)
        return std::nullopt;
    settings->count = idNum->value();
    settings->title = edTitulo->text();
    settings->subtitle = edLinea2->text();
    settings->worked = chDesarrollo->isChecked();
    settings->nameLine = chNombre->isChecked();
    settings->decimalComma = chComa->isChecked();
    settings->sheets = idHojas->value();
    settings->solutions = static_cast<SolutionsPlace>(lstSoluciones->currentIndex());
    settings->tolerance = idTolerancia->value();
    return settings;
}

// Composes afresh on each call and keeps only the note. Since a set depends on nothing but its
// settings and tables, two calls with the same controls give the same sheets. An unreadable seed
// leaves the previous note standing, a refused composition clears it, and a successful one
// replaces it, with an empty text if nothing was left off.
std::optional<ClassSet> FHoja::ComposeSet()
{
    const std::optional<SheetSettings> settings = Settings();
    if (!settings) {
        desktop.ShowMessage(this, QString::fromUtf16(kSeedRefusal),
                            QString::fromUtf16(kSheetRefusalTitle));
        idSemilla->setFocus();
        return std::nullopt;
    }
    const ClassSet set = ComposeClassSet(*settings, tables);
    if (set.outcome != SheetOutcome::Composed) {
        // Cleared before SetStatus, which would otherwise show the note of the previous
        // composition again.
        note.clear();
        SetStatus(QString());
        desktop.ShowMessage(this, SheetRefusal(set.outcome),
                            QString::fromUtf16(kSheetRefusalTitle));
        return std::nullopt;
    }
    note = CompositionNote(set.dropped, set.leftOut);
    SetStatus(QString());
    return set;
}

// The whole class set is composed even though one sheet is returned: with 30 sheets asked for, all
// 30 are made and the status note covers them all. Taking the first relies on a composed set
// holding at least one sheet, and idHojas does not go below 1.
std::optional<Worksheet> FHoja::Compose()
{
    const std::optional<ClassSet> set = ComposeSet();
    if (!set)
        return std::nullopt;
    return set->sheets.first();
}

// Puts the note of the last composition before the new text, so a later message does not hide what
// was left off. Empty parts are skipped to avoid a stray separator: note "N" and text "T" give "N.
// T", and an empty text gives "N".
void FHoja::SetStatus(const QString &text)
{
    QStringList parts;
    if (!note.isEmpty())
        parts << note;
    if (!text.isEmpty())
        parts << text;
    etEstado->setText(parts.join(QStringLiteral(". ")));
    etEstado->setAccessibleName(etEstado->text());
}

} // namespace taluv
