// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window on the projector's scale: each control's place and size the factor times the one
// at 100 %, its font by the factor, whether the window opens on the scale or is rescaled while
// open; the keys, the kept scale and a picture of the main window at 200 %. Run on a large screen,
// and its table of every window at every step once on each classroom screen (1024x768, 1366x768,
// 1920x1080): each window on the scale its screen admits, whole, inside the screen.

#include "app/main_window.h"
#include "desktop_state_fixture.h"
#include "find_child.h"
#include "own_home.h"
#include "problems/option_chooser.h"
#include "problems/problems_window.h"
#include "test_files.h"
#include "windows/accessibility.h"
#include "windows/geometry.h"
#include "windows/scaled_style.h"
#include "windows/text_viewer.h"
#include "windows/window_scale.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

#include <cmath>
#include <memory>

using namespace taluv;
using namespace taluv::testing;

namespace {

const QByteArray kSolids = "Acero\r\n7.86\r\nBronce\r\n8.8\r\n";
const QByteArray kFluids = "Agua\r\n1\r\nAceite\r\n0,92\r\n";
const QByteArray kTools = "Calculadora\r\ncalc\r\n\r\n\r\n\r\n";

// What the scale changes in a window: the places of its named controls (those a layout or a
// splitter places are theirs, within their size limits), their fonts, and the window's own size
// (a main window's central area).
struct Look
{
    QMap<QString, QRect> places;
    QMap<QString, std::pair<QSize, QSize>> limits; // least and largest, of the laid-out controls
    QMap<QString, QRect> divided; // the places a splitter gives, give or take its handle
    QMap<QString, double> fonts;  // pixels, or points when the font is sized in points
    QSet<QString> labels;         // one-line labels, which widen to keep their text whole
    QSize size;
};

double FontSize(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

Look LookOf(QWidget *window)
{
    Look look;
    auto *main = qobject_cast<QMainWindow *>(window);
    look.size = main ? main->centralWidget()->size() : window->size();
    look.fonts.insert(QStringLiteral("(window)"), FontSize(window->font()));
    QMap<QString, int> seen;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Controls not shown yet (the force arrows before "ok") have no place of their own.
        if (w->isWindow() || w->objectName().isEmpty() || w->objectName().startsWith("qt_") ||
            !w->isVisibleTo(window))
            continue;
        const QString key =
            w->objectName() + QLatin1Char('#') + QString::number(seen[w->objectName()]++);
        if (qobject_cast<QSplitter *>(w->parentWidget()))
            look.divided.insert(key, w->geometry());
        if (w->parentWidget()->layout() || qobject_cast<QSplitter *>(w->parentWidget()))
            look.limits.insert(key, {w->minimumSize(), w->maximumSize()});
        else
            look.places.insert(key, w->geometry());
        if (const auto *label = qobject_cast<QLabel *>(w); label && !label->wordWrap())
            look.labels.insert(key);
        if (w->testAttribute(Qt::WA_SetFont))
            look.fonts.insert(key, FontSize(w->font()));
        // A table's headers have no name: they follow its font (the laboratory's table).
        if (const auto *table = qobject_cast<QTableView *>(w)) {
            look.fonts.insert(key + QStringLiteral(" columns"),
                              FontSize(table->horizontalHeader()->font()));
            look.fonts.insert(key + QStringLiteral(" rows"),
                              FontSize(table->verticalHeader()->font()));
        }
    }
    return look;
}

// The share of the pixels of `scaled` as `enlarged` has them.
double Alike(const QImage &scaled, const QImage &enlarged)
{
    qint64 same = 0;
    for (int y = 0; y < scaled.height(); ++y) {
        for (int x = 0; x < scaled.width(); ++x) {
            const QRgb a = scaled.pixel(x, y);
            const QRgb b = enlarged.pixel(x, y);
            same += std::abs(qRed(a) - qRed(b)) <= 40 && std::abs(qGreen(a) - qGreen(b)) <= 40 &&
                    std::abs(qBlue(a) - qBlue(b)) <= 40;
        }
    }
    return double(same) / (qint64(scaled.width()) * scaled.height());
}

// The dark pixels of a picture: its lines, marks and texts.
qint64 Dark(const QImage &picture)
{
    qint64 dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            dark += qGray(picture.pixel(x, y)) < 96;
    return std::max<qint64>(dark, 1);
}

int Times(int pixels, double factor)
{
    return static_cast<int>(std::lround(pixels * factor));
}

// A size limit on the scale; none stays none.
QSize Times(const QSize &size, double factor)
{
    const auto one = [factor](int v) { return v >= QWIDGETSIZE_MAX ? v : Times(v, factor); };
    return QSize(one(size.width()), one(size.height()));
}

} // namespace

class WindowScaleTest : public QObject, DesktopStateFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyWindowTakesTheScale_data();
    void everyWindowTakesTheScale();
    void keysStepKeepAndComeBack();
    void settingsThatAreNoFileAreSkipped_data();
    void settingsThatAreNoFileAreSkipped();
    void pictureAtTwiceTheSize();
    void benchAtTwiceTheSize();
    void fullScreenFitsAndCentres();
    void keptStepTheScreenDoesNotAdmitIsLowered();
    void wholeAtEveryScale_data();
    void wholeAtEveryScale();

private:
    QWidget *Open(const QString &which);
    void Close(QWidget *window);
    void PressScaleKey(Qt::Key key, int times = 1);

    std::unique_ptr<WindowScale> scale;
    std::unique_ptr<Form1> form;
    QPointer<QWidget> own;
    std::unique_ptr<QPrinter> printer;
    OwnHome home;
};

void WindowScaleTest::initTestCase()
{
    // The kept scale goes to a test folder of settings in a home of this run's own, never to the
    // user's nor to another run's (the table runs on three screens at once).
    QVERIFY(home.Make());
    QApplication::setStyle(new ScaledStyle);
}

void WindowScaleTest::init()
{
    Begin();
    QSettings(QStringLiteral("TALUV"), QStringLiteral("taluv")).clear();
    SetScaleFactor(1.0);
    scale = std::make_unique<WindowScale>();
    qApp->installEventFilter(scale.get());
    QVERIFY(WriteBytes("Solids.txt", kSolids));
    QVERIFY(WriteBytes("Fluids.txt", kFluids));
    QVERIFY(WriteBytes("Tools.rel", kTools));
    QVERIFY(QDir().mkdir("Prbls"));
    QVERIFY(WriteBytes("Prbls/tema1", "x"));
    form = std::make_unique<Form1>(state, desktop);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
}

void WindowScaleTest::cleanup()
{
    delete own.data();
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scale.reset();
    SetScaleFactor(1.0);
    QSettings(QStringLiteral("TALUV"), QStringLiteral("taluv")).clear();
    End();
}

QWidget *WindowScaleTest::Open(const QString &which)
{
    if (which == QLatin1String("Form1"))
        return form.get();
    const auto trigger = [this](const char *action, const char *name) -> QWidget * {
        Find<QAction>(form.get(), action)->trigger();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String(name) && window->isVisible())
                return window;
        return nullptr;
    };
    if (which == QLatin1String("FDens"))
        return trigger("OpDens", "FDens");
    if (which == QLatin1String("FTools"))
        return trigger("OpEdTools", "FTools");
    if (which == QLatin1String("FTeo"))
        return trigger("OpTeo", "FTeo");
    if (which == QLatin1String("Fabout"))
        return trigger("OpSobre", "Fabout");
    if (which == QLatin1String("FHoja"))
        return trigger("OpHoja", "FHoja");
    if (which == QLatin1String("FLab"))
        return trigger("OpLab", "FLab");
    if (which == QLatin1String("FPract")) {
        // The same exercise at every opening, whatever the clock: its answers are controls.
        QWidget *practice = trigger("OpPract", "FPract");
        Find<QLineEdit>(practice, "IdSemilla")->setText(QStringLiteral("2026"));
        Find<QPushButton>(practice, "BtOtro")->click();
        return practice;
    }
    if (which == QLatin1String("FHelp")) {
        // The program's own help, on a desktop without a PDF viewer.
        desktop.hasOpener = false;
        if (!WriteBytes("Taluv.pdf", "%PDF-1.4\n"))
            return nullptr;
        return trigger("OpHlp", "FHelp");
    }
    if (which == QLatin1String("FView")) {
        if (!WriteBytes("Nota.txt", "Agua\r\n1\r\n"))
            return nullptr;
        return ShowTextFile(QStringLiteral("Nota.txt"), form.get());
    }
    if (which == QLatin1String("QPrintPreviewDialog") || which == QLatin1String("QPrintDialog")) {
        // As the worksheet window opens them, on a PDF printer.
        printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        if (which == QLatin1String("QPrintDialog"))
            own = new QPrintDialog(printer.get(), form.get());
        else
            own = new QPrintPreviewDialog(printer.get(), form.get());
        own->setObjectName(which);
        own->show();
        return own.data();
    }
    if (which == QLatin1String("QMessageBox")) {
        // As the real desktop shows one, with a long text.
        own = new QMessageBox(
            QMessageBox::Warning, QStringLiteral("TALUV"),
            QStringLiteral("No se puede guardar el fichero de problemas: el disco está lleno o "
                           "la carpeta es de sólo lectura."),
            QMessageBox::Ok | QMessageBox::Cancel, form.get());
        own->setObjectName(QStringLiteral("Aviso de error"));
        own->show();
        return own.data();
    }
    if (which == QLatin1String("FTria")) {
        auto *chooser = new FTria;
        chooser->Prepare(QString(), QStringLiteral("Ds;Df;M"), state.language);
        own = chooser;
    } else {
        own = new FPrbls(ProblemWindowMode::OpenMode, state.language, desktop);
    }
    own->show();
    return own.data();
}

void WindowScaleTest::Close(QWidget *window)
{
    if (window == form.get()) {
        form.reset();
    } else if (window == own.data()) {
        delete own.data();
    } else {
        window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowScaleTest::PressScaleKey(Qt::Key key, int times)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(form.get(), key, Qt::ControlModifier);
}

void WindowScaleTest::everyWindowTakesTheScale_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("percent");
    QTest::addColumn<bool>("whileOpen"); // rescaled while open, or opened on the scale

    for (const char *window : {"Form1", "FDens", "FTools", "FTeo", "Fabout", "FPrbls", "FTria",
                               "FHoja", "FLab", "FPract", "FHelp"}) {
        for (const int percent : {150, 200}) {
            QTest::addRow("%s %d %% opened", window, percent) << window << percent << false;
            QTest::addRow("%s %d %% while open", window, percent) << window << percent << true;
        }
    }
}

void WindowScaleTest::everyWindowTakesTheScale()
{
    QFETCH(QString, window);
    QFETCH(int, percent);
    QFETCH(bool, whileOpen);
    const double factor = percent / 100.0;

    QWidget *opened = Open(window);
    QVERIFY(opened);
    // The theory sheet is one painted page and the worksheet window is laid out: their size
    // and fonts count.
    const Look today = LookOf(opened);
    if (!whileOpen) {
        Close(opened);
        if (window == QLatin1String("Form1") || window == QLatin1String("FHoja")) {
            scale.reset();
            SetScaleFactor(factor); // as a start with the kept scale does
            scale = std::make_unique<WindowScale>();
            qApp->installEventFilter(scale.get());
            form = std::make_unique<Form1>(state, desktop);
            form->show();
        } else {
            PressScaleKey(Qt::Key_Plus, (percent - 100) / kScaleStep);
        }
        opened = Open(window);
        QVERIFY(opened);
    } else {
        PressScaleKey(Qt::Key_Plus, (percent - 100) / kScaleStep);
    }
    QCOMPARE(ScaleFactor(), factor);

    const Look scaled = LookOf(opened);
    QCOMPARE(scaled.places.keys(), today.places.keys());
    for (auto at = today.places.cbegin(); at != today.places.cend(); ++at) {
        const QRect &was = at.value();
        // Edges scaled: what touches at 100 % touches on the scale.
        const QRect want(Times(was.x(), factor), Times(was.y(), factor),
                         Times(was.x() + was.width(), factor) - Times(was.x(), factor),
                         Times(was.y() + was.height(), factor) - Times(was.y(), factor));
        QRect is = scaled.places.value(at.key());
        if (today.labels.contains(at.key()) && is.width() > want.width())
            is.setWidth(want.width());
        if (is != want)
            QFAIL(qPrintable(QStringLiteral("%1: %2,%3 %4x%5 at 100 %, %6,%7 %8x%9 scaled")
                                 .arg(at.key())
                                 .arg(was.x())
                                 .arg(was.y())
                                 .arg(was.width())
                                 .arg(was.height())
                                 .arg(scaled.places.value(at.key()).x())
                                 .arg(scaled.places.value(at.key()).y())
                                 .arg(scaled.places.value(at.key()).width())
                                 .arg(scaled.places.value(at.key()).height())));
    }
    QCOMPARE(scaled.limits.keys(), today.limits.keys());
    for (auto at = today.limits.cbegin(); at != today.limits.cend(); ++at) {
        const auto want = std::pair(Times(at->first, factor), Times(at->second, factor));
        QVERIFY2(scaled.limits.value(at.key()) == want,
                 qPrintable(QStringLiteral("%1: limits %2x%3 to %4x%5 at 100 %, %6x%7 scaled")
                                .arg(at.key())
                                .arg(at->first.width())
                                .arg(at->first.height())
                                .arg(at->second.width())
                                .arg(at->second.height())
                                .arg(scaled.limits.value(at.key()).first.width())
                                .arg(scaled.limits.value(at.key()).first.height())));
    }
    // A splitter divides on the scale; its handle keeps the style's width.
    QCOMPARE(scaled.divided.keys(), today.divided.keys());
    for (auto at = today.divided.cbegin(); at != today.divided.cend(); ++at) {
        const QRect &was = at.value();
        const QRect is = scaled.divided.value(at.key());
        const int handle = Find<QWidget>(opened, qPrintable(at.key().section(u'#', 0, 0)))
                               ->parentWidget()
                               ->property("handleWidth")
                               .toInt();
        QVERIFY2(std::abs(is.width() - Times(was.width(), factor)) <= handle &&
                     std::abs(is.height() - Times(was.height(), factor)) <= handle,
                 qPrintable(QStringLiteral("%1: %2x%3 at 100 %, %4x%5 scaled")
                                .arg(at.key())
                                .arg(was.width())
                                .arg(was.height())
                                .arg(is.width())
                                .arg(is.height())));
    }
    // A window its layout sizes (the worksheet window) follows its fonts.
    if (!opened->layout() || qobject_cast<QMainWindow *>(opened))
        QCOMPARE(scaled.size,
                 QSize(Times(today.size.width(), factor), Times(today.size.height(), factor)));
    for (auto at = today.fonts.cbegin(); at != today.fonts.cend(); ++at) {
        const double want = at.value() * factor;
        QVERIFY2(std::abs(scaled.fonts.value(at.key()) - want) <= 0.5,
                 qPrintable(QStringLiteral("%1: font %2 at 100 %, %3 scaled")
                                .arg(at.key())
                                .arg(at.value())
                                .arg(scaled.fonts.value(at.key()))));
    }
}

// Ctrl++ and Ctrl+- step by 25 % between 100 % and 300 %, the scale is kept for the next start,
// and Ctrl+0 brings every place back exactly.
void WindowScaleTest::keysStepKeepAndComeBack()
{
    const Look today = LookOf(form.get());
    PressScaleKey(Qt::Key_Plus, 10);
    QCOMPARE(scale->Percent(), 300);
    QCOMPARE(SavedScalePercent(), 300);
    PressScaleKey(Qt::Key_Minus);
    QCOMPARE(scale->Percent(), 275);
    QCOMPARE(ScaleFactor(), 2.75);
    QCOMPARE(SavedScalePercent(), 275);
    PressScaleKey(Qt::Key_0);
    QCOMPARE(scale->Percent(), 100);
    QCOMPARE(SavedScalePercent(), 100);
    const Look back = LookOf(form.get());
    QCOMPARE(back.places, today.places);
    QCOMPARE(back.fonts, today.fonts);
    QCOMPARE(back.size, today.size);
    PressScaleKey(Qt::Key_Minus);
    QCOMPARE(scale->Percent(), 100);

    // A kept value that is not a step counts as none.
    QSettings(QStringLiteral("TALUV"), QStringLiteral("taluv"))
        .setValue(QStringLiteral("scale/percent"), 130);
    QCOMPARE(SavedScalePercent(), 100);
}

// The main window at 200 % is the one at 100 % enlarged: the same colours in the same places,
// apart from the edges of texts and pictures, drawn finer.
void WindowScaleTest::pictureAtTwiceTheSize()
{
    QWidget *central = form->centralWidget();
    const QImage today = central->grab().toImage().convertToFormat(QImage::Format_RGB32);
    PressScaleKey(Qt::Key_Plus, 4);
    const QImage scaled = central->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(scaled.size(), today.size() * 2);
    const QImage enlarged =
        today.scaled(scaled.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const double share = Alike(scaled, enlarged);
    QVERIFY2(share >= 0.95, qPrintable(QStringLiteral("%1 of the pixels alike").arg(share)));
}

// The laboratory's bench at 200 % is the one at 100 % enlarged, its lines, marks and texts too.
void WindowScaleTest::benchAtTwiceTheSize()
{
    auto *mass = Find<QLineEdit>(form.get(), "IdM");
    auto *density = Find<QLineEdit>(form.get(), "IdDs");
    mass->clear();
    density->clear();
    QTest::keyClicks(mass, QStringLiteral("270"));
    QTest::keyClicks(density, QStringLiteral("2,7"));
    QTest::mouseClick(Find<QPushButton>(form.get(), "OkDades"), Qt::LeftButton);
    QWidget *bench = Find<QWidget>(Open(QStringLiteral("FLab")), "EsqLab");
    const QImage today = bench->grab().toImage().convertToFormat(QImage::Format_RGB32);
    PressScaleKey(Qt::Key_Plus, 4);
    bench->resize(today.size() * 2); // as its layout gives it, within the slider's width
    const QImage scaled = bench->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage enlarged =
        today.scaled(scaled.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY2(Alike(scaled, enlarged) >= 0.95,
             "the bench at 200 % is not the one at 100 % enlarged");
    // As much ink: lines, marks and texts as thick as they are at 100 %, enlarged.
    const double ink = double(Dark(scaled)) / Dark(enlarged);
    QVERIFY2(ink >= 0.95 && ink <= 1.1, qPrintable(QStringLiteral("%1 times the ink").arg(ink)));
}

// F11 fills the screen: the content scaled to fit and centred; F11 again comes back.
void WindowScaleTest::fullScreenFitsAndCentres()
{
    const QSize today = form->centralWidget()->size();
    const QPoint sketch = Find<QWidget>(form.get(), "Esquema")->pos();
    const int menu = form->menuWidget()->sizeHint().height(); // at 100 %: it grows with the fit
    QTest::keyClick(form.get(), Qt::Key_F11);
    QVERIFY(form->windowState() & Qt::WindowFullScreen);
    const QSize screen = form->screen()->geometry().size();
    const double fit = std::min(double(screen.width()) / today.width(),
                                double(screen.height()) / (today.height() + menu));
    QCOMPARE(ScaleOf(form.get()), fit);
    const QPoint offset((screen.width() - Times(today.width(), fit)) / 2,
                        (screen.height() - Times(menu, fit) - Times(today.height(), fit)) / 2);
    QCOMPARE(Find<QWidget>(form.get(), "Esquema")->pos(),
             QPoint(Times(sketch.x(), fit), Times(sketch.y(), fit)) + offset);
    QCOMPARE(SavedScalePercent(), 100); // the fit is not kept

    QTest::keyClick(form.get(), Qt::Key_F11);
    QVERIFY(!(form->windowState() & Qt::WindowFullScreen));
    QCOMPARE(ScaleOf(form.get()), 1.0);
    QCOMPARE(Find<QWidget>(form.get(), "Esquema")->pos(), sketch);
    QCOMPARE(form->centralWidget()->size(), today);

    // A window of a fixed size comes back to it, at the chosen scale.
    PressScaleKey(Qt::Key_Plus, 2);
    QWidget *densities = Open(QStringLiteral("FDens"));
    const QSize fixed = densities->size();
    QCOMPARE(densities->minimumSize(), fixed);
    // F11 acts on the active window.
    densities->activateWindow();
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activeWindow(), densities);
    QTest::keyClick(densities, Qt::Key_F11);
    QVERIFY(densities->windowState() & Qt::WindowFullScreen);
    QTest::keyClick(densities, Qt::Key_F11);
    QCOMPARE(ScaleOf(densities), 1.5);
    QCOMPARE(densities->size(), fixed);
    QCOMPARE(densities->maximumSize(), fixed);

    // F11 in another window while one is full screen: that one comes back, this one goes full.
    // (A key is pressed in the active window: each is made active first.)
    const auto pressIn = [](QWidget *window) {
        window->activateWindow();
        QCoreApplication::processEvents();
        QTest::keyClick(window, Qt::Key_F11);
    };
    pressIn(form.get());
    QVERIFY(form->windowState() & Qt::WindowFullScreen);
    pressIn(densities);
    QVERIFY(!(form->windowState() & Qt::WindowFullScreen));
    QVERIFY(densities->windowState() & Qt::WindowFullScreen);
    QCOMPARE(ScaleOf(form.get()), 1.5);
    pressIn(densities);
    QVERIFY(!(densities->windowState() & Qt::WindowFullScreen));
}

// A kept step at which the main window does not fit its screen is lowered at start to the largest
// at which it does, and Ctrl++ stops there: the window lies inside the screen's available area.
void WindowScaleTest::keptStepTheScreenDoesNotAdmitIsLowered()
{
    form.reset();
    scale.reset();
    SaveScalePercent(kScaleMaximum);
    SetScaleFactor(SavedScalePercent() / 100.0); // as a start with the kept step does
    scale = std::make_unique<WindowScale>();
    qApp->installEventFilter(scale.get());
    form = std::make_unique<Form1>(state, desktop);
    form->show();
    const QRect area = form->screen()->availableGeometry();
    const int largest = scale->LargestStep();
    QCOMPARE(scale->Percent(), largest);
    QCOMPARE(WindowPercent(form.get()), largest);
    QCOMPARE(SavedScalePercent(), largest);
    QVERIFY(area.contains(form->frameGeometry()));
    PressScaleKey(Qt::Key_Plus);
    QCOMPARE(scale->Percent(), largest);
    if (largest < kScaleMaximum) {
        // A step more and it would not fit.
        const double more = double(largest + kScaleStep) / largest;
        QVERIFY(Times(form->width(), more) > area.width() ||
                Times(form->height(), more) > area.height());
    }
}

namespace {

// The named controls shown in a window (Qt's own parts and what scrolls inside a scroll area
// aside), each with its place in the window.
QList<std::pair<QWidget *, QRect>> Shown(QWidget *window)
{
    QList<std::pair<QWidget *, QRect>> shown;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || w->window() != window || w->objectName().isEmpty() ||
            w->objectName().startsWith(QLatin1String("qt_")) || !w->isVisibleTo(window) ||
            w->objectName() == QLatin1String("Aviso"))
            continue;
        bool scrolls = false;
        for (QWidget *up = w->parentWidget(); up && up != window; up = up->parentWidget())
            scrolls = scrolls || qobject_cast<QAbstractScrollArea *>(up);
        if (!scrolls)
            shown.append({w, QRect(w->mapTo(window, QPoint()), w->size())});
    }
    return shown;
}

// The pairs of sibling controls that overlap, by name.
QSet<QString> Overlapping(QWidget *window)
{
    QSet<QString> pairs;
    const auto shown = Shown(window);
    for (const auto &[a, ra] : shown)
        for (const auto &[b, rb] : shown)
            if (a != b && a->parentWidget() == b->parentWidget() && ra.intersects(rb))
                pairs.insert(a->objectName() + QLatin1Char('|') + b->objectName());
    return pairs;
}

// The labels whose one-line text does not fit their width.
QSet<QString> Cut(QWidget *window)
{
    QSet<QString> cut;
    for (const auto &[w, place] : Shown(window)) {
        const auto *label = qobject_cast<QLabel *>(w);
        if (!label || label->wordWrap() || label->text().trimmed().isEmpty() ||
            label->text().contains(u'<'))
            continue;
        int advance = 0;
        for (const QString &line : label->text().split(u'\n'))
            advance = std::max(advance, label->fontMetrics().horizontalAdvance(line.trimmed()));
        const int room = label->contentsRect().width() - 2 * label->margin();
        if (advance > room + 1)
            cut.insert(label->objectName());
    }
    return cut;
}

} // namespace

void WindowScaleTest::wholeAtEveryScale_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("percent");
    const QStringList windows{
        "Form1",       "FDens", "FTools", "FTeo",  "Fabout", "FPrbls",      "FTria",
        "FHoja",       "FLab",  "FPract", "FHelp", "FView",  "QMessageBox", "QPrintPreviewDialog",
        "QPrintDialog"};
    for (const QString &window : windows)
        for (const int percent : {100, 175, 200, 300})
            QTest::addRow("%s %d %%", qPrintable(window), percent) << window << percent;
}

// Each window on the scale its screen admits at the program's step: inside the screen's available
// area, no control cut by the window's edge or over a sibling it was not over at 100 %, each
// label's text within its width; below the step, it says so once; F11 fills the screen.
void WindowScaleTest::wholeAtEveryScale()
{
    QFETCH(QString, window);
    QFETCH(int, percent);

    QWidget *opened = Open(window);
    QVERIFY(opened);
    const QSet<QString> overlapping = Overlapping(opened);
    const QSet<QString> cut = Cut(opened);
    QHash<QString, QSize> sizesAt100;
    for (const auto &[w, place] : Shown(opened))
        sizesAt100.insert(w->objectName(), place.size());
    if (opened != form.get())
        Close(opened);
    scale->SetPercent(percent);
    QVERIFY(scale->Percent() <= percent);
    opened = Open(window);
    QVERIFY(opened);

    if (window == QLatin1String("FPract")) // its solution grows it, within the screen
        Find<QPushButton>(opened, "BtSolucion")->click();
    const int shown = WindowPercent(opened);
    QVERIFY(shown >= kScaleMinimum && shown <= scale->Percent());
    const QRect area = opened->screen()->availableGeometry();
    QVERIFY2(area.contains(opened->frameGeometry()),
             qPrintable(QStringLiteral("at %1 %: %6,%7 %2x%3 on a screen of %4x%5")
                            .arg(shown)
                            .arg(opened->frameGeometry().width())
                            .arg(opened->frameGeometry().height())
                            .arg(area.width())
                            .arg(area.height())
                            .arg(opened->frameGeometry().x())
                            .arg(opened->frameGeometry().y())));
    // (The practice window announces its exercise after it is shown: the latest text wins.)
    if (shown < scale->Percent() && window != QLatin1String("FPract"))
        QCOMPARE(LastAnnouncement(opened), BelowTheStepText(shown));
    const QRect inside = opened->rect();
    for (const auto &[w, place] : Shown(opened))
        QVERIFY2(inside.contains(place),
                 qPrintable(QStringLiteral("%1 cut by the window's edge at %2 %")
                                .arg(w->objectName())
                                .arg(shown)));
    const QSet<QString> newlyOver = Overlapping(opened) - overlapping;
    QVERIFY2(newlyOver.isEmpty(), qPrintable(QStringList(newlyOver.values()).join(u' ')));
    const QSet<QString> newlyCut = Cut(opened) - cut;
    QVERIFY2(newlyCut.isEmpty(), qPrintable(QStringList(newlyCut.values()).join(u' ')));
    // Brought down to 100 % by its screen, it is the window opened at 100 %: no control keeps a
    // size of the step it was first tried at.
    if (shown == 100)
        for (const auto &[w, place] : Shown(opened))
            QVERIFY2(!sizesAt100.contains(w->objectName()) ||
                         sizesAt100.value(w->objectName()) == place.size(),
                     qPrintable(QStringLiteral("%1 at 100 %: %2x%3, opened at 100 %: %4x%5")
                                    .arg(w->objectName())
                                    .arg(place.width())
                                    .arg(place.height())
                                    .arg(sizesAt100.value(w->objectName()).width())
                                    .arg(sizesAt100.value(w->objectName()).height())));

    // F11 fills the screen, and comes back to the window's scale.
    scale->ToggleFullScreen(opened);
    QCoreApplication::processEvents(); // the window system's answer to the new state
    QCOMPARE(opened->geometry(), opened->screen()->geometry());
    for (const auto &[w, place] : Shown(opened))
        QVERIFY2(opened->rect().contains(place),
                 qPrintable(w->objectName() + QStringLiteral(" cut full screen")));
    scale->ToggleFullScreen(opened);
    QCOMPARE(WindowPercent(opened), shown);
}

QTEST_MAIN(WindowScaleTest)
// A FIFO (or a folder) where the settings go: the start-up neither blocks on it nor replaces it.
void WindowScaleTest::settingsThatAreNoFileAreSkipped_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a folder") << "folder";
}

void WindowScaleTest::settingsThatAreNoFileAreSkipped()
{
    QFETCH(QString, what);
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/TALUV/taluv.conf");
    QVERIFY(QFile::remove(path) || !QFileInfo::exists(path));
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(PutUnreadable(path, what));
    QCOMPARE(SavedScalePercent(), 100);
    SaveScalePercent(200);
    QCOMPARE(SavedScalePercent(), 100);
    QVERIFY(what == u"fifo" ? QFileInfo(path).isFile() == false && QFileInfo::exists(path)
                            : QFileInfo(path).isDir());
    QVERIFY(what == u"fifo" ? QFile::remove(path) : QDir().rmdir(path));
}

#include "app_window_scale_test.moc"
