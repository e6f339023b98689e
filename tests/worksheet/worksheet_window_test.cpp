// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet window reached from the main window's File menu, driven through its controls
// with a recording desktop; its exercises checked against what "Guardar problema" saves from the
// same data through the real windows.

#include "app/main_window.h"
#include "desktop_state_fixture.h"
#include "fake_desktop.h"
#include "find_child.h"
#include "problems/option_chooser.h"
#include "problems/problem_families.h"
#include "problems/problem_file.h"
#include "sheet_text.h"
#include "test_files.h"
#include "when_modal.h"
#include "worksheet/fhoja.h"
#include "worksheet/sheet_arguments.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <QTimer>
#include <sys/stat.h>

#include <functional>
#include <memory>
#include <optional>

using namespace taluv;
using namespace taluv::testing;
using namespace Qt::StringLiterals;

namespace {

const QByteArray kSolids =
    "Corcho\r\n0.24\r\nHielo\r\n0,92\r\nGranito\r\n2.70\r\nPlomo\r\n11.3\r\n";
const QByteArray kFluids = "Gasolina\r\n0.70\r\nAgua de mar\r\n1.03\r\nSin densidad\r\nabc\r\n";

void ClickItem(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    QVERIFY(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void NameAndOk(QDialog *problems, const QString &name)
{
    auto *idF = Find<QLineEdit>(problems, "IdF");
    idF->clear();
    QTest::keyClicks(idF, name);
    QTest::mouseClick(Find<QPushButton>(problems, "OkF"), Qt::LeftButton);
}

// The bytes the problem files hold for these exercises, Windows-1252 with CR LF.
QByteArray Entries(const QList<Problem> &problems)
{
    QByteArray bytes;
    for (const Problem &problem : problems)
        bytes += "\r\n" + problem.Statement.toLatin1() +
                 "\r\n\r\nR: " + problem.Solution.toLatin1() + "\r\n";
    return bytes;
}

} // namespace

class WorksheetWindowTest : public QObject, private DesktopStateFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileMenuOpensOneSheetWindow();
    void controlsAsTheyOpen();
    void keyboardAndScreenReaders();
    void refusals_data();
    void refusals();
    void savesThePdf();
    void failedPdfIsTold_data();
    void failedPdfIsTold();
    void alsoToAProblemFile();
    void leavingTheProblemsWindowSavesNothing();
    void printsAndPreviews();
    void handingOutControls();
    void classSetWithKeysApart();
    void withoutKeysTheSeedGoesToTheStatus();
    void exportsToMoodle();
    void sameExercisesAsGuardarProblema();

private:
    void WhenModal(const QString &name, const std::function<void(QDialog *)> &act, int tries = 500);
    FHoja *OpenSheet();
    void Click(const char *button);

    std::unique_ptr<QObject> testScope;
    std::unique_ptr<Form1> form;
    QPointer<FHoja> sheet;
};

void WorksheetWindowTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
}

void WorksheetWindowTest::init()
{
    Begin();
    QVERIFY(WriteBytes(u"Solids.txt"_s, kSolids));
    QVERIFY(WriteBytes(u"Fluids.txt"_s, kFluids));
    testScope = std::make_unique<QObject>();
    form = std::make_unique<Form1>(state, desktop);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void WorksheetWindowTest::cleanup()
{
    testScope.reset();
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    End();
}

void WorksheetWindowTest::WhenModal(const QString &name, const std::function<void(QDialog *)> &act,
                                    int tries)
{
    testing::WhenModal(testScope.get(), name, act, tries);
}

FHoja *WorksheetWindowTest::OpenSheet()
{
    Find<QAction>(form.get(), "OpHoja")->trigger();
    sheet = form->findChild<FHoja *>(u"FHoja"_s);
    if (sheet)
        sheet->activateWindow();
    return sheet;
}

void WorksheetWindowTest::Click(const char *button)
{
    QTest::mouseClick(Find<QPushButton>(sheet, button), Qt::LeftButton);
}

void WorksheetWindowTest::fileMenuOpensOneSheetWindow()
{
    auto *file = Find<QMenu>(form.get(), "FileMenu");
    QStringList items;
    for (QAction *action : file->actions())
        items << action->objectName();
    QCOMPARE(items, (QStringList{u"OpGrd"_s, u"OpObr"_s, u"OpHoja"_s, u"OpPract"_s, u"sp"_s,
                                 u"OpSurt"_s}));
    QAction *opHoja = Find<QAction>(form.get(), "OpHoja");
    QCOMPARE(opHoja->text(), u"&Hoja de ejercicios..."_s);
    // No study is needed for a sheet.
    QVERIFY(opHoja->isEnabled());
    QVERIFY(!Find<QAction>(form.get(), "OpGrd")->isEnabled());

    QVERIFY(OpenSheet());
    QVERIFY(sheet->isVisible());
    QVERIFY(!sheet->isModal());
    QCOMPARE(sheet->windowTitle(), u"Hoja de ejercicios"_s);
    opHoja->trigger();
    QCOMPARE(form->findChildren<FHoja *>().size(), 1);

    // Closed with the main window.
    form->close();
    QVERIFY(!sheet || !sheet->isVisible());
}

void WorksheetWindowTest::controlsAsTheyOpen()
{
    QVERIFY(OpenSheet());
    auto *idNum = Find<QSpinBox>(sheet, "IdNum");
    QCOMPARE(idNum->minimum(), 1);
    QCOMPARE(idNum->maximum(), 50);
    QCOMPARE(idNum->value(), 10);

    const QStringList captions{
        u"A. Inmersión parcial, sin masa"_s, u"B. Inmersión parcial, con masa"_s,
        u"C. Inmersión total, sin masa"_s, u"D. Inmersión total, con masa"_s};
    for (int f = 0; f < 4; ++f) {
        const QChar letter(u'A' + f);
        auto *family = Find<QCheckBox>(sheet, QStringLiteral("ChFam%1").arg(letter));
        QCOMPARE(family->text(), captions[f]);
        QVERIFY(family->isChecked());
        const QStringList options = SplitOptions(Family(static_cast<ProblemFamily>(f)).options);
        for (int k = 0; k < options.size(); ++k) {
            const QString name = QStringLiteral("ChOp%1%2").arg(letter).arg(k + 1);
            // "M, Vs, Df / E, Ds" has no answer from its data: never on a worksheet.
            if (f == 1 && k == 3) {
                QVERIFY(!sheet->findChild<QCheckBox *>(name));
                continue;
            }
            auto *option = Find<QCheckBox>(sheet, name);
            QCOMPARE(option->text(), options[k]);
            QVERIFY(option->isChecked());
        }
        QVERIFY(!sheet->findChild<QCheckBox *>(
            QStringLiteral("ChOp%1%2").arg(letter).arg(options.size() + 1)));
    }
    QCOMPARE(Find<QCheckBox>(sheet, "ChOpB5")->text(), u"M, Vs, Ds / E, Df,,,,"_s);

    auto *fluid = Find<QComboBox>(sheet, "LstFluido");
    QStringList fluids;
    for (int k = 0; k < fluid->count(); ++k)
        fluids << fluid->itemText(k);
    QCOMPARE(fluids, (QStringList{u"Agua (1.00 g/cm³)"_s, u"Gasolina (0.70 g/cm³)"_s,
                                  u"Agua de mar (1.03 g/cm³)"_s, u"Sin densidad (abc g/cm³)"_s,
                                  u"Al azar de la tabla"_s}));
    QCOMPARE(fluid->currentIndex(), 0);

    const QString seed = TextOf(sheet, "IdSemilla");
    QVERIFY(ReadSeed(seed));
    QCOMPARE(TextOf(sheet, "EdTitulo"), u"Principio de Arquímedes: ejercicios"_s);
    QCOMPARE(TextOf(sheet, "EdLinea2"), QString());
    QCOMPARE(Find<QCheckBox>(sheet, "ChPrbls")->text(),
             u"Añadir también a un fichero de problemas"_s);
    QVERIFY(!Find<QCheckBox>(sheet, "ChPrbls")->isChecked());
    QCOMPARE(Find<QPushButton>(sheet, "BtVista")->text(), u"Vista previa"_s);
    QCOMPARE(Find<QPushButton>(sheet, "BtPdf")->text(), u"Guardar PDF..."_s);
    QCOMPARE(Find<QPushButton>(sheet, "BtImprimir")->text(), u"Imprimir..."_s);
    QCOMPARE(Find<QPushButton>(sheet, "BtCerrar")->text(), u"Cerrar"_s);

    // A family's options follow its box.
    Find<QCheckBox>(sheet, "ChFamC")->click();
    QVERIFY(!Find<QCheckBox>(sheet, "ChOpC2")->isEnabled());
    QVERIFY(Find<QCheckBox>(sheet, "ChOpD2")->isEnabled());
    const std::optional<SheetSettings> settings = sheet->Settings();
    QVERIFY(settings);
    QVERIFY(settings->options[2].isEmpty());
    QCOMPARE(settings->options[3], (QList<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(settings->seed, *ReadSeed(seed));
    QCOMPARE(settings->fluidDensity, u"1.00"_s);
    fluid->setCurrentIndex(2);
    QCOMPARE(sheet->Settings()->fluidDensity, u"1.03"_s);
    fluid->setCurrentIndex(4);
    QVERIFY(sheet->Settings()->randomFluid);
}

void WorksheetWindowTest::keyboardAndScreenReaders()
{
    QVERIFY(OpenSheet());
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(sheet.data());
    QVERIFY(window);
    QVERIFY(window->role() == QAccessible::Dialog || window->role() == QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), u"Hoja de ejercicios"_s);

    // Each control is named by its label; the tab chain reads the window from top to bottom.
    const QList<std::pair<const char *, QString>> chain{
        {"IdNum", u"Número de ejercicios"_s},
        {"ChFamA", u"A. Inmersión parcial, sin masa"_s},
        {"ChOpA1", u"% de inmersión"_s},
        {"ChOpA2", u"Densidad del sólido Ds"_s},
        {"ChOpA3", u"Densidad del fluido Df"_s},
        {"ChFamB", u"B. Inmersión parcial, con masa"_s},
        {"ChOpB1", u"M, Ds, Df / E, Vs"_s},
        {"ChOpB2", u"V, Ds, Df / E, Vs"_s},
        {"ChOpB3", u"M, V, Df / E, Vs"_s},
        {"ChOpB5", u"M, Vs, Ds / E, Df,,,,"_s},
        {"ChFamC", u"C. Inmersión total, sin masa"_s},
        {"ChOpC1", u"Ds, Df / gravedad aparente"_s},
        {"ChOpC2", u"Df, gravedad aparente / Ds"_s},
        {"ChOpC3", u"Ds, gravedad aparente, / Df"_s},
        {"ChFamD", u"D. Inmersión total, con masa"_s},
        {"ChOpD1", u"M, Ds, Df / E, Wa"_s},
        {"ChOpD2", u"V, Ds, Df / E, Wa"_s},
        {"ChOpD3", u"M, V, Df / E, Wa"_s},
        {"ChOpD4", u"M, Wa, Df / Ds, E"_s},
        {"ChOpD5", u"M, Wa, Ds / Df"_s},
        {"ChOpD6", u"Ds, Df, Wa / M, V"_s},
        {"LstFluido", u"Fluido"_s},
        {"IdSemilla", u"Semilla"_s},
        {"EdTitulo", u"Título"_s},
        {"EdLinea2", u"Segunda línea"_s},
        {"IdHojas", u"Hojas distintas"_s},
        {"LstSoluciones", u"Soluciones"_s},
        {"IdTolerancia", u"Tolerancia"_s},
        {"ChDesarrollo", u"Con desarrollo"_s},
        {"ChNombre", u"Línea de nombre"_s},
        {"ChComa", u"Coma decimal"_s},
        {"ChPrbls", u"Añadir también a un fichero de problemas"_s},
        {"BtVista", u"Vista previa"_s},
        {"BtPdf", u"Guardar PDF..."_s},
        {"BtImprimir", u"Imprimir..."_s},
        {"BtMoodle", u"Exportar a Moodle..."_s},
        {"BtCerrar", u"Cerrar"_s},
    };
    QWidget *expected = Find<QWidget>(sheet, chain.first().first);
    for (qsizetype k = 0; k < chain.size(); ++k) {
        QWidget *control = Find<QWidget>(sheet, chain[k].first);
        QCOMPARE(control->objectName(), QString::fromLatin1(chain[k].first));
        QCOMPARE(control, expected);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
        QVERIFY(face);
        if (qobject_cast<QComboBox *>(control)) {
            // On AT-SPI a list box says its current item as its name; its label comes through
            // the "labelled by" relation.
            QCOMPARE(control->accessibleName(), chain[k].second);
            const auto labels = face->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first().first->text(QAccessible::Name), chain[k].second + u':');
        } else {
            QCOMPARE(face->text(QAccessible::Name), chain[k].second);
        }
        QVERIFY(control->focusPolicy() & Qt::TabFocus);
        expected = control->nextInFocusChain();
        // The spin box's own line edit is part of the spin box.
        while (expected && (expected->parentWidget() != sheet.data() ||
                            !(expected->focusPolicy() & Qt::TabFocus)))
            expected = expected->nextInFocusChain();
    }
    // The labels are named by what they show.
    for (QLabel *label : sheet->findChildren<QLabel *>())
        if (!label->text().isEmpty())
            QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
                     label->text());

    QTest::keyClick(sheet.data(), Qt::Key_Escape);
    QVERIFY(!sheet || !sheet->isVisible());
}

void WorksheetWindowTest::refusals_data()
{
    QTest::addColumn<QStringList>("untick");
    QTest::addColumn<int>("fluid");
    QTest::addColumn<QString>("message");
    const QString nothing = u"Elija al menos una familia y una opción"_s;
    QTest::newRow("no family") << QStringList{u"ChFamA"_s, u"ChFamB"_s, u"ChFamC"_s, u"ChFamD"_s}
                               << 0 << nothing;
    QTest::newRow("no option of the families left")
        << QStringList{u"ChFamA"_s, u"ChFamB"_s, u"ChFamC"_s, u"ChOpD1"_s, u"ChOpD2"_s,
                       u"ChOpD3"_s, u"ChOpD4"_s, u"ChOpD5"_s, u"ChOpD6"_s}
        << 0 << nothing;
    QTest::newRow("a fluid without a density")
        << QStringList{} << 3 << u"Con ese fluido no hay ejercicios de las familias elegidas"_s;
}

void WorksheetWindowTest::refusals()
{
    QFETCH(QStringList, untick);
    QFETCH(int, fluid);
    QFETCH(QString, message);
    QVERIFY(OpenSheet());
    for (const QString &name : untick)
        Find<QCheckBox>(sheet, name)->click();
    Find<QComboBox>(sheet, "LstFluido")->setCurrentIndex(fluid);
    for (const char *button : {"BtPdf", "BtImprimir", "BtVista"})
        Click(button);
    QCOMPARE(desktop.messages.size(), 3);
    for (const FakeDesktop::Message &shown : desktop.messages) {
        QCOMPARE(shown.text, message);
        QCOMPARE(shown.title, u"Aviso"_s);
    }
    QVERIFY(desktop.saveDialogPaths.isEmpty());
    QCOMPARE(desktop.printDialogs, 0);
    QCOMPARE(desktop.previews, 0);
}

void WorksheetWindowTest::savesThePdf()
{
    QVERIFY(OpenSheet());
    auto *idNum = Find<QSpinBox>(sheet, "IdNum");
    idNum->clear();
    QTest::keyClicks(idNum, u"4"_s);
    auto *seed = Find<QLineEdit>(sheet, "IdSemilla");
    seed->clear();
    QTest::keyClicks(seed, u"2016"_s);
    QTest::keyClicks(Find<QLineEdit>(sheet, "EdLinea2"), u"3º B, 12 de marzo"_s);
    desktop.nextSaveFileName = u"hoja.pdf"_s;
    Click("BtPdf");

    QCOMPARE(desktop.saveDialogPaths, QStringList{u"hoja-2016.pdf"_s});
    QVERIFY(desktop.messages.isEmpty());
    QCOMPARE(TextOf(sheet, "EtEstado"), u"Hoja guardada en hoja.pdf"_s);
    const Worksheet expected = *sheet->Compose();
    QCOMPARE(expected.exercises.size(), 4);
    QCOMPARE(expected.subtitle, u"3º B, 12 de marzo"_s);
    QCOMPARE(MissingPiece(PdfPages(u"hoja.pdf"_s), ExpectedPieces(expected)), QString());

    // The main window's study and problem are not the sheet's.
    QVERIFY(!Find<QAction>(form.get(), "OpGrd")->isEnabled());
    QCOMPARE(state.problem.Statement, QString());
    QCOMPARE(TextOf(form.get(), "IdDs"), QString());
    QVERIFY(!QFileInfo::exists(u"Prbls"_s));

    // Cancelling the dialog writes nothing.
    desktop.nextSaveFileName.clear();
    QVERIFY(QFile::remove(u"hoja.pdf"_s));
    Click("BtPdf");
    QCOMPARE(desktop.saveDialogPaths.size(), 2);
    QVERIFY(!QFileInfo::exists(u"hoja.pdf"_s));
}

void WorksheetWindowTest::failedPdfIsTold_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder missing") << u"no hay/hoja.pdf"_s << false << u"error de escritura"_s;
    // The dialog asked before replacing it; the FIFO is still never replaced.
    QTest::newRow("FIFO") << u"hoja.pdf"_s << true << u"no es un fichero"_s;
}

void WorksheetWindowTest::failedPdfIsTold()
{
    QFETCH(QString, path);
    QFETCH(bool, fifo);
    QFETCH(QString, reason);
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QVERIFY(OpenSheet());
    desktop.nextSaveFileName = path;
    Click("BtPdf");
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text, u"No se puede escribir "_s + path + u": "_s + reason);
    QCOMPARE(desktop.messages[0].title, u"Error"_s);
    QCOMPARE(QFileInfo(path).isFile(), false);
}

void WorksheetWindowTest::alsoToAProblemFile()
{
    QVERIFY(OpenSheet());
    Find<QCheckBox>(sheet, "ChPrbls")->click();
    QVERIFY(QDir().mkdir(u"Prbls"_s));
    QVERIFY(WriteBytes(u"Prbls/tema"_s, "antes\r\n"));
    desktop.nextSaveFileName = u"hoja.pdf"_s;
    QString caption;
    WhenModal(u"FPrbls"_s, [&](QDialog *problems) {
        caption = problems->windowTitle();
        NameAndOk(problems, u"tema"_s);
    });
    Click("BtPdf");

    const QString path = QStringLiteral("Prbls") + QDir::separator() + u"tema"_s;
    QCOMPARE(caption, u"Guardar problema"_s);
    const Worksheet expected = *sheet->Compose();
    QCOMPARE(ReadBytes(path), "antes\r\n" + Entries(expected.exercises));
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text, path);
    QCOMPARE(desktop.messages[0].title, u"Guardado"_s);
    QCOMPARE(desktop.viewers, QStringList{path});
    QCOMPARE(desktop.saveDialogPaths.size(), 1);
    QVERIFY(QFileInfo::exists(u"hoja.pdf"_s));
    QCOMPARE(state.problem.Statement, QString());

    // Printing appends the sheet again, first.
    desktop.printAccepted = true;
    desktop.printToFile = u"impresa.pdf"_s;
    WhenModal(u"FPrbls"_s, [&](QDialog *problems) { NameAndOk(problems, u"tema"_s); });
    Click("BtImprimir");
    QCOMPARE(ReadBytes(path),
             "antes\r\n" + Entries(expected.exercises) + Entries(expected.exercises));
    QCOMPARE(desktop.printDialogs, 1);
}

void WorksheetWindowTest::leavingTheProblemsWindowSavesNothing()
{
    QVERIFY(OpenSheet());
    Find<QCheckBox>(sheet, "ChPrbls")->click();
    desktop.nextSaveFileName = u"hoja.pdf"_s;
    WhenModal(u"FPrbls"_s, [&](QDialog *problems) {
        QTest::mouseClick(Find<QPushButton>(problems, "BtEsc"), Qt::LeftButton);
    });
    Click("BtPdf");
    QVERIFY(desktop.saveDialogPaths.isEmpty());
    QVERIFY(!QFileInfo::exists(u"hoja.pdf"_s));
    QVERIFY(QDir(u"Prbls"_s).isEmpty());
}

void WorksheetWindowTest::printsAndPreviews()
{
    QVERIFY(OpenSheet());
    const Worksheet expected = *sheet->Compose();

    Click("BtImprimir"); // the print dialog cancelled
    QCOMPARE(desktop.printDialogs, 1);
    desktop.printAccepted = true;
    desktop.printToFile = u"impresa.pdf"_s;
    Click("BtImprimir");
    QCOMPARE(desktop.printDialogs, 2);
    QCOMPARE(MissingPiece(PdfPages(u"impresa.pdf"_s), ExpectedPieces(expected)), QString());

    desktop.previewToFile = u"vista.pdf"_s;
    Click("BtVista");
    QCOMPARE(desktop.previews, 1);
    const QStringList pages = PdfPages(u"vista.pdf"_s);
    QCOMPARE(MissingPiece(pages, ExpectedPieces(expected)), QString());
    QVERIFY(pages.last().contains(QStringLiteral("Hoja 1: semilla %1").arg(expected.seed)));
    QVERIFY(desktop.messages.isEmpty());

    // Printed to a file where a FIFO is: refused, and nothing waits for a reader.
    QCOMPARE(::mkfifo("cola.pdf", 0600), 0);
    desktop.printToFile = u"cola.pdf"_s;
    Click("BtImprimir");
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text, u"No se puede escribir cola.pdf: no es un fichero"_s);
    QVERIFY(!QFileInfo(u"cola.pdf"_s).isFile());
}

void WorksheetWindowTest::handingOutControls()
{
    QVERIFY(OpenSheet());
    auto *sheets = Find<QSpinBox>(sheet, "IdHojas");
    QCOMPARE(sheets->minimum(), 1);
    QCOMPARE(sheets->maximum(), 60);
    QCOMPARE(sheets->value(), 1);
    auto *keys = Find<QComboBox>(sheet, "LstSoluciones");
    QStringList places;
    for (int k = 0; k < keys->count(); ++k)
        places << keys->itemText(k);
    QCOMPARE(places, (QStringList{u"Al final"_s, u"En un PDF aparte"_s, u"Sin soluciones"_s}));
    QCOMPARE(keys->currentIndex(), 0);
    auto *tolerance = Find<QSpinBox>(sheet, "IdTolerancia");
    QCOMPARE(tolerance->minimum(), 0);
    QCOMPARE(tolerance->maximum(), 10);
    QCOMPARE(tolerance->value(), 2);
    QVERIFY(!Find<QCheckBox>(sheet, "ChDesarrollo")->isChecked());
    QVERIFY(Find<QCheckBox>(sheet, "ChNombre")->isChecked());
    QVERIFY(!Find<QCheckBox>(sheet, "ChComa")->isChecked());
    QCOMPARE(Find<QCheckBox>(sheet, "ChNombre")->text(), u"Línea de nombre"_s);

    SheetSettings settings = *sheet->Settings();
    QCOMPARE(settings.sheets, 1);
    QCOMPARE(settings.solutions, SolutionsPlace::AtEnd);
    QVERIFY(settings.nameLine && !settings.worked && !settings.decimalComma);
    sheets->setValue(30);
    keys->setCurrentIndex(2);
    tolerance->setValue(5);
    for (const char *box : {"ChDesarrollo", "ChNombre", "ChComa"})
        Find<QCheckBox>(sheet, box)->click();
    settings = *sheet->Settings();
    QCOMPARE(settings.sheets, 30);
    QCOMPARE(settings.solutions, SolutionsPlace::None);
    QCOMPARE(settings.tolerance, 5.0);
    QVERIFY(!settings.nameLine && settings.worked && settings.decimalComma);
    keys->setCurrentIndex(1);
    QCOMPARE(sheet->Settings()->solutions, SolutionsPlace::Apart);
}

// Three sheets, the keys in a PDF of their own: two save dialogs, two files.
void WorksheetWindowTest::classSetWithKeysApart()
{
    QVERIFY(OpenSheet());
    Find<QSpinBox>(sheet, "IdHojas")->setValue(3);
    Find<QComboBox>(sheet, "LstSoluciones")->setCurrentIndex(1);
    auto *seed = Find<QLineEdit>(sheet, "IdSemilla");
    seed->clear();
    QTest::keyClicks(seed, u"500"_s);
    desktop.saveFileNames = QStringList{u"alumnos.pdf"_s, u"claves.pdf"_s};
    Click("BtPdf");
    QVERIFY(desktop.messages.isEmpty());
    QCOMPARE(desktop.saveDialogPaths, (QStringList{u"hoja-500.pdf"_s, u"soluciones-500.pdf"_s}));
    QCOMPARE(TextOf(sheet, "EtEstado"),
             u"Hoja guardada en alumnos.pdf, soluciones en claves.pdf"_s);
    const QStringList students = PdfPages(u"alumnos.pdf"_s);
    QVERIFY(students.last().contains(u"Hoja 3 de 3"_s));
    QVERIFY(!students.join(u' ').contains(u"Soluciones"_s));
    QVERIFY(PdfPages(u"claves.pdf"_s).last().contains(u"Hoja 3: semilla 502"_s));

    // Printed, the keys come out as a job of their own.
    desktop.printAccepted = true;
    desktop.printToFile = u"impresa.pdf"_s;
    Click("BtImprimir");
    QVERIFY(!PdfPages(u"impresa.pdf"_s).join(u' ').contains(u"Soluciones"_s));
    QVERIFY(PdfPages(u"impresa-soluciones.pdf"_s).first().startsWith(u"Soluciones de la hoja 1"_s));

    // One file named for both is refused, and nothing is written.
    desktop.saveFileNames = QStringList{u"una.pdf"_s, u"una.pdf"_s};
    Click("BtPdf");
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text, u"Cada salida necesita su propio fichero"_s);
    QVERIFY(!QFileInfo::exists(u"una.pdf"_s));
    // So is a link to the other.
    QVERIFY(QFile::link(u"una.pdf"_s, u"enlace.pdf"_s));
    desktop.saveFileNames = QStringList{u"una.pdf"_s, u"enlace.pdf"_s};
    Click("BtPdf");
    QCOMPARE(desktop.messages.size(), 2);
    QCOMPARE(desktop.messages[1].text, u"Cada salida necesita su propio fichero"_s);
    QVERIFY(!QFileInfo::exists(u"una.pdf"_s));
}

void WorksheetWindowTest::withoutKeysTheSeedGoesToTheStatus()
{
    QVERIFY(OpenSheet());
    Find<QComboBox>(sheet, "LstSoluciones")->setCurrentIndex(2);
    auto *seed = Find<QLineEdit>(sheet, "IdSemilla");
    seed->clear();
    QTest::keyClicks(seed, u"31"_s);
    desktop.nextSaveFileName = u"hoja.pdf"_s;
    Click("BtPdf");
    QCOMPARE(TextOf(sheet, "EtEstado"), u"Hoja guardada en hoja.pdf. Semilla: 31"_s);
    QVERIFY(!PdfPages(u"hoja.pdf"_s).join(u' ').contains(u"R: "_s));
    desktop.printAccepted = true;
    desktop.printToFile = u"impresa.pdf"_s;
    Click("BtImprimir");
    QCOMPARE(TextOf(sheet, "EtEstado"), u"Hoja enviada a la impresora. Semilla: 31"_s);
}

void WorksheetWindowTest::exportsToMoodle()
{
    QVERIFY(OpenSheet());
    auto *seed = Find<QLineEdit>(sheet, "IdSemilla");
    seed->clear();
    QTest::keyClicks(seed, u"8"_s);
    desktop.nextSaveFileName = u"banco.xml"_s;
    Click("BtMoodle");
    QCOMPARE(desktop.saveDialogPaths, QStringList{u"moodle-8.xml"_s});
    QCOMPARE(TextOf(sheet, "EtEstado"), u"Banco de preguntas guardado en banco.xml"_s);
    const QByteArray bank = ReadBytes(u"banco.xml"_s);
    QCOMPARE(bank.count("<question type=\"cloze\">"), 10);
    QVERIFY(bank.contains("$course$/top/TALUV/Principio de Arquímedes: ejercicios"));
    desktop.nextSaveFileName = u"no hay/banco.xml"_s;
    Click("BtMoodle");
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text,
             u"No se puede escribir no hay/banco.xml: error de escritura"_s);
}

// Every exercise of a sheet is what "Guardar problema" saves after typing its data into the main
// window, pressing "ok" and choosing its option in the chooser.
void WorksheetWindowTest::sameExercisesAsGuardarProblema()
{
    QVERIFY(OpenSheet());
    auto *seed = Find<QLineEdit>(sheet, "IdSemilla");
    seed->clear();
    QTest::keyClicks(seed, u"31"_s);
    Find<QComboBox>(sheet, "LstFluido")->setCurrentIndex(4); // a fluid of the table each time
    const Worksheet composed = *sheet->Compose();
    QSet<ProblemFamily> families;
    for (const ExerciseData &data : composed.data)
        families.insert(data.family);
    QCOMPARE(families.size(), 4);
    sheet->close();

    auto type = [this](const char *field, const QString &text) {
        auto *edit = Find<QLineEdit>(form.get(), field);
        edit->clear();
        QTest::keyClicks(edit, text);
    };
    for (const ExerciseData &data : composed.data) {
        type("IdM", data.m);
        type("IdDs", data.ds);
        type("IdDl", data.df);
        QTest::mouseClick(Find<QPushButton>(form.get(), "OkDades"), Qt::LeftButton);
        WhenModal(u"FTria"_s, [&](QDialog *chooser) {
            WhenModal(u"FPrbls"_s, [&](QDialog *problems) { NameAndOk(problems, u"uno a uno"_s); });
            ClickItem(Find<QListWidget>(chooser, "LstOps"), data.option - 1);
            QTest::mouseClick(Find<QPushButton>(chooser, "BtOk"), Qt::LeftButton);
        });
        Find<QAction>(form.get(), "OpGrd")->trigger();
    }
    QCOMPARE(ReadBytes(QStringLiteral("Prbls") + QDir::separator() + u"uno a uno"_s),
             Entries(composed.exercises));
}

QTEST_MAIN(WorksheetWindowTest)
#include "worksheet_window_test.moc"
