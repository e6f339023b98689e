// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program driven through its main window: every secondary window is the real one,
// reached through the real menus and buttons, with a recording desktop and files in a folder of
// each test's own.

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
#include "tools/tools_window.h"
#include "when_modal.h"
#include "windows/about_window.h"
#include "windows/theory_sheet.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

using namespace taluv;
using namespace taluv::testing;

namespace {

// What QCoreApplication::exec returns when the program did not end by itself.
constexpr int kStillRunning = 77;

QAction *Action(QObject *root, const char *name)
{
    return Find<QAction>(root, name);
}

template <class T> constexpr const char *WindowName();
template <> constexpr const char *WindowName<FPrbls>()
{
    return "FPrbls";
}
template <> constexpr const char *WindowName<FDens>()
{
    return "FDens";
}
template <> constexpr const char *WindowName<FTools>()
{
    return "FTools";
}
template <> constexpr const char *WindowName<FTeo>()
{
    return "FTeo";
}
template <> constexpr const char *WindowName<Fabout>()
{
    return "Fabout";
}

// The open windows of a kind, by their names (a closed one may wait, hidden, for its deferred
// deletion). Not every window class declares its own meta-object, so the name tells the kind.
template <class T> QList<T *> Open(QObject *root)
{
    const QString name = QString::fromLatin1(WindowName<T>());
    QList<T *> open;
    for (QWidget *window : root->findChildren<QWidget *>(name))
        if (window->isWindow() && window->isVisible())
            open << static_cast<T *>(window);
    return open;
}

void ClickItem(QListWidget *list, int row)
{
    QListWidgetItem *item = list->item(row);
    QVERIFY(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// In the chooser: a click on the line, then "OK".
void Choose(QDialog *chooser, int row)
{
    ClickItem(Find<QListWidget>(chooser, "LstOps"), row);
    QTest::mouseClick(Find<QPushButton>(chooser, "BtOk"), Qt::LeftButton);
}

// In the problems window: the name typed into IdF, then "OK".
void NameAndOk(QDialog *problems, const QString &name)
{
    auto *idF = Find<QLineEdit>(problems, "IdF");
    idF->clear();
    QTest::keyClicks(idF, name);
    QTest::mouseClick(Find<QPushButton>(problems, "OkF"), Qt::LeftButton);
}

// Records the order in which windows are asked to close, each with what `note` says then.
class CloseRecorder : public QObject
{
public:
    explicit CloseRecorder(QStringList &log, std::function<QString()> note = {})
        : log(log)
        , note(std::move(note))
    {}

    void Watch(QWidget *window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close)
            log << watched->objectName() + (note ? note() : QString());
        return false;
    }

private:
    QStringList &log;
    std::function<QString()> note;
};

const QByteArray kSolids = "Hielo\r\n0,92\r\nHierro\r\n7.87\r\n";
const QByteArray kFluids = "Agua\r\n1.00\r\n";

// Statement and solution of the first two exercises of a floating solid with a mass, for 600 g
// at 0.5 g/cm³ in water, as the problem file holds them (Windows-1252: "ó" F3, "³" B3).
const QByteArray kFromMass = "Calcular el empuje sobre un s\xF3lido de masa 600 g y densidad 0.50 "
                             "g/cm\xB3, y su volumen sumergido en un fluido de densidad 1.00 "
                             "g/cm\xB3";
const QByteArray kFromVolume = "Calcular el empuje sobre un s\xF3lido de volumen 1200 cm\xB3 y "
                               "densidad 0.50 g/cm\xB3, y su volumen sumergido en un fluido de "
                               "densidad 1.00 g/cm\xB3";
const QByteArray kAnswer = "R: E = 5.89 N, VS = 600 cm\xB3 ( 50 %)";

} // namespace

class IntegrationTest : public QObject, private DesktopStateFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void problemSavedThroughTheChooserAndTheProblemsWindow();
    void cancelledChoiceShowsNoProblemsWindow();
    void refusedNameKeepsTheProblemsWindowOpen();
    void openIsModelessAndSaveClosesItFirst();
    void saveProblemNeedsAcceptedData_data();
    void saveProblemNeedsAcceptedData();

    void oneDensityWindowAndItsTransfers();
    void exitPictureSavesTheTablesAfterTheOtherWindows();
    void salirSavesTheTablesAndEnds();
    void failedSaveKeepsTheProgram_data();
    void failedSaveKeepsTheProgram();

    void toolsMenuFromTheFile();
    void toolsMenuFollowsTheToolsWindow_data();
    void toolsMenuFollowsTheToolsWindow();
    void toolsWindowChoosesTheLanguage();
    void theorySheetAndAbout();
    void oneWindowOfEachKind_data();
    void oneWindowOfEachKind();
    void helpDocument_data();
    void helpDocument();
    void closingOrderOfTheRealWindows();

private:
    void WhenModal(const QString &name, const std::function<void(QDialog *)> &act, int tries = 500);
    void Start();
    void Type(const char *field, const QString &text);
    void AcceptFloatingSolid();
    int ExitCode(const std::function<void()> &exit);

    std::unique_ptr<QObject> testScope; // what is still queued goes with the test
    std::unique_ptr<Form1> form;
};

void IntegrationTest::initTestCase()
{
    // Closing the main window outside an event loop must not leave a quit for a later loop.
    QApplication::setQuitOnLastWindowClosed(false);
}

void IntegrationTest::init()
{
    Begin();
    testScope = std::make_unique<QObject>();
}

void IntegrationTest::cleanup()
{
    testScope.reset();
    form.reset();
    // Windows closed last wait for their deferred deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    End();
}

void IntegrationTest::WhenModal(const QString &name, const std::function<void(QDialog *)> &act,
                                int tries)
{
    testing::WhenModal(testScope.get(), name, act, tries);
}

// The program starts in the folder as the test has seeded it.
void IntegrationTest::Start()
{
    form = std::make_unique<Form1>(state, desktop);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void IntegrationTest::Type(const char *field, const QString &text)
{
    auto *edit = Find<QLineEdit>(form.get(), field);
    edit->clear();
    QTest::keyClicks(edit, text);
}

void IntegrationTest::AcceptFloatingSolid()
{
    Type("IdM", "600");
    Type("IdDs", "0.5");
    QTest::mouseClick(Find<QPushButton>(form.get(), "OkDades"), Qt::LeftButton);
}

// Runs the program's event loop with `exit` as its first event and tells what the loop returned:
// kStillRunning when the program did not end.
int IntegrationTest::ExitCode(const std::function<void()> &exit)
{
    QTimer::singleShot(0, testScope.get(), [&] {
        exit();
        // A program that has been told to end runs no further loop: this one returns at once.
        QEventLoop probe;
        QTimer::singleShot(0, &probe, [&probe] { probe.exit(1); });
        if (probe.exec() != -1)
            QCoreApplication::exit(kStillRunning);
    });
    return QCoreApplication::exec();
}

void IntegrationTest::problemSavedThroughTheChooserAndTheProblemsWindow()
{
    Start();
    AcceptFloatingSolid();
    QVERIFY(Action(form.get(), "OpGrd")->isEnabled());

    QString chooserTitle;
    QStringList options;
    QString problemsTitle;
    WhenModal("FTria", [&](QDialog *chooser) {
        chooserTitle = chooser->windowTitle();
        auto *list = Find<QListWidget>(chooser, "LstOps");
        for (int i = 0; i < list->count(); ++i)
            options << list->item(i)->text();
        WhenModal("FPrbls", [&](QDialog *problems) {
            problemsTitle = problems->windowTitle();
            NameAndOk(problems, "tema 1");
        });
        Choose(chooser, 0);
    });
    Action(form.get(), "OpGrd")->trigger();

    QCOMPARE(chooserTitle, QStringLiteral("Grupos datos/incógnitas:"));
    QCOMPARE(options.value(0), QStringLiteral("M, Ds, Df / E, Vs"));
    QCOMPARE(options.value(1), QStringLiteral("V, Ds, Df / E, Vs"));
    QCOMPARE(problemsTitle, QStringLiteral("Guardar problema"));
    const QString path = QStringLiteral("Prbls") + QDir::separator() + QStringLiteral("tema 1");
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text, path);
    QCOMPARE(desktop.messages[0].title, QStringLiteral("Guardado"));
    QCOMPARE(desktop.viewers, QStringList{path});
    QCOMPARE(ReadBytes(path), "\r\n" + kFromMass + "\r\n\r\n" + kAnswer + "\r\n");
    QVERIFY(Open<FPrbls>(form.get()).isEmpty());

    // A second exercise to the same name: eight lines, the first entry kept.
    WhenModal("FTria", [&](QDialog *chooser) {
        WhenModal("FPrbls", [&](QDialog *problems) {
            // The file is listed now; a click puts its name into IdF.
            ClickItem(Find<QListWidget>(problems, "LstPrbls"), 0);
            QTest::mouseClick(Find<QPushButton>(problems, "OkF"), Qt::LeftButton);
        });
        Choose(chooser, 1);
    });
    Action(form.get(), "OpGrd")->trigger();
    QCOMPARE(ReadBytes(path), "\r\n" + kFromMass + "\r\n\r\n" + kAnswer + "\r\n\r\n" + kFromVolume +
                                  "\r\n\r\n" + kAnswer + "\r\n");
    QCOMPARE(desktop.viewers, (QStringList{path, path}));
    QCOMPARE(desktop.messages.size(), 2);
}

void IntegrationTest::cancelledChoiceShowsNoProblemsWindow()
{
    Start();
    AcceptFloatingSolid();

    bool problemsShown = false;
    WhenModal("FTria", [&](QDialog *chooser) {
        // Should a problems window come all the same, it is counted and sent away.
        WhenModal("FPrbls", [&](QDialog *problems) {
            problemsShown = true;
            problems->reject();
        });
        ClickItem(Find<QListWidget>(chooser, "LstOps"), 0); // a line chosen, then Esc
        QTest::mouseClick(Find<QPushButton>(chooser, "BtEsc"), Qt::LeftButton);
    });
    Action(form.get(), "OpGrd")->trigger();

    QVERIFY(!problemsShown);
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(desktop.viewers.isEmpty());
    QVERIFY(!QFileInfo::exists("Prbls"));
}

void IntegrationTest::refusedNameKeepsTheProblemsWindowOpen()
{
    Start();
    AcceptFloatingSolid();

    bool stillOpen = false;
    QString nameLeft;
    WhenModal("FTria", [&](QDialog *chooser) {
        WhenModal("FPrbls", [&](QDialog *problems) {
            NameAndOk(problems, "../x");
            stillOpen = problems->isVisible();
            nameLeft = Find<QLineEdit>(problems, "IdF")->text();
            NameAndOk(problems, "x"); // a plain name is taken
        });
        Choose(chooser, 0);
    });
    Action(form.get(), "OpGrd")->trigger();

    QVERIFY(stillOpen);
    QCOMPARE(nameLeft, QStringLiteral("../x"));
    QCOMPARE(desktop.messages.size(), 2);
    QCOMPARE(desktop.messages[0].text, QStringLiteral("Nombre de fichero no válido"));
    QCOMPARE(desktop.messages[0].title, QStringLiteral("Error"));
    QCOMPARE(desktop.messages[1].title, QStringLiteral("Guardado"));
    QVERIFY(!QFileInfo::exists("x")); // nothing written beside the folder
    QVERIFY(QFileInfo::exists("Prbls/x"));
    QCOMPARE(desktop.viewers, QStringList{QStringLiteral("Prbls") + QDir::separator() + "x"});
}

void IntegrationTest::openIsModelessAndSaveClosesItFirst()
{
    QVERIFY(QDir().mkdir("Prbls"));
    QVERIFY(WriteBytes("Prbls/viejo", "\r\nenunciado\r\n\r\nR: 1\r\n"));
    Start();

    Action(form.get(), "OpObr")->trigger(); // returns at once: the window does not block
    QList<FPrbls *> open = Open<FPrbls>(form.get());
    QCOMPARE(open.size(), 1);
    QPointer<FPrbls> opened = open.first();
    QCOMPARE(opened->Mode(), ProblemWindowMode::OpenMode);
    QVERIFY(!opened->isModal());
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(opened->windowTitle(), QStringLiteral("Abrir..."));
    auto *files = Find<QListWidget>(opened, "LstPrbls");
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->item(0)->text(), QStringLiteral("viejo"));

    AcceptFloatingSolid(); // the main window stays usable meanwhile
    bool openOneGone = false;
    int problemsWindows = 0;
    WhenModal("FTria", [&](QDialog *chooser) {
        WhenModal("FPrbls", [&](QDialog *problems) {
            openOneGone = !opened || !opened->isVisible();
            problemsWindows = int(Open<FPrbls>(form.get()).size());
            QVERIFY(problems != opened.data());
            NameAndOk(problems, "nuevo");
        });
        QVERIFY(opened && opened->isVisible()); // still open while the choice is made
        Choose(chooser, 0);
    });
    Action(form.get(), "OpGrd")->trigger();
    QVERIFY(openOneGone);
    QCOMPARE(problemsWindows, 1);
    QCOMPARE(ReadBytes("Prbls/nuevo"), "\r\n" + kFromMass + "\r\n\r\n" + kAnswer + "\r\n");
    QCOMPARE(ReadBytes("Prbls/viejo"), QByteArray("\r\nenunciado\r\n\r\nR: 1\r\n"));
    QVERIFY(Open<FPrbls>(form.get()).isEmpty());
}

void IntegrationTest::saveProblemNeedsAcceptedData_data()
{
    QTest::addColumn<QString>("ds");
    QTest::addColumn<QString>("df");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("messages");
    QTest::newRow("floating solid accepted") << "0.5"
                                             << "1.00" << true << 0;
    QTest::newRow("sinking solid accepted") << "2.7"
                                            << "1.00" << true << 0;
    QTest::newRow("solid density refused") << "0"
                                           << "1.00" << false << 1;
    QTest::newRow("fluid density unreadable") << "0.5"
                                              << "agua" << false << 0;
}

void IntegrationTest::saveProblemNeedsAcceptedData()
{
    QFETCH(QString, ds);
    QFETCH(QString, df);
    QFETCH(bool, enabled);
    QFETCH(int, messages);
    Start();
    QAction *opGrd = Action(form.get(), "OpGrd");
    QVERIFY(!opGrd->isEnabled());
    bool chooserShown = false;
    WhenModal("FTria", [&](QDialog *chooser) {
        chooserShown = true;
        chooser->reject();
    });
    opGrd->trigger(); // a disabled item does nothing
    QCoreApplication::processEvents();
    QVERIFY(!chooserShown);

    Type("IdM", "600");
    Type("IdDs", ds);
    Type("IdDl", df);
    QTest::mouseClick(Find<QPushButton>(form.get(), "OkDades"), Qt::LeftButton);
    QCOMPARE(opGrd->isEnabled(), enabled);
    QCOMPARE(desktop.messages.size(), messages);
}

void IntegrationTest::oneDensityWindowAndItsTransfers()
{
    QVERIFY(WriteBytes("Solids.txt", kSolids));
    QVERIFY(WriteBytes("Fluids.txt", kFluids));
    Start();

    QTest::mouseClick(Find<QPushButton>(form.get(), "BtDens"), Qt::LeftButton);
    QList<FDens *> open = Open<FDens>(form.get());
    QCOMPARE(open.size(), 1);
    FDens *densities = open.first();
    QCOMPARE(densities->Records(DensityKind::Solids).size(), 2);

    // A second opening brings the same window and reads nothing: the files are gone meanwhile.
    QVERIFY(QFile::remove("Solids.txt"));
    Action(form.get(), "OpDens")->trigger();
    QTest::mouseClick(Find<QPushButton>(form.get(), "BtDens"), Qt::LeftButton);
    QCOMPARE(Open<FDens>(form.get()), QList<FDens *>{densities});
    QCOMPARE(densities->Records(DensityKind::Solids).size(), 2);
    QVERIFY(desktop.messages.isEmpty());

    // A double-click on a material puts its density, as written in the table, and its name.
    const auto doubleClick = [&](const char *combo, int row) {
        QListView *list = Find<SimpleCombo>(densities, combo)->ListView();
        const QPoint at = list->visualRect(list->model()->index(row, list->modelColumn())).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    };
    doubleClick("LstMats0", 0);
    QCOMPARE(TextOf(form.get(), "IdDs"), QStringLiteral("0,92"));
    QCOMPARE(TextOf(form.get(), "IdMat0"), QStringLiteral("Hielo"));
    doubleClick("LstMats1", 0);
    QCOMPARE(TextOf(form.get(), "IdDl"), QStringLiteral("1.00"));
    QCOMPARE(TextOf(form.get(), "IdMat1"), QStringLiteral("Agua"));

    // The transferred comma is read like a point.
    Type("IdM", "92");
    QTest::mouseClick(Find<QPushButton>(form.get(), "OkDades"), Qt::LeftButton);
    QCOMPARE(TextOf(form.get(), "IdV"), QStringLiteral("100"));
    QCOMPARE(TextOf(form.get(), "IdMat0"), QStringLiteral("Hielo"));

    // Typing into the density: the name no longer belongs to it.
    QTest::keyClicks(Find<QLineEdit>(form.get(), "IdDs"), "5");
    QCOMPARE(TextOf(form.get(), "IdMat0"), QString());
    QCOMPARE(TextOf(form.get(), "IdMat1"), QStringLiteral("Agua"));
}

void IntegrationTest::exitPictureSavesTheTablesAfterTheOtherWindows()
{
    QVERIFY(WriteBytes("Solids.txt", kSolids));
    QVERIFY(WriteBytes("Fluids.txt", kFluids));
    Start();
    QTest::mouseClick(Find<QPushButton>(form.get(), "BtDens"), Qt::LeftButton);
    FDens *densities = Open<FDens>(form.get()).value(0);
    QVERIFY(densities);
    auto *name = Find<SimpleCombo>(densities, "LstMats0")->LineEdit();
    auto *density = Find<SimpleCombo>(densities, "LstD0")->LineEdit();
    QTest::keyClicks(name, "Zinc");
    QTest::keyClicks(density, "7.13");
    QTest::keyClick(density, Qt::Key_Return);

    Action(form.get(), "OpObr")->trigger();
    Action(form.get(), "OpTeo")->trigger();
    // Each close is noted with whether the solids were already written then.
    QStringList log;
    CloseRecorder recorder(log, [] {
        return ReadBytes("Solids.txt") == kSolids ? QString() : QStringLiteral(" (saved)");
    });
    for (QWidget *w : {static_cast<QWidget *>(Open<FPrbls>(form.get()).value(0)),
                       static_cast<QWidget *>(Open<FTeo>(form.get()).value(0)),
                       static_cast<QWidget *>(densities)}) {
        QVERIFY(w);
        recorder.Watch(w);
    }

    QTest::mouseClick(Find<QWidget>(form.get(), "Surt"), Qt::LeftButton);
    QCOMPARE(log, (QStringList{"FPrbls", "FTeo", "FDens"}));
    QVERIFY(!form->isVisible());
    QVERIFY(Open<FDens>(form.get()).isEmpty());
    QCOMPARE(ReadBytes("Solids.txt"), kSolids + "Zinc\r\n7.13\r\n");
    QCOMPARE(ReadBytes("Fluids.txt"), kFluids); // unchanged table, untouched file
    QVERIFY(desktop.messages.isEmpty());
}

void IntegrationTest::salirSavesTheTablesAndEnds()
{
    QVERIFY(WriteBytes("Solids.txt", kSolids));
    QVERIFY(WriteBytes("Fluids.txt", kFluids));
    Start();
    Action(form.get(), "OpDens")->trigger();
    FDens *densities = Open<FDens>(form.get()).value(0);
    QVERIFY(densities);
    auto *name = Find<SimpleCombo>(densities, "LstMats1")->LineEdit();
    auto *density = Find<SimpleCombo>(densities, "LstD1")->LineEdit();
    QTest::keyClicks(name, "Aceite");
    QTest::keyClicks(density, "0,92");
    QTest::keyClick(density, Qt::Key_Return);

    QCOMPARE(ExitCode([&] { Action(form.get(), "OpSurt")->trigger(); }), 0);
    QCOMPARE(ReadBytes("Fluids.txt"), kFluids + "Aceite\r\n0,92\r\n");
    QCOMPARE(ReadBytes("Solids.txt"), kSolids);
    QVERIFY(desktop.messages.isEmpty());
}

void IntegrationTest::failedSaveKeepsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("answers"); // to the failed saves: r retry, d discard, c cancel
    QTest::newRow("Salir, cancel") << "OpSurt"
                                   << "c";
    QTest::newRow("exit picture, cancel") << "Surt"
                                          << "c";
    QTest::newRow("Salir, retry then cancel") << "OpSurt"
                                              << "rc";
    QTest::newRow("Salir, discard ends without saving") << "OpSurt"
                                                        << "d";
    QTest::newRow("exit picture, discard closes without saving") << "Surt"
                                                                 << "d";
}

void IntegrationTest::failedSaveKeepsTheProgram()
{
    QFETCH(QString, how);
    QFETCH(QString, answers);
    QVERIFY(WriteBytes("Solids.txt", kSolids));
    QVERIFY(WriteBytes("Fluids.txt", kFluids));
    Start();
    Action(form.get(), "OpDens")->trigger();
    QPointer<FDens> densities = Open<FDens>(form.get()).value(0);
    QVERIFY(densities);
    auto *name = Find<SimpleCombo>(densities, "LstMats0")->LineEdit();
    auto *density = Find<SimpleCombo>(densities, "LstD0")->LineEdit();
    QTest::keyClicks(name, "Zinc");
    QTest::keyClicks(density, "7.13");
    QTest::keyClick(density, Qt::Key_Return);
    // A folder where the table should go: it cannot be rewritten, whoever runs the test.
    QVERIFY(QFile::rename("Solids.txt", "solids.bak"));
    QVERIFY(QDir().mkdir("Solids.txt"));
    for (const QChar answer : answers)
        desktop.failedSaveAnswers.append(answer == u'r'   ? SaveFailureChoice::Retry
                                         : answer == u'd' ? SaveFailureChoice::Discard
                                                          : SaveFailureChoice::Cancel);
    const auto leave = [&] {
        if (how == "OpSurt")
            Action(form.get(), "OpSurt")->trigger();
        else
            QTest::mouseClick(Find<QWidget>(form.get(), "Surt"), Qt::LeftButton);
    };

    const int code = ExitCode(leave);
    QCOMPARE(desktop.failedSaves.size(), answers.size());
    for (const FakeDesktop::Message &box : desktop.failedSaves) {
        QCOMPARE(box.text, QStringLiteral("No se puede guardar Solids.txt: no es un fichero"));
        QCOMPARE(box.title, QStringLiteral("Error"));
    }
    QVERIFY(desktop.messages.isEmpty());
    QCOMPARE(ReadBytes("solids.bak"), kSolids);
    if (answers == "d") {
        // Discarded: the program ends (or its window closes) and nothing is written.
        if (how == "OpSurt")
            QCOMPARE(code, 0);
        else
            QVERIFY(!form->isVisible());
        QVERIFY(QFileInfo("Solids.txt").isDir());
        return;
    }
    QCOMPARE(code, kStillRunning);
    QVERIFY(form->isVisible());
    QVERIFY(densities && densities->isVisible());
    QCOMPARE(densities->Records(DensityKind::Solids).size(), 3); // the edit is kept

    // Once the table can be written, the same way out saves it and ends.
    desktop.failedSaves.clear();
    QVERIFY(QDir().rmdir("Solids.txt"));
    const int second = ExitCode(leave);
    if (how == "OpSurt")
        QCOMPARE(second, 0);
    else
        QVERIFY(!form->isVisible());
    QCOMPARE(ReadBytes("Solids.txt"), kSolids + "Zinc\r\n7.13\r\n");
    QVERIFY(desktop.failedSaves.isEmpty());
}

void IntegrationTest::toolsMenuFromTheFile()
{
    QVERIFY(WriteBytes("Tools.rel",
                       "&Calculadora\r\ncalc.exe\r\n/opt/calc\r\n-x \"dos palabras\"\r\n"
                       "Notas\r\nnotas.txt\r\n\r\n\r\n\r\n"));
    QVERIFY(WriteBytes("notas.txt", "apuntes\r\n"));
    Start();

    const ToolsMenu &menu = form->Tools();
    QVERIFY(menu.Item(1)->isVisible());
    QCOMPARE(menu.Item(1)->text(), QStringLiteral("&Calculadora"));
    QVERIFY(menu.Item(2)->isVisible());
    QCOMPARE(menu.Item(2)->text(), QStringLiteral("Notas"));
    for (int k = 3; k <= MaxTools; ++k)
        QVERIFY2(!Action(form.get(), qPrintable(QStringLiteral("ITool%1").arg(k)))->isVisible(),
                 qPrintable(QString::number(k)));
    QCOMPARE(menu.Tools().ToolCount, 2);

    Action(form.get(), "ITool1")->trigger();
    QCOMPARE(desktop.programs.size(), 1);
    QCOMPARE(desktop.programs[0].program, QStringLiteral("/opt/calc/calc.exe"));
    QCOMPARE(desktop.programs[0].arguments, (QStringList{"-x", "dos palabras"}));
    Action(form.get(), "ITool2")->trigger(); // a document opens with its program
    QCOMPARE(desktop.documents, QStringList{QDir(folder->Path()).absoluteFilePath("notas.txt")});
    QVERIFY(desktop.messages.isEmpty());

    // The tools window: one, however often it is asked for.
    Action(form.get(), "OpEdTools")->trigger();
    const QList<FTools *> open = Open<FTools>(form.get());
    QCOMPARE(open.size(), 1);
    Action(form.get(), "OpEdTools")->trigger();
    QCOMPARE(Open<FTools>(form.get()), open);
    QCOMPARE(Find<QListWidget>(open.first(), "Lst")->count(), 2);
}

void IntegrationTest::toolsMenuFollowsTheToolsWindow_data()
{
    QTest::addColumn<QByteArray>("languageFile");
    QTest::addColumn<QString>("leaveWith");
    QTest::addColumn<QStringList>("menu");     // the visible tool items' captions afterwards
    QTest::addColumn<QString>("firstStarts");  // what ITool1 starts then
    QTest::addColumn<QByteArray>("toolsFile"); // Tools.rel afterwards
    const QByteArray two = "Uno\r\nuno.exe\r\n/opt\r\n\r\nDos\r\ndos.exe\r\n/opt\r\n\r\n\r\n";
    const QByteArray one = "Dos\r\ndos.exe\r\n/opt\r\n\r\n\r\n";
    // The menu is rebuilt by "Ok" only when no language setting was found; otherwise it keeps
    // its captions while the items run the list in memory, which "Esc" leaves edited too.
    QTest::newRow("Ok without Lng.txt: rebuilt")
        << QByteArray() << "BtOk" << QStringList{"Dos"} << "/opt/dos.exe" << one;
    QTest::newRow("Ok with Lng.txt: captions kept")
        << QByteArray("esp\r\n") << "BtOk" << QStringList{"Uno", "Dos"} << "/opt/dos.exe" << one;
    QTest::newRow("Esc with Lng.txt: the edit stays in memory")
        << QByteArray("esp\r\n") << "BtEsc" << QStringList{"Uno", "Dos"} << "/opt/dos.exe" << two;
    QTest::newRow("Esc without Lng.txt: the edit stays in memory")
        << QByteArray() << "BtEsc" << QStringList{"Uno", "Dos"} << "/opt/dos.exe" << two;
}

void IntegrationTest::toolsMenuFollowsTheToolsWindow()
{
    QFETCH(QByteArray, languageFile);
    QFETCH(QString, leaveWith);
    QFETCH(QStringList, menu);
    QFETCH(QString, firstStarts);
    QFETCH(QByteArray, toolsFile);
    QVERIFY(WriteBytes("Tools.rel",
                       "Uno\r\nuno.exe\r\n/opt\r\n\r\nDos\r\ndos.exe\r\n/opt\r\n\r\n\r\n"));
    if (!languageFile.isEmpty())
        QVERIFY(WriteBytes("Lng.txt", languageFile));
    Start();

    // The first tool erased in the tools window, which is then left.
    Action(form.get(), "OpEdTools")->trigger();
    QWidget *tools = Open<FTools>(form.get()).value(0);
    QVERIFY(tools);
    ClickItem(Find<QListWidget>(tools, "Lst"), 0);
    QTest::mouseClick(Find<QPushButton>(tools, "BtBrr"), Qt::LeftButton);
    QTest::mouseClick(Find<QPushButton>(tools, qPrintable(leaveWith)), Qt::LeftButton);
    QVERIFY(Open<FTools>(form.get()).isEmpty());

    QStringList shown;
    for (int k = 1; k <= MaxTools; ++k)
        if (form->Tools().Item(k)->isVisible())
            shown << form->Tools().Item(k)->text();
    QCOMPARE(shown, menu);
    Action(form.get(), "ITool1")->trigger();
    QCOMPARE(desktop.programs.size(), 1);
    QCOMPARE(desktop.programs[0].program, firstStarts);
    if (menu.size() > 1) {
        Action(form.get(), "ITool2")->trigger(); // beyond the list's one tool: nothing
        QCOMPARE(desktop.programs.size(), 1);
    }
    QCOMPARE(ReadBytes("Tools.rel"), toolsFile);
    QVERIFY(desktop.messages.isEmpty());
}

void IntegrationTest::toolsWindowChoosesTheLanguage()
{
    QVERIFY(WriteBytes("Lng.txt", "cat\r\n"));
    Start();
    Action(form.get(), "OpSobre")->trigger();
    QList<Fabout *> about = Open<Fabout>(form.get());
    QCOMPARE(about.size(), 1);
    QCOMPARE(about.first()->windowTitle(), QStringLiteral("Sobre TALUV V1.0"));

    Action(form.get(), "OpEdTools")->trigger();
    QCOMPARE(state.language, Language::Catalan);
    Action(form.get(), "OpSobre")->trigger(); // the open one gives way to one in Catalan
    about = Open<Fabout>(form.get());
    QCOMPARE(about.size(), 1);
    QVERIFY2(about.first()->windowTitle().startsWith(QStringLiteral("Quant a ")),
             qPrintable(about.first()->windowTitle()));
    // What was set up before stays as it was.
    QCOMPARE(Action(form.get(), "OpFtx")->text(), QStringLiteral("&Archivo"));
    QCOMPARE(Action(form.get(), "OpGrd")->text(), QStringLiteral("&Guardar problema"));
    QCOMPARE(Action(form.get(), "OpSurt")->text(), QStringLiteral("&Salir"));
}

void IntegrationTest::theorySheetAndAbout()
{
    Start();
    Action(form.get(), "OpTeo")->trigger();
    QList<FTeo *> sheets = Open<FTeo>(form.get());
    QCOMPARE(sheets.size(), 1);
    QTest::mouseClick(Find<QPushButton>(form.get(), "BtTeo"), Qt::LeftButton);
    Action(form.get(), "OpTeo")->trigger();
    QCOMPARE(Open<FTeo>(form.get()), sheets);
    QPointer<FTeo> sheet = sheets.first();

    Action(form.get(), "OpSobre")->trigger();
    Action(form.get(), "OpSobre")->trigger(); // one About window, whatever the clicks
    const QList<Fabout *> about = Open<Fabout>(form.get());
    QCOMPARE(about.size(), 1);
    QCOMPARE(about.first()->windowTitle(), QStringLiteral("Sobre TALUV V1.0"));
    QPointer<Fabout> aboutWindow = about.first();

    QVERIFY(form->close());
    QVERIFY(!sheet || !sheet->isVisible());
    QVERIFY(!aboutWindow || !aboutWindow->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!sheet);
    QVERIFY(!aboutWindow);
}

void IntegrationTest::oneWindowOfEachKind_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("fresh"); // a new command closes the open one and makes another
    QTest::newRow("theory sheet") << "OpTeo"
                                  << "FTeo" << false;
    QTest::newRow("densities") << "OpDens"
                               << "FDens" << false;
    QTest::newRow("tools") << "OpEdTools"
                           << "FTools" << false;
    QTest::newRow("help") << "OpHlp"
                          << "FHelp" << false;
    QTest::newRow("laboratory") << "OpLab"
                                << "FLab" << false;
    QTest::newRow("worksheet") << "OpHoja"
                               << "FHoja" << false;
    QTest::newRow("practice") << "OpPract"
                              << "FPract" << false;
    QTest::newRow("About, in the language of the moment") << "OpSobre"
                                                          << "Fabout" << true;
    QTest::newRow("problems, in the mode of its command") << "OpObr"
                                                          << "FPrbls" << true;
}

// Every secondary window through its command: one of its kind at a time, deleted when it
// closes, made again by the next command.
void IntegrationTest::oneWindowOfEachKind()
{
    QFETCH(QString, command);
    QFETCH(QString, window);
    QFETCH(bool, fresh);
    QVERIFY(WriteBytes("Taluv.pdf", "%PDF-1.4\n"));
    desktop.hasOpener = false; // the help in the program's own window
    Start();
    const auto shown = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QWidget *> open;
        for (QWidget *w : form->findChildren<QWidget *>(window))
            if (w->isWindow() && w->isVisible())
                open << w;
        return open;
    };
    const auto run = [&] { Action(form.get(), command.toLatin1().constData())->trigger(); };

    run();
    QCOMPARE(shown().size(), 1);
    QPointer<QWidget> first = shown().first();
    QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
    first->lower();
    run();
    QCOMPARE(shown().size(), 1);
    QCOMPARE(first.isNull(), fresh);
    QPointer<QWidget> second = shown().first();
    QVERIFY(first.isNull() || second == first);

    QVERIFY(second->close());
    QVERIFY(shown().isEmpty());
    QVERIFY(second.isNull());
    run();
    QCOMPARE(shown().size(), 1);
}

void IntegrationTest::helpDocument_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("hasOpener");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("ownWindow");
    QTest::newRow("present: opened by its whole path") << true << true << true << true << false;
    QTest::newRow("missing: nothing asked") << false << true << true << false << false;
    QTest::newRow("no PDF viewer: TALUV's window") << true << false << true << false << true;
    QTest::newRow("the viewer fails: TALUV's window") << true << true << false << true << true;
}

void IntegrationTest::helpDocument()
{
    QFETCH(bool, present);
    QFETCH(bool, hasOpener);
    QFETCH(bool, opens);
    QFETCH(bool, asked);
    QFETCH(bool, ownWindow);
    if (present)
        QVERIFY(WriteBytes("Taluv.pdf", "%PDF-1.4\n"));
    desktop.hasOpener = hasOpener;
    desktop.startsSucceed = opens;
    Start();
    Action(form.get(), "OpHlp")->trigger();
    QCOMPARE(desktop.queriedTypes, present ? QStringList{"application/pdf"} : QStringList());
    if (asked) {
        QCOMPARE(desktop.documents.size(), 1);
        QVERIFY(desktop.documents[0].endsWith(QStringLiteral("/Taluv.pdf")));
        QCOMPARE(QFileInfo(desktop.documents[0]).canonicalFilePath(),
                 QFileInfo("Taluv.pdf").canonicalFilePath());
    } else {
        QVERIFY(desktop.documents.isEmpty());
    }
    QVERIFY(desktop.programs.isEmpty());
    QVERIFY(desktop.messages.isEmpty());

    auto *help = form->findChild<FHelp *>();
    QCOMPARE(help != nullptr && help->isVisible(), ownWindow);
    if (!ownWindow)
        return;
    QCOMPARE(help->windowTitle(), QStringLiteral("TALUV: ayuda"));
    QVERIFY(help->Browser()->toPlainText().contains(QStringLiteral("Principio de Arquímedes")));
    // Asked again, the open window comes forward: still one.
    Action(form.get(), "OpHlp")->trigger();
    QCOMPARE(form->findChildren<FHelp *>().size(), 1);
}

void IntegrationTest::closingOrderOfTheRealWindows()
{
    QVERIFY(WriteBytes("Solids.txt", kSolids));
    QVERIFY(WriteBytes("Fluids.txt", kFluids));
    Start();
    // Opened in another order than the one they close in.
    Action(form.get(), "OpSobre")->trigger();
    Action(form.get(), "OpDens")->trigger();
    Action(form.get(), "OpEdTools")->trigger();
    Action(form.get(), "OpTeo")->trigger();
    Action(form.get(), "OpObr")->trigger();

    QStringList log;
    CloseRecorder recorder(log);
    const QList<QWidget *> windows{
        Open<FPrbls>(form.get()).value(0), Open<FTeo>(form.get()).value(0),
        Open<FDens>(form.get()).value(0), Open<FTools>(form.get()).value(0),
        Open<Fabout>(form.get()).value(0)};
    for (QWidget *w : windows) {
        QVERIFY(w);
        recorder.Watch(w);
    }
    recorder.Watch(form.get());

    QTest::mouseClick(Find<QWidget>(form.get(), "Surt"), Qt::LeftButton);
    QCOMPARE(log, (QStringList{"Form1", "FPrbls", "FTeo", "FDens", "FTools", "Fabout"}));
    for (QWidget *w : form->findChildren<QWidget *>())
        QVERIFY2(!w->isWindow() || !w->isVisible(), qPrintable(w->objectName()));
    QVERIFY(!form->isVisible());
}

QTEST_MAIN(IntegrationTest)
#include "app_integration_test.moc"
