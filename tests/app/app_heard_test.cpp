// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told, at the level it asks: the calls Orca makes on the accessible
// interfaces (the text at the caret, the attribute runs it joins into what it speaks, the items
// of a list) and what the window's notification line says. The toolkit sends no accessibility
// events on the offscreen platform; their order is heard in Orca (scripts/orca_session.sh).

#include "app/main_window.h"
#include "desktop_state_fixture.h"
#include "find_child.h"
#include "immersion/sketch_description.h"
#include "problems/option_chooser.h"
#include "test_files.h"
#include "windows/accessibility.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <memory>

using namespace taluv;
using namespace taluv::testing;

namespace {

QWidget *OpenWindow(const char *name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return window;
    qFatal("no open window %s", name);
}

// The ranges Orca 43 speaks of a text: it asks the attribute run at each offset and joins the
// runs, from the start of the first to the end of the last.
QString SpokenByRuns(QAccessibleTextInterface *text)
{
    const int count = text->characterCount();
    int first = -1;
    int last = 0;
    for (int offset = 0; offset < count;) {
        int start = 0;
        int end = 0;
        text->attributes(offset, &start, &end);
        if (first < 0)
            first = qMax(start, offset);
        last = end;
        offset = qMax(end, offset + 1);
    }
    return first < 0 ? QString() : text->text(first, last);
}

} // namespace

class HeardTest : public QObject, public DesktopStateFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void valuesAreSpokenWhole_data();
    void valuesAreSpokenWhole();
    void labelsWithShortcutsSayNoAmpersand_data();
    void labelsWithShortcutsSayNoAmpersand();
    void theOutcomeOfOkIsAnnounced();
    void theLatestAnnouncementWins();
    void aSketchStepIsAnnouncedToTheWindow();
    void aDensityListIsAListOfRecords();
    void aTransferIsHeardWithTheMaterial();
    void aComboBoxSaysItsValue();
    void theChooserSaysNoPaddingCommas();
    void aDisabledMenuItemIsReached();

private:
    std::unique_ptr<Form1> form;
};

void HeardTest::init()
{
    Begin();
    QVERIFY(WriteBytes("Solids.txt", "Acero\r\n7.86\r\nCinc\r\n7.13\r\n"));
    QVERIFY(WriteBytes("Fluids.txt", ""));
    QVERIFY(WriteBytes("Tools.rel", "\r\n"));
    form = std::make_unique<Form1>(state, desktop);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void HeardTest::cleanup()
{
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    End();
}

void HeardTest::valuesAreSpokenWhole_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("W") << "5.89";
    QTest::newRow("Vs") << "600";
    QTest::newRow("degree") << "100";
    QTest::newRow("one character") << "7";
    QTest::newRow("empty") << "";
}

// Orca, on the focus of a field, asks the caret, the count, the line at the last character (at
// the caret when it is at the end) and the attribute runs; each must give the whole value.
void HeardTest::valuesAreSpokenWhole()
{
    QFETCH(QString, value);
    auto *field = Find<QLineEdit>(form.get(), "IdW");
    field->setText(value);
    field->selectAll();
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(field)->textInterface();
    QVERIFY(text);
    const int count = text->characterCount();
    QCOMPARE(count, value.size());
    QCOMPARE(text->cursorPosition(), count);
    int start = -1;
    int end = -1;
    if (count > 0) {
        QCOMPARE(text->textAtOffset(count - 1, QAccessible::LineBoundary, &start, &end), value);
        QCOMPARE(start, 0);
        QCOMPARE(end, count);
    }
    QCOMPARE(text->textAtOffset(count, QAccessible::LineBoundary, &start, &end), value);
    QCOMPARE(SpokenByRuns(text), value);
    QCOMPARE(text->selectionCount(), count > 0 ? 1 : 0);
    if (count > 0) {
        text->selection(0, &start, &end);
        QCOMPARE(text->text(start, end), value);
    }
    // A word at the end of the text is no word (the toolkit's search there never returned).
    QCOMPARE(text->textAtOffset(count, QAccessible::WordBoundary, &start, &end), QString());
}

void HeardTest::labelsWithShortcutsSayNoAmpersand_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("buddy");
    QTest::addColumn<QString>("name");
    QTest::newRow("shortcut") << "File &name:" << true << "File name:";
    QTest::newRow("a shown ampersand") << "Tom && &Jerry" << true << "Tom & Jerry";
    QTest::newRow("no buddy, shown as it is") << "M & N" << false << "M & N";
}

void HeardTest::labelsWithShortcutsSayNoAmpersand()
{
    QFETCH(QString, text);
    QFETCH(bool, buddy);
    QFETCH(QString, name);
    QWidget window;
    auto *label = new QLabel(text, &window);
    if (buddy)
        label->setBuddy(new QLineEdit(&window));
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), name);
}

void HeardTest::theOutcomeOfOkIsAnnounced()
{
    Find<QLineEdit>(form.get(), "IdM")->setText("600");
    Find<QLineEdit>(form.get(), "IdDs")->setText("0.5");
    auto *ok = Find<QPushButton>(form.get(), "OkDades");
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Space);
    const QString line =
        QString::fromUtf8("W = 5.89 N < Emax = 11.77 N, INMERSIÓN  PARCIAL, E = W");
    QCOMPARE(LastAnnouncement(form.get()), line);
    // The window's notification line takes the text; it never takes the focus.
    auto *notice = Find<QWidget>(form.get(), "Aviso");
    QTRY_COMPARE(notice->accessibleName(), line);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(iface->role(), QAccessible::Notification);
    QVERIFY(iface->state().focusable == false);
    QVERIFY(ok->hasFocus());
}

void HeardTest::theLatestAnnouncementWins()
{
    Announce(form.get(), "uno");
    Announce(Find<QWidget>(form.get(), "IdM"), "dos");
    QCOMPARE(LastAnnouncement(form.get()), QStringLiteral("dos"));
    auto *notice = Find<QWidget>(form.get(), "Aviso");
    // One line per window, named by the latest text once the loop turns.
    QCOMPARE(form->findChildren<QWidget *>("Aviso").size(), 1);
    QVERIFY(notice->accessibleName() != QStringLiteral("uno"));
    QTRY_COMPARE(notice->accessibleName(), QStringLiteral("dos"));
}

// The keys move the solid while it has the focus: its state goes to the window's notification
// line, which Orca speaks wherever its focus is, not only to the sketch's description.
void HeardTest::aSketchStepIsAnnouncedToTheWindow()
{
    Find<QLineEdit>(form.get(), "IdM")->setText("800");
    Find<QLineEdit>(form.get(), "IdDs")->setText("0.8");
    Find<QPushButton>(form.get(), "OkDades")->click();
    QTRY_VERIFY(!form->CurrentMotion().running);
    auto *sketch = Find<QWidget>(form.get(), "Esquema");
    sketch->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    const QString state = SketchDescription(form->CurrentStudy());
    QCOMPARE(state, QString::fromUtf8("Ds 0.81 g/cm³, inmersión 81 %, parcial"));
    QCOMPARE(LastAnnouncement(sketch), state);
    QTRY_COMPARE(Find<QWidget>(form.get(), "Aviso")->accessibleName(), state);
}

void HeardTest::aDensityListIsAListOfRecords()
{
    Find<QAction>(form.get(), "OpDens")->trigger();
    QWidget *window = OpenWindow("FDens");
    for (const char *name : {"LstMats0", "LstD0"}) {
        auto *list = Find<QWidget>(window, name)->findChild<QListView *>();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(iface->childCount(), 2);
        QCOMPARE(iface->child(0)->text(QAccessible::Name), QStringLiteral("Acero, 7.86"));
        QCOMPARE(iface->child(1)->text(QAccessible::Name), QStringLiteral("Cinc, 7.13"));
    }
    auto *fluids = Find<QWidget>(window, "LstMats1")->findChild<QListView *>();
    QCOMPARE(QAccessible::queryAccessibleInterface(fluids)->text(QAccessible::Name),
             QString::fromUtf8("Fluído, lista vacía"));
    QCOMPARE(QAccessible::queryAccessibleInterface(fluids)->childCount(), 0);
}

void HeardTest::aTransferIsHeardWithTheMaterial()
{
    form->TransferDensity(DensityKind::Solids, "Cinc", "7.13");
    auto *idDs = Find<QLineEdit>(form.get(), "IdDs");
    QCOMPARE(idDs->accessibleName(), QString::fromUtf8("Densidad (g/cm³) del sólido, Cinc"));
    QCOMPARE(LastAnnouncement(form.get()), QString::fromUtf8("Ds = 7.13 g/cm³, Cinc"));
    idDs->setText("7");
    QCOMPARE(idDs->accessibleName(), QString::fromUtf8("Densidad (g/cm³) del sólido"));
}

// Orca reads a combo box's value from its text (its list gives no selection): the current line,
// named by its label; with no children of its own.
void HeardTest::aComboBoxSaysItsValue()
{
    QWidget window;
    auto *combo = new QComboBox(&window);
    combo->addItems({QStringLiteral("Agua (1.00 g/cm³)"), QStringLiteral("Gasolina (0.70 g/cm³)")});
    combo->setAccessibleName(QStringLiteral("Fluido"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(combo);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Fluido"));
    QCOMPARE(iface->childCount(), 0);
    QAccessibleTextInterface *text = iface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Agua (1.00 g/cm³)"));
    combo->setCurrentIndex(1);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Gasolina (0.70 g/cm³)"));
    QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Gasolina (0.70 g/cm³)"));
    QVERIFY(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::showMenuAction()));
}

void HeardTest::theChooserSaysNoPaddingCommas()
{
    QPointer<FTria> chooser = new FTria;
    chooser->Prepare(QString(), QStringLiteral("M, Vs, Ds / E, Df,,,,;Ds, Df / M;W"),
                     state.language);
    auto *list = Find<QListWidget>(chooser, "LstOps");
    QCOMPARE(list->item(0)->text(), QStringLiteral("M, Vs, Ds / E, Df,,,,")); // as shown
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(iface->child(0)->text(QAccessible::Name), QStringLiteral("M, Vs, Ds / E, Df"));
    QCOMPARE(iface->child(1)->text(QAccessible::Name), QStringLiteral("Ds, Df / M"));
    QCOMPARE(iface->child(2)->text(QAccessible::Name), QStringLiteral("W"));
    delete chooser.data();
}

// "Guardar Problema" is disabled until there are results: the arrows still stop on it (a screen
// reader says it greyed), and Return on it runs nothing.
void HeardTest::aDisabledMenuItemIsReached()
{
    auto *file = Find<QMenu>(form.get(), "FileMenu");
    auto *opGrd = Find<QAction>(form.get(), "OpGrd");
    QVERIFY(!opGrd->isEnabled());
    QCOMPARE(file->style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, file), 1);
    file->popup(form->mapToGlobal(QPoint(10, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(file));
    QTest::keyClick(file, Qt::Key_Down);
    QCOMPARE(file->activeAction(), opGrd);
    int runs = 0;
    connect(opGrd, &QAction::triggered, this, [&runs] { ++runs; });
    QTest::keyClick(file, Qt::Key_Return);
    QCOMPARE(runs, 0);
    file->hide();
}

QTEST_MAIN(HeardTest)
#include "app_heard_test.moc"
