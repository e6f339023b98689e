// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu "Ver": its items as a user and a screen reader find them, and its keys, which work
// from every window of the program.
#include "app/main_window.h"
#include "desktop_state_fixture.h"
#include "find_child.h"
#include "own_home.h"
#include "test_files.h"
#include "windows/decimal_comma.h"
#include "windows/geometry.h"
#include "windows/window_scale.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <memory>

using namespace taluv;
using namespace taluv::testing;

// Checks the entries of the view menu as data and then their shortcuts in action from each of four
// windows. Around every row, init and cleanup build and tear down a fresh home, scale and main
// form, because the scale factor and the decimal comma belong to the whole program and would carry
// over into the next row. The scale is an event filter on the application and is installed before
// the form exists. QObject stays the first base class, as moc requires.
class ViewMenuTest : public QObject, DesktopStateFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void items_data();
    void items();
    void keysInEveryWindow_data();
    void keysInEveryWindow();

private:
    OwnHome home;
    std::unique_ptr<WindowScale> scale;
    std::unique_ptr<Form1> form;
};

void ViewMenuTest::initTestCase()
{
    // Every row destroys its windows; by default, closing the last one could ask the application
    // to quit while rows remain.
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(home.Make());
}

void ViewMenuTest::init()
{
    Begin();
    QVERIFY(home.Clear());
    // Set before WindowScale and the form are created, so that both start from 100 %.
    SetScaleFactor(1.0);
    scale = std::make_unique<WindowScale>();
    qApp->installEventFilter(scale.get());
    QVERIFY(WriteBytes("Solids.txt", "Acero\r\n7.86\r\n"));
    QVERIFY(WriteBytes("Fluids.txt", "Agua\r\n1\r\n"));
    form = std::make_unique<Form1>(state, desktop);
    form->show();
    // The window must be on screen before a test activates it or sends it keys.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void ViewMenuTest::cleanup()
{
    form.reset();
    // Objects released with deleteLater wait for the event loop, so they are deleted here, before
    // the scale and the fixture go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Destroying the object also takes it off the application's list of event filters, as Qt does
    // for any QObject.
    scale.reset();
    SetScaleFactor(1.0);
    DecimalComma::Program().Set(false);
    End();
}

void ViewMenuTest::items_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("keys"); // portable text, "; " between them
    QTest::addColumn<QString>("heard");
    // Two shortcuts for one action, so that "=" zooms in without Shift on keyboards where it
    // shares a key with "+".
    QTest::newRow("zoom in") << "OpAmpliar"
                             << "&Ampliar"
                             << "Ctrl++; Ctrl+="
                             << "Ampliar";
    QTest::newRow("zoom out") << "OpReducir"
                              << "&Reducir"
                              << "Ctrl+-"
                              << "Reducir";
    QTest::newRow("normal size") << "OpNormal"
                                 << "&Tamaño normal"
                                 << "Ctrl+0"
                                 << "Tamaño normal";
    QTest::newRow("full screen") << "OpPantalla"
                                 << "&Pantalla completa"
                                 << "F11"
                                 << "Pantalla completa";
    QTest::newRow("decimal comma") << "OpComa"
                                   << "&Coma decimal"
                                   << ""
                                   << "Coma decimal";
}

// Between "Utilidades" and "Info", every item with its own access key, its keys, and heard by
// its caption; "Coma decimal" a check item, off.
void ViewMenuTest::items()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, keys);
    QFETCH(QString, heard);

    const QList<QAction *> bar = form->menuBar()->actions();
    QCOMPARE(bar.size(), 4);
    QCOMPARE(bar[2]->objectName(), QStringLiteral("OpVer"));
    QCOMPARE(bar[2]->text(), QStringLiteral("&Ver"));
    QMenu *view = Find<QMenu>(form.get(), "ViewMenu");
    auto *item = Find<QAction>(form.get(), qPrintable(name));
    QCOMPARE(item->text(), caption);
    QStringList shortcuts;
    for (const QKeySequence &key : item->shortcuts())
        shortcuts << key.toString(QKeySequence::PortableText);
    // An item without shortcuts joins to an empty string, so the row for "OpComa" also proves that
    // it has none.
    QCOMPARE(shortcuts.join(QStringLiteral("; ")), keys);
    // With the default context a shortcut would work only in the window that holds the menu, not
    // in the program's other windows.
    if (!keys.isEmpty())
        QCOMPARE(item->shortcutContext(), Qt::ApplicationShortcut);
    QCOMPARE(item->isCheckable(), name == QLatin1String("OpComa"));
    QVERIFY(!item->isChecked());

    QStringList mnemonics;
    for (const QAction *each : view->actions())
        if (!each->isSeparator())
            mnemonics << QKeySequence::mnemonic(each->text()).toString();
    // Exactly 1 means that the caption has an access key and that no other item of the menu shares
    // it: "&Ampliar" and "&Reducir" give Alt+A and Alt+R.
    QCOMPARE(mnemonics.count(QKeySequence::mnemonic(caption).toString()), 1);

    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(view);
    QVERIFY(menu);
    // Stays empty if no child has the expected name, and the comparison then shows which name was
    // missing.
    QString found;
    for (int k = 0; k < menu->childCount(); ++k)
        if (menu->child(k)->text(QAccessible::Name) == heard)
            found = heard;
    QCOMPARE(found, heard);
}

void ViewMenuTest::keysInEveryWindow_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window : {"Form1", "FDens", "FTeo", "FLab"})
        QTest::newRow(window) << window;
}

// Ctrl++, Ctrl+-, Ctrl+0 (and the keypad's) step the program's scale from any window; F11 puts that
// window full screen and back.
void ViewMenuTest::keysInEveryWindow()
{
    QFETCH(QString, window);
    QWidget *where = form.get();
    if (window != QLatin1String("Form1")) {
        // The other windows are opened through their own menu actions, as a user would do it.
        Find<QAction>(form.get(), window == QLatin1String("FDens")  ? "OpDens"
                                  : window == QLatin1String("FTeo") ? "OpTeo"
                                                                    : "OpLab")
            ->trigger();
        where = nullptr;
        // Found by object name among the visible top-level widgets; where was set to null first,
        // so a window that failed to open is caught below instead of testing Form1 again.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == window && w->isVisible())
                where = w;
        QVERIFY(where);
    }
    where->activateWindow();
    QCoreApplication::processEvents();
    // Qt matches shortcuts against the active window, so without this check a failed activation
    // would look like a broken key.
    QCOMPARE(QApplication::activeWindow(), where);

    QTest::keyClick(where, Qt::Key_Plus, Qt::ControlModifier);
    // One step is 25 points, so the sequence runs 100, 125, 150, 125 and back to 100.
    QCOMPARE(scale->Percent(), 125);
    QTest::keyClick(where, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(scale->Percent(), 150);
    QTest::keyClick(where, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(scale->Percent(), 125);
    QTest::keyClick(where, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(scale->Percent(), 100);
    QCOMPARE(ScaleFactor(), 1.0);
    // The keypad's plus and minus too.
    QTest::keyClick(where, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    // Keypad keys arrive with an extra modifier that is part of the key combination, so they are
    // tried apart from the main ones.
    QCOMPARE(scale->Percent(), 125);
    QTest::keyClick(where, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(scale->Percent(), 100);

    QTest::keyClick(where, Qt::Key_F11);
    QVERIFY(where->windowState() & Qt::WindowFullScreen);
    // The main window must not go full screen in place of the one that received the key, unless it
    // is that window.
    QVERIFY(!(form->windowState() & Qt::WindowFullScreen) || where == form.get());
    QTest::keyClick(where, Qt::Key_F11);
    QVERIFY(!(where->windowState() & Qt::WindowFullScreen));
    // Going full screen and back must leave the program's scale as it was.
    QCOMPARE(ScaleFactor(), 1.0);
}

QTEST_MAIN(ViewMenuTest)
#include "app_view_menu_test.moc"
