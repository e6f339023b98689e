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
#include "own_home.h"
#include "problems/option_chooser.h"
#include "problems/problem_families.h"
#include "problems/problem_file.h"
#include "sheet_text.h"
#include "test_files.h"
#include "when_modal.h"
#include "worksheet/worksheet_window.h"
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
#include <QRegularExpression>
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
    "Corcho\r\n0.24\r\nHielo\r\n0,92\r\nPVC\r\n1.38\r\nGranito\r\n2.70\r\nPlomo\r\n11.3\r\n";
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
    void previewedPages_data();
    void previewedPages();
    void proposedFolder_data();
    void proposedFolder();
    void handingOutControls();
    void classSetWithKeysApart();
    void withoutKeysTheSeedGoesToTheStatus();
    void exportsToMoodle();
    void sameStatementsAsGuardarProblema();

private:
    void WhenModal(const QString &name, const std::function<void(QDialog *)> &act, int tries = 500);
    FHoja *OpenSheet();
    void Click(const char *button);
    void SetSeed(const QString &seed);

    OwnHome home;
    std::unique_ptr<QObject> testScope;
    std::unique_ptr<Form1> form;
    QPointer<FHoja> sheet;
};

void WorksheetWindowTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(home.Make());
}

void WorksheetWindowTest::init()
{
    Begin();
    QVERIFY(home.Clear());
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

void WorksheetWindowTest::SetSeed(const QString &seed)
{
    auto *field = Find<QLineEdit>(sheet, "IdSemilla");
    field->clear();
    QTest::keyClicks(field, seed);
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
            QCOMPARE(option->text(), OptionCaption(static_cast<ProblemFamily>(f), k + 1));
            QVERIFY(option->isChecked());
        }
        QVERIFY(!sheet->findChild<QCheckBox *>(
            QStringLiteral("ChOp%1%2").arg(letter).arg(options.size() + 1)));
    }
    QCOMPARE(Find<QCheckBox>(sheet, "ChOpB5")->text(), u"M, Vs, Ds / E, Df"_s);
    QCOMPARE(Find<QCheckBox>(sheet, "ChOpC3")->text(), u"Ds, gravedad aparente / Df"_s);

    auto *fluid = Find<QComboBox>(sheet, "LstFluido");
    QStringList fluids;
    for (int k = 0; k < fluid->count(); ++k)
        fluids << fluid->itemText(k);
    QCOMPARE(fluids, (QStringList{u"Agua (1.00 g/cm³)"_s, u"Gasolina (0.70 g/cm³)"_s,
                                  u"Agua de mar (1.03 g/cm³)"_s, u"Sin densidad (abc g/cm³)"_s,
                                  u"Al azar de la tabla"_s}));
    QCOMPARE(fluid->currentIndex(), 0);
    auto *gravity = Find<QComboBox>(sheet, "LstG");
    QCOMPARE(gravity->count(), 3);
    QCOMPARE(gravity->itemText(0), u"9,8 m/s²"_s);
    QCOMPARE(gravity->itemText(1), u"9,81 m/s²"_s);
    QCOMPARE(gravity->itemText(2), u"10 m/s²"_s);
    QCOMPARE(gravity->currentText(), u"9,81 m/s²"_s);
    gravity->setCurrentIndex(2);
    QCOMPARE(sheet->Settings()->g, 10.0);
    QCOMPARE(sheet->Compose()->g, 10.0);
    gravity->setCurrentIndex(1);

    const QString seed = TextOf(sheet, "IdSemilla");
    QVERIFY(ReadSeed(seed));
    QCOMPARE(TextOf(sheet, "EdTitulo"), u"Principio de Arquímedes: ejercicios"_s);
    QCOMPARE(TextOf(sheet, "EdLinea2"), QString());
    QCOMPARE(Find<QCheckBox>(sheet, "ChPrbls")->text(),
             u"Añadir también a un fichero de problemas"_s);
    QVERIFY(!Find<QCheckBox>(sheet, "ChPrbls")->isChecked());
    QCOMPARE(Find<QPushButton>(sheet, "BtVista")->text(), u"Vista previa"_s);
    QCOMPARE(Find<QPushButton>(sheet, "BtVistaSol")->text(), u"Vista previa de soluciones"_s);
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
        {"ChOpB5", u"M, Vs, Ds / E, Df"_s},
        {"ChFamC", u"C. Inmersión total, sin masa"_s},
        {"ChOpC1", u"Ds, Df / gravedad aparente"_s},
        {"ChOpC2", u"Df, gravedad aparente / Ds"_s},
        {"ChOpC3", u"Ds, gravedad aparente / Df"_s},
        {"ChFamD", u"D. Inmersión total, con masa"_s},
        {"ChOpD1", u"M, Ds, Df / E, Wa"_s},
        {"ChOpD2", u"V, Ds, Df / E, Wa"_s},
        {"ChOpD3", u"M, V, Df / E, Wa"_s},
        {"ChOpD4", u"M, Wa, Df / Ds, E"_s},
        {"ChOpD5", u"M, Wa, Ds / Df"_s},
        {"ChOpD6", u"Ds, Df, Wa / M, V"_s},
        {"LstFluido", u"Fluido"_s},
        {"LstG", u"g"_s},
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
        {"BtVistaSol", u"Vista previa de soluciones"_s},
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

    QCOMPARE(desktop.saveDialogPaths, QStringList{home.Documents() + u"/hoja.pdf"_s});
    QVERIFY(desktop.messages.isEmpty());
    QCOMPARE(TextOf(sheet, "EtEstado"), u"Hoja guardada en hoja.pdf"_s);
    const Worksheet expected = *sheet->Compose();
    QCOMPARE(expected.exercises.size(), 4);
    QCOMPARE(expected.subtitle, u"3º B, 12 de marzo"_s);
    QCOMPARE(MissingPiece(PdfPages(u"hoja.pdf"_s), ExpectedPieces(expected)), QString());

    // The main window's study is not the sheet's.
    QVERIFY(!Find<QAction>(form.get(), "OpGrd")->isEnabled());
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
    QCOMPARE(ReadBytes(path), "antes\r\n" + Entries(ProblemFileExercises({expected})));
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text, path);
    QCOMPARE(desktop.messages[0].title, u"Guardado"_s);
    QCOMPARE(desktop.viewers, QStringList{path});
    QCOMPARE(desktop.saveDialogPaths.size(), 1);
    QVERIFY(QFileInfo::exists(u"hoja.pdf"_s));

    // Printing appends the sheet again, first.
    desktop.printAccepted = true;
    desktop.printToFile = u"impresa.pdf"_s;
    WhenModal(u"FPrbls"_s, [&](QDialog *problems) { NameAndOk(problems, u"tema"_s); });
    Click("BtImprimir");
    QCOMPARE(ReadBytes(path), "antes\r\n" + Entries(ProblemFileExercises({expected})) +
                                  Entries(ProblemFileExercises({expected})));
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
    QVERIFY(pages.last().contains(
        QStringLiteral("Hoja 1 de 1: juego de la semilla %1").arg(expected.seed)));
    QVERIFY(desktop.messages.isEmpty());

    // Printed to a file where a FIFO is: refused, and nothing waits for a reader.
    QCOMPARE(::mkfifo("cola.pdf", 0600), 0);
    desktop.printToFile = u"cola.pdf"_s;
    Click("BtImprimir");
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text, u"No se puede escribir cola.pdf: no es un fichero"_s);
    QVERIFY(!QFileInfo(u"cola.pdf"_s).isFile());
}

// Which pages "Vista previa" and "Vista previa de soluciones" show for each place of the keys, and
// the file their print button proposes.
void WorksheetWindowTest::previewedPages_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("keysAfterTheSheets");
    QTest::addColumn<bool>("keysAlone");
    QTest::newRow("Al final") << 0 << true << false;
    QTest::newRow("En un PDF aparte") << 1 << false << true;
    QTest::newRow("Sin soluciones") << 2 << false << false;
}

void WorksheetWindowTest::previewedPages()
{
    QFETCH(int, place);
    QFETCH(bool, keysAfterTheSheets);
    QFETCH(bool, keysAlone);
    QVERIFY(OpenSheet());
    Find<QSpinBox>(sheet, "IdHojas")->setValue(2);
    SetSeed(u"77"_s);
    auto *keysPreview = Find<QPushButton>(sheet, "BtVistaSol");
    QVERIFY(!keysPreview->isEnabled());
    Find<QComboBox>(sheet, "LstSoluciones")->setCurrentIndex(place);
    QCOMPARE(keysPreview->isEnabled(), keysAlone);

    desktop.previewToFile = u"vista.pdf"_s;
    Click("BtVista");
    const QString shown = PdfPages(u"vista.pdf"_s).join(u' ');
    QCOMPARE(shown.count(u"Nombre:"_s), 2); // each student's sheet
    QCOMPARE(shown.contains(u"Soluciones de la hoja 2"_s), keysAfterTheSheets);
    QCOMPARE(shown.contains(u"semilla"_s), keysAfterTheSheets);

    desktop.previewToFile = u"soluciones.pdf"_s;
    Click("BtVistaSol"); // nothing when disabled
    QStringList proposed{home.Documents() + u"/hoja.pdf"_s};
    if (keysAlone) {
        proposed << home.Documents() + u"/soluciones.pdf"_s;
        const QStringList keys = PdfPages(u"soluciones.pdf"_s);
        QVERIFY(keys.first().startsWith(u"Soluciones de la hoja 1"_s));
        QVERIFY(keys.join(u' ').contains(u"Soluciones de la hoja 2"_s));
        QVERIFY(!keys.join(u' ').contains(u"Nombre:"_s));
    }
    QCOMPARE(desktop.previews, proposed.size());
    QCOMPARE(desktop.proposedPrintFiles, proposed);
    QVERIFY(desktop.messages.isEmpty());
}

// Every save dialog, the print dialog and the preview propose their names in one folder: the
// documents folder, made when missing, until a save succeeds; then the folder of the last
// successful save. Each step is a button and what its dialog answers (nothing: cancelled).
void WorksheetWindowTest::proposedFolder_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("folder"); // empty: the documents folder
    QTest::newRow("nothing saved yet") << QStringList{} << QString();
    QTest::newRow("every dialog cancelled")
        << QStringList{u"BtPdf "_s, u"BtMoodle "_s, u"BtImprimir "_s, u"BtVista "_s} << QString();
    QTest::newRow("every save failed")
        << QStringList{u"BtPdf no hay/hoja.pdf"_s, u"BtMoodle no hay/banco.xml"_s,
                       u"BtImprimir no hay/impresa.pdf"_s}
        << QString();
    QTest::newRow("a sheet saved") << QStringList{u"BtPdf sub/hoja.pdf"_s} << u"sub"_s;
    QTest::newRow("a bank saved, then a failure")
        << QStringList{u"BtMoodle sub/banco.xml"_s, u"BtPdf no hay/hoja.pdf"_s} << u"sub"_s;
    QTest::newRow("printed to a file") << QStringList{u"BtImprimir sub/impresa.pdf"_s} << u"sub"_s;
    QTest::newRow("printed to a file from the preview")
        << QStringList{u"BtVista sub/vista.pdf"_s} << u"sub"_s;
    QTest::newRow("the last of two saves")
        << QStringList{u"BtPdf sub/hoja.pdf"_s, u"BtMoodle otra/banco.xml"_s} << u"otra"_s;
    QTest::newRow("the kept folder gone since")
        << QStringList{u"BtPdf otra/hoja.pdf"_s, u"remove otra"_s} << QString();
}

void WorksheetWindowTest::proposedFolder()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, folder);
    QVERIFY(QDir().mkdir(u"sub"_s) && QDir().mkdir(u"otra"_s));
    QVERIFY(!QFileInfo::exists(home.Documents()));
    QVERIFY(OpenSheet());
    for (const QString &step : std::as_const(steps)) {
        const QString button = step.section(u' ', 0, 0);
        const QString answer = step.section(u' ', 1);
        if (button == u"remove"_s) {
            QVERIFY(QDir(answer).removeRecursively());
            continue;
        }
        desktop.nextSaveFileName = answer;
        desktop.printAccepted = !answer.isEmpty();
        desktop.printToFile = desktop.previewToFile = answer;
        desktop.previewPrints = !answer.isEmpty();
        Click(button.toLatin1().constData());
    }

    desktop = FakeDesktop(); // every dialog cancelled
    for (const char *button : {"BtPdf", "BtMoodle", "BtImprimir", "BtVista"})
        Click(button);
    const QString in =
        folder.isEmpty() ? home.Documents() : QDir::current().absoluteFilePath(folder);
    QCOMPARE(desktop.saveDialogPaths, (QStringList{in + u"/hoja.pdf"_s, in + u"/moodle.xml"_s}));
    QCOMPARE(desktop.proposedPrintFiles, (QStringList{in + u"/hoja.pdf"_s, in + u"/hoja.pdf"_s}));
    QVERIFY(QFileInfo(in).isDir());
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
    // No name gives the seed away.
    QCOMPARE(desktop.saveDialogPaths, (QStringList{home.Documents() + u"/hoja.pdf"_s,
                                                   home.Documents() + u"/soluciones.pdf"_s}));
    QCOMPARE(TextOf(sheet, "EtEstado"),
             u"Hoja guardada en alumnos.pdf, soluciones en claves.pdf"_s);
    const QStringList students = PdfPages(u"alumnos.pdf"_s);
    QVERIFY(students.last().contains(u"Hoja 3 de 3"_s));
    QVERIFY(!students.join(u' ').contains(u"Soluciones"_s));
    QVERIFY(PdfPages(u"claves.pdf"_s).last().contains(u"Hoja 3 de 3: juego de la semilla 500"_s));

    // The preview shows, and prints, the students' pages alone; the keys have a preview of their
    // own.
    desktop.previewToFile = u"vista.pdf"_s;
    Click("BtVista");
    QCOMPARE(PdfPages(u"vista.pdf"_s), students);
    desktop.previewToFile = u"vista-soluciones.pdf"_s;
    Click("BtVistaSol");
    QCOMPARE(PdfPages(u"vista-soluciones.pdf"_s), PdfPages(u"claves.pdf"_s));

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
    QCOMPARE(desktop.saveDialogPaths, QStringList{home.Documents() + u"/moodle.xml"_s});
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
// A sheet's statements are those "Guardar problema" composes from the same data, with the forces
// and accelerations written with two decimals; its keys are the teacher's, the problem files'
// the templates'.
void WorksheetWindowTest::sameStatementsAsGuardarProblema()
{
    QVERIFY(OpenSheet());
    auto *seed = Find<QLineEdit>(sheet, "IdSemilla");
    seed->clear();
    QTest::keyClicks(seed, u"31"_s);
    Find<QComboBox>(sheet, "LstFluido")->setCurrentIndex(2); // sea water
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
    // "Guardar problema" trims a force's zeros ("9.3", "5"): the sheet writes "9.30", "5.00".
    static const QRegularExpression trimmed(u"(\\d+\\.\\d*?)0+(?!\\d)"_s);
    auto numbers = [](QString text) {
        text.replace(trimmed, u"\\1"_s);
        return text.replace(QRegularExpression(u"(\\d)\\.(?!\\d)"_s), u"\\1"_s);
    };
    const QStringList entries =
        QString::fromLatin1(ReadBytes(QStringLiteral("Prbls") + QDir::separator() + u"uno a uno"_s))
            .split(u"\r\n"_s);
    QCOMPARE(entries.size(), composed.exercises.size() * 4 + 1);
    for (qsizetype k = 0; k < composed.exercises.size(); ++k)
        QCOMPARE(numbers(entries[k * 4 + 1]), numbers(composed.exercises[k].Statement));
}

QTEST_MAIN(WorksheetWindowTest)
#include "worksheet_window_test.moc"
