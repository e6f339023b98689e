// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.h"
#include "desktop_state_fixture.h"
#include "find_child.h"
#include "laboratory/lab_bench.h"
#include "laboratory/lab_graph.h"
#include "laboratory/lab_measure.h"
#include "laboratory/lab_note_dialog.h"
#include "laboratory/laboratory_window.h"
#include "own_home.h"
#include "platform/program_module.h"
#include "platform/save_folder.h"
#include "windows/accessibility.h"
#include "windows/geometry.h"
#include "windows/scaled_style.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QSlider>
#include <QTableView>
#include <QTest>
#include <QTextLayout>

#include <memory>

using namespace taluv;
using namespace taluv::testing;

Q_DECLARE_METATYPE(taluv::LabGraduation)

namespace {

QList<QPointF> Points(const std::vector<QPointF> &line)
{
    return QList<QPointF>(line.begin(), line.end());
}

template <typename Series> Series *SeriesNamed(QChart *chart, const QString &name)
{
    for (QAbstractSeries *series : chart->series())
        if (series->name() == name)
            if (auto *found = qobject_cast<Series *>(series))
                return found;
    qFatal("no series %s", qPrintable(name));
}

// The cells of the table as they show, row by row.
QList<QStringList> Cells(const QAbstractItemModel *model)
{
    QList<QStringList> cells;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList line;
        for (int column = 0; column < model->columnCount(); ++column)
            line << model->index(row, column).data().toString();
        cells << line;
    }
    return cells;
}

// The heading's text with its unbreakable blanks as plain ones.
QString Heading(const QWidget *lab)
{
    return TextOf(lab, "EtLab").replace(QChar(0x00A0), QLatin1Char(' '));
}

// The lines a label's text wraps into at the width.
QStringList Lines(const QLabel *label, int width)
{
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << label->text().mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

// A pixel of black ink over one of the bench's grounds under the figures (the paper, the
// balance's tube, the fluid and its surface), antialiased: the ground darkened, no other hue.
bool InkOnGround(QRgb pixel)
{
    static const QColor grounds[] = {QColor(0xFF, 0xFF, 0xE0), QColor(0xE0, 0xE0, 0xE0),
                                     QColor(0xC0, 0xFF, 0xFF)};
    for (const QColor &ground : grounds) {
        const double t =
            std::max({qRed(pixel) / double(ground.red()), qGreen(pixel) / double(ground.green()),
                      qBlue(pixel) / double(ground.blue())});
        if (std::abs(qRed(pixel) - t * ground.red()) <= 40 &&
            std::abs(qGreen(pixel) - t * ground.green()) <= 40 &&
            std::abs(qBlue(pixel) - t * ground.blue()) <= 40)
            return true;
    }
    return false;
}

// The ink in a box of a picture: each pixel's darkness against the box's ground (its brightest
// pixel), added up, which a figure has alike wherever the antialiasing puts its edges.
double Ink(const QImage &picture, const QRect &box)
{
    int ground = 1;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ground = std::max(ground, qGray(picture.pixel(x, y)));
    double ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ink += 1 - double(qGray(picture.pixel(x, y))) / ground;
    return ink;
}

// The ink of a figure drawn alone, on the scale.
double InkAlone(const LabFigure &figure, double zoom)
{
    QImage alone((figure.box.size() + QSizeF(20, 20)).toSize(), QImage::Format_RGB32);
    alone.fill(Qt::white);
    QPainter p(&alone);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(zoom, zoom);
    p.setFont(figure.font);
    p.setPen(Qt::black);
    p.drawText(QPointF(5, 5 + QFontMetricsF(figure.font).ascent()), figure.text);
    p.end();
    return Ink(alone, alone.rect());
}

// The number in a reading such as "F = 1.67 N".
QString Number(const QString &reading)
{
    return reading.section(QLatin1Char(' '), -2, -2);
}

} // namespace

class LabWindowTest : public QObject, DesktopStateFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(home.Make());
        QApplication::setStyle(new ScaledStyle);
    }
    void init()
    {
        Begin();
        QVERIFY(home.Clear());
        form = std::make_unique<Form1>(state, desktop);
        form->show();
    }
    void cleanup()
    {
        SetScaleFactor(1);
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        End();
    }

    void openedFromTheInfoMenuOnlyWhenAsked();
    void followsEachOk_data();
    void followsEachOk();
    void oneWindowClosedWithTheMainWindow();
    void keysMoveTheSolid_data();
    void keysMoveTheSolid();
    void dragAndSlider();
    void noteAddsTheReadings();
    void csvBytes();
    void csvNotWritten_data();
    void csvNotWritten();
    void chartIsTheTable();
    void graphModule();
    void headingKeepsEachQuantityWhole();
    void nothingOverTheScalesFigures_data();
    void nothingOverTheScalesFigures();
    void measuringHidesTheReadings_data();
    void measuringHidesTheReadings();
    void divisionsPerFullScale_data();
    void divisionsPerFullScale();
    void readingsJudged_data();
    void readingsJudged();
    void firstReadingOutOfTheFluid();

private:
    OwnHome home;

    void Accept(const QString &m, const QString &ds)
    {
        auto *idM = Find<QLineEdit>(form.get(), "IdM");
        auto *idDs = Find<QLineEdit>(form.get(), "IdDs");
        idM->clear();
        idDs->clear();
        QTest::keyClicks(idM, m);
        QTest::keyClicks(idDs, ds);
        QTest::mouseClick(Find<QPushButton>(form.get(), "OkDades"), Qt::LeftButton);
    }
    FLab *Open()
    {
        Find<QAction>(form.get(), "OpLab")->trigger();
        return Find<FLab>(form.get(), "FLab");
    }
    FLab *OpenWith(const QString &m, const QString &ds)
    {
        Accept(m, ds);
        return Open();
    }
    void Key(FLab *lab, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(Find<QWidget>(lab, "EsqLab"), key, modifiers);
    }

    // "Anotar" with "Medir yo", and the readings typed in "Anotar medida": what it says when it
    // stays open, empty once it closed.
    QString NoteTyped(FLab *lab, const QString &balance, const QString &collected)
    {
        lab->Note();
        auto *dialog = lab->findChild<LabNoteDialog *>("FAnotar");
        if (!dialog)
            return QStringLiteral("no dialog");
        Find<QLineEdit>(dialog, "IdLeeF")->setText(balance);
        Find<QLineEdit>(dialog, "IdLeeV")->setText(collected);
        QTest::keyClick(Find<QLineEdit>(dialog, "IdLeeV"), Qt::Key_Return);
        if (dialog->isVisible()) {
            const QString said = TextOf(dialog, "EtAnotar");
            dialog->reject();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return said;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return QString();
    }

    std::unique_ptr<Form1> form;
};

void LabWindowTest::openedFromTheInfoMenuOnlyWhenAsked()
{
    // The start-up makes no chart: Qt Charts is paid for when the window first opens.
    QVERIFY(form->findChildren<QChartView *>().isEmpty());
    const QList<QAction *> info = Find<QMenu>(form.get(), "InfoMenu")->actions();
    const auto teo = std::find_if(info.begin(), info.end(),
                                  [](QAction *a) { return a->objectName() == "OpTeo"; });
    QVERIFY(teo + 1 < info.end());
    QCOMPARE((*(teo + 1))->objectName(), "OpLab");
    QCOMPARE((*(teo + 1))->text(), "&Laboratorio de Arquímedes");

    FLab *lab = Open();
    QVERIFY(QTest::qWaitForWindowExposed(lab));
    QCOMPARE(lab->windowTitle(), "Laboratorio de Arquímedes");
    QVERIFY(!lab->isModal());
    QCOMPARE(TextOf(lab, "EtLab"), "Acepte unos datos con ok");
    QVERIFY(!Find<QPushButton>(lab, "BtAnotar")->isEnabled());
    QVERIFY(lab->findChild<QChartView *>("GrLab"));
}

void LabWindowTest::followsEachOk_data()
{
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("ds");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("balance");
    QTest::newRow("270 g / 2.7") << "270"
                                 << "2.7"
                                 << ""
                                 << "F = 2.65 N";
    QTest::newRow("600 g / 0.5") << "600"
                                 << "0.5"
                                 << ""
                                 << "F = 5.89 N";
    QTest::newRow("no mass") << ""
                             << "2.7"
                             << "Acepte una masa con ok"
                             << "";
}

void LabWindowTest::followsEachOk()
{
    QFETCH(QString, m);
    QFETCH(QString, ds);
    // Open on another solid, moved into the fluid: the new "ok" starts the experiment again.
    FLab *lab = OpenWith("790", "7.9");
    Key(lab, Qt::Key_End);
    QCOMPARE(TextOf(lab, "IdF"), "F = 6.77 N");
    Accept(m, ds);
    QTEST(Heading(lab), "notice");
    QTEST(TextOf(lab, "IdF"), "balance");
    QCOMPARE(Find<QPushButton>(lab, "BtAnotar")->isEnabled(), !m.isEmpty());
    if (!m.isEmpty())
        QCOMPARE(TextOf(lab, "IdH"), "h = 0.0 cm");
}

void LabWindowTest::oneWindowClosedWithTheMainWindow()
{
    QPointer<FLab> lab = OpenWith("270", "2.7");
    Key(lab, Qt::Key_Down);
    QCOMPARE(Open(), lab.data()); // the open one comes forward, as it was
    QCOMPARE(form->findChildren<FLab *>().size(), 1);
    QCOMPARE(TextOf(lab, "IdH"), "h = 0.1 cm");
    form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(lab.isNull());
}

void LabWindowTest::keysMoveTheSolid_data()
{
    QTest::addColumn<QList<int>>("keys"); // key codes, Shift added to those with it
    QTest::addColumn<QString>("depth");
    QTest::addColumn<QString>("balance");
    QTest::addColumn<QString>("notice");
    const int shift = Qt::ShiftModifier;
    QTest::newRow("Down") << QList<int>{Qt::Key_Down} << "h = 0.1 cm"
                          << "F = 5.78 N"
                          << "";
    QTest::newRow("Page Down") << QList<int>{Qt::Key_PageDown} << "h = 1.0 cm"
                               << "F = 4.78 N"
                               << "";
    QTest::newRow("End floats") << QList<int>{Qt::Key_End} << "h = 5.3 cm"
                                << "F = 0.00 N"
                                << "Flota";
    QTest::newRow("Down floats still") << QList<int>{Qt::Key_End, Qt::Key_Down} << "h = 5.3 cm"
                                       << "F = 0.00 N"
                                       << "Flota";
    QTest::newRow("Shift+Down pushes")
        << QList<int>{Qt::Key_End, Qt::Key_Down | shift} << "h = 5.4 cm"
        << "F = 0.00 N"
        << "Empuje de la mano P = 0.10 N";
    QTest::newRow("Shift+End pushes it under")
        << QList<int>{Qt::Key_End | shift} << "h = 15.9 cm"
        << "F = 0.00 N"
        << "Empuje de la mano P = 5.89 N   Peso del fluido desalojado = E = 11.77 N";
    QTest::newRow("Home") << QList<int>{Qt::Key_PageDown, Qt::Key_Home} << "h = 0.0 cm"
                          << "F = 5.89 N"
                          << "";
}

void LabWindowTest::keysMoveTheSolid()
{
    QFETCH(QList<int>, keys);
    FLab *lab = OpenWith("600", "0.5");
    for (const int key : keys)
        Key(lab, static_cast<Qt::Key>(key & ~Qt::ShiftModifier),
            key & Qt::ShiftModifier ? Qt::ShiftModifier : Qt::NoModifier);
    QTEST(TextOf(lab, "IdH"), "depth");
    QTEST(TextOf(lab, "IdF"), "balance");
    QFETCH(QString, notice);
    if (!notice.contains("desalojado"))
        notice = QStringList{notice, lab->Lab().Texts().displaced}.join("   ").trimmed();
    QCOMPARE(Heading(lab), notice);
    // What a screen reader hears after the step: every reading, the state last.
    const QString heard = LastAnnouncement(lab);
    QCOMPARE(heard, Find<QWidget>(lab, "EsqLab")->accessibleDescription());
    for (const char *field : {"IdH", "IdF", "IdE", "IdVr", "IdPeso"})
        QVERIFY2(heard.contains(TextOf(lab, field)), qPrintable(heard));
    QCOMPARE(Find<QSlider>(lab, "SlProf")->value(), qRound(lab->Lab().Depth() * 10));
}

void LabWindowTest::dragAndSlider()
{
    FLab *lab = OpenWith("600", "0.5");
    QVERIFY(QTest::qWaitForWindowExposed(lab));
    auto *bench = Find<QWidget>(lab, "EsqLab");
    const QPoint at = bench->rect().center();
    const auto drag = [&](double cm, Qt::KeyboardModifiers modifiers) {
        const QPointF to(at.x(), at.y() + cm * static_cast<LabBench *>(bench)->Scale());
        QTest::mousePress(bench, Qt::LeftButton, Qt::NoModifier, at);
        QMouseEvent move(QEvent::MouseMove, to, bench->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(bench, &move);
        QTest::mouseRelease(bench, Qt::LeftButton, Qt::NoModifier, to.toPoint());
    };
    drag(2, Qt::NoModifier);
    QVERIFY(std::abs(lab->Lab().Depth() - 2) < 0.05);
    drag(-5, Qt::NoModifier); // no higher than out of the fluid
    QCOMPARE(TextOf(lab, "IdH"), "h = 0.0 cm");
    drag(8, Qt::NoModifier); // no deeper than it floats on the thread
    QVERIFY(Heading(lab).startsWith("Flota   "));
    drag(3, Qt::ShiftModifier); // the hand pushes it on
    QVERIFY(std::abs(lab->Lab().Depth() - lab->Lab().FloatingDepth() - 3) < 0.05);

    // The slider is the same depth in millimetres, with the same limits.
    auto *slider = Find<QSlider>(lab, "SlProf");
    QCOMPARE(slider->value(), qRound(lab->Lab().Depth() * 10));
    slider->setValue(20);
    QCOMPARE(TextOf(lab, "IdH"), "h = 2.0 cm");
    slider->setValue(100); // past the floating depth without Shift: back to it
    QCOMPARE(TextOf(lab, "IdH"), "h = 5.3 cm");
    QCOMPARE(slider->value(), 53);
    // Its keys go the bench's way: Up is higher, Page Up a centimetre higher.
    QTest::keyClick(slider, Qt::Key_Up);
    QCOMPARE(TextOf(lab, "IdH"), "h = 5.2 cm");
    QTest::keyClick(slider, Qt::Key_PageUp);
    QCOMPARE(TextOf(lab, "IdH"), "h = 4.2 cm");

    // The drawing scales with the window.
    const double scale = static_cast<LabBench *>(bench)->Scale();
    lab->resize(lab->width() * 3 / 2, lab->height() * 3 / 2);
    QCoreApplication::processEvents();
    QVERIFY(static_cast<LabBench *>(bench)->Scale() > scale * 1.2);
}

void LabWindowTest::noteAddsTheReadings()
{
    FLab *lab = OpenWith("270", "2.7");
    QVERIFY(QTest::qWaitForWindowActive(lab));
    auto *bench = Find<QWidget>(lab, "EsqLab");
    bench->setFocus();
    QTest::keyClick(bench, Qt::Key_Return); // Return
    QCOMPARE(lab->Table().rowCount(), 1);
    Key(lab, Qt::Key_PageDown);
    QTest::keyClick(Find<QSlider>(lab, "SlProf"), Qt::Key_Return); // Return on the slider
    QCOMPARE(lab->Table().rowCount(), 2);
    Key(lab, Qt::Key_End);
    QTest::mouseClick(Find<QPushButton>(lab, "BtAnotar"), Qt::LeftButton);
    QTest::keyClick(Find<QLineEdit>(lab, "IdF"), Qt::Key_Enter); // Enter on a reading
    const QList<QStringList> cells = Cells(Find<QTableView>(lab, "LstLab")->model());
    QCOMPARE(cells.size(), 4);
    QCOMPARE(cells[3], cells[2]);
    // The last row is what the fields read now.
    QCOMPARE(cells.last(), (QStringList{Number(TextOf(lab, "IdH")), Number(TextOf(lab, "IdF")),
                                        Number(TextOf(lab, "IdE")), Number(TextOf(lab, "IdVr")),
                                        Number(TextOf(lab, "IdPeso")), "0.00"}));
    QCOMPARE(cells[0], (QStringList{"0.0", "2.65", "0.00", "0", "0.00", "0.00"}));
    QCOMPARE(cells[1], (QStringList{"1.0", "2.44", "0.21", "22", "0.21", "0.00"}));
    QCOMPARE(cells[2], (QStringList{"7.0", "1.67", "0.98", "100", "0.98", "0.00"}));
    // The new row is heard with its values.
    QCOMPARE(LastAnnouncement(lab), "Anotado: fila 4: h = 7.0 cm, F = 1.67 N, E = 0.98 N, "
                                    "V recogido = 100 cm³, Peso recogido = 0.98 N, P = 0.00 N");
    // Alt+A is the button's alone in the window.
    QStringList keys;
    for (const QAbstractButton *b : lab->findChildren<QAbstractButton *>())
        keys << QKeySequence::mnemonic(b->text()).toString();
    for (const QLabel *l : lab->findChildren<QLabel *>())
        keys << QKeySequence::mnemonic(l->text()).toString();
    QCOMPARE(keys.count("Alt+A"), 1);
    QCOMPARE(QKeySequence::mnemonic(Find<QPushButton>(lab, "BtAnotar")->text()),
             QKeySequence("Alt+A"));
    QTest::mouseClick(Find<QPushButton>(lab, "BtBorrar"), Qt::LeftButton);
    QVERIFY(Cells(lab->findChild<QTableView *>("LstLab")->model()).isEmpty());
}

void LabWindowTest::csvBytes()
{
    FLab *lab = OpenWith("600", "0.5");
    lab->Note();
    Key(lab, Qt::Key_End, Qt::ShiftModifier);
    lab->Note();
    QVERIFY(QDir().mkdir("datos"));
    desktop.nextSaveFileName = QStringLiteral("datos/medidas.csv");
    desktop.nextSelectedFilter = QStringLiteral("CSV con punto decimal (*.csv)");
    QTest::mouseClick(Find<QPushButton>(lab, "BtCsv"), Qt::LeftButton);
    // First in the documents folder, made when missing.
    QCOMPARE(desktop.saveDialogPaths, QStringList{home.Documents() + "/arquimedes.csv"});
    QVERIFY(QFileInfo(home.Documents()).isDir());
    // The two forms offered; the user chose the point form.
    QCOMPARE(desktop.saveDialogFilters,
             QStringList{"CSV con coma decimal (*.csv);;CSV con punto decimal (*.csv)"});
    QCOMPARE(ReadBytes("datos/medidas.csv"),
             QByteArray("\xEF\xBB\xBFh (cm),F (N),E (N),V recogido (cm\xC2\xB3),Peso recogido "
                        "(N),P (N)\r\n"
                        "0.0,5.89,0.00,0,0.00,0.00\r\n"
                        "15.9,0.00,11.77,1200,11.77,5.89\r\n"));
    QVERIFY(desktop.messages.isEmpty());

    // Then where it was saved, for this window and the others.
    const QString saved = QDir::current().absoluteFilePath("datos");
    desktop.nextSaveFileName.clear();
    lab->SaveCsv();
    QCOMPARE(desktop.saveDialogPaths.last(), saved + "/arquimedes.csv");
    QCOMPARE(SaveFolder::ProposedPath("hoja.pdf"), saved + "/hoja.pdf");
}

void LabWindowTest::csvNotWritten_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("cancelled") << "" << QStringList{};
    QTest::newRow("a folder") << "carpeta"
                              << QStringList{"No se puede escribir carpeta: no es un fichero"};
    QTest::newRow("a FIFO") << "lab.csv"
                            << QStringList{"No se puede escribir lab.csv: no es un fichero"};
}

void LabWindowTest::csvNotWritten()
{
    QFETCH(QString, path);
    QVERIFY(QDir().mkdir("carpeta"));
    QVERIFY(PutUnreadable("lab.csv", "fifo"));
    FLab *lab = OpenWith("270", "2.7");
    lab->Note();
    desktop.nextSaveFileName = path;
    lab->SaveCsv();
    QStringList messages;
    for (const FakeDesktop::Message &m : std::as_const(desktop.messages))
        messages << m.text;
    QTEST(messages, "messages");
    QCOMPARE(QDir().entryList(QDir::Files), QStringList{});
    // A save that did not happen leaves the proposal in the documents folder.
    lab->SaveCsv();
    QCOMPARE(desktop.saveDialogPaths, QStringList(2, home.Documents() + "/arquimedes.csv"));
}

void LabWindowTest::chartIsTheTable()
{
    FLab *lab = OpenWith("600", "0.5");
    QChart *chart = Find<QChartView>(lab, "GrLab")->chart();
    QScatterSeries *pushPoints = SeriesNamed<QScatterSeries>(chart, "P anotado");
    QLineSeries *pushModel = SeriesNamed<QLineSeries>(chart, "P teórico");
    const auto pushShown = [&] {
        const bool points = pushPoints->isVisible();
        const bool legend = chart->legend()->markers(pushPoints).first()->isVisible() &&
                            chart->legend()->markers(pushModel).first()->isVisible();
        if (points != pushModel->isVisible() || points != legend)
            qFatal("P's points, line and legend shown apart");
        return points;
    };
    // Rows without a push: no P in the graph.
    for (int k = 0; k < 3; ++k) {
        lab->Note();
        Key(lab, Qt::Key_PageDown);
    }
    QCoreApplication::processEvents();
    QVERIFY(!pushShown());
    QCOMPARE(chart->title(), "F y E frente a la profundidad h");
    // Once a row has one, P is plotted for every row, as its cells show.
    for (int k = 0; k < 2; ++k) {
        Key(lab, Qt::Key_PageDown, Qt::ShiftModifier);
        lab->Note();
    }
    Key(lab, Qt::Key_End, Qt::ShiftModifier);
    lab->Note();
    QCoreApplication::processEvents(); // the graph takes the rows noted in one go
    const QList<QStringList> cells = Cells(&lab->Table());
    QList<QPointF> balance, buoyancy, push;
    for (const QStringList &row : cells) {
        balance << QPointF(row[0].toDouble(), row[1].toDouble());
        buoyancy << QPointF(row[0].toDouble(), row[2].toDouble());
        push << QPointF(row[0].toDouble(), row[5].toDouble());
    }
    QCOMPARE(push.last(), QPointF(15.9, 5.89));
    QCOMPARE(SeriesNamed<QScatterSeries>(chart, "F anotada")->points(), balance);
    QCOMPARE(SeriesNamed<QScatterSeries>(chart, "E anotado")->points(), buoyancy);
    QCOMPARE(pushPoints->points(), push);
    QVERIFY(pushShown());
    QCOMPARE(chart->title(), "F, E y P frente a la profundidad h");
    QCOMPARE(Find<QChartView>(lab, "GrLab")->accessibleName(), "Gráfica de F, E y P frente a h");
    QCOMPARE(SeriesNamed<QLineSeries>(chart, "F teórica")->points(),
             Points(lab->Lab().BalanceModel()));
    QCOMPARE(SeriesNamed<QLineSeries>(chart, "E teórico")->points(),
             Points(lab->Lab().BuoyancyModel()));
    QCOMPARE(pushModel->points(), Points(lab->Lab().PushModel()));
    // Each quantity in its arrow's colour, its points and its line alike; the legend shows each
    // series by its own marker (a dot, a line).
    const QList<std::pair<QString, QColor>> colours{{"F", QColor(0x00, 0x00, 0xC0)},
                                                    {"E", QColor(0x00, 0xC0, 0x00)},
                                                    {"P", QColor(0xC0, 0x00, 0xC0)}};
    for (const auto &[quantity, colour] : colours) {
        for (QAbstractSeries *series : chart->series()) {
            if (!series->name().startsWith(quantity + " "))
                continue;
            if (auto *points = qobject_cast<QScatterSeries *>(series)) {
                QCOMPARE(points->color(), colour);
                QCOMPARE(points->markerShape(), QScatterSeries::MarkerShapeCircle);
            } else {
                QCOMPARE(static_cast<QLineSeries *>(series)->pen().color(), colour);
            }
        }
    }
    QCOMPARE(chart->legend()->markerShape(), QLegend::MarkerShapeFromSeries);
    // "Borrar": no row has a push any more.
    lab->Clear();
    QCoreApplication::processEvents();
    QVERIFY(!pushShown());
    // A new solid: the model follows it at once.
    Accept("270", "2.7");
    QCOMPARE(SeriesNamed<QLineSeries>(chart, "F teórica")->points(),
             Points(lab->Lab().BalanceModel()));
    QCOMPARE(SeriesNamed<QLineSeries>(chart, "F teórica")->points().first(), QPointF(0, 2.6487));
}

void LabWindowTest::graphModule()
{
    // The module the program loads beside itself draws the same graph as the one built in here.
    QString error;
    auto *maker = qobject_cast<LabGraphMaker *>(
        LoadModuleFile(TALUV_LAB_GRAPH_IID, TALUV_LAB_GRAPH_FILE, &error));
    QVERIFY2(maker, qPrintable(error));
    QWidget window;
    std::unique_ptr<LabGraph> graph = maker->Make(&window);
    auto *view = qobject_cast<QChartView *>(graph->View());
    QVERIFY(view);
    QCOMPARE(view->parentWidget(), &window);
    graph->SetPoints({QPointF(1, 2)}, {QPointF(1, 0.5)}, {});
    QCOMPARE(SeriesNamed<QScatterSeries>(view->chart(), "E anotado")->points(),
             QList<QPointF>{QPointF(1, 0.5)});
}

void LabWindowTest::headingKeepsEachQuantityWhole()
{
    FLab *lab = OpenWith("600", "0.5");
    Key(lab, Qt::Key_End, Qt::ShiftModifier);
    const auto *heading = Find<QLabel>(lab, "EtLab");
    QCOMPARE(Heading(lab),
             "Empuje de la mano P = 5.89 N   Peso del fluido desalojado = E = 11.77 N");
    // However narrow the window, a line never begins with a unit, a number or an "=", nor ends
    // with an "=": it wraps between the words of a name or between the quantities.
    const QRegularExpression parted(QStringLiteral("^(N|cm|[0-9=])|=$"));
    for (int width = 120; width <= 700; width += 5) {
        const QStringList lines = Lines(heading, width);
        for (const QString &line : lines)
            QVERIFY2(!line.contains(parted),
                     qPrintable(QStringLiteral("%1 px: ").arg(width) + lines.join(" | ")));
    }
}

void LabWindowTest::nothingOverTheScalesFigures_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("measuring");
    QTest::newRow("100 %") << 1.0 << false;
    QTest::newRow("200 %") << 2.0 << false;
    QTest::newRow("Medir yo, 100 %") << 1.0 << true;
    QTest::newRow("Medir yo, 200 %") << 2.0 << true;
}

// The figures of the balance, the beaker and the scale stay clear whatever is drawn beside them
// (the hand's arrow, its P, the pointer, the spout, the solid), at every scale: in each figure's
// box there is black ink on its ground alone, and as much of it as with nothing near.
void LabWindowTest::nothingOverTheScalesFigures()
{
    QFETCH(double, zoom);
    QFETCH(bool, measuring);
    SetScaleFactor(zoom);
    struct Case
    {
        QString m, ds;
        QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    };
    const QList<Case> cases{
        {"600", "0.5", {{Qt::Key_End, Qt::NoModifier}, {Qt::Key_Down, Qt::ShiftModifier}}},
        {"600", "0.5", {{Qt::Key_End, Qt::ShiftModifier}}},
        {"600", "0.5", {{Qt::Key_End, Qt::ShiftModifier}, {Qt::Key_PageUp, Qt::NoModifier}}},
        {"270", "2.7", {{Qt::Key_End, Qt::NoModifier}}},
        {"270", "2.7", {{Qt::Key_PageDown, Qt::NoModifier}}},
    };
    for (const Case &c : cases) {
        FLab *lab = OpenWith(c.m, c.ds);
        lab->show();
        auto *bench = Find<LabBench>(lab, "EsqLab");
        QCOMPARE(bench->minimumWidth(), qRound(200 * zoom));
        // With "Medir yo" the hand lets go: the keys go as deep as the thread lets them.
        lab->SetMeasuring(measuring);
        for (const auto &[key, modifiers] : c.keys)
            Key(lab, key, modifiers);
        bench->clearFocus();
        const QImage picture = bench->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString where = c.m + " g, " + lab->Lab().Texts().depth + ": ";
        if (!measuring)
            QCOMPARE(bench->Figures().size(),
                     6); // three on the balance, two on the beaker, the scale
        for (const LabFigure &figure : bench->Figures()) {
            const QRect box = figure.box.toAlignedRect().adjusted(-1, -1, 1, 1);
            QVERIFY2(picture.rect().contains(box), qPrintable(where + figure.text));
            QString over; // the first pixel of the box that is neither ink nor ground
            for (int y = box.top(); y <= box.bottom() && over.isEmpty(); ++y)
                for (int x = box.left(); x <= box.right() && over.isEmpty(); ++x)
                    if (!InkOnGround(picture.pixel(x, y)))
                        over = QStringLiteral("%1\"%2\" at %3, %4: #%5")
                                   .arg(where, figure.text)
                                   .arg(x)
                                   .arg(y)
                                   .arg(picture.pixel(x, y) & 0xFFFFFF, 6, 16);
            QVERIFY2(over.isEmpty(), qPrintable(over));
            const double ink = Ink(picture, box);
            const double own = InkAlone(figure, zoom);
            QVERIFY2(std::abs(ink - own) <= own / 5,
                     qPrintable(where + figure.text +
                                QStringLiteral(": %1 of ink, %2 alone").arg(ink).arg(own)));
        }
        // Back out of the fluid and the can full again for the next case.
        Key(lab, Qt::Key_Home);
        lab->Refill();
    }
}

void LabWindowTest::measuringHidesTheReadings_data()
{
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("ds");
    QTest::addColumn<bool>("pushedBefore");
    QTest::addColumn<bool>("measuring");
    QTest::addColumn<QStringList>("fields"); // h, F, E, V, the scale, the heading
    QTest::addColumn<QString>("said");       // the bench's description and announcement
    const QString measure = QStringLiteral("Medir yo: lea los instrumentos en el dibujo");
    QTest::newRow("off, sunk")
        << "270"
        << "2.7" << false << false
        << QStringList{"h = 7.0 cm",
                       "F = 1.67 N",
                       "E = 0.98 N",
                       "V recogido = 100 cm³",
                       "Peso recogido = 0.98 N",
                       "Peso del fluido desalojado = E = 0.98 N"}
        << "h = 7.0 cm, F = 1.67 N, E = 0.98 N, V recogido = 100 cm³, Peso recogido = 0.98 N, "
           "Peso del fluido desalojado = E = 0.98 N";
    QTest::newRow("on, sunk") << "270"
                              << "2.7" << false << true
                              << QStringList{"h = 7.0 cm", "", "", "", "", ""}
                              << "h = 7.0 cm, " + measure;
    QTest::newRow("off, pushed")
        << "600"
        << "0.5" << false << false
        << QStringList{"h = 15.9 cm",
                       "F = 0.00 N",
                       "E = 11.77 N",
                       "V recogido = 1200 cm³",
                       "Peso recogido = 11.77 N",
                       "Empuje de la mano P = 5.89 N   Peso del fluido desalojado = E = 11.77 N"}
        << "h = 15.9 cm, F = 0.00 N, E = 11.77 N, V recogido = 1200 cm³, Peso recogido = "
           "11.77 N, Peso del fluido desalojado = E = 11.77 N, Empuje de la mano P = 5.89 N";
    // Shift does nothing: the solid floats.
    QTest::newRow("on, Shift") << "600"
                               << "0.5" << false << true
                               << QStringList{"h = 5.3 cm", "", "", "", "", "Flota"}
                               << "h = 5.3 cm, " + measure + ", Flota";
    // The hand lets go when "Medir yo" goes on.
    QTest::newRow("pushed, then on")
        << "600"
        << "0.5" << true << true << QStringList{"h = 5.3 cm", "", "", "", "", "Flota"}
        << "h = 5.3 cm, " + measure + ", Flota";
}

// With "Medir yo" nothing gives a reading away: no field, no heading, no description, no
// announcement, no figure of the scale's display; h alone.
void LabWindowTest::measuringHidesTheReadings()
{
    QFETCH(QString, m);
    QFETCH(QString, ds);
    QFETCH(bool, pushedBefore);
    QFETCH(bool, measuring);
    QFETCH(QStringList, fields);
    QFETCH(QString, said);
    FLab *lab = OpenWith(m, ds);
    lab->show();
    if (pushedBefore)
        Key(lab, Qt::Key_End, Qt::ShiftModifier);
    auto *box = Find<QCheckBox>(lab, "ChMedir");
    QCOMPARE(QKeySequence::mnemonic(box->text()), QKeySequence("Alt+M"));
    if (measuring)
        box->click();
    QCOMPARE(lab->Measuring(), measuring);
    Key(lab, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE((QStringList{TextOf(lab, "IdH"), TextOf(lab, "IdF"), TextOf(lab, "IdE"),
                          TextOf(lab, "IdVr"), TextOf(lab, "IdPeso"), Heading(lab)}),
             fields);
    auto *bench = Find<LabBench>(lab, "EsqLab");
    QCOMPARE(bench->accessibleDescription(), said);
    QCOMPARE(LastAnnouncement(lab), said);
    bench->grab();
    QStringList figures;
    for (const LabFigure &figure : bench->Figures())
        figures << figure.text;
    QCOMPARE(figures.filter(" N").size(), measuring ? 0 : 1);
}

void LabWindowTest::divisionsPerFullScale_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("grown"); // the window's size, times the one it opens with
    QTest::addColumn<QString>("m");
    QTest::addColumn<LabGraduation>("balance");
    QTest::addColumn<LabGraduation>("beaker");
    // The window opens with a bench of 325 × 339 px at 100 %, where the balance's scale is 102 px
    // long: its halves would be 5 px apart, so it shows its 10 divisions alone; at 200 % the
    // bench is that one doubled (give or take a pixel), with the same divisions. A window a
    // quarter larger has room for the halves.
    for (const auto &[zoom, grown] : {std::pair{1.0, 1.0}, {2.0, 1.0}, {1.0, 1.25}}) {
        const QString at = zoom == 2 ? " at 200 %" : grown == 1 ? " at 100 %" : " larger";
        const bool h = grown > 1;
        QTest::newRow(qPrintable("20 g" + at))
            << zoom << grown << "20" << LabGraduation{0.2, 0.02, h} << LabGraduation{10, 1, false};
        QTest::newRow(qPrintable("100 g" + at))
            << zoom << grown << "100" << LabGraduation{1, 0.1, h} << LabGraduation{50, 5, false};
        QTest::newRow(qPrintable("270 g" + at))
            << zoom << grown << "270" << LabGraduation{5, 0.5, h} << LabGraduation{100, 10, false};
        QTest::newRow(qPrintable("1 kg" + at))
            << zoom << grown << "1000" << LabGraduation{10, 1, h} << LabGraduation{500, 50, false};
        QTest::newRow(qPrintable("5 kg" + at)) << zoom << grown << "5000" << LabGraduation{50, 5, h}
                                               << LabGraduation{2000, 200, false};
    }
}

// Solids of aluminium from 20 g to 5 kg: the balance in 10 halved divisions of its full scale,
// the beaker in 10, ticks never closer than 6 px, figures at the divisions; the same at every
// scale.
void LabWindowTest::divisionsPerFullScale()
{
    QFETCH(double, zoom);
    QFETCH(double, grown);
    QFETCH(QString, m);
    QFETCH(LabGraduation, balance);
    QFETCH(LabGraduation, beaker);
    SetScaleFactor(zoom);
    FLab *lab = OpenWith(m, "2.7");
    lab->show();
    lab->resize(lab->size() * grown);
    lab->SetMeasuring(true);
    auto *bench = Find<LabBench>(lab, "EsqLab");
    bench->grab();
    QCOMPARE(bench->Scales().size(), 2);
    const auto same = [](const LabGraduation &a, const LabGraduation &b) {
        return qFuzzyCompare(a.range, b.range) && qFuzzyCompare(a.division, b.division) &&
               a.halves == b.halves;
    };
    const LabScaleDrawn drawnBeaker = bench->Scales()[0];
    const LabScaleDrawn drawnBalance = bench->Scales()[1];
    QVERIFY2(same(drawnBalance.graduation, balance),
             qPrintable(QString::number(drawnBalance.graduation.division)));
    QVERIFY2(same(drawnBeaker.graduation, beaker),
             qPrintable(QString::number(drawnBeaker.graduation.division)));
    QVERIFY(same(bench->BalanceGraduation(), balance));
    QVERIFY(drawnBalance.tickSpacing >= kMinTickPixels * zoom);
    QVERIFY(drawnBeaker.tickSpacing >= kMinTickPixels * zoom);
    // The figures at divisions: 0 and the full scale on the balance, the full scale on the
    // beaker.
    QStringList figures;
    for (const LabFigure &figure : bench->Figures())
        figures << figure.text;
    const auto mark = [](double value) { return QString::number(value); };
    QVERIFY2(figures.contains(mark(beaker.range)) && figures.contains(mark(balance.range)) &&
                 figures.contains("0"),
             qPrintable(figures.join(" ")));
}

void LabWindowTest::readingsJudged_data()
{
    // Read at the bottom, where F = 1.6677 N on 0.5 N divisions and V = 100 cm³ on 10 cm³ ones.
    QTest::addColumn<QString>("balance");
    QTest::addColumn<QString>("collected");
    QTest::addColumn<QStringList>("cells"); // F, E, V, the weight collected
    QTest::addColumn<QString>("count");
    QTest::newRow("0.2477 N and 5 cm³ under")
        << "1,42"
        << "95" << QStringList{"1.42 ✓", "1.23", "95 ✓", "0.93"} << "Lecturas correctas: 4 de 4";
    QTest::newRow("0.2577 N and 6 cm³ under")
        << "1.41 N"
        << "94 ml" << QStringList{"1.41 ✗", "1.24", "94 ✗", "0.92"} << "Lecturas correctas: 2 de 4";
    QTest::newRow("0.2423 N and 5 cm³ over")
        << "1,91 newton"
        << "105 cm³" << QStringList{"1.91 ✓", "0.74", "105 ✓", "1.03"}
        << "Lecturas correctas: 4 de 4";
    QTest::newRow("0.2523 N and 6 cm³ over")
        << "1.92"
        << "106" << QStringList{"1.92 ✗", "0.73", "106 ✗", "1.04"} << "Lecturas correctas: 2 de 4";
}

// The student's readings judged within half a division of each instrument as drawn, E from the
// first reading, the graph's points the student's.
void LabWindowTest::readingsJudged()
{
    QFETCH(QString, balance);
    QFETCH(QString, collected);
    QFETCH(QStringList, cells);
    QFETCH(QString, count);
    FLab *lab = OpenWith("270", "2.7");
    lab->show();
    lab->SetMeasuring(true);
    auto *bench = Find<LabBench>(lab, "EsqLab");
    QCOMPARE(bench->BalanceGraduation(), (LabGraduation{5, 0.5, false}));
    QCOMPARE(bench->BeakerGraduation(), (LabGraduation{100, 10, false}));
    QCOMPARE(NoteTyped(lab, "2,65 N", "0"), QString());
    QVERIFY(Find<QLabel>(lab, "EtCorrectas")->isVisibleTo(lab));
    QCOMPARE(TextOf(lab, "EtCorrectas"), "Lecturas correctas: 2 de 2");
    Key(lab, Qt::Key_End);
    // Refused, with why, until both are numbers in their units.
    QCOMPARE(NoteTyped(lab, "", "95"), "F (N): Escriba un número");
    QCOMPARE(NoteTyped(lab, "1,7", "0,1 l"), "V recogido (cm³): Escriba el resultado en cm³");
    QCOMPARE(lab->Table().rowCount(), 1);
    QCOMPARE(NoteTyped(lab, balance, collected), QString());
    const QStringList row = Cells(&lab->Table()).last();
    QCOMPARE((QStringList{row[1], row[2], row[3], row[4]}), cells);
    QCOMPARE(TextOf(lab, "EtCorrectas"), count);
    auto *view = Find<QTableView>(lab, "LstLab");
    QVERIFY(view->columnWidth(1) > view->fontMetrics().horizontalAdvance(row[1]) + 8);
    lab->Plot();
    auto *chart = Find<QChartView>(lab, "GrLab")->chart();
    QCOMPARE(SeriesNamed<QScatterSeries>(chart, "F anotada")->points(),
             (QList<QPointF>{{0, 2.65}, {7, row[1].section(' ', 0, 0).toDouble()}}));
    QCOMPARE(SeriesNamed<QScatterSeries>(chart, "E anotado")->points(),
             (QList<QPointF>{{0, 0}, {7, row[2].toDouble()}}));
    QTest::mouseClick(Find<QPushButton>(lab, "BtBorrar"), Qt::LeftButton);
    QVERIFY(!Find<QLabel>(lab, "EtCorrectas")->isVisibleTo(lab));
}

// The first reading of the student's is at h = 0: "Anotar" says so and opens nothing.
void LabWindowTest::firstReadingOutOfTheFluid()
{
    FLab *lab = OpenWith("270", "2.7");
    lab->show();
    lab->Note(); // a true reading is none of the student's
    lab->SetMeasuring(true);
    Key(lab, Qt::Key_PageDown);
    QCOMPARE(NoteTyped(lab, "2,44", "22"), "no dialog");
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text, kFirstAtZero);
    QCOMPARE(lab->Table().rowCount(), 1);
    Key(lab, Qt::Key_Home);
    QCOMPARE(NoteTyped(lab, "2,65", "22"), QString());
    QCOMPARE(lab->Table().rowCount(), 2);
    QCOMPARE(desktop.messages.size(), 1);
}

QTEST_MAIN(LabWindowTest)
#include "laboratory_window_test.moc"
