// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_state_fixture.h"
#include "fake_desktop.h"
#include "find_child.h"
#include "test_files.h"
#include "tools/tools_window.h"
#include "tools/run_tool.h"
#include "tools/tools_menu.h"
#include "tools_test_files.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <optional>

using namespace taluv;
using namespace taluv::testing;
using namespace tools_test;

namespace {

// Stands in for the main window: a Tools menu whose twelve items its layout builds, hidden at
// first.
class StandInWindow : public QMainWindow
{
public:
    explicit StandInWindow(Desktop &desktop)
    {
        QMenu *tools = menuBar()->addMenu(QStringLiteral("&Utilidades "));
        tools->setObjectName(QStringLiteral("Tools"));
        tools->addAction(QStringLiteral("Edición utilidades  "));
        tools->addSeparator();
        menu = std::make_unique<ToolsMenu>(tools, desktop, this);
    }
    ToolsMenu &Menu() const { return *menu; }
    QAction *Item(int i) const { return menu->Item(i); }
    // The captions of the visible tool items, in order.
    QStringList Shown() const
    {
        QStringList shown;
        for (int i = 1; i <= MaxTools; ++i)
            if (Item(i) && Item(i)->isVisible())
                shown << Item(i)->text();
        return shown;
    }

private:
    std::unique_ptr<ToolsMenu> menu;
};

QLineEdit *Ed(QWidget *window, int i)
{
    return Find<QLineEdit>(window, QStringLiteral("Ed%1").arg(i));
}

void Click(QWidget *window, const char *button)
{
    QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton);
}

void TypeTool(QWidget *window, const QStringList &fields)
{
    for (int i = 0; i < 4 && i < fields.size(); ++i) {
        Ed(window, i)->clear();
        QTest::keyClicks(Ed(window, i), fields[i]);
    }
}

QStringList ListTitles(QWidget *window)
{
    auto *lst = Find<QListWidget>(window, QStringLiteral("Lst"));
    QStringList titles;
    for (int i = 0; i < lst->count(); ++i)
        titles << lst->item(i)->text();
    return titles;
}

void ChooseRow(QWidget *window, int row)
{
    auto *lst = Find<QListWidget>(window, QStringLiteral("Lst"));
    lst->scrollToItem(lst->item(row));
    QTest::mouseClick(lst->viewport(), Qt::LeftButton, {},
                      lst->visualItemRect(lst->item(row)).center());
}

QStringList FieldTexts(QWidget *window)
{
    QStringList texts;
    for (int i = 0; i < 4; ++i)
        texts << Ed(window, i)->text();
    return texts;
}

// Deletes the windows that closed with WA_DeleteOnClose.
void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class ToolsWindowTest : public QObject, private DesktopStateFixture
{
    Q_OBJECT

    // The open tools window, as the main window holds it, and the main window.
    QPointer<FTools> editor;
    std::unique_ptr<StandInWindow> standIn;

    // The tools window as the main window's "Edición utilidades" opens it.
    FTools *OpenEditor()
    {
        editor = new FTools(state, standIn->Menu(), desktop, standIn.get());
        editor->show();
        return editor;
    }
    ToolList &Tools() const { return standIn->Menu().Tools(); }
    int SelectedTool() const { return standIn->Menu().SelectedTool(); }

private slots:
    void init()
    {
        Begin();
        standIn = std::make_unique<StandInWindow>(desktop);
    }
    void cleanup()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("FTools"))
                window->close();
        FlushDeletes();
        standIn.reset();
        End();
    }

    void menuShowsTheList_data()
    {
        QTest::addColumn<QStringList>("before"); // the tools the menu showed from an earlier file
        QTest::addColumn<QByteArray>("file");    // empty: no "Tools.rel"
        QTest::addColumn<QStringList>("shown");

        QTest::newRow("two tools: two captioned items, the others hidden")
            << QStringList() << ToolsBytes({"&Calc", "calc.exe", "", "", "Notes", "n.txt", "", ""})
            << QStringList{"&Calc", "Notes"};
        QTest::newRow("fewer tools than before hide the rest")
            << QStringList{"A", "a", "", "", "B", "b", "", "", "C", "c", "", ""}
            << ToolsBytes({"Z", "z", "", ""}) << QStringList{"Z"};
        QTest::newRow("empty list hides every item")
            << QStringList{"A", "a", "", ""} << QByteArray("\r\n") << QStringList();
        QTest::newRow("no file leaves the menu as it was")
            << QStringList{"A", "a", "", ""} << QByteArray() << QStringList{"A"};
        QTest::newRow("all twelve") << QStringList() << ToolsBytes(NumberedFields(12))
                                    << QStringList{"T1", "T2", "T3", "T4",  "T5",  "T6",
                                                   "T7", "T8", "T9", "T10", "T11", "T12"};
    }
    void menuShowsTheList()
    {
        QFETCH(QStringList, before);
        QFETCH(QByteArray, file);
        QFETCH(QStringList, shown);
        StandInWindow &window = *standIn;
        if (!before.isEmpty()) {
            QVERIFY(WriteBytes("Tools.rel", ToolsBytes(before)));
            window.Menu().Rebuild();
            QFile::remove("Tools.rel");
        }
        if (!file.isEmpty())
            QVERIFY(WriteBytes("Tools.rel", file));

        window.Menu().Rebuild();

        QCOMPARE(window.Shown(), shown);
        if (!file.isEmpty())
            QCOMPARE(Tools().ToolCount, shown.size());
        QVERIFY(desktop.messages.isEmpty());
    }

    void moreThanTwelveToolsAreCutAndTold()
    {
        QVERIFY(WriteBytes("Tools.rel", ToolsBytes(NumberedFields(14))));
        StandInWindow &window = *standIn;
        window.Menu().Rebuild();
        QCOMPARE(window.Shown().size(), MaxTools);
        QCOMPARE(window.Shown().last(), QStringLiteral("T12"));
        QVERIFY(desktop.messages.isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages[0].text,
                 QString::fromUtf8("Tools.rel tiene más de 12 utilidades: sólo se usan las 12 "
                                   "primeras"));

        FTools *tools = OpenEditor();
        QCOMPARE(ListTitles(tools).size(), MaxTools);
        QCOMPARE(desktop.messages.size(), 1); // not from inside the constructor
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(desktop.messages.size(), 2);

        // "Ok" writes the tools it never showed back after the twelfth, unchanged; the menu's
        // rebuild (no Lng.txt here) does not tell again what the window's opening told.
        window.Item(1)->setText(QStringLiteral("stale"));
        Click(tools, "BtOk");
        QCOMPARE(ReadBytes("Tools.rel"), ToolsBytes(NumberedFields(14)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(desktop.messages.size(), 2);
        QCOMPARE(Tools().ToolCount, MaxTools);
        QCOMPARE(window.Shown().first(), QStringLiteral("T1")); // the menu was rebuilt

        // A new opening is a new load the user asked for: told once more.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        tools = OpenEditor();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(desktop.messages.size(), 3);
        tools->close();
    }

    void menuItemsStartTheirTools()
    {
        QVERIFY(
            WriteBytes("Tools.rel", ToolsBytes({"A", "a.exe", "", "", "B", "b.exe", "", "-v"})));
        StandInWindow &window = *standIn;
        window.Menu().Rebuild();
        window.Item(2)->trigger();
        QCOMPARE(desktop.programs.size(), 1);
        QCOMPARE(desktop.programs[0].program, QStringLiteral("b.exe"));
        QCOMPARE(desktop.programs[0].arguments, QStringList{"-v"});
    }

    void captionsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QByteArray>("lngFile"); // empty: no "Lng.txt"
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("noLanguageFile");
        QTest::addColumn<QStringList>("captions");

        const QStringList english{"Tools edition", "Tools",          "Tool",      "Title",
                                  "File",          "Work directory", "Parameters"};
        const QStringList catalan = QString::fromUtf8("Edició eines|Eines|Eina|Títol|Fitxer|"
                                                      "Directori de treball|Paràmetres")
                                        .split(u'|');
        const QStringList spanish =
            QString::fromUtf8("Edición utilidades|Utilidades|Utilidad|Título|Fichero|"
                              "Directorio de trabajo|Parámetros")
                .split(u'|');

        QTest::newRow("argument CAT in capitals") << "CAT" << QByteArray() << 1 << false << catalan;
        QTest::newRow("another argument wins over Lng.txt esp")
            << "cat esp" << QByteArray("esp\r\n") << 0 << false << english;
        QTest::newRow("Lng.txt cat") << "" << QByteArray("cat\r\n") << 1 << false << catalan;
        QTest::newRow("Lng.txt esp") << "" << QByteArray("esp\r\n") << 2 << false << spanish;
        QTest::newRow("Lng.txt ENGL") << "" << QByteArray("ENGL\r\n") << 0 << false << english;
        QTest::newRow("Lng.txt francais")
            << "" << QByteArray("francais\r\n") << 0 << false << english;
        QTest::newRow("neither: the current language stays")
            << "" << QByteArray() << 2 << true << spanish;
    }
    void captionsFollowTheLanguage()
    {
        QFETCH(QString, commandLine);
        QFETCH(QByteArray, lngFile);
        QFETCH(int, language);
        QFETCH(bool, noLanguageFile);
        QFETCH(QStringList, captions);
        if (!lngFile.isEmpty())
            QVERIFY(WriteBytes("Lng.txt", lngFile));
        state.commandLine = commandLine;

        auto *tools = new FTools(state, standIn->Menu(), desktop);
        const QStringList shown{tools->windowTitle(),
                                Find<QLabel>(tools, "EtTools")->text(),
                                Find<QGroupBox>(tools, "Ped")->title(),
                                Find<QLabel>(tools, "Et0")->text(),
                                Find<QLabel>(tools, "Et1")->text(),
                                Find<QLabel>(tools, "Et2")->text(),
                                Find<QLabel>(tools, "Et3")->text()};
        QCOMPARE(shown, captions);
        QCOMPARE(int(state.language), language);
        QCOMPARE(tools->NoLanguageFile(), noLanguageFile);
        delete tools;
    }

    void okRebuildsTheMenuOnlyWithoutLanguageFile_data()
    {
        QTest::addColumn<QByteArray>("lngFile");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("no Lng.txt: the menu is rebuilt") << QByteArray() << QStringList{"A", "B"};
        QTest::newRow("Lng.txt esp: the menu stays") << QByteArray("esp\r\n") << QStringList{"A"};
    }
    void okRebuildsTheMenuOnlyWithoutLanguageFile()
    {
        QFETCH(QByteArray, lngFile);
        QFETCH(QStringList, shown);
        if (!lngFile.isEmpty())
            QVERIFY(WriteBytes("Lng.txt", lngFile));
        QVERIFY(WriteBytes("Tools.rel", ToolsBytes({"A", "a.exe", "", ""})));
        StandInWindow &window = *standIn;
        window.Menu().Rebuild();

        QPointer<FTools> tools = OpenEditor();
        TypeTool(tools, {"B", "b.exe", "C:\\B", "-x"});
        Click(tools, "OkEd");
        Click(tools, "BtOk");

        QCOMPARE(ReadBytes("Tools.rel"),
                 ToolsBytes({"A", "a.exe", "", "", "B", "b.exe", "C:\\B", "-x"}));
        QCOMPARE(window.Shown(), shown);
        QVERIFY(desktop.messages.isEmpty());
        FlushDeletes();
        QVERIFY(tools.isNull());
    }

    void storeChangeAndErase()
    {
        QVERIFY(WriteBytes("Tools.rel",
                           ToolsBytes({"A", "a", "", "", "B", "b", "", "", "C", "c", "", ""})));
        FTools *tools = OpenEditor();
        QCOMPARE(ListTitles(tools), (QStringList{"A", "B", "C"}));

        ChooseRow(tools, 1);
        QCOMPARE(SelectedTool(), 2);
        QCOMPARE(FieldTexts(tools), (QStringList{"B", "b", "", ""}));
        TypeTool(tools, {"B2", "b2.exe", "D:\\x", "p q"});
        Click(tools, "OkEd");
        QCOMPARE(ListTitles(tools), (QStringList{"A", "B2", "C"}));
        QCOMPARE(FieldTexts(tools), (QStringList{"", "", "", ""}));
        QCOMPARE(SelectedTool(), 0);
        QCOMPARE(Fields(Tools()).mid(4, 4), (QStringList{"B2", "b2.exe", "D:\\x", "p q"}));

        ChooseRow(tools, 0);
        Click(tools, "BtBrr");
        QCOMPARE(ListTitles(tools), (QStringList{"B2", "C"}));
        QCOMPARE(Tools().ToolCount, 2);

        Click(tools, "BtBrr"); // nothing shown: nothing erased
        QCOMPARE(Tools().ToolCount, 2);

        ChooseRow(tools, 1);
        Click(tools, "BtNou");
        QCOMPARE(FieldTexts(tools), (QStringList{"", "", "", ""}));
        QCOMPARE(SelectedTool(), 0);
        QCOMPARE(tools->focusWidget(), Ed(tools, 0));
    }

    void focusOnTheListChoosesNoTool()
    {
        QVERIFY(WriteBytes("Tools.rel", ToolsBytes({"A", "a", "", "", "B", "b", "", ""})));
        FTools *tools = OpenEditor();
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(Find<QListWidget>(tools, "Lst"), &focusIn);
        QCOMPARE(SelectedTool(), 0);
        QCOMPARE(FieldTexts(tools), (QStringList{"", "", "", ""}));

        QTest::keyClick(Find<QListWidget>(tools, "Lst"), Qt::Key_Down);
        QVERIFY(SelectedTool() > 0);
        QCOMPARE(Ed(tools, 0)->text(), Tools().entries[SelectedTool()].Title);
    }

    void escKeepsTheEditsInMemoryOnly()
    {
        const QByteArray file = ToolsBytes({"A", "a.exe", "", ""});
        QVERIFY(WriteBytes("Tools.rel", file));
        QPointer<FTools> tools = OpenEditor();
        TypeTool(tools, {"New", "new.exe", "", "--go now"});
        Click(tools, "OkEd");
        Click(tools, "BtEsc");
        FlushDeletes();
        QVERIFY(tools.isNull());
        QCOMPARE(ReadBytes("Tools.rel"), file);

        RunTool(2, Tools(), desktop, nullptr);
        QCOMPARE(desktop.programs.size(), 1);
        QCOMPARE(desktop.programs[0].program, QStringLiteral("new.exe"));
        QCOMPARE(desktop.programs[0].arguments, (QStringList{"--go", "now"}));
    }

    void storeRefusals_data()
    {
        QTest::addColumn<int>("toolCount");
        QTest::addColumn<int>("row"); // the tool shown first; -1: a new tool
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message"); // empty: stored

        QTest::newRow("a thirteenth tool") << 12 << -1 << "T13"
                                           << "Máximo 12 utilidades";
        QTest::newRow("changing a tool of a full list") << 12 << 4 << "Five"
                                                        << "";
        QTest::newRow("empty title of a new tool") << 2 << -1 << ""
                                                   << "Falta el título";
        QTest::newRow("empty title of a shown tool") << 2 << 0 << ""
                                                     << "Falta el título";
        QTest::newRow("a blank title is a title") << 2 << -1 << " "
                                                  << "";
    }
    void storeRefusals()
    {
        QFETCH(int, toolCount);
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QVERIFY(WriteBytes("Tools.rel", ToolsBytes(NumberedFields(toolCount))));
        FTools *tools = OpenEditor();
        if (row >= 0)
            ChooseRow(tools, row);
        const ToolList before = Tools();
        Ed(tools, 0)->clear();
        QTest::keyClicks(Ed(tools, 0), title);
        QTest::keyClicks(Ed(tools, 1), "x.exe");

        Click(tools, "OkEd");

        if (message.isEmpty()) {
            QVERIFY(desktop.messages.isEmpty());
            const int stored = row >= 0 ? row + 1 : toolCount + 1;
            QCOMPARE(Tools().ToolCount, std::max(toolCount, stored));
            QCOMPARE(Tools().entries[stored].Title, title);
        } else {
            QCOMPARE(desktop.messages.size(), 1);
            QCOMPARE(desktop.messages[0].text, message);
            QCOMPARE(desktop.messages[0].title, QStringLiteral("Error"));
            QCOMPARE(Fields(Tools()), Fields(before));
            QCOMPARE(Ed(tools, 1)->text(), (row >= 0 ? "f" : "") + QStringLiteral("x.exe"));
        }
        QVERIFY(Tools().ToolCount <= MaxTools);
    }

    void failedSaveKeepsTheWindowOpen_data()
    {
        QTest::addColumn<QString>("answers"); // r retry, d discard, c cancel
        QTest::addColumn<int>("boxes");
        QTest::addColumn<bool>("closes");
        QTest::newRow("cancel keeps the window and the edits") << "c" << 1 << false;
        QTest::newRow("retry tries again") << "rrc" << 3 << false;
        QTest::newRow("discard leaves as Esc does") << "d" << 1 << true;
    }
    void failedSaveKeepsTheWindowOpen()
    {
        QFETCH(QString, answers);
        QFETCH(int, boxes);
        QFETCH(bool, closes);
        QPointer<FTools> tools = OpenEditor();
        QVERIFY(QDir().mkdir("Tools.rel")); // nothing can be written over a folder
        TypeTool(tools, {"A", "a.exe", "", ""});
        Click(tools, "OkEd");
        for (const QChar answer : answers)
            desktop.failedSaveAnswers.append(answer == u'r'   ? SaveFailureChoice::Retry
                                             : answer == u'd' ? SaveFailureChoice::Discard
                                                              : SaveFailureChoice::Cancel);
        Click(tools, "BtOk");
        FlushDeletes();

        QCOMPARE(desktop.failedSaves.size(), boxes);
        for (const FakeDesktop::Message &box : desktop.failedSaves) {
            QCOMPARE(box.text, QStringLiteral("No se puede guardar Tools.rel: no es un fichero"));
            QCOMPARE(box.title, QStringLiteral("Error"));
        }
        QVERIFY(desktop.messages.isEmpty());
        QVERIFY(QFileInfo("Tools.rel").isDir());
        QCOMPARE(tools.isNull(), closes);
        if (closes)
            return;
        QVERIFY(tools->isVisible());
        QCOMPARE(ListTitles(tools), QStringList{"A"});

        QVERIFY(QDir().rmdir("Tools.rel"));
        Click(tools, "BtOk");
        QCOMPARE(ReadBytes("Tools.rel"), ToolsBytes({"A", "a.exe", "", ""}));
    }

    void twoWindowsOnOneFolder_data()
    {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("write over theirs") << true;
        QTest::newRow("keep theirs: the window stays") << false;
    }
    void twoWindowsOnOneFolder()
    {
        // Two TALUVs on one folder: each opened the tools window on the same list.
        QFETCH(bool, overwrite);
        QVERIFY(WriteBytes("Tools.rel", ToolsBytes({"A", "a", "", ""})));
        FakeDesktop otherDesktop;
        ProgramState other;
        StandInWindow otherWindow(otherDesktop);
        QPointer<FTools> mine = OpenEditor();
        QPointer<FTools> theirs = new FTools(other, otherWindow.Menu(), otherDesktop, &otherWindow);
        mine->show();
        theirs->show();
        TypeTool(theirs, {"B", "b", "", ""});
        Click(theirs, "OkEd");
        Click(theirs, "BtOk");
        TypeTool(mine, {"C", "c", "", ""});
        Click(mine, "OkEd");
        desktop.changedFileAnswers.append(overwrite ? ChangedFileChoice::Overwrite
                                                    : ChangedFileChoice::Cancel);
        Click(mine, "BtOk");
        FlushDeletes();

        QVERIFY(otherDesktop.changedFileQuestions.isEmpty());
        QCOMPARE(desktop.changedFileQuestions.size(), 1);
        QCOMPARE(desktop.changedFileQuestions[0].text,
                 QString::fromUtf8("Tools.rel ha cambiado desde que se abrió. ¿Guardar los suyos "
                                   "encima o no guardar?"));
        QCOMPARE(desktop.changedFileQuestions[0].title, QStringLiteral("Aviso"));
        QVERIFY(!desktop.changedFileQuestions[0].canMerge);
        QVERIFY(desktop.failedSaves.isEmpty());
        QCOMPARE(ReadBytes("Tools.rel"), overwrite
                                             ? ToolsBytes({"A", "a", "", "", "C", "c", "", ""})
                                             : ToolsBytes({"A", "a", "", "", "B", "b", "", ""}));
        QCOMPARE(mine.isNull(), overwrite);
        QVERIFY(theirs.isNull());
        delete mine;
    }

    void fileThatCannotBeReadIsKept_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a link to /dev/zero") << "zero";
    }
    void fileThatCannotBeReadIsKept()
    {
        QFETCH(QString, what);
        QVERIFY(PutUnreadable("Tools.rel", what));
        QPointer<FTools> tools = OpenEditor();
        QVERIFY(desktop.messages.isEmpty()); // an empty list, nothing said, as for no file
        QCOMPARE(ListTitles(tools), QStringList());
        TypeTool(tools, {"A", "a.exe", "", ""});
        Click(tools, "OkEd");
        Click(tools, "BtOk");
        FlushDeletes();

        QVERIFY(!tools.isNull());
        QVERIFY(tools->isVisible());
        QVERIFY(desktop.messages.isEmpty());
        QCOMPARE(desktop.failedSaves.size(), 1);
        QCOMPARE(desktop.failedSaves[0].text,
                 QStringLiteral("No se puede guardar Tools.rel: no es un fichero"));
        QCOMPARE(desktop.failedSaves[0].title, QStringLiteral("Error"));
        QCOMPARE(ListTitles(tools), QStringList{"A"});
        const QFileInfo info("Tools.rel");
        QVERIFY(info.isDir() || info.isSymLink() || !info.isFile());
        tools->close();
    }

    void fieldsOfAUtf8ListTakeEveryCharacter()
    {
        QVERIFY(WriteBytes("Tools.rel", "\xEF\xBB\xBF"
                                        "Caf\xC3\xA9\r\nc\r\n\r\n\r\n\r\n"));
        QPointer<FTools> tools = OpenEditor();
        QCOMPARE(ListTitles(tools), QStringList{QString::fromUtf8("Café")});
        // Typed as a keyboard would, so the field's validator sees every character.
        for (const QChar c : QString::fromUtf8("Ωmega")) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(Ed(tools, 0), &press);
        }
        QTest::keyClicks(Ed(tools, 1), "o");
        QCOMPARE(Ed(tools, 0)->text(), QString::fromUtf8("Ωmega"));
        Click(tools, "OkEd");
        Click(tools, "BtOk");
        QCOMPARE(ReadBytes("Tools.rel"), QByteArray("\xEF\xBB\xBF"
                                                    "Caf\xC3\xA9\r\nc\r\n\r\n\r\n"
                                                    "\xCE\xA9"
                                                    "mega\r\no\r\n\r\n\r\n\r\n"));
    }

    void browse_data()
    {
        QTest::addColumn<QString>("picked"); // empty: cancelled
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("workDir");
        QTest::addColumn<QString>("message");

        QTest::newRow("Windows path") << "C:\\UTIL\\CALC.EXE"
                                      << "CALC.EXE"
                                      << "C:\\UTIL"
                                      << "";
        QTest::newRow("this system's path with blanks") << "/opt/my apps/run it"
                                                        << "run it"
                                                        << "/opt/my apps"
                                                        << "";
        QTest::newRow("name without folder") << "calc.exe"
                                             << "calc.exe"
                                             << ""
                                             << "";
        QTest::newRow("cancel changes nothing") << ""
                                                << "old.exe"
                                                << "C:\\OLD"
                                                << "";
        QTest::newRow("a name Tools.rel cannot hold is refused")
            << QString::fromUtf8("/home/\u65e5\u672c/x") << "old.exe"
            << "C:\\OLD"
            << "Ese nombre no cabe en Tools.rel";
    }
    void browse()
    {
        QFETCH(QString, picked);
        QFETCH(QString, file);
        QFETCH(QString, workDir);
        QFETCH(QString, message);
        const QString loadDirectory = QDir::currentPath();
        FTools *tools = OpenEditor();
        TypeTool(tools, {"T", "old.exe", "C:\\OLD", "-p"});
        desktop.nextOpenFileName = picked;
        QVERIFY(QDir::setCurrent(QDir::tempPath())); // as a file dialog may leave it

        Click(tools, "BtCerc");

        QCOMPARE(FieldTexts(tools), (QStringList{"T", file, workDir, "-p"}));
        QCOMPARE(QDir::currentPath(), loadDirectory);
        QCOMPARE(desktop.dialogFolders, QStringList{"C:\\OLD"});
        QCOMPARE(desktop.messages.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(desktop.messages[0].text, message);
    }

    void returnMovesToTheNextField_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("next");
        QTest::newRow("title to file") << 0 << "Ed1";
        QTest::newRow("file to work directory") << 1 << "Ed2";
        QTest::newRow("work directory to parameters") << 2 << "Ed3";
        QTest::newRow("parameters to the store button") << 3 << "OkEd";
    }
    void returnMovesToTheNextField()
    {
        QFETCH(int, field);
        QFETCH(QString, next);
        FTools *tools = OpenEditor();
        Ed(tools, field)->setFocus();
        QTest::keyClick(Ed(tools, field), Qt::Key_Return);
        QCOMPARE(tools->focusWidget(), Find<QWidget>(tools, next));
    }

    void fieldsTakeOnlyWindows1252_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pasted"); // false: typed as one key
        QTest::addColumn<QString>("kept");

        QTest::newRow("Greek letter typed in the title")
            << 0 << QString::fromUtf8("Ω") << false << "ab";
        QTest::newRow("Japanese typed in the file")
            << 1 << QString::fromUtf8("\u65e5") << false << "ab";
        QTest::newRow("paste holding one foreign letter in the folder")
            << 2 << QString::fromUtf8("cd\u0141e") << true << "ab";
        QTest::newRow("paste holding a line break in the parameters")
            << 3 << "c\nd" << true << "ab";
        QTest::newRow("euro sign taken")
            << 3 << QString::fromUtf8("€") << false << QString::fromUtf8("ab€");
        QTest::newRow("accented letters pasted")
            << 0 << QString::fromUtf8("ñé") << true << QString::fromUtf8("abñé");
    }
    void fieldsTakeOnlyWindows1252()
    {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(bool, pasted);
        QFETCH(QString, kept);
        FTools *tools = OpenEditor();
        QLineEdit *edit = Ed(tools, field);
        QTest::keyClicks(edit, "ab");
        if (pasted) {
            edit->insert(typed);
        } else {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
            QApplication::sendEvent(edit, &press);
        }
        QCOMPARE(edit->text(), kept);
    }

    void layout()
    {
        FTools *tools = OpenEditor();
        QCOMPARE(tools->objectName(), QStringLiteral("FTools"));
        QCOMPARE(tools->size(), QSize(399, 210));
        QCOMPARE(tools->pos(), QPoint(299, 211));
        QVERIFY(!(tools->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(tools->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(tools->palette().color(QPalette::Window), QColor("#C0FFFF"));
        const QStringList captions{"+", "-", "<-", QString::fromUtf8("···"), "Esc", "Ok"};
        const QStringList names{"BtNou", "BtBrr", "OkEd", "BtCerc", "BtEsc", "BtOk"};
        for (qsizetype i = 0; i < names.size(); ++i)
            QCOMPARE(Find<QPushButton>(tools, names[i])->text(), captions[i]);
        // Every control lies inside the window, and the fields inside their frame.
        for (QWidget *child : tools->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(tools->rect().contains(child->geometry()), qPrintable(child->objectName()));
        auto *ped = Find<QGroupBox>(tools, "Ped");
        for (QWidget *child : ped->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(ped->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
};

QTEST_MAIN(ToolsWindowTest)
#include "tools_window_test.moc"
