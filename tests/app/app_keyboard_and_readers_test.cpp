// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window as a keyboard-only user and a screen-reader user get it: the accessible tree that
// AT-SPI reads (walked through QAccessibleInterface, which answers on the offscreen platform even
// though its events do not fire), the focus, the tab chains and the keys.

#include "app/main_window.h"
#include "densities/density_window.h"
#include "densities/simple_combo.h"
#include "desktop_state_fixture.h"
#include "fake_desktop.h"
#include "find_child.h"
#include "problems/option_chooser.h"
#include "problems/problems_window.h"
#include "state/program_state.h"
#include "test_files.h"
#include "windows/text_viewer.h"
#include "windows/theory_sheet.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>

using namespace taluv;
using namespace taluv::testing;

namespace {

const QByteArray kSolids = "Acero\r\n7.86\r\nBronce\r\n8.8\r\n";
const QByteArray kFluids = "Agua\r\n1\r\nAceite\r\n0,92\r\n";
const QByteArray kTools = "Calculadora\r\ncalc\r\n\r\n\r\nEditor\r\nmousepad\r\n\r\n\r\n\r\n";

QWidget *OpenWindow(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    qFatal("no open window %s", name);
}

// Makes the window the active one. (qWaitForWindowActive would not wait: a window that belongs
// to the active main window counts as active with it.)
bool Activate(QWidget *window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// The name a control goes by in a tab chain: its own, or its combo's and its kind.
QString ChainName(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(none)");
    if (!w->objectName().isEmpty())
        return w->objectName();
    const QString kind =
        qobject_cast<const QLineEdit *>(w) ? QStringLiteral(" edit") : QStringLiteral(" list");
    return w->parentWidget() ? w->parentWidget()->objectName() + kind : kind;
}

// The controls Tab visits from the window's focus, until it comes back to where it began.
QStringList TabChain(QWidget *window, QWidget *start)
{
    if (!Activate(window))
        return {QStringLiteral("(window not active)")};
    start->setFocus(Qt::TabFocusReason);
    QStringList chain{ChainName(QApplication::focusWidget())};
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            return chain;
        chain << ChainName(QApplication::focusWidget());
    }
    return chain;
}

bool Interactive(const QAccessibleInterface *node)
{
    switch (node->role()) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
        return true;
    default:
        return node->state().focusable;
    }
}

bool Panel(const QAccessibleInterface *node)
{
    const QAccessible::Role role = node->role();
    return role == QAccessible::Window || role == QAccessible::Dialog ||
           role == QAccessible::Grouping;
}

struct Control
{
    QAccessibleInterface *node;
    QAccessibleInterface *panel;
};

// The enabled interactive controls that are shown, each with the panel it belongs to. The lines
// of a list and the menus are not walked: they are the list's and the menu bar's own.
void Walk(QAccessibleInterface *node, QAccessibleInterface *panel, QList<Control> &found)
{
    const QAccessible::State state = node->state();
    if (state.invisible)
        return;
    if (Interactive(node) && !state.disabled)
        found << Control{node, panel};
    const QAccessible::Role role = node->role();
    if (role == QAccessible::List || role == QAccessible::Table || role == QAccessible::MenuBar)
        return;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface *child = node->child(i))
            Walk(child, Panel(child) ? child : panel, found);
}

QAccessibleInterface *Heard(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString NameOf(QObject *object)
{
    return Heard(object)->text(QAccessible::Name);
}

} // namespace

class KeyboardAndReadersTest : public QObject, private DesktopStateFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControlIsNamedOnceInItsPanel_data();
    void everyControlIsNamedOnceInItsPanel();
    void pictureButtonsAreButtons_data();
    void pictureButtonsAreButtons();
    void labelsSayTheTextTheyShow();
    void theorySheetIsReadInBlocks();
    void focusAtStartUpIsInTheMass();
    void tabChains_data();
    void tabChains();
    void tabIntoTheDensityListSelectsNothing();
    void firstArrowSelectsTheFirstLine_data();
    void firstArrowSelectsTheFirstLine();
    void deleteInADensityList();
    void returnPressesTheFocusedButton_data();
    void returnPressesTheFocusedButton();
    void escClosesTheSheetAndTheAbout_data();
    void escClosesTheSheetAndTheAbout();
    void arrowKeysPutTheFileIntoTheName();

private:
    // The window of the row, opened as a user opens it.
    QWidget *Open(const QString &which);

    std::unique_ptr<Form1> form;
    QPointer<QWidget> own; // a window shown on its own (the modal ones)
};

void KeyboardAndReadersTest::init()
{
    Begin();
    QVERIFY(WriteBytes("Solids.txt", kSolids));
    QVERIFY(WriteBytes("Fluids.txt", kFluids));
    QVERIFY(WriteBytes("Tools.rel", kTools));
    QVERIFY(QDir().mkdir("Prbls"));
    QVERIFY(WriteBytes("Prbls/tema1", "x"));
    QVERIFY(WriteBytes("Prbls/tema2", "y"));
    form = std::make_unique<Form1>(state, desktop);
    form->show();
    // Active before any other window opens, or its activation would come after theirs.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void KeyboardAndReadersTest::cleanup()
{
    delete own.data();
    form.reset(); // takes its secondary windows along
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    End();
}

QWidget *KeyboardAndReadersTest::Open(const QString &which)
{
    const auto trigger = [this](const char *action, const char *window) {
        Find<QAction>(form.get(), action)->trigger();
        return OpenWindow(window);
    };
    if (which == QLatin1String("Form1"))
        return form.get();
    if (which == QLatin1String("FDens"))
        return trigger("OpDens", "FDens");
    if (which == QLatin1String("FTools"))
        return trigger("OpEdTools", "FTools");
    if (which == QLatin1String("FTeo"))
        return trigger("OpTeo", "FTeo");
    if (which == QLatin1String("Fabout"))
        return trigger("OpSobre", "Fabout");
    if (which == QLatin1String("FHoja"))
        return trigger("OpHoja", "FHoja");
    if (which == QLatin1String("FLab"))
        return trigger("OpLab", "FLab");
    if (which == QLatin1String("FPract"))
        return trigger("OpPract", "FPract");
    if (which == QLatin1String("FHelp")) {
        // The program's own help, on a desktop without a PDF viewer.
        desktop.hasOpener = false;
        if (!WriteBytes("Taluv.pdf", "%PDF-1.4\n"))
            qFatal("Taluv.pdf cannot be written");
        return trigger("OpHlp", "FHelp");
    }
    if (which == QLatin1String("FView")) {
        own = ShowTextFile(QStringLiteral("Prbls/tema1"), nullptr);
        return own.data();
    }
    if (which == QLatin1String("FTria")) {
        auto *chooser = new FTria;
        chooser->Prepare(QString(), QStringLiteral("Ds;Df;M"), state.language);
        own = chooser;
    } else {
        own = new FPrbls(which == QLatin1String("FPrbls save") ? ProblemWindowMode::SaveMode
                                                               : ProblemWindowMode::OpenMode,
                         state.language, desktop);
    }
    own->show();
    return own.data();
}

void KeyboardAndReadersTest::everyControlIsNamedOnceInItsPanel_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("names"); // some of the names screen readers must hear
    QTest::newRow("main window") << "Form1" << QAccessible::Window
                                 << "TALUV: Inmersión de un sólido en un fluido"
                                 << QStringList{"Masa (g) del sólido",
                                                "Aceptar datos y calcular",
                                                "reset",
                                                "Generar datos del sólido",
                                                "Esquema: sólido en el fluido",
                                                "% inmersión",
                                                "Descender (= aumento Ds)",
                                                "Salir"};
    QTest::newRow("density window")
        << "FDens" << QAccessible::Window << "Densidades de sólidos y fluídos"
        << QStringList{"Material",
                       "Fluído",
                       "Densidad (g/cm³)",
                       "Transferir datos  (también con dbl click en el elemento)",
                       "Ordenar a -> z",
                       "Nuevo registro",
                       "Incorporar registro ( también pulsando Return)",
                       "Salir"};
    QTest::newRow("tools window") << "FTools" << QAccessible::Window << "Edición utilidades"
                                  << QStringList{
                                         "Utilidades", "Título", "Fichero", "Directorio de trabajo",
                                         "Parámetros", "<-",     "Ok",      "Esc"};
    QTest::newRow("theory sheet") << "FTeo" << QAccessible::Window << "Teoría y fórmulas"
                                  << QStringList{};
    QTest::newRow("About window") << "Fabout" << QAccessible::Dialog << "Sobre TALUV V1.0"
                                  << QStringList{"OK"};
    QTest::newRow("option chooser")
        << "FTria" << QAccessible::Dialog << "Elegir opción:" << QStringList{"Opciones", "OK"};
    QTest::newRow("problems window, save")
        << "FPrbls save" << QAccessible::Dialog << "Guardar problema"
        << QStringList{"Ficheros de problemas", "Nombre del fichero", "OK", "Esc"};
    QTest::newRow("problems window, open")
        << "FPrbls open" << QAccessible::Dialog << "Abrir..."
        << QStringList{"Ficheros de problemas", "Nombre del fichero"};
    QTest::newRow("worksheet window") << "FHoja" << QAccessible::Dialog << "Hoja de ejercicios"
                                      << QStringList{"Número de ejercicios",
                                                     "Semilla",
                                                     "Título",
                                                     "Segunda línea",
                                                     "A. Inmersión parcial, sin masa",
                                                     "Vista previa",
                                                     "Guardar PDF...",
                                                     "Imprimir...",
                                                     "Cerrar"};
    QTest::newRow("laboratory") << "FLab" << QAccessible::Window << "Laboratorio de Arquímedes"
                                << QStringList{"Dinamómetro, vaso de rebose y vaso graduado",
                                               "Profundidad",
                                               "Dinamómetro",
                                               "Vaso graduado",
                                               "Báscula",
                                               "Borrar",
                                               "Guardar CSV...",
                                               "Tabla de medidas",
                                               "Gráfica de F y E frente a h"};
    QTest::newRow("practice window")
        << "FPract" << QAccessible::Dialog << "Practicar"
        << QStringList{
               "Comprobar", "Ver solución", "Ver en el esquema", "Otro ejercicio",
               "Cerrar",    "Semilla",      "Tolerancia",        "B. Inmersión parcial, con masa"};
    QTest::newRow("help window") << "FHelp" << QAccessible::Window << "TALUV: ayuda"
                                 << QStringList{"Texto de la ayuda"};
    QTest::newRow("text viewer") << "FView" << QAccessible::Window << "Prbls/tema1"
                                 << QStringList{"Texto del archivo"};
}

void KeyboardAndReadersTest::everyControlIsNamedOnceInItsPanel()
{
    QFETCH(QString, window);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, caption);
    QFETCH(QStringList, names);
    QWidget *opened = Open(window);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QAccessibleInterface *root = Heard(opened);
    QCOMPARE(root->role(), role);
    // The frames of controls are panels.
    for (QObject *frame : opened->findChildren<QGroupBox *>())
        QCOMPARE(Heard(frame)->role(), QAccessible::Grouping);
    for (const char *frame : {"PDades", "Frame1"})
        if (QObject *found = opened->findChild<QObject *>(QLatin1String(frame)))
            QCOMPARE(Heard(found)->role(), QAccessible::Grouping);
    QCOMPARE(root->text(QAccessible::Name).trimmed(), caption);

    QList<Control> controls;
    Walk(root, root, controls);
    // A list and its edit line share their caption; a reader tells them apart by their role.
    QMap<std::tuple<QAccessibleInterface *, QAccessible::Role, QString>, int> seen;
    QStringList heard;
    for (const Control &c : std::as_const(controls)) {
        const QString name = c.node->text(QAccessible::Name);
        QObject *object = c.node->object();
        const QString what = object ? object->objectName() : QStringLiteral("?");
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(what + " has no name"));
        const int times = ++seen[std::make_tuple(c.panel, c.node->role(), name)];
        QVERIFY2(times == 1, qPrintable(name + " twice in " + c.panel->text(QAccessible::Name)));
        heard << name;
    }
    for (const QString &name : std::as_const(names))
        QVERIFY2(heard.contains(name), qPrintable(name + " not heard in " + heard.join(" | ")));
}

void KeyboardAndReadersTest::pictureButtonsAreButtons_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("name");
    QTest::newRow("Up") << "Form1"
                        << "Up"
                        << "Ascender (= disminución Ds)";
    QTest::newRow("Dwn") << "Form1"
                         << "Dwn"
                         << "Descender (= aumento Ds)";
    QTest::newRow("Dau") << "Form1"
                         << "Dau"
                         << "Generar datos del sólido";
    QTest::newRow("Surt") << "Form1"
                          << "Surt"
                          << "Salir";
    QTest::newRow("transfer") << "FDens"
                              << "BtVes0"
                              << "Transferir datos  (también con dbl click en el elemento)";
    QTest::newRow("sort") << "FDens"
                          << "BtOrd1"
                          << "Ordenar a -> z";
    QTest::newRow("incorporate") << "FDens"
                                 << "BtOk0"
                                 << "Incorporar registro ( también pulsando Return)";
    QTest::newRow("exit of the densities") << "FDens"
                                           << "BtSurt"
                                           << "Salir";
}

void KeyboardAndReadersTest::pictureButtonsAreButtons()
{
    QFETCH(QString, window);
    QFETCH(QString, picture);
    QFETCH(QString, name);
    QWidget *opened = Open(window);
    QAccessibleInterface *button = Heard(Find<QWidget>(opened, picture));
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), name);
    QVERIFY(button->state().focusable);
    QVERIFY(button->actionInterface());
    QVERIFY(button->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));

    // The picture of the submerged volume is only a picture.
    QCOMPARE(Heard(Find<QWidget>(form.get(), "Esquema"))->role(), QAccessible::Canvas);
    QAccessibleInterface *imVs = Heard(Find<QWidget>(form.get(), "ImVs"));
    QCOMPARE(imVs->role(), QAccessible::Graphic);
    QVERIFY(!imVs->actionInterface() || !imVs->actionInterface()->actionNames().contains(
                                            QAccessibleActionInterface::pressAction()));
}

void KeyboardAndReadersTest::labelsSayTheTextTheyShow()
{
    // Before any data: the placeholders, without their blanks, and what each label is.
    QCOMPARE(NameOf(Find<QLabel>(form.get(), "EtC")), QStringLiteral("?"));
    QCOMPARE(Heard(Find<QLabel>(form.get(), "EtC"))->text(QAccessible::Description),
             QStringLiteral("Comparación de fuerzas"));
    QCOMPARE(Heard(Find<QLabel>(form.get(), "EtKe"))->text(QAccessible::Description),
             QStringLiteral("Inmersión"));

    // A fluid from the density window, then a screen reader presses "ok" (a press it animates).
    Find<QLineEdit>(form.get(), "IdM")->setText(QStringLiteral("600"));
    Find<QLineEdit>(form.get(), "IdDs")->setText(QStringLiteral("0.5"));
    form->TransferDensity(DensityKind::Fluids, QStringLiteral("Agua de mar"),
                          QStringLiteral("1.00"));
    Heard(Find<QWidget>(form.get(), "OkDades"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(NameOf(Find<QLabel>(form.get(), "EtKe")), QStringLiteral("INMERSIÓN  PARCIAL"));
    // No label's name is set: Qt tells the reader of each new text (an event the offscreen
    // platform does not send; scripts/atspi_walk.sh hears it).
    for (const char *label : {"EtC", "EtKe", "EtEW", "IdMat0", "IdMat1", "EtDscr"})
        QVERIFY2(Find<QLabel>(form.get(), label)->accessibleName().isEmpty(), label);
    for (const char *label : {"EtC", "EtKe", "EtEW", "IdMat1"}) {
        const QString shown = TextOf(form.get(), label).trimmed();
        QVERIFY2(!shown.isEmpty(), label);
        QCOMPARE(NameOf(Find<QLabel>(form.get(), label)), shown);
    }
    QCOMPARE(NameOf(Find<QLabel>(form.get(), "EtEW")), QStringLiteral("E = W"));
    QCOMPARE(NameOf(Find<QLabel>(form.get(), "EtC")), QStringLiteral("<"));
    QCOMPARE(NameOf(Find<QLabel>(form.get(), "IdMat1")), QStringLiteral("Agua de mar"));

    // The description line says what it shows.
    auto *dwn = Find<QWidget>(form.get(), "Dwn");
    QTest::mouseMove(dwn, dwn->rect().center());
    QTRY_COMPARE(NameOf(Find<QLabel>(form.get(), "EtDscr")),
                 QStringLiteral("Descender (= aumento Ds)"));
}

void KeyboardAndReadersTest::theorySheetIsReadInBlocks()
{
    auto *sheet = static_cast<FTeo *>(Open("FTeo"));
    QVERIFY(QTest::qWaitForWindowExposed(sheet));
    QAccessibleInterface *heard = Heard(sheet);
    QCOMPARE(heard->childCount(), static_cast<int>(sheet->Blocks().size()));
    QStringList said;
    const QRect page(sheet->mapToGlobal(QPoint(0, 0)), sheet->size());
    for (int i = 0; i < heard->childCount(); ++i) {
        QAccessibleInterface *block = heard->child(i);
        QCOMPARE(block->role(), QAccessible::StaticText);
        QCOMPARE(block->parent(), heard);
        QCOMPARE(heard->indexOfChild(block), i);
        QVERIFY2(page.contains(block->rect()), qPrintable(block->text(QAccessible::Name)));
        said << block->text(QAccessible::Name);
    }
    // In reading order, and formulas as they are written on one line.
    QCOMPARE(said.first(), QStringLiteral("Sólido"));
    const QStringList expected{"densidad media",
                               "= M entre V",
                               "M = V por Ds",
                               "peso",
                               "= M por g = V por Ds por g",
                               "Empuje:",
                               "E = Vs por Df por g",
                               "(Arquímedes)",
                               "E máx",
                               "si Vs = V",
                               "Casos:",
                               "Ds > Df",
                               "W > E máx",
                               "Inmersión total",
                               "= V por (Ds-Df) por g",
                               "g' = Wa entre M",
                               "= g por (Ds-Df) entre Ds",
                               "Inmersión parcial",
                               "Vs por Df = V por Ds",
                               "Vs = V por Ds entre Df",
                               "% inmersión = Ds entre Df por 100"};
    qsizetype at = 0;
    for (const QString &text : expected) {
        const qsizetype found = said.indexOf(text, at);
        QVERIFY2(found >= 0, qPrintable(text + " not in order in " + said.join(" | ")));
        at = found + 1;
    }
    // The painting and the reading come from the same blocks.
    for (int i = 0; i < heard->childCount(); ++i)
        QCOMPARE(heard->child(i)->rect().size(),
                 sheet->Blocks()[static_cast<size_t>(i)].place.toAlignedRect().size());
}

void KeyboardAndReadersTest::focusAtStartUpIsInTheMass()
{
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(ChainName(QApplication::focusWidget()), QStringLiteral("IdM"));
    QTest::keyClicks(QApplication::focusWidget(), "600");
    QCOMPARE(TextOf(form.get(), "IdM"), QStringLiteral("600"));
    QCOMPARE(TextOf(form.get(), "IdIm"), QString());
}

void KeyboardAndReadersTest::tabChains_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("chain");
    QTest::newRow("main window") << "Form1"
                                 << "IdM"
                                 << QStringList{"IdM",    "IdDs", "IdV",     "IdDl", "OkDades",
                                                "BtRst",  "Dau",  "Esquema", "Up",   "para",
                                                "Dwn",    "IdIm", "IdW",     "IdEx", "Surt",
                                                "BtDens", "BtTeo"};
    // "-" is left out while no record is selected: it is disabled.
    QTest::newRow("density window")
        << "FDens"
        << "LstMats0 edit"
        << QStringList{"LstMats0 edit", "LstMats0 list", "LstD0 edit", "LstD0 list",
                       "BtVes0",        "BtOrd0",        "BtNou0",     "BtOk0",
                       "LstMats1 edit", "LstMats1 list", "LstD1 edit", "LstD1 list",
                       "BtVes1",        "BtOrd1",        "BtNou1",     "BtOk1",
                       "BtSurt"};
    QTest::newRow("tools window") << "FTools"
                                  << "Lst"
                                  << QStringList{"Lst", "BtNou", "BtBrr", "Ed0",   "BtCerc", "Ed1",
                                                 "Ed2", "Ed3",   "OkEd",  "BtEsc", "BtOk"};
    QTest::newRow("About window") << "Fabout"
                                  << "BtOk" << QStringList{"BtOk"};
    QTest::newRow("option chooser") << "FTria"
                                    << "LstOps" << QStringList{"LstOps", "BtEsc", "BtOk"};
    QTest::newRow("problems window")
        << "FPrbls open"
        << "LstPrbls" << QStringList{"LstPrbls", "IdF", "OkF", "BtEsc"};
    // Before any "ok" the slider, "Anotar" and "Vaciar" are left out: they are disabled.
    QTest::newRow("laboratory") << "FLab"
                                << "EsqLab"
                                << QStringList{"EsqLab", "IdH",    "ChMedir", "IdF",
                                               "IdE",    "IdVr",   "IdPeso",  "BtBorrar",
                                               "BtCsv",  "LstLab", "GrLab"};
}

void KeyboardAndReadersTest::tabChains()
{
    QFETCH(QString, window);
    QFETCH(QString, start);
    QFETCH(QStringList, chain);
    QWidget *opened = Open(window);
    QWidget *first = nullptr;
    for (QWidget *w : opened->findChildren<QWidget *>())
        if (ChainName(w) == start && w->focusPolicy() != Qt::NoFocus)
            first = w;
    QVERIFY(first);
    QCOMPARE(TabChain(opened, first), chain);
}

void KeyboardAndReadersTest::tabIntoTheDensityListSelectsNothing()
{
    auto *densities = static_cast<FDens *>(Open("FDens"));
    QVERIFY(Activate(densities));
    QLineEdit *name = Find<SimpleCombo>(densities, "LstMats0")->LineEdit();
    name->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(name, "Zinc");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // into the list of names
    QCOMPARE(QApplication::focusWidget(), Find<SimpleCombo>(densities, "LstMats0")->ListView());
    QCOMPARE(densities->EditRow(DensityKind::Solids), 0);
    QCOMPARE(name->text(), QStringLiteral("Zinc"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // into the density line
    QTest::keyClicks(QApplication::focusWidget(), "7.14");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(densities->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(ReadBytes("Solids.txt"), kSolids + "Zinc\r\n7.14\r\n");
}

void KeyboardAndReadersTest::firstArrowSelectsTheFirstLine_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("list");
    QTest::newRow("density window") << "FDens"
                                    << "LstD0 list";
    QTest::newRow("tools window") << "FTools"
                                  << "Lst";
    QTest::newRow("option chooser") << "FTria"
                                    << "LstOps";
    QTest::newRow("problems window") << "FPrbls open"
                                     << "LstPrbls";
}

void KeyboardAndReadersTest::firstArrowSelectsTheFirstLine()
{
    QFETCH(QString, window);
    QFETCH(QString, list);
    QWidget *opened = Open(window);
    QAbstractItemView *view = nullptr;
    for (auto *v : opened->findChildren<QAbstractItemView *>())
        if (ChainName(v) == list)
            view = v;
    QVERIFY(view);
    QVERIFY(Activate(opened));
    opened->setAttribute(Qt::WA_KeyboardFocusChange); // as after a Tab: focus frames are drawn
    view->setFocus(Qt::TabFocusReason);
    // The focus made a line current; it is not selected and looks as it does without the focus.
    QVERIFY(view->currentIndex().isValid());
    QVERIFY(!view->selectionModel()->hasSelection());
    const QRect current = view->visualRect(view->currentIndex());
    const QImage focused = view->viewport()->grab(current).toImage();
    QTest::keyClick(view, Qt::Key_Tab);
    QVERIFY(!view->hasFocus());
    QCOMPARE(view->viewport()->grab(current).toImage(), focused);
    view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(view->selectionModel()->selectedRows().first().row(), 0);
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(view->selectionModel()->selectedRows().first().row(), 1);
    if (window == QLatin1String("FTria")) {
        QTest::keyClick(view, Qt::Key_Up);
        Find<QPushButton>(opened, "BtOk")->click();
        QCOMPARE(static_cast<FTria *>(opened)->result(), 1);
    }
}

void KeyboardAndReadersTest::deleteInADensityList()
{
    auto *densities = static_cast<FDens *>(Open("FDens"));
    QVERIFY(Activate(densities));
    auto *names = Find<SimpleCombo>(densities, "LstMats0");
    // In the edit line Delete is the line's own: it erases a character, never the record.
    names->ListView()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(names->ListView(), Qt::Key_Delete); // nothing selected: nothing erased
    QCOMPARE(densities->Records(DensityKind::Solids).size(), 2);
    QTest::keyClick(names->ListView(), Qt::Key_Down);
    QTest::keyClick(names->ListView(), Qt::Key_Down); // Bronce
    names->LineEdit()->setFocus(Qt::TabFocusReason);
    names->LineEdit()->home(false);
    QTest::keyClick(names->LineEdit(), Qt::Key_Delete);
    QCOMPARE(densities->Records(DensityKind::Solids).size(), 2);
    QCOMPARE(densities->EditRow(DensityKind::Solids), 2);
    names->ListView()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(names->ListView(), Qt::Key_Delete);
    QCOMPARE(densities->Records(DensityKind::Solids).size(), 1);
    QCOMPARE(densities->Records(DensityKind::Solids).first().name, QStringLiteral("Acero"));
    QCOMPARE(densities->EditRow(DensityKind::Solids), 0);
}

void KeyboardAndReadersTest::returnPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("tools window, <- stores the tool") << "FTools"
                                                      << "OkEd";
    QTest::newRow("main window, ok") << "Form1"
                                     << "OkDades";
    QTest::newRow("main window, picture of the die") << "Form1"
                                                     << "Dau";
    QTest::newRow("density window, +") << "FDens"
                                       << "BtNou0";
    QTest::newRow("About window, OK") << "Fabout"
                                      << "BtOk";
}

void KeyboardAndReadersTest::returnPressesTheFocusedButton()
{
    QFETCH(QString, window);
    QFETCH(QString, button);
    QPointer<QWidget> opened = Open(window);
    QVERIFY(Activate(opened));
    if (window == QLatin1String("FTools"))
        Find<QLineEdit>(opened, "Ed0")->setText(QStringLiteral("Notas"));
    if (window == QLatin1String("FDens"))
        Find<SimpleCombo>(opened, "LstMats0")->LineEdit()->setText(QStringLiteral("Zinc"));
    if (window == QLatin1String("Form1"))
        Find<QLineEdit>(form.get(), "IdDs")->setText(QStringLiteral("0.5"));
    auto *pressed = Find<QWidget>(opened, button);
    pressed->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pressed, Qt::Key_Return);
    if (window == QLatin1String("FTools")) {
        QCOMPARE(form->Tools().Tools().ToolCount, 3);
        QCOMPARE(form->Tools().Tools().entries[3].Title, QStringLiteral("Notas"));
    } else if (button == QLatin1String("OkDades")) {
        QVERIFY(!TextOf(form.get(), "IdIm").isEmpty()); // accepted: the degree is shown
    } else if (button == QLatin1String("Dau")) {
        QVERIFY(!TextOf(form.get(), "IdM").isEmpty());
    } else if (window == QLatin1String("FDens")) {
        QCOMPARE(Find<SimpleCombo>(opened, "LstMats0")->LineEdit()->text(), QString());
    } else {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(opened.isNull());
    }
}

void KeyboardAndReadersTest::escClosesTheSheetAndTheAbout_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("theory sheet") << "FTeo";
    QTest::newRow("About window") << "Fabout";
    QTest::newRow("laboratory") << "FLab";
    QTest::newRow("practice window") << "FPract";
}

void KeyboardAndReadersTest::escClosesTheSheetAndTheAbout()
{
    QFETCH(QString, window);
    QPointer<QWidget> opened = Open(window);
    QVERIFY(Activate(opened));
    QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : opened.data();
    QTest::keyClick(focus, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(opened.isNull());
}

void KeyboardAndReadersTest::arrowKeysPutTheFileIntoTheName()
{
    QWidget *problems = Open("FPrbls open");
    QVERIFY(Activate(problems));
    auto *files = Find<QListWidget>(problems, "LstPrbls");
    files->setFocus(Qt::TabFocusReason);
    QCOMPARE(TextOf(problems, "IdF"), QString()); // the focus alone chooses nothing
    QTest::keyClick(files, Qt::Key_Down);
    QCOMPARE(TextOf(problems, "IdF"), QStringLiteral("tema1"));
    QTest::keyClick(files, Qt::Key_Down);
    QCOMPARE(TextOf(problems, "IdF"), QStringLiteral("tema2"));
    QTest::keyClick(files, Qt::Key_Return); // OK, the default button
    QCOMPARE(desktop.viewers.size(), 1);
    QVERIFY(desktop.viewers.first().endsWith(QStringLiteral("tema2")));
}

QTEST_MAIN(KeyboardAndReadersTest)
#include "app_keyboard_and_readers_test.moc"
