// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sketch of the main window through its real widgets: the solid dragged with the mouse and
// steered with the keys, the forces drawn to scale and the state told to screen readers.
#include "app/force_arrow.h"
#include "app/main_window.h"
#include "app/sketch_widget.h"
#include "desktop_state_fixture.h"
#include "fake_desktop.h"
#include "find_child.h"
#include "force_arrow_cases.h"
#include "state/program_state.h"
#include "windows/accessibility.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace taluv;
using namespace taluv::testing;

namespace {

constexpr int kTwips = 15; // per pixel

// One main window with its fake desktop, in a folder of its own.
struct Window : DesktopStateFixture
{
    std::unique_ptr<Form1> form;

    Window()
    {
        Begin();
        form = std::make_unique<Form1>(state, desktop);
        form->show();
    }
    ~Window()
    {
        form.reset();
        End();
    }

    QWidget *W(const char *name) const { return Find<QWidget>(form.get(), name); }
    QWidget *Solid() const { return W("suro"); }
    QTimer *Crono() const { return Find<QTimer>(form.get(), "Crono"); }
    double Top() const { return form->CurrentMotion().top; }

    void Type(const char *field, const QString &text)
    {
        auto *edit = Find<QLineEdit>(form.get(), field);
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    void Accept(const QString &m, const QString &ds)
    {
        Type("IdM", m);
        Type("IdDs", ds);
        QTest::mouseClick(Find<QPushButton>(form.get(), "OkDades"), Qt::LeftButton);
        TicksUntilStill();
    }

    int TicksUntilStill()
    {
        int ticks = 0;
        while (Crono()->isActive() && ticks < 1000) {
            form->MotionTick();
            ++ticks;
        }
        return ticks;
    }

    // Everything a step shows in the data and results.
    QStringList Texts() const
    {
        QStringList texts;
        for (const char *name :
             {"IdDs", "IdV", "IdW", "IdEx", "IdVs", "Idpc", "IdIm", "IdWa", "Idg"})
            texts << Find<QLineEdit>(form.get(), name)->text();
        for (const char *name : {"EtC", "EtKe", "EtEW", "ArrowELabel", "ArrowWLabel"})
            texts << Find<QLabel>(form.get(), name)->text();
        for (const char *name : {"IdVs", "IdWa", "Idg", "ArrowE"})
            texts << (W(name)->isHidden() ? "hidden" : "shown");
        return texts;
    }

    // A press on the solid, moves of the pointer by whole pixels from there, and the release.
    QPointF pressAt;

    void Send(QEvent::Type type, double dy, Qt::MouseButtons buttons)
    {
        const QPointF global = pressAt + QPointF(0, dy);
        const QPointF local = Solid()->mapFromGlobal(global);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(Solid(), &event);
    }
    void Press()
    {
        pressAt = Solid()->mapToGlobal(QPointF(20, 20));
        Send(QEvent::MouseButtonPress, 0, Qt::LeftButton);
    }
    void MoveBy(double dy) { Send(QEvent::MouseMove, dy, Qt::LeftButton); }
    void Release(double dy) { Send(QEvent::MouseButtonRelease, dy, Qt::NoButton); }
};

} // namespace

class SketchTest : public QObject
{
    Q_OBJECT

private slots:
    void dragDownIsTheManualMotionDown();
    void dragStaysInsideTheSketch_data();
    void dragStaysInsideTheSketch();
    void dragStopsTheMotionAndReleaseKeepsThePlace();
    void dragMovesInWholeSteps();
    void theSolidShowsAVerticalMoveCursor();
    void keys_data();
    void keys();
    void keyStepIsOneTick_data();
    void keyStepIsOneTick();
    void spaceStopsTheMotion();
    void sketchFollowsTheDataInTheTabOrder();
    void accessibleNameAndDescription();
    void forceArrows_data();
    void forceArrows();
    void forceArrowsFollowTheSolid();
    void forceLabelsStayInsideTheSketch_data();
    void forceLabelsStayInsideTheSketch();
    void noMassNoArrows();
};

void SketchTest::dragDownIsTheManualMotionDown()
{
    Window ticked;
    ticked.Accept("800", "0.8");
    QCOMPARE(ticked.Top(), 810.0);
    QTest::mouseClick(ticked.W("Dwn"), Qt::LeftButton);
    QCOMPARE(ticked.TicksUntilStill(), 15);

    Window dragged;
    dragged.Accept("800", "0.8");
    dragged.Press();
    for (int dy = 1; dy <= 150 / kTwips; ++dy)
        dragged.MoveBy(dy);
    dragged.Release(150 / kTwips);

    QCOMPARE(dragged.Top(), 960.0);
    QCOMPARE(dragged.Solid()->y(), 960 / kTwips);
    QCOMPARE(dragged.Texts(), ticked.Texts());
    QCOMPARE(Find<QLineEdit>(dragged.form.get(), "IdDs")->text(), QStringLiteral(">= 1.00"));
    QVERIFY(!dragged.Crono()->isActive());
}

void SketchTest::dragStaysInsideTheSketch_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<double>("top");

    QTest::newRow("far down: bottom on the sketch's bottom") << 200 << 1320.0;
    QTest::newRow("far up: top on the sketch's top") << -200 << 0.0;
    QTest::newRow("just to the bottom") << 34 << 1320.0;
}

void SketchTest::dragStaysInsideTheSketch()
{
    QFETCH(int, pixels);
    QFETCH(double, top);
    Window w;
    w.Accept("800", "0.8");
    w.Press();
    w.MoveBy(pixels);
    QCOMPARE(w.Top(), top);
    QCOMPARE(w.Solid()->y(), qRound(top / kTwips));
    QVERIFY(w.Solid()->geometry().bottom() < w.W("Esquema")->height());
    w.MoveBy(pixels + (pixels > 0 ? 50 : -50)); // further out changes nothing
    QCOMPARE(w.Top(), top);
    w.Release(pixels);
}

void SketchTest::dragStopsTheMotionAndReleaseKeepsThePlace()
{
    Window w;
    w.Type("IdDs", "2.7");
    QTest::mouseClick(Find<QPushButton>(w.form.get(), "OkDades"), Qt::LeftButton);
    for (int i = 0; i < 5; ++i)
        w.form->MotionTick();
    QVERIFY(w.Crono()->isActive());
    w.Press();
    QVERIFY(!w.Crono()->isActive());
    QCOMPARE(w.Top(), 650.0);
    w.MoveBy(-4); // 60 twips up
    QCOMPARE(w.Top(), 590.0);
    QVERIFY(w.form->CurrentStudy().manualMode);
    w.Release(-4);
    QVERIFY(!w.Crono()->isActive());
    QCOMPARE(w.Top(), 590.0);
    QCOMPARE(Find<QLineEdit>(w.form.get(), "IdDs")->text(), QStringLiteral("0.50"));
}

void SketchTest::dragMovesInWholeSteps()
{
    Window w;
    w.Accept("800", "0.8");
    w.Press();
    for (int dy = 1; dy <= 7; ++dy) {
        w.MoveBy(dy);
        const double top = w.Top();
        QVERIFY2(qAbs(top - (810 + dy * kTwips)) <= 5, qPrintable(QString::number(top)));
        QCOMPARE(std::fmod(top - 600, 10.0), 0.0);
    }
    w.Release(7);
}

void SketchTest::theSolidShowsAVerticalMoveCursor()
{
    Window w;
    QCOMPARE(w.Solid()->cursor().shape(), Qt::SizeVerCursor);
}

void SketchTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<double>("top");
    QTest::addColumn<QString>("ds");

    QTest::newRow("Down: one step") << int(Qt::Key_Down) << 820.0 << "0.81";
    QTest::newRow("Up: one step") << int(Qt::Key_Up) << 800.0 << "0.78";
    QTest::newRow("Page Down: ten steps") << int(Qt::Key_PageDown) << 910.0 << "0.93";
    QTest::newRow("Page Up: ten steps") << int(Qt::Key_PageUp) << 710.0 << "0.66";
    QTest::newRow("Home: out of the fluid") << int(Qt::Key_Home) << 220.0 << "0.00";
    QTest::newRow("End: under the surface") << int(Qt::Key_End) << 960.0 << ">= 1.00";
}

void SketchTest::keys()
{
    QFETCH(int, key);
    QFETCH(double, top);
    QFETCH(QString, ds);
    Window w;
    w.Accept("800", "0.8");
    QTest::keyClick(w.W("Esquema"), Qt::Key(key));
    QCOMPARE(w.Top(), top);
    QCOMPARE(w.Solid()->y(), qRound(top / kTwips));
    QCOMPARE(Find<QLineEdit>(w.form.get(), "IdDs")->text(), ds);
    QVERIFY(!w.Crono()->isActive());
}

void SketchTest::keyStepIsOneTick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("ds");

    QTest::newRow("Down is Dwn, floating") << int(Qt::Key_Down) << "Dwn"
                                           << "0.8";
    QTest::newRow("Up is Up, floating") << int(Qt::Key_Up) << "Up"
                                        << "0.8";
    QTest::newRow("Up is Up, from the bottom") << int(Qt::Key_Up) << "Up"
                                               << "2.7";
}

void SketchTest::keyStepIsOneTick()
{
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(QString, ds);
    Window ticked;
    ticked.Accept("600", ds);
    QTest::mouseClick(ticked.W(qPrintable(button)), Qt::LeftButton);
    ticked.form->MotionTick();

    Window keyed;
    keyed.Accept("600", ds);
    QTest::keyClick(keyed.W("Esquema"), Qt::Key(key));
    QCOMPARE(keyed.Top(), ticked.Top());
    QCOMPARE(keyed.Texts(), ticked.Texts());
}

void SketchTest::spaceStopsTheMotion()
{
    Window w;
    w.Accept("800", "0.8");
    QTest::mouseClick(w.W("Dwn"), Qt::LeftButton);
    w.form->MotionTick();
    QVERIFY(w.Crono()->isActive());
    QTest::keyClick(w.W("Esquema"), Qt::Key_Space);
    QVERIFY(!w.Crono()->isActive());
    QCOMPARE(w.Top(), 820.0);
}

void SketchTest::sketchFollowsTheDataInTheTabOrder()
{
    Window w;
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    w.W("IdM")->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(order,
             (QStringList{"IdM", "IdDs", "IdV", "IdDl", "OkDades", "BtRst", "Dau", "Esquema"}));
    // The keys then steer the solid.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(w.Top(), 610.0);
}

void SketchTest::accessibleNameAndDescription()
{
    Window w;
    auto *esquema = Find<SketchWidget>(w.form.get(), "Esquema");
    QCOMPARE(esquema->accessibleName(), QStringLiteral("Esquema: sólido en el fluido"));
    // What the sketch told screen readers since the last look: a marker announced after each
    // look is replaced by whatever the sketch says next.
    const QString marker = QStringLiteral("·");
    const auto said = [&] {
        const QString last = LastAnnouncement(esquema);
        if (last == marker)
            return QStringList();
        Announce(esquema, marker);
        return QStringList{last};
    };

    w.Accept("800", "0.8"); // the automatic motion ends at 810
    QCOMPARE(said(), QStringList{"Ds 0.80 g/cm³, inmersión 80 %, parcial"});
    QTest::keyClick(esquema, Qt::Key_Down);
    QCOMPARE(said(), QStringList{"Ds 0.81 g/cm³, inmersión 81 %, parcial"});
    QCOMPARE(esquema->accessibleDescription(),
             QStringLiteral("Ds 0.81 g/cm³, inmersión 81 %, parcial"));
    QTest::keyClick(esquema, Qt::Key_End);
    QCOMPARE(said(), QStringList{"Ds 1.00 g/cm³, inmersión 100 %, total"});
    QTest::keyClick(esquema, Qt::Key_End); // nothing new, nothing said again
    QVERIFY(said().isEmpty());

    // The ticks of a motion say nothing until it ends.
    QTest::mouseClick(w.W("Up"), Qt::LeftButton);
    w.form->MotionTick();
    w.form->MotionTick();
    QVERIFY(said().isEmpty());
    w.TicksUntilStill();
    QCOMPARE(said(), QStringList{"Ds 0.00 g/cm³, inmersión 0 %, parcial"});
}

void SketchTest::forceArrows_data()
{
    ForceArrowCases();
}

void SketchTest::forceArrows()
{
    const auto [m, ds, eLength, wLength, eLabel, wLabel] = FetchForceArrowCase();
    Window w;
    w.Accept(m, ds);
    auto *arrowE = Find<ForceArrow>(w.form.get(), "ArrowE");
    auto *arrowW = Find<ForceArrow>(w.form.get(), "ArrowW");
    QVERIFY(arrowE->isVisible() && arrowW->isVisible());
    QVERIFY(qAbs(arrowE->LengthTwips() - eLength) < 1e-6);
    QVERIFY(qAbs(arrowW->LengthTwips() - wLength) < 1e-6);
    QCOMPARE(arrowE->height(), qRound(eLength / kTwips));
    QCOMPARE(arrowW->height(), qRound(wLength / kTwips));
    QCOMPARE(arrowE->Text(), eLabel);
    QCOMPARE(arrowW->Text(), wLabel);
    QCOMPARE(arrowE->palette().color(QPalette::WindowText), QColor(0x00, 0xC0, 0x00));
    QCOMPARE(arrowW->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0xC0));
    // Both from the solid's centre, E up and W down, beside the solid.
    const QRect solid = w.Solid()->geometry();
    const int centre = qRound((w.Top() + 735.0 / 2) / kTwips);
    QCOMPARE(arrowE->geometry().bottom() + 1, centre);
    QCOMPARE(arrowW->y(), centre);
    QVERIFY(arrowE->x() > solid.right());
}

void SketchTest::forceArrowsFollowTheSolid()
{
    Window w;
    w.Accept("600", "0.5");
    auto *arrowW = Find<ForceArrow>(w.form.get(), "ArrowW");
    const int offset = arrowW->y() - w.Solid()->y();
    w.Press();
    w.MoveBy(20);
    w.Release(20);
    QCOMPARE(arrowW->y() - w.Solid()->y(), offset);
    // At the accepted scale: the step keeps E = W for the same mass.
    QCOMPARE(arrowW->LengthTwips(), 600.0);
}

void SketchTest::forceLabelsStayInsideTheSketch_data()
{
    QTest::addColumn<QString>("m");
    QTest::addColumn<QString>("ds");

    QTest::newRow("600 g: W = 5.89 N") << "600"
                                       << "0.5";
    QTest::newRow("60 kg: E = 588.6 N") << "60000"
                                        << "0.5";
    QTest::newRow("6 t: 58860 N") << "6000000"
                                  << "0.5";
    QTest::newRow("10^6 N, floating") << "101936799"
                                      << "0.5";
    QTest::newRow("10^6 N, sunk") << "101936799"
                                  << "7.87";
}

// Each label lies wholly inside the sketch, with its text and its last "N", wherever the solid is.
void SketchTest::forceLabelsStayInsideTheSketch()
{
    QFETCH(QString, m);
    QFETCH(QString, ds);
    Window w;
    w.Accept(m, ds);
    QWidget *sketch = w.W("Esquema");
    for (int key : {0, int(Qt::Key_Home), int(Qt::Key_End), int(Qt::Key_PageUp)}) {
        if (key)
            QTest::keyClick(sketch, Qt::Key(key));
        for (const char *name : {"ArrowELabel", "ArrowWLabel"}) {
            auto *label = Find<QLabel>(w.form.get(), name);
            QVERIFY(label->isVisible());
            QVERIFY(label->text().endsWith(QLatin1String(" N")));
            const QRect text(label->pos(),
                             QSize(label->fontMetrics().horizontalAdvance(label->text()),
                                   label->fontMetrics().height()));
            QVERIFY2(sketch->rect().contains(label->geometry()) && label->geometry().contains(text),
                     qPrintable(QStringLiteral("%1 \"%2\" at %3,%4 %5x%6 in %7 px")
                                    .arg(QLatin1String(name), label->text())
                                    .arg(label->x())
                                    .arg(label->y())
                                    .arg(label->width())
                                    .arg(label->height())
                                    .arg(sketch->width())));
        }
    }
}

void SketchTest::noMassNoArrows()
{
    Window w;
    QVERIFY(Find<ForceArrow>(w.form.get(), "ArrowE")->isHidden());
    w.Accept("", "2.7");
    QVERIFY(Find<ForceArrow>(w.form.get(), "ArrowE")->isHidden());
    QVERIFY(Find<ForceArrow>(w.form.get(), "ArrowW")->isHidden());
    QVERIFY(Find<QLabel>(w.form.get(), "ArrowWLabel")->isHidden());
}

QTEST_MAIN(SketchTest)
#include "app_sketch_test.moc"
