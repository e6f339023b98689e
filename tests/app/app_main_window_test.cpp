// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.h"
#include "desktop_state_fixture.h"
#include "fake_desktop.h"
#include "find_child.h"
#include "problems/random_solid.h"
#include "state/program_state.h"
#include "test_files.h"

#include <QAccessible>
#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace taluv;
using namespace taluv::testing;

namespace {

bool Shown(QObject *root, const char *name)
{
    return !Find<QWidget>(root, name)->isHidden();
}

// A window that records when it is asked to close, and may refuse.
class RecordingWindow : public QWidget
{
public:
    RecordingWindow(const QString &name, QStringList &log, bool refuse = false)
        : name(name)
        , log(log)
        , refuse(refuse)
    {}

protected:
    void closeEvent(QCloseEvent *event) override
    {
        log << name;
        event->setAccepted(!refuse);
    }

private:
    QString name;
    QStringList &log;
    bool refuse;
};

} // namespace

class MainWindowTest : public QObject, private DesktopStateFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUp();
    void fileMenuCaptionsAreSpanish_data();
    void fileMenuCaptionsAreSpanish();
    void placesInTwips_data();
    void placesInTwips();
    void resultsThroughTheWidgets_data();
    void resultsThroughTheWidgets();
    void refusedSolidDensity_data();
    void refusedSolidDensity();
    void unreadableFluidDensityChangesNothing();
    void enterCompletes_data();
    void enterCompletes();
    void volumeCountsOnlyThroughEnter();
    void enterLeavesTheAcceptedStudy_data();
    void enterLeavesTheAcceptedStudy();
    void materialNames();
    void resetEmptiesTheSolid();
    void dieWritesRandomSolid();
    void descentToTheBottom();
    void pushedDownThroughTheForm();
    void pulledUpWithTheKeyboard();
    void paraStopsTheTimer();
    void descriptionLine_data();
    void descriptionLine();
    void backgroundEmptiesTheDescription_data();
    void backgroundEmptiesTheDescription();
    void controlsWithoutTextKeepTheDescription_data();
    void controlsWithoutTextKeepTheDescription();
    void tabOrder();
    void everyControlHasAnAccessibleName();
    void closingClosesTheSecondaryWindowsInOrder();
    void aRefusingWindowKeepsTheProgramOpen();
    void exitEndsAtOnce();
    void badInputNeverBreaksTheWindow_data();
    void badInputNeverBreaksTheWindow();

private:
    void Type(const char *field, const QString &text);
    void Ok();
    int TicksUntilStill();

    std::unique_ptr<Form1> form;
};

void MainWindowTest::init()
{
    Begin();
    form = std::make_unique<Form1>(state, desktop);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void MainWindowTest::cleanup()
{
    form.reset();
    End();
}

void MainWindowTest::Type(const char *field, const QString &text)
{
    auto *edit = Find<QLineEdit>(form.get(), field);
    edit->clear();
    QTest::keyClicks(edit, text);
}

void MainWindowTest::Ok()
{
    QTest::mouseClick(Find<QPushButton>(form.get(), "OkDades"), Qt::LeftButton);
}

int MainWindowTest::TicksUntilStill()
{
    auto *crono = Find<QTimer>(form.get(), "Crono");
    int ticks = 0;
    while (crono->isActive() && ticks < 1000) {
        form->MotionTick();
        ++ticks;
    }
    return ticks;
}

void MainWindowTest::startUp()
{
    QCOMPARE(form->objectName(), QStringLiteral("Form1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("TALUV: Inmersión de un sólido en un fluido  "));
    QCOMPARE(form->centralWidget()->size(), QSize(505, 429)); // 7575 x 6435 twips
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(state.language, Language::Spanish);
    // The program's description, as "Sobre ..." shows it.
    Find<QAction>(form.get(), "OpSobre")->trigger();
    QCOMPARE(Find<QLabel>(form.get(), "Descr")->text(),
             QStringLiteral("Estudio de la inmersión de un sólido en un fluido según el "
                            "principio de Arquímedes"));
    QVERIFY(Find<QWidget>(form.get(), "Fabout")->close());

    for (const char *empty : {"IdM", "IdDs", "IdV", "IdW", "IdEx", "IdIm", "IdMat0", "IdMat1"})
        QCOMPARE(TextOf(form.get(), empty), QString());
    QCOMPARE(TextOf(form.get(), "IdDl"), QStringLiteral("1.00  "));
    QCOMPARE(TextOf(form.get(), "EtC"), QStringLiteral("  ?  "));
    QCOMPARE(TextOf(form.get(), "EtKe"), QStringLiteral("  INMERSIÓN ···  "));
    QCOMPARE(TextOf(form.get(), "EtEW"), QStringLiteral("L ? W "));
    for (const char *hidden :
         {"ImVs", "EtVs", "IdVs", "Etcm3", "Idpc", "EtWa", "IdWa", "Etg", "Idg"})
        QVERIFY2(!Shown(form.get(), hidden), hidden);
    auto *badge = Find<QLabel>(form.get(), "EtKe");
    QCOMPARE(badge->palette().color(QPalette::WindowText), QColor(0x80, 0x80, 0x80));
    QCOMPARE(badge->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));

    auto *crono = Find<QTimer>(form.get(), "Crono");
    QCOMPARE(crono->interval(), 10);
    QCOMPARE(crono->timerType(), Qt::PreciseTimer);
    QVERIFY(!crono->isActive());
    QCOMPARE(Find<QWidget>(form.get(), "suro")->geometry(), QRect(64, 40, 57, 49));
    QVERIFY(!Find<QAction>(form.get(), "OpGrd")->isEnabled());
    for (int k = 1; k <= 12; ++k) {
        QAction *item = form->Tools().Item(k);
        QCOMPARE(item->objectName(), QStringLiteral("ITool%1").arg(k));
        QVERIFY(!item->isVisible());
    }
}

void MainWindowTest::fileMenuCaptionsAreSpanish_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QByteArray>("languageFile"); // Lng.txt, none when empty
    QTest::newRow("no setting") << "" << QByteArray();
    QTest::newRow("English on the command line") << "engl" << QByteArray();
    QTest::newRow("Catalan on the command line") << "cat" << QByteArray();
    QTest::newRow("Catalan in Lng.txt") << "" << QByteArray("cat\r\n");
    QTest::newRow("English in Lng.txt, Catalan on the command line")
        << "cat" << QByteArray("engl\r\n");
}

void MainWindowTest::fileMenuCaptionsAreSpanish()
{
    QFETCH(QString, commandLine);
    QFETCH(QByteArray, languageFile);
    // Started again with the setting: only the tools editor reads it.
    form.reset();
    CurrentTemporaryDir dir;
    QVERIFY(dir.IsCurrent());
    if (!languageFile.isEmpty())
        QVERIFY(WriteBytes("Lng.txt", languageFile));
    state.commandLine = commandLine;
    form = std::make_unique<Form1>(state, desktop);
    QCOMPARE(state.language, Language::Spanish);

    QStringList captions;
    for (const char *name : {"OpFtx", "OpGrd", "OpObr", "OpSurt", "Tools", "OpEdTools", "opInf",
                             "OpHlp", "OpDens", "OpTeo", "OpSobre"})
        captions << Find<QAction>(form.get(), name)->text();
    // Each with the access key of its first letter, the blanks kept.
    QCOMPARE(captions, (QStringList{"&Archivo", "&Guardar problema", "&Abrir...", "&Salir",
                                    "&Utilidades ", "&Edición utilidades  ", "&Info  ", "&Info  ",
                                    "&Densidades  ", "&Teoría y fórmulas  ", "&Sobre ..."}));
    QVERIFY(Find<QAction>(form.get(), "sp")->isSeparator());
    QVERIFY(Find<QAction>(form.get(), "sept")->isSeparator());
    // The menus come in the order File, Tools, View, Info.
    const QList<QAction *> bar = form->menuBar()->actions();
    QCOMPARE(bar.size(), 4);
    QCOMPARE(bar[0]->objectName(), QStringLiteral("OpFtx"));
    QCOMPARE(bar[1]->objectName(), QStringLiteral("Tools"));
    QCOMPARE(bar[2]->objectName(), QStringLiteral("OpVer"));
    QCOMPARE(bar[3]->objectName(), QStringLiteral("opInf"));
}

void MainWindowTest::placesInTwips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("twips"); // left, top, width, height in its container
    QTest::newRow("sketch") << "Esquema" << QRect(600, 1200, 2775, 2055);
    QTest::newRow("data frame") << "PDades" << QRect(3960, 840, 3255, 3015);
    QTest::newRow("results frame") << "Frame1" << QRect(360, 4080, 6855, 1935);
    QTest::newRow("mass field") << "IdM" << QRect(1320, 510, 855, 360);
    QTest::newRow("fluid field") << "IdDl" << QRect(1320, 2115, 855, 360);
    QTest::newRow("ok") << "OkDades" << QRect(2520, 2520, 560, 285);
    QTest::newRow("reset") << "BtRst" << QRect(240, 2760, 560, 240);
    QTest::newRow("badge") << "EtKe" << QRect(4440, 720, 2220, 240);
    QTest::newRow("description line") << "EtDscr" << QRect(720, 6160, 4335, 260);
    QTest::newRow("exit picture") << "Surt" << QRect(60, 5955, 480, 480);
    QTest::newRow("force icon") << "ImWL" << QRect(1160, 720, 480, 480);
    QTest::newRow("die") << "Dau" << QRect(2880, 240, 210, 210);
}

void MainWindowTest::placesInTwips()
{
    QFETCH(QString, name);
    QFETCH(QRect, twips);
    const QRect pixels = Find<QWidget>(form.get(), qPrintable(name))->geometry();
    QCOMPARE(pixels,
             QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
}

void MainWindowTest::resultsThroughTheWidgets_data()
{
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("ds");
    QTest::addColumn<QStringList>("shown"); // IdV IdW IdEx EtC EtKe IdIm EtEW
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("values"); // of the visible boxes among IdVs Idpc IdWa Idg
    QTest::addColumn<QColor>("badgeText");
    QTest::addColumn<QColor>("badgeBackground");
    QTest::addColumn<bool>("saveEnabled");

    const QStringList floatingLines{"ImVs", "EtVs", "IdVs", "Etcm3", "Idpc"};
    const QStringList sinkingLines{"EtWa", "IdWa", "Etg", "Idg"};
    QTest::newRow("600 g at 0.5")
        << "600"
        << "0.5" << QStringList{"1200", "5.89", "11.77", "<", " INMERSIÓN  PARCIAL", "50", "E = W"}
        << floatingLines << sinkingLines << QStringList{"600", "50"} << QColor(0x00, 0x80, 0x80)
        << QColor(0xC0, 0xFF, 0xC0) << true;
    QTest::newRow("270 g at 2.7") << "270"
                                  << "2.7"
                                  << QStringList{"100", "2.65", ".98", ">=", " INMERSIÓN  TOTAL",
                                                 "100", "E <W"}
                                  << sinkingLines << floatingLines << QStringList{"1.67", "6.18"}
                                  << QColor(0x00, 0x00, 0x80) << QColor(0xC0, 0xC0, 0xFF) << true;
    QTest::newRow("no mass at 2.7")
        << ""
        << "2.7" << QStringList{"", "", "", ">=", " INMERSIÓN  TOTAL", "100", "E <W"}
        << QStringList{"Etg", "Idg"} << (floatingLines + QStringList{"EtWa", "IdWa"})
        << QStringList{"6.18"} << QColor(0x00, 0x00, 0x80) << QColor(0xC0, 0xC0, 0xFF) << true;
}

void MainWindowTest::resultsThroughTheWidgets()
{
    QFETCH(QString, m);
    QFETCH(QString, ds);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, visible);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, values);
    QFETCH(QColor, badgeText);
    QFETCH(QColor, badgeBackground);
    QFETCH(bool, saveEnabled);

    Type("IdM", m);
    Type("IdDs", ds);
    Ok();
    QStringList actual;
    for (const char *name : {"IdV", "IdW", "IdEx", "EtC", "EtKe", "IdIm", "EtEW"})
        actual << TextOf(form.get(), name);
    QCOMPARE(actual, shown);
    QStringList boxes;
    for (const char *name : {"IdVs", "Idpc", "IdWa", "Idg"})
        if (Shown(form.get(), name))
            boxes << TextOf(form.get(), name);
    QCOMPARE(boxes, values);
    for (const QString &name : visible)
        QVERIFY2(Shown(form.get(), qPrintable(name)), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(!Shown(form.get(), qPrintable(name)), qPrintable(name));
    auto *badge = Find<QLabel>(form.get(), "EtKe");
    QCOMPARE(badge->palette().color(QPalette::WindowText), badgeText);
    QCOMPARE(badge->palette().color(QPalette::Window), badgeBackground);
    QCOMPARE(Find<QAction>(form.get(), "OpGrd")->isEnabled(), saveEnabled);
    QVERIFY(desktop.messages.isEmpty());
}

void MainWindowTest::refusedSolidDensity_data()
{
    QTest::addColumn<QString>("ds");
    QTest::newRow("zero") << "0";
    QTest::newRow("letters") << "abc";
    QTest::newRow("empty") << "";
    QTest::newRow("range of the manual motion") << ">= 1.00";
}

void MainWindowTest::refusedSolidDensity()
{
    QFETCH(QString, ds);
    Type("IdM", "600");
    Type("IdDs", "0.5");
    Ok();
    Type("IdDs", ds);
    Ok();
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text, QStringLiteral("Valores sólo positivos para Ds"));
    QCOMPARE(desktop.messages[0].title, QStringLiteral("Error"));
    QCOMPARE(TextOf(form.get(), "IdW"), QStringLiteral("5.89")); // the displays stay
    QCOMPARE(TextOf(form.get(), "IdIm"), QStringLiteral("50"));
}

void MainWindowTest::unreadableFluidDensityChangesNothing()
{
    Type("IdDl", "agua");
    Type("IdDs", "2.7");
    Ok();
    QVERIFY(desktop.messages.isEmpty());
    QCOMPARE(TextOf(form.get(), "EtC"), QStringLiteral("  ?  "));
    QVERIFY(!Find<QAction>(form.get(), "OpGrd")->isEnabled());
    QVERIFY(!Find<QTimer>(form.get(), "Crono")->isActive());
}

void MainWindowTest::enterCompletes_data()
{
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("ds");
    QTest::addColumn<QString>("v");
    QTest::addColumn<QString>("pressIn");
    QTest::addColumn<QStringList>("after"); // IdM, IdDs, IdV
    QTest::newRow("volume from mass and density") << "600"
                                                  << "0.5"
                                                  << ""
                                                  << "IdM" << QStringList{"600", "0.5", "1200"};
    QTest::newRow("density from mass and volume") << "600"
                                                  << ""
                                                  << "1000"
                                                  << "IdM" << QStringList{"600", "0.60", "1000"};
    QTest::newRow("mass from volume and density") << ""
                                                  << "2.7"
                                                  << "100"
                                                  << "IdV" << QStringList{"270", "2.7", "100"};
    QTest::newRow("in IdDs the mass wins") << "500"
                                           << "0.3"
                                           << "7"
                                           << "IdDs" << QStringList{"500", "0.3", "1666.67"};
}

void MainWindowTest::enterCompletes()
{
    QFETCH(QString, m);
    QFETCH(QString, ds);
    QFETCH(QString, v);
    QFETCH(QString, pressIn);
    QFETCH(QStringList, after);
    Type("IdM", m);
    Type("IdDs", ds);
    Type("IdV", v);
    QTest::keyClick(Find<QLineEdit>(form.get(), qPrintable(pressIn)), Qt::Key_Return);
    const QStringList fields{TextOf(form.get(), "IdM"), TextOf(form.get(), "IdDs"),
                             TextOf(form.get(), "IdV")};
    QCOMPARE(fields, after);
}

void MainWindowTest::volumeCountsOnlyThroughEnter()
{
    Type("IdV", "100");
    Type("IdDs", "2.7");
    Ok(); // no mass is read: the volume typed does not count
    for (const char *empty : {"IdW", "IdEx", "IdV", "IdM"})
        QCOMPARE(TextOf(form.get(), empty), QString());
    QCOMPARE(TextOf(form.get(), "IdIm"), QStringLiteral("100"));
    QVERIFY(!Shown(form.get(), "IdWa"));

    Type("IdV", "100");
    QTest::keyClick(Find<QLineEdit>(form.get(), "IdV"), Qt::Key_Return); // fills the mass
    QCOMPARE(TextOf(form.get(), "IdM"), QStringLiteral("270"));
    Ok();
    QCOMPARE(TextOf(form.get(), "IdW"), QStringLiteral("2.65"));
    QCOMPARE(TextOf(form.get(), "IdEx"), QStringLiteral(".98"));
    QCOMPARE(TextOf(form.get(), "IdV"), QStringLiteral("100"));
    QCOMPARE(TextOf(form.get(), "IdWa"), QStringLiteral("1.67"));
}

void MainWindowTest::enterLeavesTheAcceptedStudy_data()
{
    QTest::addColumn<QString>("field"); // typed into, then Enter in it
    QTest::addColumn<QString>("text");
    QTest::newRow("a floating density completes the volume") << "IdDs"
                                                             << "0.5";
    QTest::newRow("a mass that does not read") << "IdM"
                                               << "abc";
    QTest::newRow("a volume completes the density") << "IdV"
                                                    << "300";
}

void MainWindowTest::enterLeavesTheAcceptedStudy()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    Type("IdM", "270");
    Type("IdDs", "2.7");
    Ok();
    TicksUntilStill();
    Type(qPrintable(field), text);
    if (field == QLatin1String("IdV"))
        Type("IdDs", "");
    QTest::keyClick(Find<QLineEdit>(form.get(), qPrintable(field)), Qt::Key_Return);
    // The exercises are composed from the accepted study until the next "ok".
    const Study &study = form->CurrentStudy();
    QCOMPARE(study.M, 270.0);
    QCOMPARE(study.Ds, 2.7);
    QCOMPARE(study.V, 100.0);
    QCOMPARE(study.texts.Ds, QStringLiteral("2.70"));
    QVERIFY(Find<QAction>(form.get(), "OpGrd")->isEnabled());
}

void MainWindowTest::materialNames()
{
    form->TransferDensity(DensityKind::Solids, "Hierro", "7.87");
    form->TransferDensity(DensityKind::Fluids, "Agua de mar", "1.03");
    QCOMPARE(TextOf(form.get(), "IdDs"), QStringLiteral("7.87"));
    QCOMPARE(TextOf(form.get(), "IdMat0"), QStringLiteral("Hierro"));
    QCOMPARE(TextOf(form.get(), "IdDl"), QStringLiteral("1.03"));
    QCOMPARE(TextOf(form.get(), "IdMat1"), QStringLiteral("Agua de mar"));
    QVERIFY(Find<QLabel>(form.get(), "IdMat1")->width() > 0); // sized to its text

    form->TransferDensity(DensityKind::Solids, "", "2.70");   // no name: nothing changes
    form->TransferDensity(DensityKind::Fluids, "Aceite", ""); // no density: nothing changes
    form->TransferDensity(static_cast<DensityKind>(2), "Mercurio", "13.6"); // no such table
    QCOMPARE(TextOf(form.get(), "IdDs"), QStringLiteral("7.87"));
    QCOMPARE(TextOf(form.get(), "IdMat1"), QStringLiteral("Agua de mar"));

    QTest::keyClicks(Find<QLineEdit>(form.get(), "IdDs"), "5"); // one more digit
    QCOMPARE(TextOf(form.get(), "IdMat0"), QString());
    QCOMPARE(TextOf(form.get(), "IdMat1"), QStringLiteral("Agua de mar"));
}

void MainWindowTest::resetEmptiesTheSolid()
{
    form->TransferDensity(DensityKind::Solids, "Hierro", "7.87");
    form->TransferDensity(DensityKind::Fluids, "Glicerina", "1.26");
    Type("IdM", "600");
    Type("IdV", "76");
    QTest::mouseClick(Find<QPushButton>(form.get(), "BtRst"), Qt::LeftButton);
    for (const char *empty : {"IdM", "IdDs", "IdV", "IdMat0"})
        QCOMPARE(TextOf(form.get(), empty), QString());
    QCOMPARE(TextOf(form.get(), "IdDl"), QStringLiteral("1.26"));
    QCOMPARE(TextOf(form.get(), "IdMat1"), QStringLiteral("Glicerina"));
}

void MainWindowTest::dieWritesRandomSolid()
{
    form->TransferDensity(DensityKind::Solids, "Corcho", "0.24");
    form->Generator().seed(2016);
    QRandomGenerator same(2016);
    const SolidTexts expected = RandomSolid(same);
    QTest::keyClick(Find<QWidget>(form.get(), "Dau"), Qt::Key_Space);
    QCOMPARE(TextOf(form.get(), "IdM"), expected.mass);
    QCOMPARE(TextOf(form.get(), "IdDs"), expected.density);
    QCOMPARE(TextOf(form.get(), "IdV"), expected.volume);
    QCOMPARE(TextOf(form.get(), "IdMat0"), QString());
}

void MainWindowTest::descentToTheBottom()
{
    Type("IdM", "270");
    Type("IdDs", "2.7");
    Ok();
    QVERIFY(Find<QTimer>(form.get(), "Crono")->isActive());
    QCOMPARE(TicksUntilStill(), 72);
    QCOMPARE(Find<QWidget>(form.get(), "suro")->y(), 1320 / 15);
    QCOMPARE(Find<QWidget>(form.get(), "ImWL")->y(), 1440 / 15);
    QCOMPARE(TextOf(form.get(), "IdDs"), QStringLiteral("2.7")); // the automatic motion writes none
}

void MainWindowTest::pushedDownThroughTheForm()
{
    Type("IdM", "800");
    Type("IdDs", "0.8");
    Ok();
    QCOMPARE(TicksUntilStill(), 21);
    form->TransferDensity(DensityKind::Solids, "Roble", "0.8");
    QTest::mouseClick(Find<QWidget>(form.get(), "Dwn"), Qt::LeftButton);
    QVERIFY(Find<QTimer>(form.get(), "Crono")->isActive());
    form->MotionTick();
    QCOMPARE(TextOf(form.get(), "IdDs"), QStringLiteral("0.81"));
    QCOMPARE(TextOf(form.get(), "IdMat0"), QString()); // the written density empties the name
    TicksUntilStill();
    QCOMPARE(form->CurrentMotion().top, 960.0);
    QCOMPARE(TextOf(form.get(), "IdDs"), QStringLiteral(">= 1.00"));
    QCOMPARE(TextOf(form.get(), "IdWa"), QStringLiteral("[0, W)"));
    QCOMPARE(TextOf(form.get(), "Idg"), QStringLiteral("[0, g)"));
    QVERIFY(Shown(form.get(), "IdWa"));
    QVERIFY(!Find<QAction>(form.get(), "OpGrd")->isEnabled()); // not floating any more

    Ok(); // the range does not read as a number
    QCOMPARE(desktop.messages.size(), 1);
}

void MainWindowTest::pulledUpWithTheKeyboard()
{
    Type("IdM", "800");
    Type("IdDs", "0.8");
    Ok();
    TicksUntilStill();
    QTest::keyClick(Find<QWidget>(form.get(), "Up"), Qt::Key_Return);
    TicksUntilStill();
    QCOMPARE(form->CurrentMotion().top, 220.0);
    QCOMPARE(TextOf(form.get(), "IdDs"), QStringLiteral("0.00"));
    QCOMPARE(TextOf(form.get(), "IdV"), QStringLiteral("infinito"));
    QCOMPARE(TextOf(form.get(), "IdEx"), QStringLiteral("infinito"));
    QCOMPARE(TextOf(form.get(), "IdIm"), QStringLiteral("0"));

    // Accepted again without a mass: the infinite volume of Ds = 0 does not stay.
    Type("IdM", "");
    Type("IdDs", "0.5");
    Ok();
    QCOMPARE(TextOf(form.get(), "IdV"), QString());
    QCOMPARE(TextOf(form.get(), "IdIm"), QStringLiteral("50"));
}

void MainWindowTest::paraStopsTheTimer()
{
    Type("IdDs", "2.7");
    Ok();
    for (int i = 0; i < 5; ++i)
        form->MotionTick();
    QTest::mouseClick(Find<QPushButton>(form.get(), "para"), Qt::LeftButton);
    QVERIFY(!Find<QTimer>(form.get(), "Crono")->isActive());
    QCOMPARE(form->CurrentMotion().top, 650.0);
    QTest::keyClick(Find<QWidget>(form.get(), "Dwn"), Qt::Key_Space);
    QVERIFY(Find<QTimer>(form.get(), "Crono")->isActive());
}

void MainWindowTest::descriptionLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("BtDens") << "BtDens"
                            << "Mostrar tablas de densidades";
    QTest::newRow("BtTeo") << "BtTeo"
                           << "Breve teoría y fórmulas";
    QTest::newRow("Dau") << "Dau"
                         << "Generar datos del sólido";
    QTest::newRow("Up") << "Up"
                        << "Ascender (= disminución Ds)";
    QTest::newRow("para") << "para"
                          << "Detener movimiento";
    QTest::newRow("Dwn") << "Dwn"
                         << "Descender (= aumento Ds)";
    QTest::newRow("IdM") << "IdM"
                         << "Masa (g) del sólido";
    QTest::newRow("IdDs") << "IdDs"
                          << "Densidad (g/cm³) del sólido";
    QTest::newRow("IdV") << "IdV"
                         << "Volumen (cm³) de sólido";
    QTest::newRow("IdDl") << "IdDl"
                          << "Densidad (g/cm³) del fluido";
    QTest::newRow("OkDades") << "OkDades"
                             << "Aceptar datos y calcular";
    QTest::newRow("IdW") << "IdW"
                         << "Peso (N) del sólido";
    QTest::newRow("IdEx") << "IdEx"
                          << "Empuje máximo sobre el sólido (= V·Df·g)";
    QTest::newRow("EtC") << "EtC"
                         << "Comparación de fuerzas";
    QTest::newRow("IdVs") << "IdVs"
                          << "Volumen sumergido del sólido";
    QTest::newRow("Idpc") << "Idpc"
                          << "Grado de inmersión (%)";
    QTest::newRow("Surt") << "Surt"
                          << "Salir";
}

void MainWindowTest::descriptionLine()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    Type("IdDs", "0.5");
    Ok(); // shows the submerged-volume line
    auto *control = Find<QWidget>(form.get(), qPrintable(name));
    QTest::mouseMove(control, control->rect().center());
    QTRY_COMPARE(TextOf(form.get(), "EtDscr"), text);
    // Screen readers get the same text: a control's name, or a label's description (its name is
    // the value it shows).
    const QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(control);
    QCOMPARE(
        heard->text(qobject_cast<QLabel *>(control) ? QAccessible::Description : QAccessible::Name),
        text);
}

void MainWindowTest::backgroundEmptiesTheDescription_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("drawing"); // a filled rectangle under the pointer, if any
    QTest::newRow("data frame") << "PDades" << QPoint(200, 190) << "";
    QTest::newRow("results frame") << "Frame1" << QPoint(440, 110) << "";
    QTest::newRow("window") << "Form1Client" << QPoint(250, 265) << "";
    // Filled rectangles are drawn on their container's background: no control of their own.
    QTest::newRow("blue rectangle around the sketch")
        << "Form1Client" << QPoint(28, 70) << "Shape4";
    QTest::newRow("rectangle of the fluid's symbol") << "PDades" << QPoint(20, 163) << "Shape3";
}

void MainWindowTest::backgroundEmptiesTheDescription()
{
    QFETCH(QString, background);
    QFETCH(QPoint, at);
    QFETCH(QString, drawing);
    auto *idM = Find<QWidget>(form.get(), "IdM");
    QTest::mouseMove(idM, idM->rect().center());
    QTRY_COMPARE(TextOf(form.get(), "EtDscr"), QStringLiteral("Masa (g) del sólido"));
    auto *area = Find<QWidget>(form.get(), qPrintable(background));
    if (!drawing.isEmpty())
        QVERIFY(Find<QWidget>(area, qPrintable(drawing))->geometry().contains(at));
    QVERIFY(!area->childAt(at));
    QTest::mouseMove(area, at);
    QTRY_COMPARE(TextOf(form.get(), "EtDscr"), QString());
    auto *dwn = Find<QWidget>(form.get(), "Dwn");
    QTest::mouseMove(dwn, dwn->rect().center());
    QTRY_COMPARE(TextOf(form.get(), "EtDscr"), QStringLiteral("Descender (= aumento Ds)"));
}

void MainWindowTest::controlsWithoutTextKeepTheDescription_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("heading") << "Label17";
    QTest::newRow("label of the mass") << "Label1";
    QTest::newRow("degree under the sketch") << "IdIm";
    QTest::newRow("picture of the submerged volume") << "ImVs";
}

void MainWindowTest::controlsWithoutTextKeepTheDescription()
{
    QFETCH(QString, control);
    Type("IdDs", "0.5");
    Ok(); // shows the submerged-volume line
    auto *idM = Find<QWidget>(form.get(), "IdM");
    QTest::mouseMove(idM, idM->rect().center());
    QTRY_COMPARE(TextOf(form.get(), "EtDscr"), QStringLiteral("Masa (g) del sólido"));
    auto *over = Find<QWidget>(form.get(), qPrintable(control));
    QVERIFY(over->isVisible());
    QTest::mouseMove(over, over->rect().center());
    QTRY_VERIFY(over->underMouse()); // the move has been delivered
    QCOMPARE(TextOf(form.get(), "EtDscr"), QStringLiteral("Masa (g) del sólido"));
}

void MainWindowTest::tabOrder()
{
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    Find<QWidget>(form.get(), "IdM")->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order, (QStringList{"IdM", "IdDs", "IdV", "IdDl", "OkDades"}));
}

void MainWindowTest::everyControlHasAnAccessibleName()
{
    for (QWidget *w : form->findChildren<QWidget *>()) {
        const bool control = qobject_cast<QLineEdit *>(w) || qobject_cast<QPushButton *>(w) ||
                             w->focusPolicy() != Qt::NoFocus;
        if (control && !w->objectName().isEmpty() && w->isVisibleTo(form.get()))
            QVERIFY2(!w->accessibleName().trimmed().isEmpty(), qPrintable(w->objectName()));
    }
    for (const char *picture : {"Dau", "Up", "Dwn", "Surt"})
        QCOMPARE(Find<QWidget>(form.get(), picture)->focusPolicy(), Qt::StrongFocus);
}

void MainWindowTest::closingClosesTheSecondaryWindowsInOrder()
{
    QStringList log;
    // Registered out of order; closed problems, theory, densities, then tools and About.
    const std::pair<Secondary, QString> kinds[] = {{Secondary::About, "about"},
                                                   {Secondary::Densities, "densities"},
                                                   {Secondary::Tools, "tools"},
                                                   {Secondary::Theory, "theory"},
                                                   {Secondary::Problems, "problems"}};
    std::vector<std::unique_ptr<RecordingWindow>> windows;
    for (const auto &[kind, name] : kinds) {
        windows.push_back(std::make_unique<RecordingWindow>(name, log));
        windows.back()->show();
        form->RegisterWindow(kind, windows.back().get());
    }
    windows.erase(windows.begin() + 2); // a window already gone is skipped
    QTest::mouseClick(Find<QWidget>(form.get(), "Surt"), Qt::LeftButton);
    QCOMPARE(log, (QStringList{"problems", "theory", "densities", "about"}));
    QVERIFY(!form->isVisible());
}

void MainWindowTest::aRefusingWindowKeepsTheProgramOpen()
{
    QStringList log;
    RecordingWindow theory("theory", log);
    RecordingWindow densities("densities", log, /*refuse=*/true);
    RecordingWindow about("about", log);
    for (QWidget *w : {static_cast<QWidget *>(&theory), static_cast<QWidget *>(&densities),
                       static_cast<QWidget *>(&about)})
        w->show();
    form->RegisterWindow(Secondary::Theory, &theory);
    form->RegisterWindow(Secondary::Densities, &densities);
    form->RegisterWindow(Secondary::About, &about);
    QVERIFY(!form->close());
    QCOMPARE(log, (QStringList{"theory", "densities"}));
    QVERIFY(form->isVisible());
    QVERIFY(densities.isVisible());
    QVERIFY(about.isVisible());
}

void MainWindowTest::exitEndsAtOnce()
{
    QStringList log;
    RecordingWindow densities("densities", log);
    densities.show();
    form->RegisterWindow(Secondary::Densities, &densities);
    QTimer::singleShot(0, form.get(), [this] { Find<QAction>(form.get(), "OpSurt")->trigger(); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(log.isEmpty()); // no window's closing step ran
    QVERIFY(form->isVisible());
}

void MainWindowTest::badInputNeverBreaksTheWindow_data()
{
    // Actions: M=text, S=Ds text, F=Df text, V=V text, o ok, d Dwn, u Up, p para, r reset,
    // t ticks until still, 1 one tick, e Enter in IdM, n Enter in IdV, x die.
    QTest::addColumn<QStringList>("actions");
    QTest::newRow("ok during a motion") << QStringList{"S2.7", "o", "1", "1", "S0.5", "o", "t"};
    QTest::newRow("Dwn below the bottom")
        << QStringList{"S2.7", "M270", "o", "t", "d", "t", "d", "t", "d", "t", "o", "t"};
    QTest::newRow("Up above the top")
        << QStringList{"M100", "u", "t", "u", "t", "u", "t", "u", "t", "o", "t"};
    QTest::newRow("reset during a motion")
        << QStringList{"M600", "S0.9", "o", "1", "r", "1", "d", "r", "t", "o"};
    QTest::newRow("ok with the written range") << QStringList{"M50", "d", "t", "o", "t", "o"};
    QTest::newRow("fluid density zero while pushing")
        << QStringList{"M600", "S0.8", "o", "t", "F0", "d", "t", "u", "t", "Fabc", "o", "F-2", "o"};
    QTest::newRow("absurd numbers")
        << QStringList{"M1e308", "S1e-300", "o", "t", "F1e-300", "S1e300", "o", "t", "e", "n"};
    QTest::newRow("letters everywhere")
        << QStringList{"Mxyz", "Sa,b", "Vcien", "Fnan", "e", "n", "o", "d", "t", "u", "t"};
    QTest::newRow("die then push up and down")
        << QStringList{"x", "e", "o", "t", "u", "1", "p", "d", "t", "u", "t", "o", "t"};
    QTest::newRow("negative mass and volume")
        << QStringList{"M-0.5", "S0.5", "o", "t", "V-1", "n", "u", "t", "M", "o"};
}

void MainWindowTest::badInputNeverBreaksTheWindow()
{
    QFETCH(QStringList, actions);
    form->Generator().seed(7);
    for (const QString &action : actions) {
        const QString arg = action.mid(1);
        switch (action[0].toLatin1()) {
        case 'M':
            Type("IdM", arg);
            break;
        case 'S':
            Type("IdDs", arg);
            break;
        case 'F':
            Type("IdDl", arg);
            break;
        case 'V':
            Type("IdV", arg);
            break;
        case 'o':
            Ok();
            break;
        case 'd':
            QTest::mouseClick(Find<QWidget>(form.get(), "Dwn"), Qt::LeftButton);
            break;
        case 'u':
            QTest::mouseClick(Find<QWidget>(form.get(), "Up"), Qt::LeftButton);
            break;
        case 'p':
            QTest::mouseClick(Find<QPushButton>(form.get(), "para"), Qt::LeftButton);
            break;
        case 'r':
            QTest::mouseClick(Find<QPushButton>(form.get(), "BtRst"), Qt::LeftButton);
            break;
        case 't':
            QVERIFY(TicksUntilStill() < 1000);
            break;
        case '1':
            form->MotionTick();
            break;
        case 'e':
            QTest::keyClick(Find<QLineEdit>(form.get(), "IdM"), Qt::Key_Return);
            break;
        case 'n':
            QTest::keyClick(Find<QLineEdit>(form.get(), "IdV"), Qt::Key_Return);
            break;
        case 'x':
            QTest::mouseClick(Find<QWidget>(form.get(), "Dau"), Qt::LeftButton);
            break;
        default:
            QFAIL(qPrintable(action));
        }
        // Nothing the program writes reads "nan" or "inf" (what the user typed stays as typed).
        for (const char *name :
             {"IdV", "IdW", "IdEx", "IdVs", "Idpc", "IdIm", "IdWa", "Idg", "EtC", "EtKe", "EtEW"}) {
            const QString text = TextOf(form.get(), name);
            if (text == QLatin1String("infinito"))
                continue;
            QVERIFY2(!text.contains("nan", Qt::CaseInsensitive) &&
                         !text.contains("inf", Qt::CaseInsensitive),
                     qPrintable(QStringLiteral("%1 after %2: %3").arg(name, action, text)));
        }
        const double top = form->CurrentMotion().top;
        QVERIFY(std::isfinite(top));
    }
    // Still usable: a plain acceptance works.
    Type("IdM", "600");
    Type("IdDs", "0.5");
    Type("IdDl", "1.00");
    Ok();
    QCOMPARE(TextOf(form.get(), "IdW"), QStringLiteral("5.89"));
}

QTEST_MAIN(MainWindowTest)
#include "app_main_window_test.moc"
