// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "densities/density_window.h"
#include "densities/simple_combo.h"
#include "fake_desktop.h"
#include "find_child.h"
#include "platform/desktop.h"
#include "test_files.h"
#include "windows/accessibility.h"
#include "windows/geometry.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEnterEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <optional>

using taluv::DensityKind;
using taluv::FDens;
using taluv::SimpleCombo;
using namespace taluv::testing;

namespace {

struct Transferred
{
    DensityKind kind;
    QString name;
    QString density;
};

// Types text one character at a time, as a keyboard would, whatever the characters.
void Type(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

const QByteArray kMetals = "Acero\r\n7.86\r\nBronce\r\n8.8\r\nCobre\r\n8.96\r\n";

} // namespace

class TestDensityWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowLayout();
    void controlPlaces_data();
    void controlPlaces();
    void missingFluidsFile();
    void bothFilesMissing();
    void emptyRecordSurvivesSaveAndLoad();
    void commaKeptAndTransferred();
    void firstLetterJump_data();
    void firstLetterJump();
    void caretMovedAfterJumpEditsTheRecord();
    void erasingTheJumpedToName_data();
    void erasingTheJumpedToName();
    void replaceOrAppend_data();
    void replaceOrAppend();
    void eraseRecord();
    void sortCaseAndAmpersand();
    void doubleClickTransfersAndStaysOpen();
    void transferNeedsNameAndDensity_data();
    void transferNeedsNameAndDensity();
    void arrowKeysSelect();
    void statusLine_data();
    void statusLine();
    void pointerBackOnTheBackgroundEmptiesTheStatus_data();
    void pointerBackOnTheBackgroundEmptiesTheStatus();
    void focusOnNamesAnnouncesEditing();
    void openedAgainReadsTheFilesAgain();
    void saveModifiedTablesBeforeExit();
    void failedSaveAsksTheUser_data();
    void failedSaveAsksTheUser();
    void tableThatCannotBeReadIsNotEditable_data();
    void tableThatCannotBeReadIsNotEditable();
    void fileEndingAfterName();
    void refusesCharactersOutsideCodePage_data();
    void refusesCharactersOutsideCodePage();
    void refusesPasteOutsideCodePage();
    void utf8TableTakesEveryCharacter();
    void windowGoesWhileItsBoxIsUp_data();
    void windowGoesWhileItsBoxIsUp();
    void recordCheckedWhenIncorporated_data();
    void recordCheckedWhenIncorporated();
    void twoWindowsOnOneFolder_data();
    void twoWindowsOnOneFolder();
    void editsThatMeetAreKeptApart();
    void refusalThroughTheReaderIsTold_data();
    void refusalThroughTheReaderIsTold();
    void saveThatCannotGoOnIsToldAtOnce_data();
    void saveThatCannotGoOnIsToldAtOnce();

private:
    FDens *Open();
    SimpleCombo *Combo(const QString &name) const;
    QLineEdit *Edit(const QString &name) const { return Combo(name)->LineEdit(); }
    QListView *List(const QString &name) const { return Combo(name)->ListView(); }
    void ClickRow(const QString &list, int row, bool twice = false);
    QStringList Entries(const QString &list) const;

    std::optional<CurrentTemporaryDir> dir;
    std::unique_ptr<FakeDesktop> desktop;
    QPointer<FDens> window;
    QList<Transferred> transfers;
};

void TestDensityWindow::init()
{
    dir.emplace();
    QVERIFY(dir->IsCurrent());
    desktop = std::make_unique<FakeDesktop>();
    transfers.clear();
}

void TestDensityWindow::cleanup()
{
    delete window;
    desktop.reset();
    dir.reset();
}

FDens *TestDensityWindow::Open()
{
    window =
        new FDens(*desktop, [this](DensityKind kind, const QString &name, const QString &density) {
            transfers.append({kind, name, density});
        });
    window->show();
    // What the loads found is told once the window is up.
    QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
    return window;
}

SimpleCombo *TestDensityWindow::Combo(const QString &name) const
{
    return Find<SimpleCombo>(window, name);
}

void TestDensityWindow::ClickRow(const QString &list, int row, bool twice)
{
    QListView *view = List(list);
    const QModelIndex at = view->model()->index(row, view->modelColumn());
    view->scrollTo(at);
    const QPoint centre = view->visualRect(at).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    if (twice) {
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, centre);
    }
}

QStringList TestDensityWindow::Entries(const QString &list) const
{
    QListView *view = List(list);
    QStringList texts;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        texts.append(view->model()->index(r, view->modelColumn()).data().toString());
    return texts;
}

void TestDensityWindow::windowLayout()
{
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    QVERIFY(WriteBytes("Fluids.txt", "Agua\r\n1\r\n"));
    Open();
    QCOMPARE(window->objectName(), QString("FDens"));
    QCOMPARE(window->windowTitle(), QString::fromUtf8("Densidades de sólidos y fluídos"));
    QCOMPARE(window->size(), QSize(405, 193));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window->windowIcon().isNull());
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(Find<QGroupBox>(window, "PMat0")->title(), QString::fromUtf8("Sólidos"));
    QCOMPARE(Find<QGroupBox>(window, "PMat1")->title(), QString::fromUtf8("Fluídos"));
    for (const char *k : {"0", "1"}) {
        const QString i = QString::fromLatin1(k);
        QVERIFY(!Find<QPushButton>(window, "BtBrr" + i)->isEnabled());
        QCOMPARE(Find<QPushButton>(window, "BtBrr" + i)->text(), QString("-"));
        QCOMPARE(Find<QPushButton>(window, "BtNou" + i)->text(), QString("+"));
        for (const char *b : {"BtVes", "BtOrd", "BtOk"}) {
            auto *button = Find<QToolButton>(window, QString::fromLatin1(b) + i);
            QVERIFY2(!button->icon().isNull(), b);
            QCOMPARE(button->size(), QSize(25, 16));
        }
        QCOMPARE(window->EditRow(static_cast<DensityKind>(i.toInt())), 0);
    }
    QVERIFY(!Find<QToolButton>(window, "BtSurt")->icon().isNull());
    QCOMPARE(Entries("LstMats0"), (QStringList{"Acero", "Bronce", "Cobre"}));
    QCOMPARE(Entries("LstD0"), (QStringList{"7.86", "8.8", "8.96"}));
    QCOMPARE(Entries("LstMats1"), QStringList{"Agua"});
    QVERIFY(List("LstMats0")->uniformItemSizes());
    QVERIFY(desktop->messages.isEmpty());

    // Centred, then 2000 twips to the right; 4000 up only as far as the screen's top allows.
    const QRect screen = window->screen()->availableGeometry();
    QCOMPARE(window->x(), (window->screen()->geometry().width() - window->width()) / 2 + 133);
    QVERIFY(window->y() >= screen.top());
}

void TestDensityWindow::controlPlaces_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place"); // in its container
    QTest::newRow("solids panel") << "PMat0" << taluv::TwipsRect(120, 120, 2800, 2460);
    QTest::newRow("fluids panel") << "PMat1" << taluv::TwipsRect(3120, 120, 2800, 2460);
    QTest::newRow("names") << "LstMats1" << taluv::TwipsRect(120, 360, 1695, 1695);
    QTest::newRow("densities") << "LstD0" << taluv::TwipsRect(1920, 360, 735, 1695);
    QTest::newRow("transfer") << "BtVes0" << taluv::TwipsRect(120, 2160, 375, 240);
    QTest::newRow("sort") << "BtOrd1" << taluv::TwipsRect(840, 2160, 375, 240);
    // "-" and "+" stand 360 twips apart: narrower than the picture buttons, so they do not touch.
    QTest::newRow("erase") << "BtBrr0" << taluv::TwipsRect(1320, 2160, 345, 240);
    QTest::newRow("new") << "BtNou1" << taluv::TwipsRect(1680, 2160, 345, 240);
    QTest::newRow("incorporate") << "BtOk0" << taluv::TwipsRect(2280, 2160, 375, 240);
    QTest::newRow("exit") << "BtSurt" << taluv::TwipsRect(120, 2640, 375, 240);
    QTest::newRow("status line") << "EtDscr" << taluv::TwipsRect(600, 2655, 5295, 240);
}

void TestDensityWindow::controlPlaces()
{
    QFETCH(QString, control);
    QFETCH(QRect, place);
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    QVERIFY(WriteBytes("Fluids.txt", ""));
    Open();
    QCOMPARE(Find<QWidget>(window, control)->geometry(), place);
}

void TestDensityWindow::missingFluidsFile()
{
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    Open();
    QCOMPARE(desktop->messages.size(), 1);
    QCOMPARE(desktop->messages.first().text, QString("Fluids.txt"));
    QCOMPARE(desktop->messages.first().title, QString("No encontrado"));
    QCOMPARE(Entries("LstMats1"), QStringList{});
    QCOMPARE(Entries("LstD1"), QStringList{});
    QCOMPARE(Entries("LstMats0").size(), 3);
    QVERIFY(window->close());
    QVERIFY(!QFileInfo::exists("Fluids.txt"));
    QCOMPARE(ReadBytes("Solids.txt"), kMetals);

    Open();
    QTest::keyClicks(Edit("LstMats1"), "Agua");
    QTest::keyClicks(Edit("LstD1"), "1");
    QTest::mouseClick(Find<QToolButton>(window, "BtOk1"), Qt::LeftButton);
    QVERIFY(window->close());
    QCOMPARE(ReadBytes("Fluids.txt"), QByteArray("Agua\r\n1\r\n"));
    QCOMPARE(ReadBytes("Solids.txt"), kMetals);
}

void TestDensityWindow::bothFilesMissing()
{
    Open();
    QCOMPARE(desktop->messages.size(), 2);
    QCOMPARE(desktop->messages.at(0).text, QString("Solids.txt"));
    QCOMPARE(desktop->messages.at(1).text, QString("Fluids.txt"));
    QVERIFY(window->close());
    QVERIFY(QDir().entryList(QDir::Files).isEmpty());
}

void TestDensityWindow::emptyRecordSurvivesSaveAndLoad()
{
    QVERIFY(WriteBytes("Solids.txt", "Acero\r\n7.86\r\n"));
    Open();
    QTest::mouseClick(Find<QToolButton>(window, "BtOk0"), Qt::LeftButton);
    QCOMPARE(Entries("LstMats0"), (QStringList{"Acero", ""}));
    QVERIFY(window->close());
    QCOMPARE(ReadBytes("Solids.txt"), QByteArray("Acero\r\n7.86\r\n\r\n\r\n"));

    Open();
    QCOMPARE(Entries("LstMats0"), (QStringList{"Acero", ""}));
    QCOMPARE(Entries("LstD0"), (QStringList{"7.86", ""}));
}

void TestDensityWindow::commaKeptAndTransferred()
{
    QVERIFY(WriteBytes("Fluids.txt", "Agua\r\n1\r\n"));
    Open();
    QTest::keyClicks(Edit("LstMats1"), "Aceite");
    QTest::keyClicks(Edit("LstD1"), "0,92");
    QTest::keyClick(Edit("LstD1"), Qt::Key_Return);
    QCOMPARE(Entries("LstD1"), (QStringList{"1", "0,92"}));
    ClickRow("LstMats1", 1);
    QCOMPARE(Edit("LstD1")->text(), QString("0,92"));
    QTest::mouseClick(Find<QToolButton>(window, "BtVes1"), Qt::LeftButton);
    QCOMPARE(transfers.size(), 1);
    QCOMPARE(transfers.first().kind, DensityKind::Fluids);
    QCOMPARE(transfers.first().name, QString("Aceite"));
    QCOMPARE(transfers.first().density, QString("0,92"));
    QVERIFY(window->close());
    QCOMPARE(ReadBytes("Fluids.txt"), QByteArray("Agua\r\n1\r\nAceite\r\n0,92\r\n"));
}

void TestDensityWindow::firstLetterJump_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("editRow");
    QTest::addColumn<QString>("nameLine");
    QTest::addColumn<QString>("densityLine");
    QTest::newRow("b selects Bronce") << "b" << 2 << "Bronce"
                                      << "8.8";
    QTest::newRow("upper case too") << "C" << 3 << "Cobre"
                                    << "8.96";
    QTest::newRow("nothing at or after z") << "z" << 0 << "z"
                                           << "";
    QTest::newRow("a second character does not search") << "zb" << 0 << "zb"
                                                        << "";
    QTest::newRow("typing on after a jump starts a new name") << "bo" << 0 << "bo"
                                                              << "";
    QTest::newRow("a whole new name is appended, not put over the found one")
        << "Aluminio" << 0 << "Aluminio"
        << "";
}

void TestDensityWindow::firstLetterJump()
{
    QFETCH(QString, typed);
    QFETCH(int, editRow);
    QFETCH(QString, nameLine);
    QFETCH(QString, densityLine);
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    Open();
    QTest::keyClicks(Edit("LstMats0"), typed);
    QCOMPARE(window->EditRow(DensityKind::Solids), editRow);
    QCOMPARE(Edit("LstMats0")->text(), nameLine);
    QCOMPARE(Edit("LstD0")->text(), densityLine);
    QCOMPARE(Find<QPushButton>(window, "BtBrr0")->isEnabled(), editRow != 0);
    QCOMPARE(List("LstMats0")->selectionModel()->hasSelection(), editRow != 0);
    if (editRow != 0)
        QCOMPARE(List("LstMats0")->currentIndex().row(), editRow - 1);

    QTest::keyClick(Edit("LstMats0"), Qt::Key_Return);
    QCOMPARE(Entries("LstMats0").size(), editRow != 0 ? 3 : 4);
    QCOMPARE(Entries("LstMats0").mid(0, 3), (QStringList{"Acero", "Bronce", "Cobre"}));
}

void TestDensityWindow::caretMovedAfterJumpEditsTheRecord()
{
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    Open();
    QTest::keyClicks(Edit("LstMats0"), "b");
    QTest::keyClick(Edit("LstMats0"), Qt::Key_End);
    QTest::keyClicks(Edit("LstMats0"), " fosforoso");
    QCOMPARE(window->EditRow(DensityKind::Solids), 2);
    QTest::keyClick(Edit("LstMats0"), Qt::Key_Return);
    QCOMPARE(Entries("LstMats0"), (QStringList{"Acero", "Bronce fosforoso", "Cobre"}));
    QCOMPARE(Entries("LstD0"), (QStringList{"7.86", "8.8", "8.96"}));
}

void TestDensityWindow::erasingTheJumpedToName_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    QTest::newRow("Delete") << int(Qt::Key_Delete);
}

// The jump highlights the whole found name; erasing it leaves an empty name line for a new
// record, not the letter that made the jump, and the found record unselected and unchanged.
void TestDensityWindow::erasingTheJumpedToName()
{
    QFETCH(int, key);
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    Open();
    QTest::keyClicks(Edit("LstMats0"), "c");
    QCOMPARE(window->EditRow(DensityKind::Solids), 3);
    QTest::keyClick(Edit("LstMats0"), Qt::Key(key));
    QCOMPARE(Edit("LstMats0")->text(), QString());
    QCOMPARE(Edit("LstD0")->text(), QString());
    QCOMPARE(window->EditRow(DensityKind::Solids), 0);
    QVERIFY(!Find<QPushButton>(window, "BtBrr0")->isEnabled());
    QVERIFY(!List("LstMats0")->selectionModel()->hasSelection());
    QCOMPARE(Entries("LstMats0"), (QStringList{"Acero", "Bronce", "Cobre"}));

    // The empty line jumps again at the next letter.
    QTest::keyClicks(Edit("LstMats0"), "b");
    QCOMPARE(window->EditRow(DensityKind::Solids), 2);
}

void TestDensityWindow::replaceOrAppend_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("incorporate");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("densities");
    const QStringList replaced{"Acero", "Bronce", "Oro"};
    const QStringList appended{"Acero", "Bronce", "Cobre", "Oro"};
    QTest::newRow("selected record replaced by the button")
        << ""
        << "BtOk0" << replaced << QStringList{"7.86", "8.8", "19.3"};
    QTest::newRow("selected record replaced by Return in the names")
        << ""
        << "LstMats0" << replaced << QStringList{"7.86", "8.8", "19.3"};
    QTest::newRow("selected record replaced by Return in the densities")
        << ""
        << "LstD0" << replaced << QStringList{"7.86", "8.8", "19.3"};
    QTest::newRow("+ then incorporate appends")
        << "BtNou0"
        << "BtOk0" << appended << QStringList{"7.86", "8.8", "8.96", "19.3"};
    QTest::newRow("Esc then Return appends")
        << "Esc"
        << "LstD0" << appended << QStringList{"7.86", "8.8", "8.96", "19.3"};
}

void TestDensityWindow::replaceOrAppend()
{
    QFETCH(QString, before);
    QFETCH(QString, incorporate);
    QFETCH(QStringList, names);
    QFETCH(QStringList, densities);
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    Open();
    ClickRow("LstD0", 2);
    QCOMPARE(window->EditRow(DensityKind::Solids), 3);
    QCOMPARE(Edit("LstMats0")->text(), QString("Cobre"));
    if (before == "BtNou0")
        QTest::mouseClick(Find<QPushButton>(window, "BtNou0"), Qt::LeftButton);
    else if (before == "Esc")
        QTest::keyClick(Edit("LstMats0"), Qt::Key_Escape);
    if (!before.isEmpty()) {
        QCOMPARE(window->EditRow(DensityKind::Solids), 0);
        QCOMPARE(Edit("LstMats0")->text(), QString());
        QCOMPARE(Edit("LstD0")->text(), QString());
        QVERIFY(!Find<QPushButton>(window, "BtBrr0")->isEnabled());
        QVERIFY(!List("LstMats0")->selectionModel()->hasSelection());
    }
    Edit("LstMats0")->clear();
    Edit("LstD0")->clear();
    QTest::keyClicks(Edit("LstMats0"), "Oro");
    QTest::keyClicks(Edit("LstD0"), "19.3");
    if (incorporate == "BtOk0")
        QTest::mouseClick(Find<QToolButton>(window, "BtOk0"), Qt::LeftButton);
    else
        QTest::keyClick(Edit(incorporate), Qt::Key_Return);
    QCOMPARE(Entries("LstMats0"), names);
    QCOMPARE(Entries("LstD0"), densities);
    QCOMPARE(window->EditRow(DensityKind::Solids), 0);
    QCOMPARE(Edit("LstMats0")->text(), QString());
    QVERIFY(!Find<QPushButton>(window, "BtBrr0")->isEnabled());
}

void TestDensityWindow::eraseRecord()
{
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    Open();
    ClickRow("LstMats0", 1);
    auto *erase = Find<QPushButton>(window, "BtBrr0");
    QVERIFY(erase->isEnabled());
    QTest::mouseClick(erase, Qt::LeftButton);
    QCOMPARE(Entries("LstMats0"), (QStringList{"Acero", "Cobre"}));
    QCOMPARE(Entries("LstD0"), (QStringList{"7.86", "8.96"}));
    QVERIFY(!erase->isEnabled());
    QCOMPARE(window->EditRow(DensityKind::Solids), 0);
    QVERIFY(!List("LstMats0")->selectionModel()->hasSelection());
    QVERIFY(window->close());
    QCOMPARE(ReadBytes("Solids.txt"), QByteArray("Acero\r\n7.86\r\nCobre\r\n8.96\r\n"));
}

void TestDensityWindow::sortCaseAndAmpersand()
{
    QVERIFY(WriteBytes("Fluids.txt", "agua\r\n1,00\r\nSal & agua\r\n1,2\r\nAgua de mar\r\n1.03\r\n"
                                     "Agua\r\n0,99\r\nAceite\r\n0,92\r\n"));
    Open();
    ClickRow("LstMats1", 2);
    QTest::mouseClick(Find<QToolButton>(window, "BtOrd1"), Qt::LeftButton);
    QCOMPARE(Entries("LstMats1"),
             (QStringList{"Aceite", "Agua de mar", "Agua", "agua", "Sal & agua"}));
    QCOMPARE(Entries("LstD1"), (QStringList{"0,92", "1.03", "0,99", "1,00", "1,2"}));
    QCOMPARE(window->EditRow(DensityKind::Fluids), 0);
    QVERIFY(!Find<QPushButton>(window, "BtBrr1")->isEnabled());
    QVERIFY(window->close());
    QCOMPARE(ReadBytes("Fluids.txt"), QByteArray("Aceite\r\n0,92\r\nAgua de mar\r\n1.03\r\nAgua\r\n"
                                                 "0,99\r\nagua\r\n1,00\r\nSal & agua\r\n1,2\r\n"));
}

void TestDensityWindow::doubleClickTransfersAndStaysOpen()
{
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    Open();
    ClickRow("LstD0", 1, true);
    QCOMPARE(transfers.size(), 1);
    QCOMPARE(transfers.first().kind, DensityKind::Solids);
    QCOMPARE(transfers.first().name, QString("Bronce"));
    QCOMPARE(transfers.first().density, QString("8.8"));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->EditRow(DensityKind::Solids), 2);
}

void TestDensityWindow::transferNeedsNameAndDensity_data()
{
    QTest::addColumn<QByteArray>("solids");
    QTest::addColumn<int>("row"); // -1: nothing selected
    QTest::newRow("nothing selected") << kMetals << -1;
    QTest::newRow("empty density") << QByteArray("Acero\r\n\r\n") << 0;
    QTest::newRow("empty name") << QByteArray("\r\n7.86\r\n") << 0;
}

void TestDensityWindow::transferNeedsNameAndDensity()
{
    QFETCH(QByteArray, solids);
    QFETCH(int, row);
    QVERIFY(WriteBytes("Solids.txt", solids));
    Open();
    if (row >= 0)
        ClickRow("LstMats0", row, true);
    QTest::mouseClick(Find<QToolButton>(window, "BtVes0"), Qt::LeftButton);
    QVERIFY(transfers.isEmpty());
}

void TestDensityWindow::arrowKeysSelect()
{
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    Open();
    ClickRow("LstMats0", 0);
    QTest::keyClick(List("LstMats0"), Qt::Key_Down);
    QCOMPARE(window->EditRow(DensityKind::Solids), 2);
    QCOMPARE(Edit("LstMats0")->text(), QString("Bronce"));
    QCOMPARE(List("LstD0")->currentIndex().row(), 1);
}

void TestDensityWindow::statusLine_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("erase") << "BtBrr1"
                           << " Eliminar registro";
    QTest::newRow("new") << "BtNou0"
                         << " Nuevo registro";
    QTest::newRow("incorporate") << "BtOk1"
                                 << QString::fromUtf8(
                                        " Incorporar registro ( también pulsando Return)");
    QTest::newRow("sort") << "BtOrd0"
                          << "Ordenar a -> z";
    QTest::newRow("transfer") << "BtVes1"
                              << QString::fromUtf8(
                                     "Transferir datos  (también con dbl click en el elemento)");
    QTest::newRow("exit") << "BtSurt"
                          << " Salir";
    QTest::newRow("panel empties it") << "PMat0"
                                      << "";
    QTest::newRow("background empties it") << "FDens"
                                           << "";
}

void TestDensityWindow::statusLine()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    QVERIFY(WriteBytes("Fluids.txt", ""));
    Open();
    auto *status = Find<QLabel>(window, "EtDscr");
    status->setText("x");
    QWidget *target = control == "FDens" ? window.data() : Find<QWidget>(window, control);
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), target->mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(target, &enter);
    QCOMPARE(status->text(), text);
}

void TestDensityWindow::pointerBackOnTheBackgroundEmptiesTheStatus_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QPoint>("at");
    QTest::newRow("from a button onto its panel") << "BtNou0"
                                                  << "PMat0" << QPoint(182, 100);
    QTest::newRow("from a button onto the fluids panel") << "BtOk1"
                                                         << "PMat1" << QPoint(182, 100);
    QTest::newRow("from the exit onto the window") << "BtSurt"
                                                   << "FDens" << QPoint(200, 100);
    QTest::newRow("from a panel's button onto the window") << "BtOrd1"
                                                           << "FDens" << QPoint(200, 100);
}

// The pointer moving back from a control onto the background it lies on, as a real mouse does.
void TestDensityWindow::pointerBackOnTheBackgroundEmptiesTheStatus()
{
    QFETCH(QString, control);
    QFETCH(QString, background);
    QFETCH(QPoint, at);
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    QVERIFY(WriteBytes("Fluids.txt", ""));
    Open();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *status = Find<QLabel>(window, "EtDscr");
    auto *button = Find<QWidget>(window, control);
    QTest::mouseMove(button, button->rect().center());
    QTRY_VERIFY(!status->text().isEmpty());
    QWidget *area = background == "FDens" ? window.data() : Find<QWidget>(window, background);
    QVERIFY(!area->childAt(at));
    QTest::mouseMove(area, at);
    QTRY_COMPARE(status->text(), QString());
}

void TestDensityWindow::focusOnNamesAnnouncesEditing()
{
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    QVERIFY(WriteBytes("Fluids.txt", ""));
    Open();
    auto *status = Find<QLabel>(window, "EtDscr");
    status->setText("x");
    for (QWidget *part :
         {static_cast<QWidget *>(Edit("LstMats1")), static_cast<QWidget *>(List("LstMats0"))}) {
        status->clear();
        QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(part, &focus);
        QCOMPARE(status->text(), QString::fromUtf8(" Añadir / Editar registro"));
    }
    status->clear();
    QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(Edit("LstD0"), &focus);
    QCOMPARE(status->text(), QString());
}

// The open window is brought forward as it is (the main window's test); one opened after it
// closed reads the files again.
void TestDensityWindow::openedAgainReadsTheFilesAgain()
{
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    QVERIFY(WriteBytes("Fluids.txt", ""));
    auto transfer = [](DensityKind, const QString &, const QString &) {};
    window = new FDens(*desktop, transfer);
    window->show();
    QCOMPARE(Entries("LstMats0"), (QStringList{"Acero", "Bronce", "Cobre"}));
    QVERIFY(WriteBytes("Solids.txt", "Oro\r\n19.3\r\n"));

    QVERIFY(window->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    window = new FDens(*desktop, transfer);
    window->show();
    QCOMPARE(Entries("LstMats0"), QStringList{"Oro"});
    QVERIFY(desktop->messages.isEmpty());
}

void TestDensityWindow::saveModifiedTablesBeforeExit()
{
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    QVERIFY(WriteBytes("Fluids.txt", "Agua\r\n1\r\n"));
    Open();
    QVERIFY(window->SaveModifiedTables());
    QCOMPARE(ReadBytes("Solids.txt"), kMetals);

    ClickRow("LstMats1", 0);
    QTest::mouseClick(Find<QPushButton>(window, "BtBrr1"), Qt::LeftButton);
    QVERIFY(window->SaveModifiedTables());
    QCOMPARE(ReadBytes("Fluids.txt"), QByteArray());
    QVERIFY(window->isVisible());

    // Saved tables are no longer changed: closing leaves the files alone.
    QVERIFY(QFile::remove("Fluids.txt"));
    QVERIFY(window->close());
    QVERIFY(!QFileInfo::exists("Fluids.txt"));
    QVERIFY(desktop->messages.isEmpty());
}

void TestDensityWindow::failedSaveAsksTheUser_data()
{
    QTest::addColumn<QStringList>("folders"); // tables made folders after the window opened
    QTest::addColumn<QString>("answers");     // r retry, d discard, c cancel
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("closes");
    const QString fluids = "No se puede guardar Fluids.txt: no es un fichero";
    const QString solids = "No se puede guardar Solids.txt: no es un fichero";
    QTest::newRow("cancel keeps the window and the edits")
        << QStringList{"Fluids.txt"} << "c" << QStringList{fluids} << false;
    QTest::newRow("retry saves again")
        << QStringList{"Fluids.txt"} << "rrc" << QStringList{fluids, fluids, fluids} << false;
    QTest::newRow("discard closes without that table")
        << QStringList{"Fluids.txt"} << "d" << QStringList{fluids} << true;
    QTest::newRow("one box per table, solids first")
        << QStringList{"Solids.txt", "Fluids.txt"} << "dc" << QStringList{solids, fluids} << false;
    QTest::newRow("cancel at the solids asks nothing of the fluids")
        << QStringList{"Solids.txt", "Fluids.txt"} << "c" << QStringList{solids} << false;
}

void TestDensityWindow::failedSaveAsksTheUser()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, answers);
    QFETCH(QStringList, boxes);
    QFETCH(bool, closes);
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    QVERIFY(WriteBytes("Fluids.txt", "Agua\r\n1\r\n"));
    Open();
    QTest::keyClicks(Edit("LstMats1"), "Aceite");
    QTest::keyClicks(Edit("LstD1"), "0,92");
    QTest::keyClick(Edit("LstD1"), Qt::Key_Return);
    QTest::keyClicks(Edit("LstMats0"), "z");
    QTest::keyClick(Edit("LstMats0"), Qt::Key_Return);
    // Folders where the files should go: they cannot be rewritten, whoever runs the test.
    for (const QString &file : folders) {
        QVERIFY(QFile::rename(file, file + ".bak"));
        QVERIFY(QDir().mkdir(file));
    }
    for (const QChar answer : answers)
        desktop->failedSaveAnswers.append(answer == u'r'   ? taluv::SaveFailureChoice::Retry
                                          : answer == u'd' ? taluv::SaveFailureChoice::Discard
                                                           : taluv::SaveFailureChoice::Cancel);

    QCOMPARE(window->close(), closes);
    QStringList texts;
    for (const FakeDesktop::Message &box : desktop->failedSaves) {
        texts.append(box.text);
        QCOMPARE(box.title, QString("Error"));
    }
    QCOMPARE(texts, boxes);
    QVERIFY(desktop->messages.isEmpty());
    if (!folders.contains("Solids.txt"))
        QCOMPARE(ReadBytes("Solids.txt"), kMetals + "z\r\n\r\n");
    QCOMPARE(ReadBytes("Fluids.txt.bak"), QByteArray("Agua\r\n1\r\n"));
    if (closes)
        return;
    QVERIFY(window->isVisible());
    QCOMPARE(Entries("LstMats1"), (QStringList{"Agua", "Aceite"}));
    QCOMPARE(Entries("LstMats0"), (QStringList{"Acero", "Bronce", "Cobre", "z"}));

    // Once the files can be written, the next close saves what is still unsaved, asking nothing.
    desktop->failedSaves.clear();
    for (const QString &file : folders)
        QVERIFY(QDir().rmdir(file));
    QVERIFY(window->close());
    QCOMPARE(ReadBytes("Fluids.txt"), QByteArray("Agua\r\n1\r\nAceite\r\n0,92\r\n"));
    QCOMPARE(ReadBytes("Solids.txt"), kMetals + "z\r\n\r\n");
    QVERIFY(desktop->failedSaves.isEmpty());
}

void TestDensityWindow::tableThatCannotBeReadIsNotEditable_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to /dev/zero") << "zero";
}

void TestDensityWindow::tableThatCannotBeReadIsNotEditable()
{
    QFETCH(QString, what);
    QVERIFY(WriteBytes("Fluids.txt", "Agua\r\n1\r\n"));
    QVERIFY(PutUnreadable("Solids.txt", what));
    Open();
    QCOMPARE(desktop->messages.size(), 1);
    QCOMPARE(desktop->messages[0].text, QString("No se puede leer Solids.txt: no es un fichero"));
    QCOMPARE(desktop->messages[0].title, QString("Error"));
    QVERIFY(window->Locked(DensityKind::Solids));
    QVERIFY(!window->Locked(DensityKind::Fluids));
    for (const char *name : {"BtBrr0", "BtNou0"})
        QVERIFY2(!Find<QPushButton>(window, name)->isEnabled(), name);
    QVERIFY(!Find<QToolButton>(window, "BtOk0")->isEnabled());
    QVERIFY(!Edit("LstMats0")->isEnabled());
    QVERIFY(!Edit("LstD0")->isEnabled());
    QVERIFY(Find<QToolButton>(window, "BtOrd0")->isEnabled());
    QVERIFY(Find<QToolButton>(window, "BtVes0")->isEnabled());
    QVERIFY(Edit("LstMats1")->isEnabled());

    // Return in the list and the sort change nothing on disk: the table is never written.
    QTest::keyClick(List("LstMats0"), Qt::Key_Return);
    QTest::mouseClick(Find<QToolButton>(window, "BtOrd0"), Qt::LeftButton);
    QCOMPARE(window->Records(DensityKind::Solids).size(), 0);
    QVERIFY(window->close());
    QVERIFY(desktop->failedSaves.isEmpty());
    if (what == "folder")
        QVERIFY(QFileInfo("Solids.txt").isDir());
    else
        QVERIFY(QFileInfo("Solids.txt").isSymLink() || !QFileInfo("Solids.txt").isFile());
    QCOMPARE(ReadBytes("Fluids.txt"), QByteArray("Agua\r\n1\r\n"));
}

void TestDensityWindow::fileEndingAfterName()
{
    QVERIFY(WriteBytes("Solids.txt", "Acero\r\n7.86\r\nCobre\r\n"));
    QVERIFY(WriteBytes("Fluids.txt", "Agua\r\n1\r\n"));
    Open();
    QCOMPARE(desktop->messages.size(), 1);
    QCOMPARE(desktop->messages.first().text, QString("Solids.txt"));
    QCOMPARE(desktop->messages.first().title, QString("No encontrado"));
    QCOMPARE(Entries("LstMats0"), (QStringList{"Acero", "Cobre"}));
    QCOMPARE(Entries("LstD0"), (QStringList{"7.86", ""}));
    QCOMPARE(Entries("LstMats1"), QStringList{"Agua"});
    // Unchanged, so not rewritten: the user's file stays as it was.
    QVERIFY(window->close());
    QCOMPARE(ReadBytes("Solids.txt"), QByteArray("Acero\r\n7.86\r\nCobre\r\n"));
}

void TestDensityWindow::refusesCharactersOutsideCodePage_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("refused");
    QTest::newRow("macron in a name") << "LstMats0" << QString::fromUtf8("AŌB") << "AB" << true;
    QTest::newRow("greek in a density") << "LstD1" << QString::fromUtf8("1,ρ0") << "1,0" << true;
    QTest::newRow("euro and accents fit")
        << "LstMats1" << QString::fromUtf8("Ácido €") << QString::fromUtf8("Ácido €") << false;
}

void TestDensityWindow::refusesCharactersOutsideCodePage()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(bool, refused);
    QVERIFY(WriteBytes("Solids.txt", ""));
    QVERIFY(WriteBytes("Fluids.txt", ""));
    Open();
    auto *status = Find<QLabel>(window, "EtDscr");
    status->clear();
    Type(Edit(control), typed);
    QCOMPARE(Edit(control)->text(), kept);
    QCOMPARE(status->text(), refused ? QString::fromUtf8("Carácter no admitido") : QString());
}

void TestDensityWindow::refusesPasteOutsideCodePage()
{
    QVERIFY(WriteBytes("Solids.txt", ""));
    QVERIFY(WriteBytes("Fluids.txt", ""));
    Open();
    QLineEdit *edit = Edit("LstMats0");
    QTest::keyClicks(edit, "Oro ");
    QGuiApplication::clipboard()->setText(QString::fromUtf8("fino ☆"));
    edit->paste();
    QCOMPARE(edit->text(), QString("Oro "));
    QCOMPARE(Find<QLabel>(window, "EtDscr")->text(), QString::fromUtf8("Carácter no admitido"));
    QGuiApplication::clipboard()->setText(QString::fromUtf8("fino"));
    edit->paste();
    QCOMPARE(edit->text(), QString("Oro fino"));
}

void TestDensityWindow::utf8TableTakesEveryCharacter()
{
    QVERIFY(WriteBytes("Solids.txt", "\xEF\xBB\xBF"
                                     "Az\xC3\xBA"
                                     "car\r\n1.59\r\n"));
    QVERIFY(WriteBytes("Fluids.txt", "Agua\r\n1\r\n"));
    Open();
    QCOMPARE(Entries("LstMats0"), QStringList{QString::fromUtf8("Azúcar")});
    Type(Edit("LstMats0"), QString::fromUtf8("Ōsmio"));
    Type(Edit("LstD0"), QString::fromUtf8("22,6 ρ"));
    QTest::keyClick(Edit("LstD0"), Qt::Key_Return);
    // The Windows-1252 table beside it still refuses what it cannot hold.
    Type(Edit("LstMats1"), QString::fromUtf8("ρ"));
    QCOMPARE(Edit("LstMats1")->text(), QString());
    QVERIFY(window->close());
    QCOMPARE(ReadBytes("Solids.txt"), QByteArray("\xEF\xBB\xBF"
                                                 "Az\xC3\xBA"
                                                 "car\r\n1.59\r\n"
                                                 "\xC5\x8C"
                                                 "smio\r\n22,6 \xCF\x81\r\n"));
    QCOMPARE(ReadBytes("Fluids.txt"), QByteArray("Agua\r\n1\r\n"));
}

void TestDensityWindow::windowGoesWhileItsBoxIsUp_data()
{
    // How the window goes while a real box, run in its own event loop, is up over it: its "Salir"
    // pressed through the accessibility interface (a screen reader's "activate"), or a deferred
    // delete; and whether the box is the load's or a failed save's.
    QTest::addColumn<bool>("pressExit");
    QTest::addColumn<bool>("failedSave");
    QTest::addColumn<QString>("text");
    QTest::newRow("Salir pressed under the load's box")
        << true << false << "No se puede leer Solids.txt: no es un fichero";
    QTest::newRow("deleted under the load's box")
        << false << false << "No se puede leer Solids.txt: no es un fichero";
    QTest::newRow("deleted under the failed save's box")
        << false << true << "No se puede guardar Solids.txt: no es un fichero";
}

void TestDensityWindow::windowGoesWhileItsBoxIsUp()
{
    QFETCH(bool, pressExit);
    QFETCH(bool, failedSave);
    QFETCH(QString, text);
    if (failedSave) {
        QVERIFY(WriteBytes("Solids.txt", kMetals));
        QVERIFY(WriteBytes("Fluids.txt", "Agua\r\n1\r\n"));
    } else {
        QVERIFY(PutUnreadable("Solids.txt", "fifo"));
        QVERIFY(PutUnreadable("Fluids.txt", "fifo"));
    }
    QPointer<FDens> real = new FDens(taluv::RealDesktop(), {});
    // The constructor has returned: no box was run inside it.
    QVERIFY(!QApplication::activeModalWidget());
    real->show();
    QStringList boxes;
    QTimer answer;
    answer.setInterval(1);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || (!boxes.isEmpty() && boxes.last() == box->text()))
            return;
        boxes << box->text();
        if (!real) {
            box->reject();
        } else if (pressExit) {
            QAccessibleInterface *exit =
                QAccessible::queryAccessibleInterface(Find<QToolButton>(real, "BtSurt"));
            exit->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else {
            real->deleteLater();
        }
    });
    answer.start();
    if (failedSave) {
        QCoreApplication::sendPostedEvents(real, QEvent::MetaCall);
        QTest::keyClicks(Find<SimpleCombo>(real, "LstMats0")->LineEdit(), "Zinc");
        QTest::keyClick(Find<SimpleCombo>(real, "LstMats0")->LineEdit(), Qt::Key_Return);
        QVERIFY(QFile::rename("Solids.txt", "solids.bak"));
        QVERIFY(QDir().mkdir("Solids.txt"));
        // Returns once the window has gone under its box.
        real->close();
    }
    QTRY_VERIFY(real.isNull());
    answer.stop();
    // One box, then none: the second table's box is not shown over a window that has gone.
    QCOMPARE(boxes, QStringList{text});
    QVERIFY(!QApplication::activeModalWidget());
}

void TestDensityWindow::recordCheckedWhenIncorporated_data()
{
    // Texts put in through the accessibility interface's text editing (a screen reader's text
    // entry), which skips the typing filters as a paste by a program may; the table's
    // encoding (a UTF-8 table holds every character) and whether the record is taken.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("density");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<bool>("taken");
    QTest::newRow("a character Windows-1252 lacks")
        << QString::fromUtf8("Hierro 漢") << "7.87" << false << false;
    QTest::newRow("in the density") << "Hierro" << QString::fromUtf8("7,87 ±漢") << false << false;
    QTest::newRow("CR LF in the name") << "Hie\r\nrro"
                                       << "7.87" << false << false;
    QTest::newRow("LF in the density") << "Hierro"
                                       << "7\n87" << false << false;
    QTest::newRow("a lone CR") << "Hierro\r"
                               << "7.87" << true << false;
    QTest::newRow("a lone surrogate in a UTF-8 table")
        << QString(QChar(0xD800)) << "1" << true << false;
    QTest::newRow("a UTF-8 table holds it")
        << QString::fromUtf8("Hierro 漢") << "7.87" << true << true;
    QTest::newRow("empty texts") << ""
                                 << "" << false << true;
    QTest::newRow("not a number") << "Hierro"
                                  << "mucho" << false << true;
    QTest::newRow("a long name") << QString(100000, u'x') << "1" << false << true;
}

void TestDensityWindow::recordCheckedWhenIncorporated()
{
    QFETCH(QString, name);
    QFETCH(QString, density);
    QFETCH(bool, utf8);
    QFETCH(bool, taken);
    const QByteArray old = utf8 ? QByteArray("Acero\r\n7.86\r\nCaf\xc3\xa9\r\n1\r\n") : kMetals;
    QVERIFY(WriteBytes("Solids.txt", old));
    QVERIFY(WriteBytes("Fluids.txt", "Agua\r\n1\r\n"));
    Open();
    const QList<taluv::DensityRecord> before = window->Records(DensityKind::Solids);
    // Written past the typing filters (a screen reader's text entry goes through them, but
    // setText does not), so the check at incorporation is the one that must hold.
    for (const auto &[control, text] : {std::pair{"LstMats0", name}, std::pair{"LstD0", density}})
        Edit(control)->setText(text);
    QCOMPARE(Edit("LstMats0")->text(), name);
    QCOMPARE(Edit("LstD0")->text(), density);
    QTest::mouseClick(Find<QToolButton>(window, "BtOk0"), Qt::LeftButton);

    if (taken) {
        QVERIFY(desktop->messages.isEmpty());
        QList<taluv::DensityRecord> after = before;
        after.append({name, density});
        QCOMPARE(window->Records(DensityKind::Solids), after);
        QVERIFY(window->close());
        QVERIFY(desktop->failedSaves.isEmpty());
        return;
    }
    QCOMPARE(desktop->messages.size(), 1);
    QCOMPARE(desktop->messages[0].text,
             QString::fromUtf8("Registro no válido: carácter no admitido"));
    QCOMPARE(desktop->messages[0].title, QString("Error"));
    QCOMPARE(window->Records(DensityKind::Solids), before);
    QVERIFY(window->close());
    QCOMPARE(ReadBytes("Solids.txt"), old);
}

void TestDensityWindow::twoWindowsOnOneFolder_data()
{
    // Two windows over one folder: each edits its copy of the solids, the first one closes (and
    // saves), then the second, which finds the file changed and gets the answer given. What the
    // file holds at the end.
    QTest::addColumn<QString>("answer");   // m merge, o overwrite, c cancel
    QTest::addColumn<bool>("secondFirst"); // the second window's edits are saved first
    QTest::addColumn<QByteArray>("result");
    const QByteArray a = "Acero\r\n7.86\r\n";
    const QByteArray b = "Bronce\r\n8.8\r\n";
    const QByteArray c = "Cobre\r\n8.96\r\n";
    // One window adds RecA and erases Bronce; the other adds RecB and changes Cobre to 8.9.
    QTest::newRow("merge keeps both")
        << "m" << false << a + "Cobre\r\n8.9\r\n" + "RecA\r\n1\r\nRecB\r\n2\r\n";
    QTest::newRow("merge, in the other order")
        << "m" << true << a + "Cobre\r\n8.9\r\n" + "RecB\r\n2\r\nRecA\r\n1\r\n";
    QTest::newRow("overwrite") << "o" << false << a + b + "Cobre\r\n8.9\r\nRecB\r\n2\r\n";
    QTest::newRow("cancel keeps the first save") << "c" << false << a + c + "RecA\r\n1\r\n";
}

void TestDensityWindow::twoWindowsOnOneFolder()
{
    QFETCH(QString, answer);
    QFETCH(bool, secondFirst);
    QFETCH(QByteArray, result);
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    QVERIFY(WriteBytes("Fluids.txt", "Agua\r\n1\r\n"));
    const auto add = [](FDens *w, const QString &name, const QString &density) {
        QLineEdit *names = Find<SimpleCombo>(w, "LstMats0")->LineEdit();
        names->clear();
        QTest::keyClicks(names, name);
        QLineEdit *densities = Find<SimpleCombo>(w, "LstD0")->LineEdit();
        densities->clear();
        QTest::keyClicks(densities, density);
        QTest::keyClick(densities, Qt::Key_Return);
    };
    const auto pick = [](FDens *w, int row) {
        QListView *list = Find<SimpleCombo>(w, "LstMats0")->ListView();
        const QRect place = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    };
    FakeDesktop otherDesktop;
    QPointer<FDens> one = new FDens(*desktop, {});
    QPointer<FDens> other = new FDens(otherDesktop, {});
    one->show();
    other->show();
    add(one, "RecA", "1");
    pick(one, 1); // Bronce
    QTest::mouseClick(Find<QPushButton>(one, "BtBrr0"), Qt::LeftButton);
    add(other, "RecB", "2");
    pick(other, 2); // Cobre
    QLineEdit *cobre = Find<SimpleCombo>(other, "LstD0")->LineEdit();
    cobre->clear();
    QTest::keyClicks(cobre, "8.9");
    QTest::keyClick(cobre, Qt::Key_Return);
    QCOMPARE(other->Records(DensityKind::Solids).size(), 4);

    FDens *first = secondFirst ? other.data() : one.data();
    FDens *second = secondFirst ? one.data() : other.data();
    FakeDesktop &asked = secondFirst ? *desktop : otherDesktop;
    asked.changedFileAnswers.append(answer == u"m"   ? taluv::ChangedFileChoice::Merge
                                    : answer == u"o" ? taluv::ChangedFileChoice::Overwrite
                                                     : taluv::ChangedFileChoice::Cancel);
    QVERIFY(first->close());
    QVERIFY((secondFirst ? otherDesktop : *desktop).changedFileQuestions.isEmpty());
    QCOMPARE(second->close(), answer != u"c");
    QCOMPARE(asked.changedFileQuestions.size(), 1);
    QCOMPARE(asked.changedFileQuestions[0].text,
             QString::fromUtf8("Solids.txt ha cambiado desde que se abrió. ¿Combinar los cambios "
                               "de ambos, guardar los suyos encima o no guardar?"));
    QCOMPARE(asked.changedFileQuestions[0].title, QString("Aviso"));
    QVERIFY(asked.changedFileQuestions[0].canMerge);
    QCOMPARE(ReadBytes("Solids.txt"), result);
    QCOMPARE(ReadBytes("Fluids.txt"), QByteArray("Agua\r\n1\r\n"));
    QVERIFY(!QFileInfo::exists("Solids.txt.lock"));
    delete one;
    delete other;
}

void TestDensityWindow::editsThatMeetAreKeptApart()
{
    // One window changes Bronce to 8.90 and erases Cobre, and saves; the other changes Bronce
    // to 8.70 and Cobre to 9, and merges: its versions are written, the file's are kept apart.
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    FakeDesktop otherDesktop;
    QPointer<FDens> one = new FDens(otherDesktop, {});
    QPointer<FDens> other = new FDens(*desktop, {});
    const auto change = [](FDens *w, int row, const QString &density) {
        QListView *list = Find<SimpleCombo>(w, "LstMats0")->ListView();
        const QRect place = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        if (density.isEmpty()) {
            QTest::mouseClick(Find<QPushButton>(w, "BtBrr0"), Qt::LeftButton);
            return;
        }
        QLineEdit *edit = Find<SimpleCombo>(w, "LstD0")->LineEdit();
        edit->clear();
        QTest::keyClicks(edit, density);
        QTest::keyClick(edit, Qt::Key_Return);
    };
    change(one, 1, "8.90");
    change(one, 2, QString());
    change(other, 1, "8.70");
    change(other, 2, "9");
    QVERIFY(one->close());
    desktop->changedFileAnswers.append(taluv::ChangedFileChoice::Merge);
    QVERIFY(other->close());
    QCOMPARE(ReadBytes("Solids.txt"),
             QByteArray("Acero\r\n7.86\r\nBronce\r\n8.70\r\nCobre\r\n9\r\n"));
    QCOMPARE(ReadBytes("Solids.txt.otro"), QByteArray("Bronce\r\n8.90\r\n"));
    QCOMPARE(desktop->messages.size(), 1);
    QCOMPARE(desktop->messages[0].text,
             QString::fromUtf8("Bronce y Cobre cambiaron también en el fichero: se guarda lo de "
                               "esta ventana; lo del fichero queda en Solids.txt.otro"));
    QCOMPARE(desktop->messages[0].title, QString("Aviso"));
    delete one;
    delete other;
}

void TestDensityWindow::saveThatCannotGoOnIsToldAtOnce_data()
{
    // What keeps the save from going on, told for what it is, with no wait: the test would
    // take 5 s a row if the lock were waited for.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("box");
    QTest::newRow("the lock held by another TALUV")
        << "held"
        << QString::fromUtf8("Solids.txt está abierto en otro TALUV: cierre su aviso y "
                             "vuelva a guardar");
    QTest::newRow("a folder where the lock goes")
        << "folder"
        << "No se puede guardar Solids.txt: Solids.txt.lock es una carpeta";
    QTest::newRow("a FIFO where the lock goes")
        << "fifo"
        << "No se puede guardar Solids.txt: Solids.txt.lock no es un fichero";
    QTest::newRow("the working folder deleted")
        << "gone"
        << "No se puede guardar Solids.txt: la carpeta de trabajo ya no existe";
}

void TestDensityWindow::saveThatCannotGoOnIsToldAtOnce()
{
    QFETCH(QString, fault);
    QFETCH(QString, box);
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    Open();
    QTest::keyClicks(Edit("LstMats0"), "z");
    QTest::keyClick(Edit("LstMats0"), Qt::Key_Return);
    QLockFile other("Solids.txt.lock");
    if (fault == u"held")
        QVERIFY(other.tryLock(0));
    else if (fault == u"gone")
        QVERIFY(QDir(dir->Path()).removeRecursively());
    else
        QVERIFY(PutUnreadable("Solids.txt.lock", fault));
    QVERIFY(!window->close());
    QCOMPARE(desktop->failedSaves.size(), 1);
    QCOMPARE(desktop->failedSaves[0].text, box);
    if (fault != u"gone")
        QCOMPARE(ReadBytes("Solids.txt"), kMetals);
}

void TestDensityWindow::refusalThroughTheReaderIsTold_data()
{
    // A text a Windows-1252 table cannot hold, put in by a screen reader's text entry.
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("insert"); // the editable text's insertion, else the value set
    QTest::newRow("the name, set as the value") << "LstMats0" << false;
    QTest::newRow("the density, inserted") << "LstD0" << true;
}

void TestDensityWindow::refusalThroughTheReaderIsTold()
{
    QFETCH(QString, line);
    QFETCH(bool, insert);
    QVERIFY(WriteBytes("Solids.txt", kMetals));
    Open();
    QAccessibleInterface *edit = QAccessible::queryAccessibleInterface(Edit(line));
    QVERIFY(edit && edit->editableTextInterface());
    const QString text = QString::fromUtf8("Hierro 漢");
    if (insert)
        edit->editableTextInterface()->insertText(0, text);
    else
        edit->setText(QAccessible::Value, text);
    QCOMPARE(Edit(line)->text(), QString());
    QCOMPARE(Find<QLabel>(window, "EtDscr")->text(), QString::fromUtf8("Carácter no admitido"));
    QCOMPARE(taluv::LastAnnouncement(window), QString::fromUtf8("carácter no admitido"));
    // Return then adds no record with an empty name.
    QTest::keyClick(Edit("LstMats0"), Qt::Key_Return);
    QCOMPARE(window->Records(DensityKind::Solids).size(), 3);
    // Typed on, the record is taken as ever.
    QTest::keyClicks(Edit("LstMats0"), "Hierro");
    QTest::keyClick(Edit("LstMats0"), Qt::Key_Return);
    QCOMPARE(window->Records(DensityKind::Solids).size(), 4);
}

QTEST_MAIN(TestDensityWindow)
#include "densities_window_test.moc"
