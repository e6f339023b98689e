// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window reached from the main window's File menu, driven through its controls: the
// answers checked and counted, the worked solution, the exercise shown in the main window as "ok"
// shows the same texts, and the same series from the same seed.

#include "app/main_window.h"
#include "desktop_state_fixture.h"
#include "fake_desktop.h"
#include "find_child.h"
#include "own_home.h"
#include "practice/practice_window.h"
#include "practice/practice_record.h"
#include "test_files.h"
#include "windows/accessibility.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include <memory>

using namespace taluv;
using namespace taluv::testing;
using namespace Qt::StringLiterals;

namespace {

const QByteArray kSolids =
    "Corcho\r\n0.24\r\nHielo\r\n0,92\r\nPVC\r\n1.38\r\nGranito\r\n2.70\r\nPlomo\r\n11.3\r\n";
const QByteArray kFluids = "Gasolina\r\n0.70\r\nAgua de mar\r\n1.03\r\n";

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kRed(0xC0, 0x00, 0x00);

// What the main window shows of a study: its fields, labels and which results are visible.
QStringList Shown(const Form1 &form)
{
    QStringList shown;
    for (const char *name : {"IdM", "IdDs", "IdV", "IdDl", "IdW", "IdEx", "IdVs", "Idpc", "IdIm",
                             "IdWa", "Idg", "EtC", "EtKe", "EtEW"})
        shown << u"%1=%2"_s.arg(QLatin1String(name), TextOf(&form, name));
    for (const char *name : {"IdVs", "Idpc", "IdWa", "Idg"})
        shown << u"%1 %2"_s.arg(QLatin1String(name))
                     .arg(Find<QWidget>(&form, name)->isVisibleTo(&form) ? "shown" : "hidden");
    return shown;
}

// Texts typed over what a field holds.
void Type(Form1 &form, const char *field, const QString &text)
{
    auto *edit = Find<QLineEdit>(&form, field);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// "ok" with these texts in the data; the fluid stays when none is given.
void TypeAndOk(Form1 &form, const QString &m, const QString &ds, const QString &v,
               const QString &df = QString())
{
    Type(form, "IdM", m);
    Type(form, "IdDs", ds);
    Type(form, "IdV", v);
    if (!df.isEmpty())
        Type(form, "IdDl", df);
    QTest::mouseClick(Find<QPushButton>(&form, "OkDades"), Qt::LeftButton);
}

} // namespace

class PracticeWindowTest : public QObject, private DesktopStateFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileMenuOpensOnePracticeWindow();
    void answersAreJudged();
    void answersAfterTheSolutionDoNotCount();
    void showInSketchIsOk_data();
    void showInSketchIsOk();
    void sameSeedSameSeries();
    void keyboardAndScreenReaders();
    void opensBesideTheMainWindow_data();
    void opensBesideTheMainWindow();
    void hintAndSlip();
    void recordToHandIn();
    void mainWindowComesForward();

private:
    FPract *Open();
    // The series of the seed with the families given by their letters, from its first exercise.
    void StartSeries(const QString &seed, const QString &families = u"ABCD"_s);
    void Click(const char *button);
    QStringList Keys() const;
    void Answer(const QStringList &answers);

    OwnHome home;
    std::unique_ptr<Form1> form;
    QPointer<FPract> practice;
};

void PracticeWindowTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false);
    QVERIFY(home.Make());
}

void PracticeWindowTest::init()
{
    Begin();
    QVERIFY(home.Clear());
    QVERIFY(WriteBytes(u"Solids.txt"_s, kSolids));
    QVERIFY(WriteBytes(u"Fluids.txt"_s, kFluids));
    form = std::make_unique<Form1>(state, desktop);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void PracticeWindowTest::cleanup()
{
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    End();
}

FPract *PracticeWindowTest::Open()
{
    Find<QAction>(form.get(), "OpPract")->trigger();
    practice = form->findChild<FPract *>(u"FPract"_s);
    if (practice)
        practice->activateWindow();
    return practice;
}

void PracticeWindowTest::StartSeries(const QString &seed, const QString &families)
{
    for (const QChar letter : u"ABCD"_s)
        Find<QCheckBox>(practice, u"ChFam%1"_s.arg(letter))->setChecked(families.contains(letter));
    auto *idSemilla = Find<QLineEdit>(practice, "IdSemilla");
    idSemilla->clear();
    QTest::keyClicks(idSemilla, seed);
    Click("BtOtro");
    QCOMPARE(TextOf(practice, "EtNum"), u"Ejercicio 1 de la semilla %1"_s.arg(seed));
}

void PracticeWindowTest::Click(const char *button)
{
    QTest::mouseClick(Find<QPushButton>(practice, button), Qt::LeftButton);
}

QStringList PracticeWindowTest::Keys() const
{
    QStringList keys;
    for (const SolvedQuantity &quantity : AskedQuantities(practice->Series().Current().solution))
        keys << quantity.text;
    return keys;
}

void PracticeWindowTest::Answer(const QStringList &answers)
{
    for (qsizetype k = 0; k < answers.size(); ++k) {
        auto *field = Find<QLineEdit>(practice, u"IdResp%1"_s.arg(k + 1));
        field->clear();
        QTest::keyClicks(field, answers[k]);
    }
}

void PracticeWindowTest::fileMenuOpensOnePracticeWindow()
{
    QAction *opPract = Find<QAction>(form.get(), "OpPract");
    QCOMPARE(opPract->text(), u"&Practicar..."_s);
    QVERIFY(opPract->isEnabled());
    QVERIFY(Open());
    QVERIFY(practice->isVisible());
    QVERIFY(!practice->isModal());
    QCOMPARE(practice->windowTitle(), u"Practicar"_s);
    // Beside the main window, as far as the screen allows.
    QCOMPARE(practice->pos(),
             BesidePosition(form->frameGeometry(), practice->frameGeometry().size(),
                            form->screen()->availableGeometry()));
    opPract->trigger();
    QCOMPARE(form->findChildren<FPract *>().size(), 1);

    // An exercise at once, from a seed of the clock; the families and options of the worksheets.
    QVERIFY(!TextOf(practice, "EtEnunciado").isEmpty());
    QVERIFY(practice->findChild<QLineEdit *>(u"IdResp1"_s));
    QCOMPARE(TextOf(practice, "EtAciertos"), u"Aciertos: 0 de 0"_s);
    QVERIFY(!practice->findChild<QCheckBox *>(u"ChOpB4"_s));
    QCOMPARE(Find<QCheckBox>(practice, "ChOpB5")->text(), u"M, Vs, Ds / E, Df"_s);
    QCOMPARE(Find<QComboBox>(practice, "LstG")->currentText(), u"9,81 m/s²"_s);
    QCOMPARE(practice->Settings()->options, SheetSettings::AllAllowed().options);
    QCOMPARE(Find<QComboBox>(practice, "LstFluido")->count(), 4);

    form->close();
    QVERIFY(!practice || !practice->isVisible());
}

void PracticeWindowTest::answersAreJudged()
{
    QVERIFY(Open());
    Find<QCheckBox>(practice, "ChOpD5")->setChecked(false); // the options that ask two things
    StartSeries(u"2016"_s, u"D"_s);
    const PracticeExercise &exercise = practice->Series().Current();
    const QList<SolvedQuantity> asked = AskedQuantities(exercise.solution);
    QCOMPARE(asked.size(), 2);
    for (int k = 1; k <= 2; ++k) {
        QCOMPARE(TextOf(practice, qPrintable(u"EtResp%1"_s.arg(k))), asked[k - 1].symbol + " =");
        QCOMPARE(TextOf(practice, qPrintable(u"EtUnid%1"_s.arg(k))), asked[k - 1].unit);
    }
    const QStringList keys = Keys();
    QString withComma = keys[0];
    withComma.replace(u'.', u',');
    const QString wrong = QString::number(keys[1].toDouble() + 1);
    auto *verdict1 = Find<QLabel>(practice, "EtVered1");
    auto *verdict2 = Find<QLabel>(practice, "EtVered2");
    auto *field1 = Find<QLineEdit>(practice, "IdResp1");

    // An answer left out is told, and that check does not count.
    Answer({withComma});
    QTest::keyClick(field1, Qt::Key_Return);
    QCOMPARE(verdict1->text(), u"Correcto"_s);
    QCOMPARE(verdict2->text(), u"Escriba un número"_s);
    QCOMPARE(TextOf(practice, "EtAciertos"), u"Aciertos: 0 de 0"_s);

    // One right, one wrong: the first counted check.
    Answer({withComma, wrong});
    QTest::keyClick(field1, Qt::Key_Return);
    QCOMPARE(verdict1->text(), u"Correcto"_s);
    QCOMPARE(verdict1->palette().color(QPalette::WindowText), kGreen);
    QCOMPARE(verdict2->text(), u"Incorrecto"_s);
    QCOMPARE(verdict2->palette().color(QPalette::WindowText), kRed);
    QCOMPARE(LastAnnouncement(practice),
             asked[0].symbol + ": Correcto. " + asked[1].symbol + ": Incorrecto");
    QCOMPARE(Find<QLineEdit>(practice, "IdResp2")->accessibleDescription(), u"Incorrecto"_s);
    QCOMPARE(TextOf(practice, "EtAciertos"), u"Aciertos: 0 de 1"_s);

    // Mended and checked again: right now, still not counted right.
    Answer({withComma, keys[1]});
    Click("BtComprobar");
    QCOMPARE(verdict2->text(), u"Correcto"_s);
    QCOMPARE(TextOf(practice, "EtAciertos"), u"Aciertos: 0 de 1"_s);

    // The next one right at its first check.
    Click("BtOtro");
    QCOMPARE(TextOf(practice, "EtNum"), u"Ejercicio 2 de la semilla 2016"_s);
    QCOMPARE(TextOf(practice, "IdResp1"), QString());
    Answer(Keys());
    Click("BtComprobar");
    QCOMPARE(TextOf(practice, "EtAciertos"), u"Aciertos: 1 de 2"_s);

    // The margin is the window's: 5 % off is right within 10 %, wrong within 0 %.
    auto *tolerance = Find<QSpinBox>(practice, "IdTolerancia");
    QCOMPARE(tolerance->value(), 2);
    QCOMPARE(tolerance->maximum(), 10);
    Answer({QString::number(Keys()[0].toDouble() * 1.05)});
    tolerance->setValue(10);
    Click("BtComprobar");
    QCOMPARE(TextOf(practice, "EtVered1"), u"Correcto"_s);
    tolerance->setValue(0);
    Click("BtComprobar");
    QCOMPARE(TextOf(practice, "EtVered1"), u"Incorrecto"_s);
}

void PracticeWindowTest::answersAfterTheSolutionDoNotCount()
{
    QVERIFY(Open());
    StartSeries(u"31"_s);
    auto *solution = Find<QLabel>(practice, "EtSolucion");
    QVERIFY(!solution->isVisibleTo(practice));
    Click("BtSolucion");
    QVERIFY(solution->isVisibleTo(practice));
    const ExerciseSolution &worked = practice->Series().Current().solution;
    QStringList lines{"R: " + worked.key};
    for (const SolvedQuantity &quantity : worked.quantities) {
        QVERIFY(quantity.working.startsWith(quantity.symbol + " = "));
        lines << quantity.working;
    }
    QCOMPARE(solution->text(), lines.join(u'\n'));
    QCOMPARE(LastAnnouncement(practice), solution->text());

    Answer(Keys());
    Click("BtComprobar");
    QCOMPARE(TextOf(practice, "EtVered1"), u"Correcto"_s);
    QCOMPARE(TextOf(practice, "EtAciertos"), u"Aciertos: 0 de 0"_s);

    Click("BtOtro");
    QVERIFY(!solution->isVisibleTo(practice));
    Answer(Keys());
    Click("BtComprobar");
    QCOMPARE(TextOf(practice, "EtAciertos"), u"Aciertos: 1 de 1"_s);
}

void PracticeWindowTest::showInSketchIsOk_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("fluid"); // in the list: water, then the table's
    QTest::addColumn<QString>("seed");
    QTest::newRow("A, water") << "A" << 0 << "3";
    QTest::newRow("B, sea water") << "B" << 2 << "4";
    QTest::newRow("C, petrol") << "C" << 1 << "5";
    QTest::newRow("D, water") << "D" << 0 << "6";
}

void PracticeWindowTest::showInSketchIsOk()
{
    QFETCH(QString, family);
    QFETCH(int, fluid);
    QFETCH(QString, seed);

    // Another study in the main window first, and a volume typed since.
    TypeAndOk(*form, u"999"_s, u"5"_s, QString());
    Type(*form, "IdV", u"1"_s);
    const QStringList before = Shown(*form);

    QVERIFY(Open());
    Find<QComboBox>(practice, "LstFluido")->setCurrentIndex(fluid);
    StartSeries(seed, family);
    Answer(Keys());
    Click("BtComprobar");
    Click("BtSolucion");
    QCOMPARE(Shown(*form), before); // only "Ver en el esquema" touches the study

    const PracticeExercise &exercise = practice->Series().Current();
    QCOMPARE(QString(FamilyLetter(exercise.data.family)), family);
    Click("BtEsquema");

    // The same texts typed into another window after the same study, and "ok".
    Form1 typed(state, desktop);
    typed.show();
    TypeAndOk(typed, u"999"_s, u"5"_s, QString());
    TypeAndOk(typed, exercise.data.m, exercise.data.ds, QString(), exercise.data.df);

    QCOMPARE(Shown(*form), Shown(typed));
    QCOMPARE(TextOf(form.get(), "IdM").isEmpty(), family == "A" || family == "C");
    QCOMPARE(form->CurrentStudy().texts.E, typed.CurrentStudy().texts.E);
    QCOMPARE(form->CurrentStudy().texts.g, typed.CurrentStudy().texts.g);
    QCOMPARE(form->CurrentMotion().running, typed.CurrentMotion().running);
    QCOMPARE(TextOf(form.get(), "IdMat0"), exercise.sketch.solidName);
    QCOMPARE(TextOf(form.get(), "IdMat1"), exercise.sketch.fluidName);
    QCOMPARE(exercise.sketch.fluidName, (QStringList{"Agua", "Gasolina", "Agua de mar"}[fluid]));
    QCOMPARE(TextOf(practice, "EtEstado"), QString());

    // A series in another g says that the main window keeps its own.
    Find<QComboBox>(practice, "LstG")->setCurrentIndex(2);
    Click("BtOtro");
    QCOMPARE(practice->Series().Settings().g, 10.0);
    QCOMPARE(TextOf(practice, "EtNum"), u"Ejercicio 1 de la semilla %1"_s.arg(seed));
    Click("BtEsquema");
    QCOMPARE(TextOf(practice, "EtEstado"), u"La ventana principal calcula con g = 9,81 m/s²"_s);
    QCOMPARE(LastAnnouncement(practice), TextOf(practice, "EtEstado"));
}

void PracticeWindowTest::sameSeedSameSeries()
{
    SheetSettings settings = SheetSettings::AllAllowed();
    settings.count = kMaxExercises;
    settings.seed = PracticeSeed(4294967295u);
    const SheetResult sheet = ComposeWorksheet(settings, ReadSheetTables());
    settings.seed = PracticeSeed(0);
    const SheetResult following = ComposeWorksheet(settings, ReadSheetTables());

    QStringList first;
    QVERIFY(Open());
    StartSeries(u"4294967295"_s);
    for (int k = 1; k <= 3; ++k) {
        first << TextOf(practice, "EtEnunciado");
        Click("BtOtro");
    }
    QTest::keyClick(practice, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!practice);

    QVERIFY(Open());
    StartSeries(u"4294967295"_s);
    for (int k = 1; k <= kMaxExercises; ++k) {
        QCOMPARE(TextOf(practice, "EtEnunciado"), sheet.sheet.exercises[k - 1].Statement);
        if (k <= 3)
            QCOMPARE(TextOf(practice, "EtEnunciado"), first[k - 1]);
        Click("BtOtro");
    }
    // After the fiftieth, the seed goes up by one (round to 0 after the last).
    QCOMPARE(TextOf(practice, "IdSemilla"), u"0"_s);
    QCOMPARE(TextOf(practice, "EtNum"), u"Ejercicio 1 de la semilla 0"_s);
    QCOMPARE(TextOf(practice, "EtEnunciado"), following.sheet.exercises[0].Statement);
}

void PracticeWindowTest::keyboardAndScreenReaders()
{
    QVERIFY(Open());
    practice->activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return QApplication::activeWindow() == practice; }));
    StartSeries(u"12"_s, u"B"_s);
    auto *field = Find<QLineEdit>(practice, "IdResp1");
    const SolvedQuantity &first = practice->Series().Current().solution.quantities[0];
    // Heard with its quantity and unit: what the field's label says to a screen reader.
    QCOMPARE(field->accessibleName(), first.symbol + u", "_s + UnitInWords(first.unit));
    QCOMPARE(Find<QLabel>(practice, "EtResp1")->accessibleName(), field->accessibleName());
    QCOMPARE(Find<QLabel>(practice, "EtResp1")->text(), first.symbol + u" ="_s);
    QVERIFY(field->hasFocus());
    QVERIFY(LastAnnouncement(practice).startsWith(u"Ejercicio 1 de la semilla 12. "_s));
    QVERIFY(LastAnnouncement(practice).endsWith(TextOf(practice, "EtEnunciado")));

    // Every button has an access key of its own.
    QSet<QChar> keys;
    for (const char *name : {"BtComprobar", "BtPista", "BtSolucion", "BtEsquema", "BtOtro",
                             "BtCerrar", "BtResultados"}) {
        const QString caption = Find<QPushButton>(practice, name)->text();
        const qsizetype mark = caption.indexOf(u'&');
        QVERIFY2(mark >= 0 && mark + 1 < caption.size(), name);
        keys.insert(caption[mark + 1].toLower());
    }
    QCOMPARE(keys.size(), 7);
    QCOMPARE(Find<QPushButton>(practice, "BtPista")->text(), u"&Pista"_s);
    QTest::keyClick(practice, Qt::Key_S, Qt::AltModifier);
    // (an access key presses its button as a click that shows, a moment later)
    QTRY_VERIFY(Find<QLabel>(practice, "EtSolucion")->isVisibleTo(practice));

    // The fields of the next exercise come before the buttons in the tab chain.
    Click("BtOtro");
    QWidget *at = Find<QLineEdit>(practice, "IdResp1");
    QVERIFY(at->hasFocus());
    QStringList chain;
    for (int k = 0; k < 10; ++k) {
        chain << at->objectName();
        at = at->nextInFocusChain();
        while (at->focusPolicy() == Qt::NoFocus || !at->isVisibleTo(practice))
            at = at->nextInFocusChain();
    }
    // (family B asks E and Vs; its % comes with the solution)
    QCOMPARE(chain, (QStringList{"IdResp1", "IdResp2", "BtComprobar", "BtPista", "BtSolucion",
                                 "BtEsquema", "BtOtro", "BtCerrar", "IdNombre", "BtResultados"}));

    // Esc closes the window.
    QTest::keyClick(Find<QLineEdit>(practice, "IdResp1"), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!practice);
}

void PracticeWindowTest::opensBesideTheMainWindow_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("at");
    const QRect wide(0, 0, 1920, 1080);
    QTest::newRow("room on the right")
        << QRect(100, 50, 520, 460) << QSize(560, 640) << wide << QPoint(628, 50);
    QTest::newRow("as far right as the screen allows")
        << QRect(259, 100, 520, 460) << QSize(560, 640) << QRect(0, 0, 1024, 768)
        << QPoint(464, 100);
    QTest::newRow("up as far as it needs")
        << QRect(100, 600, 520, 460) << QSize(560, 640) << wide << QPoint(628, 440);
    QTest::newRow("a screen smaller than the window")
        << QRect(0, 0, 520, 460) << QSize(900, 700) << QRect(10, 20, 800, 600) << QPoint(10, 20);
}

void PracticeWindowTest::opensBesideTheMainWindow()
{
    QFETCH(QRect, main);
    QFETCH(QSize, size);
    QFETCH(QRect, area);
    QFETCH(QPoint, at);
    QCOMPARE(BesidePosition(main, size, area), at);
}

// "Pista" shows the option's formulas without numbers and still lets the check count; a wrong
// answer like a known slip is named under the verdicts.
void PracticeWindowTest::hintAndSlip()
{
    QVERIFY(Open());
    for (const char *name : {"ChOpB2", "ChOpB3", "ChOpB5"})
        Find<QCheckBox>(practice, name)->setChecked(false);
    StartSeries(u"8"_s, u"B"_s); // "M, Ds, Df / E, Vs"
    const PracticeExercise &exercise = practice->Series().Current();
    QCOMPARE(exercise.data.option, 1);
    auto *hint = Find<QLabel>(practice, "EtPista");
    QVERIFY(!hint->isVisibleTo(practice));
    Click("BtPista");
    QVERIFY(hint->isVisibleTo(practice));
    QCOMPARE(hint->text(), u"E = W = M·g\nVs = M/Df"_s);
    QCOMPARE(LastAnnouncement(practice), u"Pista: E = W = M·g. Vs = M/Df"_s);

    // E with the mass in grams: a thousand times the key.
    const QStringList keys = Keys();
    Answer({QString::number(keys[0].toDouble() * 1000), keys[1]});
    Click("BtComprobar");
    auto *slip = Find<QLabel>(practice, "EtFallo");
    QVERIFY(slip->isVisibleTo(practice));
    QCOMPARE(slip->text(), u"La masa va en kilogramos en M·g: 1000 g son 1 kg"_s);
    QVERIFY(LastAnnouncement(practice).endsWith(slip->text()));
    QCOMPARE(TextOf(practice, "EtAciertos"), u"Aciertos: 0 de 1"_s); // after the hint, counted
    Answer(keys);
    Click("BtComprobar");
    QVERIFY(!slip->isVisibleTo(practice));

    // A unit of another quantity is counted wrong; another scale is told and not counted.
    Click("BtOtro");
    Answer({Keys()[0] + u" kg"_s, Keys()[1]});
    Click("BtComprobar");
    QCOMPARE(TextOf(practice, "EtVered1"), u"Incorrecto: la unidad es N"_s);
    QCOMPARE(TextOf(practice, "EtAciertos"), u"Aciertos: 0 de 2"_s);
    Click("BtOtro");
    Answer({Keys()[0], u"0,5 l"_s});
    Click("BtComprobar");
    QCOMPARE(TextOf(practice, "EtVered2"), u"Escriba el resultado en cm³"_s);
    QCOMPARE(TextOf(practice, "EtAciertos"), u"Aciertos: 0 de 2"_s);
}

// "Guardar resultados..." writes what the student did as a PDF, proposed as "practica.pdf" in
// the documents folder; the name field is empty at each start.
void PracticeWindowTest::recordToHandIn()
{
    QVERIFY(Open());
    QCOMPARE(TextOf(practice, "IdNombre"), QString());
    Find<QLineEdit>(practice, "IdNombre")->setText(u"Ana García"_s);
    StartSeries(u"21"_s, u"BD"_s);
    const QString first = TextOf(practice, "EtEnunciado");
    Answer(Keys());
    Click("BtComprobar");
    Click("BtOtro");
    Click("BtPista");
    Answer({u"abc"_s});
    Click("BtComprobar");
    Click("BtSolucion");

    desktop.nextSaveFileName = u"practica.pdf"_s;
    Click("BtResultados");
    QCOMPARE(desktop.saveDialogPaths, QStringList{home.Documents() + u"/practica.pdf"_s});
    QCOMPARE(TextOf(practice, "EtEstado"), u"Resultados guardados en practica.pdf"_s);
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {u"practica.pdf"_s, u"-"_s});
    QVERIFY(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
    for (const QString &piece :
         {u"Nombre: Ana García"_s, u"Semilla: 21"_s, u"Datos: g = 9.81 m/s²"_s,
          u"Ejercicio 1 de la semilla 21"_s, first.simplified(), u"(Correcto)"_s,
          u"Ejercicio 2 de la semilla 21"_s, u"abc (Escriba un número)"_s, u"Vio la pista"_s,
          u"Vio la solución"_s, u"Aciertos: 1 de 1"_s})
        QVERIFY2(text.contains(piece), qPrintable(piece));
    QVERIFY(text.indexOf(u"Ejercicio 1"_s) < text.indexOf(u"Ejercicio 2"_s));

    // A new window starts with an empty name.
    practice->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(Open());
    QCOMPARE(TextOf(practice, "IdNombre"), QString());
}

// "Ver en el esquema" brings the main window forward and moves this window off it when the
// screen has room beside it.
void PracticeWindowTest::mainWindowComesForward()
{
    QVERIFY(Open());
    practice->move(form->frameGeometry().topLeft());
    QVERIFY(practice->frameGeometry().intersects(form->frameGeometry()));
    Click("BtEsquema");
    const QRect area = form->screen()->availableGeometry();
    const QRect beside(
        BesidePosition(form->frameGeometry(), practice->frameGeometry().size(), area),
        practice->frameGeometry().size());
    if (beside.intersects(form->frameGeometry()))
        QCOMPARE(practice->frameGeometry().topLeft(), form->frameGeometry().topLeft());
    else
        QCOMPARE(practice->frameGeometry().topLeft(), beside.topLeft());
}

QTEST_MAIN(PracticeWindowTest)
#include "practice_window_test.moc"
