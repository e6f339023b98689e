// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "laboratory/lab_table.h"
#include "laboratory/laboratory.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace taluv;

namespace {

// The solid of the accepted "ok": its volume is M / Ds, as the study computes it.
LabData Accepted(double m, double ds, double df)
{
    LabData data;
    data.accepted = true;
    data.M = m;
    data.Ds = ds;
    data.Df = df;
    data.V = m > 0 ? m / ds : 0;
    return data;
}

Laboratory Lab(double m, double ds, double df)
{
    Laboratory lab;
    lab.Follow(Accepted(m, ds, df));
    return lab;
}

} // namespace

class LaboratoryTest : public QObject
{
    Q_OBJECT

private slots:
    // The readings at a depth given in sides of the cube (a = ∛V), worked by hand:
    // W = M g / 1000, E = a² min(h, a) Df g / 1000, F = W - E, P = E - W past the floating depth.
    void readings_data()
    {
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("ds");
        QTest::addColumn<double>("df");
        QTest::addColumn<double>("sides");
        QTest::addColumn<bool>("push");
        QTest::addColumn<QString>("depth");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<QString>("buoyancy");
        QTest::addColumn<QString>("collected");
        QTest::addColumn<QString>("state");
        const QString none;
        QTest::newRow("270 g / 2.7 out of the water")
            << 270.0 << 2.7 << 1.0 << 0.0 << false << "h = 0.0 cm"
            << "F = 2.65 N"
            << "E = 0.00 N"
            << "V recogido = 0 cm³" << none;
        QTest::newRow("270 g / 2.7 half under")
            << 270.0 << 2.7 << 1.0 << 0.5 << false << "h = 2.3 cm"
            << "F = 2.16 N"
            << "E = 0.49 N"
            << "V recogido = 50 cm³" << none;
        QTest::newRow("270 g / 2.7 wholly under")
            << 270.0 << 2.7 << 1.0 << 1.0 << false << "h = 4.6 cm"
            << "F = 1.67 N"
            << "E = 0.98 N"
            << "V recogido = 100 cm³" << none;
        QTest::newRow("270 g / 2.7 on the can's bottom")
            << 270.0 << 2.7 << 1.0 << 9.0 << false << "h = 7.0 cm"
            << "F = 1.67 N"
            << "E = 0.98 N"
            << "V recogido = 100 cm³" << none;
        QTest::newRow("600 g / 0.5 floats at a/2, the thread slack")
            << 600.0 << 0.5 << 1.0 << 0.5 << false << "h = 5.3 cm"
            << "F = 0.00 N"
            << "E = 5.89 N"
            << "V recogido = 600 cm³"
            << "Flota";
        QTest::newRow("600 g / 0.5 goes no deeper on the thread alone")
            << 600.0 << 0.5 << 1.0 << 1.0 << false << "h = 5.3 cm"
            << "F = 0.00 N"
            << "E = 5.89 N"
            << "V recogido = 600 cm³"
            << "Flota";
        QTest::newRow("600 g / 0.5 pushed wholly under")
            << 600.0 << 0.5 << 1.0 << 1.0 << true << "h = 10.6 cm"
            << "F = 0.00 N"
            << "E = 11.77 N"
            << "V recogido = 1200 cm³"
            << "Empuje de la mano P = 5.89 N";
        QTest::newRow("600 g / 0.5 above its floating depth")
            << 600.0 << 0.5 << 1.0 << 0.25 << false << "h = 2.7 cm"
            << "F = 2.94 N"
            << "E = 2.94 N"
            << "V recogido = 300 cm³" << none;
        QTest::newRow("300 g / 0.6 in 1.03 floats at 0.6/1.03 of its side")
            << 300.0 << 0.6 << 1.03 << 9.0 << false << "h = 4.6 cm"
            << "F = 0.00 N"
            << "E = 2.94 N"
            << "V recogido = 291 cm³"
            << "Flota";
        QTest::newRow("400 g / 1.0 in 1.0 hovers once under")
            << 400.0 << 1.0 << 1.0 << 1.0 << false << "h = 7.4 cm"
            << "F = 0.00 N"
            << "E = 3.92 N"
            << "V recogido = 400 cm³"
            << "Flota entre dos aguas";
        QTest::newRow("400 g / 1.0 in 1.0 goes on down on the thread")
            << 400.0 << 1.0 << 1.0 << 9.0 << false << "h = 11.1 cm"
            << "F = 0.00 N"
            << "E = 3.92 N"
            << "V recogido = 400 cm³"
            << "Flota entre dos aguas";
    }
    void readings()
    {
        QFETCH(double, m);
        QFETCH(double, ds);
        QFETCH(double, df);
        QFETCH(double, sides);
        QFETCH(bool, push);
        Laboratory lab = Lab(m, ds, df);
        QVERIFY(lab.Ready());
        QCOMPARE(lab.Side(), std::cbrt(m / ds));
        lab.MoveTo(sides * lab.Side(), push);
        const LabTexts texts = lab.Texts();
        QTEST(texts.depth, "depth");
        QTEST(texts.balance, "balance");
        QTEST(texts.buoyancy, "buoyancy");
        QTEST(texts.collected, "collected");
        QTEST(texts.state, "state");

        // "Anotar" notes the readings, and its E = W - F + P is the buoyancy itself.
        const LabReadings r = lab.Readings();
        const LabRow row = lab.Row();
        QCOMPARE(row.balance, r.balance);
        QCOMPARE(row.buoyancy, r.buoyancy);
        QCOMPARE(row.collected, r.collected);
        QCOMPARE(row.push, r.push);
        QCOMPARE(QStringLiteral("F = %1 N").arg(LabTable::CellText(row, 1)), texts.balance);
        QCOMPARE(QStringLiteral("E = %1 N").arg(LabTable::CellText(row, 2)), texts.buoyancy);
        // The push is the last column, 0.00 without one, and what the state line says.
        QCOMPARE(LabTable::Header(LabTable::kColumns - 1), "P (N)");
        if (r.push > 0)
            QCOMPARE(QStringLiteral("Empuje de la mano P = %1 N").arg(LabTable::CellText(row, 5)),
                     texts.state);
        else
            QCOMPARE(LabTable::CellText(row, 5), "0.00");
        // The beaker weighs the buoyancy when the solid is at its deepest.
        if (r.collected > 0) {
            QVERIFY(r.deepest);
            QCOMPARE(texts.displaced, "Peso del fluido desalojado = " + texts.buoyancy);
        }
    }

    // Without a usable "ok" there is nothing to hang: the window says what to do.
    void notices_data()
    {
        QTest::addColumn<LabData>("data");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no ok yet") << LabData{} << "Acepte unos datos con ok";
        QTest::newRow("no mass") << Accepted(0, 2.7, 1) << "Acepte una masa con ok";
        LabData infinite = Accepted(270, 2.7, 1);
        infinite.V = -1;
        infinite.infiniteVolume = true;
        QTest::newRow("infinite volume")
            << infinite << "Con un volumen infinito no se puede mostrar el experimento";
    }
    void notices()
    {
        QFETCH(LabData, data);
        Laboratory lab = Lab(270, 2.7, 1);
        lab.MoveTo(2, false);
        lab.Follow(data);
        QVERIFY(!lab.Ready());
        QTEST(lab.Texts().state, "notice");
        QTEST(lab.Texts().spoken, "notice");
        QVERIFY(!lab.MoveTo(1, true));
        QVERIFY(!lab.Step(LabMove::Down, true));
        QVERIFY(lab.BalanceModel().empty());
    }

    // The beaker keeps what overflowed: raising the solid lowers the can's level below the spout,
    // and lowering it again overflows only past the largest volume reached.
    void beaker_data()
    {
        QTest::addColumn<QList<double>>("path"); // depths in sides; -1 stands for "Vaciar"
        QTest::addColumn<QString>("collected");
        QTest::addColumn<double>("levelDrop"); // below the spout, cm³ over the can's section
        QTest::addColumn<bool>("displaced");
        QTest::newRow("down") << QList<double>{1} << "V recogido = 100 cm³" << 0.0 << true;
        QTest::newRow("down, up") << QList<double>{1, 0.5} << "V recogido = 100 cm³" << 50.0
                                  << false;
        QTest::newRow("halfway down, out, halfway again")
            << QList<double>{0.5, 0, 0.5} << "V recogido = 50 cm³" << 0.0 << true;
        QTest::newRow("down, up, down a quarter")
            << QList<double>{1, 0.25, 0.75} << "V recogido = 100 cm³" << 25.0 << false;
        QTest::newRow("down, up, down again")
            << QList<double>{1, 0.25, 1} << "V recogido = 100 cm³" << 0.0 << true;
        QTest::newRow("up from half, down past it")
            << QList<double>{0.5, 0.2, 0.8} << "V recogido = 80 cm³" << 0.0 << true;
        QTest::newRow("emptied with the solid out")
            << QList<double>{1, 0, -1} << "V recogido = 0 cm³" << 0.0 << false;
        QTest::newRow("emptied with the solid in, then down")
            << QList<double>{0.5, -1, 1} << "V recogido = 50 cm³" << 0.0 << false;
        QTest::newRow("emptied with the solid in, then up")
            << QList<double>{0.5, -1, 0} << "V recogido = 0 cm³" << 50.0 << false;
    }
    void beaker()
    {
        QFETCH(QList<double>, path);
        QFETCH(double, levelDrop);
        QFETCH(bool, displaced);
        Laboratory lab = Lab(270, 2.7, 1);
        for (const double sides : path) {
            if (sides < 0)
                lab.Refill();
            else
                lab.MoveTo(sides * lab.Side(), false);
        }
        QTEST(lab.Texts().collected, "collected");
        const double section = lab.CanWidth() * lab.CanWidth();
        QVERIFY(std::abs(lab.Readings().level - (lab.SpoutHeight() - levelDrop / section)) < 1e-9);
        QCOMPARE(!lab.Texts().displaced.isEmpty(), displaced);
    }

    // The keys move 1 mm or 1 cm on whole millimetres; past the floating depth only with Shift.
    void steps_data()
    {
        QTest::addColumn<double>("from"); // cm; -1: the floating depth
        QTest::addColumn<int>("move");
        QTest::addColumn<bool>("push");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<QString>("depth");
        const auto move = [](LabMove m) { return static_cast<int>(m); };
        QTest::newRow("Down") << 0.0 << move(LabMove::Down) << false << true << "h = 0.1 cm";
        QTest::newRow("Page Down")
            << 0.3 << move(LabMove::PageDown) << false << true << "h = 1.3 cm";
        QTest::newRow("Up at the top")
            << 0.0 << move(LabMove::Up) << false << false << "h = 0.0 cm";
        QTest::newRow("Page Up near the top")
            << 0.5 << move(LabMove::PageUp) << false << true << "h = 0.0 cm";
        QTest::newRow("End on the thread")
            << 0.0 << move(LabMove::End) << false << true << "h = 5.3 cm";
        QTest::newRow("End pushed") << 0.0 << move(LabMove::End) << true << true << "h = 15.9 cm";
        QTest::newRow("Down at the floating depth")
            << -1.0 << move(LabMove::Down) << false << false << "h = 5.3 cm";
        QTest::newRow("Shift+Down at the floating depth")
            << -1.0 << move(LabMove::Down) << true << true << "h = 5.4 cm";
        QTest::newRow("Up from the floating depth")
            << -1.0 << move(LabMove::Up) << false << true << "h = 5.3 cm";
        QTest::newRow("Down short of the floating depth stops at it")
            << 5.25 << move(LabMove::Down) << false << true << "h = 5.3 cm";
        QTest::newRow("Down while pushed, the hand gone")
            << 8.0 << move(LabMove::Down) << false << false << "h = 8.0 cm";
        QTest::newRow("Up while pushed")
            << 8.0 << move(LabMove::Up) << false << true << "h = 7.9 cm";
        QTest::newRow("Home") << 8.0 << move(LabMove::Home) << false << true << "h = 0.0 cm";
    }
    void steps()
    {
        QFETCH(double, from);
        QFETCH(int, move);
        QFETCH(bool, push);
        Laboratory lab = Lab(600, 0.5, 1); // a = 10.63 cm, floats at 5.31 cm
        lab.MoveTo(from < 0 ? lab.FloatingDepth() : from, true);
        QTEST(lab.Step(static_cast<LabMove>(move), push), "moved");
        QTEST(lab.Texts().depth, "depth");
        QVERIFY(lab.Depth() >= 0 && lab.Depth() <= lab.MaxDepth());
    }

    void upFromTheFloatingDepthLoadsTheThread()
    {
        Laboratory lab = Lab(600, 0.5, 1);
        lab.Step(LabMove::End, false);
        QCOMPARE(lab.Depth(), lab.FloatingDepth());
        QVERIFY(lab.Readings().floating);
        lab.Step(LabMove::Up, false);
        QCOMPARE(lab.Texts().balance, "F = 0.01 N"); // W (1 - 5.3 / 5.313)
        QVERIFY(lab.Texts().state.isEmpty());
    }

    void roundUp_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("range");
        QTest::newRow("nothing") << 0.0 << 1.0;
        QTest::newRow("0.981 N") << 0.981 << 1.0;
        QTest::newRow("exactly 1") << 1.0 << 1.0;
        QTest::newRow("1.2") << 1.2 << 2.0;
        QTest::newRow("2.2") << 2.2 << 2.5;
        QTest::newRow("2.65 N") << 2.6487 << 5.0;
        QTest::newRow("7") << 7.0 << 10.0;
        QTest::newRow("100 cm³") << 100.0 << 100.0;
        QTest::newRow("11.77 N") << 11.772 << 20.0;
        QTest::newRow("0.03") << 0.03 << 0.05;
    }
    void roundUp()
    {
        QFETCH(double, value);
        QFETCH(double, range);
        QCOMPARE(Laboratory::RoundUp(value), range);
    }

    // The full scales of the balance, the beaker, its scale and the graph.
    void ranges_data()
    {
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("ds");
        QTest::addColumn<QList<double>>("ranges"); // balance, beaker, scale, forces, depths
        QTest::newRow("270 g / 2.7") << 270.0 << 2.7 << QList<double>{5, 100, 1, 5, 7};
        QTest::newRow("600 g / 0.5") << 600.0 << 0.5 << QList<double>{10, 2000, 20, 20, 16};
    }
    void ranges()
    {
        QFETCH(double, m);
        QFETCH(double, ds);
        const Laboratory lab = Lab(m, ds, 1);
        const QList<double> got{lab.BalanceRange(), lab.BeakerRange(), lab.ScaleRange(),
                                lab.ForceRange(), lab.DepthRange()};
        QTEST(got, "ranges");
    }

    // The model's broken lines pass through the readings at every depth.
    void modelFollowsTheReadings_data()
    {
        QTest::addColumn<double>("m");
        QTest::addColumn<double>("ds");
        QTest::newRow("sinks") << 270.0 << 2.7;
        QTest::newRow("floats") << 600.0 << 0.5;
        QTest::newRow("hovers") << 400.0 << 1.0;
    }
    void modelFollowsTheReadings()
    {
        QFETCH(double, m);
        QFETCH(double, ds);
        Laboratory lab = Lab(m, ds, 1);
        const auto at = [](const std::vector<QPointF> &line, double h) {
            for (size_t k = 1; k < line.size(); ++k) {
                if (h <= line[k].x()) {
                    const QPointF a = line[k - 1], b = line[k];
                    return a.y() + (b.y() - a.y()) * (h - a.x()) / (b.x() - a.x());
                }
            }
            return line.back().y();
        };
        for (int step = 0; step <= 20; ++step) {
            lab.MoveTo(lab.MaxDepth() * step / 20, true);
            const LabReadings r = lab.Readings();
            QVERIFY(std::abs(at(lab.BalanceModel(), r.depth) - r.balance) < 1e-9);
            QVERIFY(std::abs(at(lab.BuoyancyModel(), r.depth) - r.buoyancy) < 1e-9);
            QVERIFY(std::abs(at(lab.PushModel(), r.depth) - r.push) < 1e-9);
        }
    }

    void newOkStartsAgain()
    {
        Laboratory lab = Lab(270, 2.7, 1);
        lab.MoveTo(3, false);
        lab.Follow(Accepted(270, 2.7, 1)); // the same data: nothing changes
        QCOMPARE(lab.Depth(), 3.0);
        lab.Follow(Accepted(600, 0.5, 1));
        QCOMPARE(lab.Depth(), 0.0);
        QCOMPARE(lab.Texts().collected, "V recogido = 0 cm³");
        QCOMPARE(lab.Texts().balance, "F = 5.89 N");
    }

    // The two forms a spreadsheet reads as numbers: the byte-order mark, CR LF, the units in the
    // header, each form's decimal mark and separator.
    void csv_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("empty");
        QTest::newRow("comma")
            << true
            << QByteArray(
                   "\xEF\xBB\xBFh (cm);F (N);E (N);V recogido (cm\xC2\xB3);Peso recogido (N);"
                   "P (N)\r\n2,3;2,16;0,49;50;0,49;0,00\r\n4,6;1,67;0,98;100;0,98;0,00"
                   "\r\n0,0;2,65;0,00;0;0,00;0,00\r\n15,9;0,00;11,77;1200;11,77;5,89\r\n")
            << QByteArray("\xEF\xBB\xBFh (cm);F (N);E (N);V recogido (cm\xC2\xB3);Peso recogido "
                          "(N);P (N)\r\n");
        QTest::newRow("point")
            << false
            << QByteArray(
                   "\xEF\xBB\xBFh (cm),F (N),E (N),V recogido (cm\xC2\xB3),Peso recogido (N),"
                   "P (N)\r\n2.3,2.16,0.49,50,0.49,0.00\r\n4.6,1.67,0.98,100,0.98,0.00"
                   "\r\n0.0,2.65,0.00,0,0.00,0.00\r\n15.9,0.00,11.77,1200,11.77,5.89\r\n")
            << QByteArray("\xEF\xBB\xBFh (cm),F (N),E (N),V recogido (cm\xC2\xB3),Peso recogido "
                          "(N),P (N)\r\n");
    }

    // The two forms a spreadsheet reads as numbers: the byte-order mark, CR LF, the units in the
    // header, each form's decimal mark and separator; the push P last, so the columns before it
    // stay where a spreadsheet of before had them.
    void csv()
    {
        QFETCH(bool, comma);
        const CsvForm form = comma ? CsvForm::DecimalComma : CsvForm::DecimalPoint;
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, empty);
        LabTable table;
        QSignalSpy inserted(&table, &QAbstractItemModel::rowsInserted);
        table.Add({2.3208, 2.1582, 0.4905, 50, 0.4905});
        table.Add({4.6416, 1.6677, 0.981, 100, 0.981});
        table.Add({0, 2.6487, 0, 0, 0});
        table.Add({15.874, 0, 11.772, 1200, 11.772, 5.886}); // pushed under by the hand
        QCOMPARE(inserted.count(), 4);
        QCOMPARE(table.Csv(form), written);

        // Parsed back: one header and one line per row, every cell the number the table shows.
        const QString text = QString::fromUtf8(written.mid(3));
        QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.takeLast(), QString());
        QCOMPARE(lines.size(), table.rowCount() + 1);
        const QChar separator = comma ? u';' : u',';
        const QLocale reader = comma ? QLocale(QLocale::Spanish, QLocale::Spain) : QLocale::c();
        for (int row = 0; row < table.rowCount(); ++row) {
            const QStringList cells = lines[row + 1].split(separator);
            QCOMPARE(cells.size(), LabTable::kColumns);
            for (int column = 0; column < LabTable::kColumns; ++column) {
                // As a spreadsheet of the form's language reads a number.
                bool number = false;
                const double read = reader.toDouble(cells[column], &number);
                QVERIFY2(number, qPrintable(cells[column]));
                QCOMPARE(read, LabTable::CellText(table.Rows()[row], column).toDouble());
            }
        }
        QCOMPARE(table.data(table.index(3, 5)).toString(), "5.89");
        QCOMPARE(table.headerData(5, Qt::Horizontal).toString(), "P (N)");
        // A row as a screen reader hears it after "Anotar".
        QCOMPARE(LabTable::Spoken(table.Rows()[3]),
                 "h = 15.9 cm, F = 0.00 N, E = 11.77 N, V recogido = 1200 cm³, "
                 "Peso recogido = 11.77 N, P = 5.89 N");

        // The window's table shows either mark; the file is the form's, whatever it shows.
        QCOMPARE(table.data(table.index(1, 2)).toString(), "0.98");
        table.SetDecimalComma(true);
        QCOMPARE(table.data(table.index(1, 2)).toString(), "0,98");
        QCOMPARE(table.data(table.index(1, 3)).toString(), "100");
        QCOMPARE(table.Csv(form), written);
        table.Clear();
        QCOMPARE(table.Csv(form), empty);
    }
};

QTEST_GUILESS_MAIN(LaboratoryTest)
#include "laboratory_logic_test.moc"
