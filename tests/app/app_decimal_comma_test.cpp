// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Ver > Coma decimal": the numbers the windows compute shown with decimal commas while it is on,
// in windows already open too, and as they were once it is off again; and what it never
// reaches: the value texts and the problem file, the Moodle bank's answers, the density tables.
#include "app/main_window.h"
#include "densities/simple_combo.h"
#include "desktop_state_fixture.h"
#include "find_child.h"
#include "laboratory/laboratory_window.h"
#include "numtext/number_text.h"
#include "own_home.h"
#include "test_files.h"
#include "when_modal.h"
#include "windows/decimal_comma.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTest>

#include <memory>

using namespace taluv;
using namespace taluv::testing;

namespace {

// Tables hold two lines for each record, the name and then its density, ended by CR LF. The last
// test compares the saved file with these bytes plus one record.
const QByteArray kSolids = "Acero\r\n7.86\r\nCorcho\r\n0.24\r\n";
const QByteArray kFluids = "Agua\r\n1\r\nAceite\r\n0.92\r\n";

} // namespace

// Each test, and each data row, runs with a cleared home, fresh tables and a new main window, so
// no row sees the mark or the windows another one left behind.
class DecimalCommaTest : public QObject, DesktopStateFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyWindowShowsTheChosenMark_data();
    void everyWindowShowsTheChosenMark();
    void neverInFilesOrKeys();

private:
    QString Shown(const QString &what);
    void Type(const char *field, const QString &text);
    void SetComma(bool on);

    OwnHome home;
    // Handed to WhenModal as the scope of its handlers. A new one is made for each test and
    // dropped in cleanup before the main window.
    std::unique_ptr<QObject> testScope;
    std::unique_ptr<Form1> form;
};

void DecimalCommaTest::initTestCase()
{
    // Tests close windows and drop the main window between rows; without this, closing the last
    // one would ask the application to quit.
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(home.Make());
}

void DecimalCommaTest::init()
{
    Begin();
    QVERIFY(home.Clear());
    // Has to follow the clearing of the home, or a setting stored by an earlier test would be
    // taken up again.
    DecimalComma::Program().Load(); // off: nothing kept
    QVERIFY(WriteBytes("Solids.txt", kSolids));
    QVERIFY(WriteBytes("Fluids.txt", kFluids));
    testScope = std::make_unique<QObject>();
    form = std::make_unique<Form1>(state, desktop);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void DecimalCommaTest::cleanup()
{
    testScope.reset();
    form.reset();
    // Windows that asked for deleteLater are destroyed here, as no event loop runs between tests
    // to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The setting belongs to the whole process, and a failed check leaves a test before it turns
    // the comma off, so it is turned off here in any case.
    DecimalComma::Program().Set(false);
    End();
}

void DecimalCommaTest::Type(const char *field, const QString &text)
{
    auto *edit = Find<QLineEdit>(form.get(), field);
    // Keys are typed where the cursor stands, so the old text has to go first or the new digits
    // would join it.
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Through the menu item, as the user does.
void DecimalCommaTest::SetComma(bool on)
{
    auto *item = Find<QAction>(form.get(), "OpComa");
    // Triggering toggles the item, so it is done only when the state differs; otherwise asking
    // twice for the same state would undo it.
    if (item->isChecked() != on)
        item->trigger();
    QCOMPARE(DecimalComma::Program().On(), on);
}

// The text a window shows now, by the row's name.
QString DecimalCommaTest::Shown(const QString &what)
{
    const auto window = [](const char *name) -> QWidget * {
        // Only visible windows count, so a hidden one of the same name is passed over. Null is
        // returned when there is none.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                return w;
        return nullptr;
    };
    // These rows are labels of the main window itself; the nested choice turns the row's name into
    // the label's object name.
    if (what == QLatin1String("E max") || what == QLatin1String("W") ||
        what == QLatin1String("Wa") || what == QLatin1String("g'"))
        return TextOf(form.get(), what == QLatin1String("E max") ? "IdEx"
                                  : what == QLatin1String("W")   ? "IdW"
                                  : what == QLatin1String("Wa")  ? "IdWa"
                                                                 : "Idg");
    if (what == QLatin1String("arrow E"))
        return TextOf(form.get(), "ArrowELabel");
    if (what == QLatin1String("Ds completed"))
        return TextOf(form.get(), "IdDs");
    if (what == QLatin1String("statement") || what == QLatin1String("solution"))
        return TextOf(window("FPract"),
                      what == QLatin1String("statement") ? "EtEnunciado" : "EtSolucion");
    QWidget *lab = window("FLab");
    if (what == QLatin1String("balance"))
        return TextOf(lab, "IdF");
    if (what == QLatin1String("table")) {
        // Row 0, column 1 of the model: a cell of the first reading noted, so Note must have run
        // before this is asked for.
        const QAbstractItemModel *rows = Find<QTableView>(lab, "LstLab")->model();
        return rows->data(rows->index(0, 1)).toString();
    }
    if (what == QLatin1String("CSV proposed")) {
        desktop.nextSaveFileName.clear(); // cancelled: only the proposal counts
        Find<QPushButton>(lab, "BtCsv")->click();
        // The filter offered by the dialog tells which mark the CSV would be written with, so no
        // file is needed.
        return desktop.proposedFilters.last();
    }
    // A misspelt row gives the same text with the comma on and off, so it fails even where the
    // table gives no expected text.
    return QStringLiteral("(no row %1)").arg(what);
}

void DecimalCommaTest::everyWindowShowsTheChosenMark_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("off");
    QTest::addColumn<QString>("on"); // empty: the off text with DecimalCommaText

    const auto row = [](const char *name, const char *what, const char *off, const char *on) {
        QTest::newRow(name) << QString::fromUtf8(what) << QString::fromUtf8(off)
                            << QString::fromUtf8(on);
    };
    // M = 100 g of cork (0.24) in oil: W = .98 N, floating, with its arrows.
    row("main window E max", "E max", "3.76", "3,76");
    // More than a swapped mark: with the point the main window drops the leading zero, and with
    // the comma it shows it, so both texts are spelt out.
    row("main window W, no units' zero", "W", ".98", "0,98");
    row("force arrow", "arrow E", "E = 0.98 N", "E = 0,98 N");
    row("data completed by Enter", "Ds completed", "1.25", "1,25");
    // The texts depend on the exercise drawn, so neither is written here. The text seen with the
    // comma off serves as the reference for the other.
    row("practice statement", "statement", "", "");
    row("practice solution", "solution", "", "");
    row("laboratory reading", "balance", "F = 0.98 N", "F = 0,98 N");
    row("laboratory table", "table", "0.98", "0,98");
    row("laboratory CSV proposed", "CSV proposed", "CSV con punto decimal (*.csv)",
        "CSV con coma decimal (*.csv)");
}

void DecimalCommaTest::everyWindowShowsTheChosenMark()
{
    QFETCH(QString, what);
    QFETCH(QString, off);
    QFETCH(QString, on);

    // 100 g of cork at 0.24 take up about 416.7 cm³. The same volume of oil at 0.92 weighs 383.3
    // g, which is the E max of 3.76 N; the cork weighs only 0.98 N, so it floats and E equals W.
    Type("IdM", "100");
    Type("IdDs", "0.24");
    Type("IdDl", "0.92");
    QTest::mouseClick(Find<QPushButton>(form.get(), "OkDades"), Qt::LeftButton);
    // New mass and volume for the completion row: 50 / 40 gives the expected 1.25.
    if (what == QLatin1String("Ds completed")) {
        Type("IdM", "50");
        Type("IdV", "40");
    }
    if (what == QLatin1String("statement") || what == QLatin1String("solution")) {
        Find<QAction>(form.get(), "OpPract")->trigger();
        QWidget *practice = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("FPract") && w->isVisible())
                practice = w;
        QVERIFY(practice);
        // A fixed seed, set before the new exercise is asked for, makes the statement and the
        // solution the same in every run.
        Find<QLineEdit>(practice, "IdSemilla")->setText(QStringLiteral("2026"));
        Find<QPushButton>(practice, "BtOtro")->click();
        Find<QPushButton>(practice, "BtSolucion")->click();
    }
    if (what == QLatin1String("balance") || what == QLatin1String("table") ||
        what == QLatin1String("CSV proposed")) {
        Find<QAction>(form.get(), "OpLab")->trigger();
        FLab *lab = form->findChild<FLab *>();
        QVERIFY(lab);
        // Adds the reading that the table row looks at. The laboratory is opened after the data
        // were accepted, so its balance shows their 0.98 N.
        lab->Note();
    }

    // Most rows only read what is already on screen, which shows that open windows follow the
    // switch by themselves. The completed density is the exception, computed again on each reading
    // because the field holds text.
    const auto read = [&] {
        if (what == QLatin1String("Ds completed")) {
            // Ds = M / V, computed by Enter in the mass.
            Type("IdDs", "");
            QTest::keyClick(Find<QLineEdit>(form.get(), "IdM"), Qt::Key_Return);
        }
        return Shown(what);
    };
    const QString before = read();
    if (!off.isEmpty())
        QCOMPARE(before, off);
    SetComma(true);
    const QString after = read();
    if (on.isEmpty()) {
        // Without this, a text with no decimal number in it would pass the next check unchanged.
        QVERIFY2(before != after, qPrintable(before));
        QCOMPARE(after, DecimalCommaText(before));
    } else {
        QCOMPARE(after, on);
    }
    SetComma(false);
    QCOMPARE(read(), before);
}

// With the comma on, the value texts "Guardar problema" composes from, the problem file, the
// Moodle bank's answers and a density table keep their points; the sheet's own box starts from
// the setting and does not change it.
void DecimalCommaTest::neverInFilesOrKeys()
{
    SetComma(true);
    // A separate settings object is opened to see that the menu item stored the choice and did not
    // just change it in memory.
    QCOMPARE(QSettings(QStringLiteral("TALUV"), QStringLiteral("taluv"))
                 .value(QStringLiteral("view/decimalComma"))
                 .toBool(),
             true);
    Type("IdM", "100");
    Type("IdDs", "0.24");
    Type("IdDl", "0.92");
    QTest::mouseClick(Find<QPushButton>(form.get(), "OkDades"), Qt::LeftButton);
    // The same study read twice: the label shows the comma, while the text kept for the density
    // stays as it was typed.
    QCOMPARE(TextOf(form.get(), "IdW"), QStringLiteral("0,98"));
    QCOMPARE(form->CurrentStudy().texts.Ds, QStringLiteral("0.24"));

    // The handlers are set up before the action is triggered, since the modal windows hold up this
    // function until they close. The second is prepared inside the first, before the click that
    // leads to the problems window.
    WhenModal(testScope.get(), "FTria", [this](QDialog *chooser) {
        WhenModal(testScope.get(), "FPrbls", [](QDialog *problems) {
            Find<QLineEdit>(problems, "IdF")->setText(QStringLiteral("tema"));
            QTest::mouseClick(Find<QPushButton>(problems, "OkF"), Qt::LeftButton);
        });
        auto *options = Find<QListWidget>(chooser, "LstOps");
        options->setCurrentRow(0);
        QTest::mouseClick(Find<QPushButton>(chooser, "BtOk"), Qt::LeftButton);
    });
    Find<QAction>(form.get(), "OpGrd")->trigger();
    const QByteArray problem = ReadBytes(QStringLiteral("Prbls/tema"));
    QVERIFY2(problem.contains("0.24") && !problem.contains("0,24"), problem.constData());

    // The sheet's box starts on; turned off there, the program's setting stays on.
    Find<QAction>(form.get(), "OpHoja")->trigger();
    QWidget *sheet = form->findChild<QWidget *>(QStringLiteral("FHoja"));
    QVERIFY(sheet);
    auto *box = Find<QAbstractButton>(sheet, "ChComa");
    QVERIFY(box->isChecked());
    desktop.nextSaveFileName = QStringLiteral("banco.xml");
    Find<QPushButton>(sheet, "BtMoodle")->click();
    const QByteArray bank = ReadBytes(QStringLiteral("banco.xml"));
    // Makes sure that the bank has numerical answers at all, so that the next check cannot pass on
    // an empty or missing file.
    QVERIFY(bank.contains("{1:NUMERICAL:="));
    QVERIFY(!bank.contains(QByteArray("NUMERICAL:=") + "0,")); // answers with points
    // Turns the sheet's own box off; the next line sees that the program's setting did not follow
    // it.
    box->click();
    QVERIFY(DecimalComma::Program().On());

    // A density table written with the comma on keeps what it holds.
    Find<QAction>(form.get(), "OpDens")->trigger();
    QWidget *densities = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("FDens") && w->isVisible())
            densities = w;
    QVERIFY(densities);
    QLineEdit *name = Find<SimpleCombo>(densities, "LstMats0")->LineEdit();
    name->clear();
    // The name is typed first because Enter in the density field is what completes the record.
    QTest::keyClicks(name, QStringLiteral("Oro"));
    QLineEdit *density = Find<SimpleCombo>(densities, "LstD0")->LineEdit();
    density->clear();
    QTest::keyClicks(density, QStringLiteral("19.3"));
    QTest::keyClick(density, Qt::Key_Return);
    // Closing is what writes the table. The new record comes after the old ones, whose bytes do
    // not change.
    QVERIFY(densities->close());
    QCOMPARE(ReadBytes(QStringLiteral("Solids.txt")), kSolids + "Oro\r\n19.3\r\n");
}

QTEST_MAIN(DecimalCommaTest)
#include "app_decimal_comma_test.moc"
