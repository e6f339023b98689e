// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "laboratory/lab_measure.h"
#include "laboratory/lab_table.h"
#include "laboratory/laboratory.h"

#include <QTest>

using namespace taluv;

namespace {

Laboratory Lab(double m, double ds)
{
    LabData data;
    data.accepted = true;
    data.M = m;
    data.Ds = ds;
    data.Df = 1;
    data.V = m / ds;
    Laboratory lab;
    lab.Follow(data);
    return lab;
}

// The graduations of "Medir yo" at a size where both keep their 10 divisions, the balance's
// halved: 0.5 N divisions on a 5 N balance, 10 cm3 ones on a 100 cm3 beaker.
const LabGraduation kBalance{5, 0.5, true};
const LabGraduation kBeaker{100, 10, false};

} // namespace

class LabMeasureTest : public QObject
{
    Q_OBJECT

private slots:
    // Ten divisions while their ticks keep 6 px apart, the balance's halved; fewer round ones
    // otherwise, never a division that does not part the range evenly.
    void graduation_data()
    {
        QTest::addColumn<double>("range");
        QTest::addColumn<double>("length");
        QTest::addColumn<bool>("halves");
        QTest::addColumn<double>("division");
        QTest::addColumn<bool>("halved");
        QTest::newRow("5 N, halves 6 px apart") << 5.0 << 120.0 << true << 0.5 << true;
        QTest::newRow("5 N, halves 5.95 px apart") << 5.0 << 119.0 << true << 0.5 << false;
        QTest::newRow("5 N, divisions 5.9 px apart") << 5.0 << 59.0 << true << 1.0 << false;
        QTest::newRow("5 N, 1 N 5 px apart: no 2.5 N") << 5.0 << 25.0 << true << 5.0 << false;
        QTest::newRow("2.5 N, 0.5 N 6 px apart") << 2.5 << 30.0 << true << 0.5 << false;
        QTest::newRow("2.5 N, no 1 N nor 1.25 N") << 2.5 << 29.0 << true << 2.5 << false;
        QTest::newRow("2 N, 0.5 N") << 2.0 << 30.0 << true << 0.5 << false;
        QTest::newRow("0.2 N, halved") << 0.2 << 200.0 << true << 0.02 << true;
        QTest::newRow("100 cm³, never halved") << 100.0 << 200.0 << false << 10.0 << false;
        QTest::newRow("100 cm³, 20 cm³") << 100.0 << 40.0 << false << 20.0 << false;
        QTest::newRow("2000 cm³, 500 cm³") << 2000.0 << 25.0 << false << 500.0 << false;
    }
    void graduation()
    {
        QFETCH(double, range);
        QFETCH(double, length);
        QFETCH(bool, halves);
        QFETCH(double, division);
        QFETCH(bool, halved);
        const LabGraduation g = Graduate(range, length, halves);
        QCOMPARE(g.range, range);
        QVERIFY2(qFuzzyCompare(g.division, division), qPrintable(QString::number(g.division)));
        QCOMPARE(g.halves, halved);
        QVERIFY(length / g.Divisions() / (g.halves ? 2 : 1) >= kMinTickPixels);
    }

    // Typed as the practice reads an answer: either decimal mark, the unit optional; another
    // scale or no number is refused with why.
    void typed_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("comma") << "1,67"
                               << "N" << 1.67 << "";
        QTest::newRow("point and unit") << "1.67 N"
                                        << "N" << 1.67 << "";
        QTest::newRow("ml") << "95 ml"
                            << "cm³" << 95.0 << "";
        QTest::newRow("kN") << "1,67 kN"
                            << "N" << 0.0 << "Escriba el resultado en N";
        QTest::newRow("grams for newtons") << "1,67 g"
                                           << "N" << 0.0 << "Escriba el resultado en N";
        QTest::newRow("litres") << "0,1 l"
                                << "cm³" << 0.0 << "Escriba el resultado en cm³";
        QTest::newRow("empty") << ""
                               << "N" << 0.0 << "Escriba un número";
        QTest::newRow("words") << "mucho"
                               << "cm³" << 0.0 << "Escriba un número";
    }
    void typed()
    {
        QFETCH(QString, typed);
        QFETCH(QString, unit);
        QFETCH(double, value);
        QFETCH(QString, refusal);
        double read = -1;
        QString why;
        QCOMPARE(ReadTyped(typed, unit, read, &why), refusal.isEmpty());
        QCOMPARE(why, refusal);
        if (refusal.isEmpty())
            QCOMPARE(read, value);
    }

    // E is measured from the student's own first reading, which is taken at h = 0; the
    // weight collected is V Df g. Rows of true readings before it are no reading of the student.
    void fromTheFirstReading()
    {
        Laboratory lab = Lab(270, 2.7);
        QList<LabRow> rows{lab.Row()}; // noted without "Medir yo"
        lab.Step(LabMove::PageDown, false);
        QCOMPARE(NoteRefusal(lab, rows), kFirstAtZero);
        lab.Step(LabMove::Home, false);
        lab.Refill(); // the 22 cm3 that ran out emptied
        QCOMPARE(NoteRefusal(lab, rows), QString());
        rows << MeasuredRow(lab, rows, {2.6, 0}, kBalance, kBeaker);
        QCOMPARE(FirstReading(rows, lab), &rows[1]);
        QCOMPARE(rows[1].buoyancy, 0.0);
        lab.Step(LabMove::End, false);
        QCOMPARE(NoteRefusal(lab, rows), QString());
        rows << MeasuredRow(lab, rows, {1.7, 95}, kBalance, kBeaker);
        QCOMPARE(LabTable::CellText(rows[2], 0), "7.0");
        QCOMPARE(LabTable::CellText(rows[2], 2), "0.90"); // 2.6 - 1.7
        QCOMPARE(LabTable::CellText(rows[2], 4), "0.93"); // 95 cm3 of water
        QCOMPARE(LabTable::CellText(rows[2], 5), "0.00"); // no hand
        QCOMPARE(lab.Texts().balance, "F = 1.67 N");      // the truth: both read right
        QVERIFY(rows[2].balanceRight && rows[2].collectedRight);
        QCOMPARE(RightCount(rows), "Lecturas correctas: 4 de 4");
        QCOMPARE(RightCount(rows.mid(0, 1)), QString());
        rows << MeasuredRow(lab, rows, {1.2, 110}, kBalance, kBeaker);
        QVERIFY(!rows[3].balanceRight && !rows[3].collectedRight);
        QCOMPARE(RightCount(rows), "Lecturas correctas: 4 de 6");
        // A new "ok": its first reading again, at h = 0.
        Laboratory other = Lab(540, 2.7);
        other.Step(LabMove::PageDown, false);
        QCOMPARE(NoteRefusal(other, rows), kFirstAtZero);
        other.Step(LabMove::Home, false);
        QCOMPARE(MeasuredRow(other, rows, {5.3, 0}, kBalance, kBeaker).buoyancy, 0.0);
    }

    // The file holds what the student read and the marks, in both forms; no true value.
    void csv_data()
    {
        QTest::addColumn<bool>("comma");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("decimal comma")
            << true
            << QByteArray("\xEF\xBB\xBFh (cm);F (N);E (N);V recogido (cm\xC2\xB3);Peso recogido "
                          "(N);P (N);Lectura de F;Lectura de V\r\n"
                          "0,0;2,60;0,00;0;0,00;0,00;\xE2\x9C\x93;\xE2\x9C\x93\r\n"
                          "7,0;1,20;1,40;110;1,08;0,00;\xE2\x9C\x97;\xE2\x9C\x97\r\n");
        QTest::newRow("decimal point")
            << false
            << QByteArray("\xEF\xBB\xBFh (cm),F (N),E (N),V recogido (cm\xC2\xB3),Peso recogido "
                          "(N),P (N),Lectura de F,Lectura de V\r\n"
                          "0.0,2.60,0.00,0,0.00,0.00,\xE2\x9C\x93,\xE2\x9C\x93\r\n"
                          "7.0,1.20,1.40,110,1.08,0.00,\xE2\x9C\x97,\xE2\x9C\x97\r\n");
    }
    void csv()
    {
        QFETCH(bool, comma);
        QFETCH(QByteArray, written);
        Laboratory lab = Lab(270, 2.7);
        LabTable table;
        table.Add(MeasuredRow(lab, table.Rows(), {2.6, 0}, kBalance, kBeaker));
        lab.Step(LabMove::End, false);
        table.Add(MeasuredRow(lab, table.Rows(), {1.2, 110}, kBalance, kBeaker));
        const QByteArray csv = table.Csv(comma ? CsvForm::DecimalComma : CsvForm::DecimalPoint);
        QCOMPARE(csv, written);
        for (const QByteArray truth : {"2.65", "1.67", "0.98", "100", "2,65", "1,67", "0,98"})
            QVERIFY2(!csv.contains(truth), truth.constData());
    }

    // Shown "✓" and "✗" on the student's readings, heard "bien" and "mal"; nothing on the
    // others.
    void marks()
    {
        Laboratory lab = Lab(270, 2.7);
        LabTable table;
        table.Add(lab.Row());
        table.Add(MeasuredRow(lab, table.Rows(), {2.5, 6}, kBalance, kBeaker));
        QCOMPARE(table.index(0, 1).data().toString(), "2.65");
        QCOMPARE(table.index(1, 1).data().toString(), "2.50 ✓");
        QCOMPARE(table.index(1, 3).data().toString(), "6 ✗");
        QCOMPARE(table.index(1, 2).data().toString(), "0.00");
        QCOMPARE(table.index(1, 1).data(Qt::AccessibleTextRole).toString(), "2.50 bien");
        QCOMPARE(table.index(1, 3).data(Qt::AccessibleTextRole).toString(), "6 mal");
        QCOMPARE(LabTable::Spoken(table.Rows()[1]),
                 "h = 0.0 cm, F = 2.50 N bien, E = 0.00 N, V recogido = 6 cm³ mal, "
                 "Peso recogido = 0.06 N, P = 0.00 N");
    }
};

QTEST_GUILESS_MAIN(LabMeasureTest)
#include "laboratory_measure_test.moc"
