// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/number_text.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace taluv;

// The sample working folder a new user starts from: tables the program reads as they are.
class SampleDataTest : public QObject
{
    Q_OBJECT

private slots:
    void densityTable_data();
    void densityTable();
    void toolsList();
};

namespace {

QByteArray Bytes(const QString &name)
{
    QFile file(QDir(QStringLiteral(TALUV_DATA_DIR)).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

void SampleDataTest::densityTable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("density");
    QTest::newRow("solids") << "Solids.txt" << QStringLiteral("Hierro") << "7.87";
    QTest::newRow("solids, accented name") << "Solids.txt" << QStringLiteral("Latón") << "8.50";
    QTest::newRow("fluids") << "Fluids.txt" << QStringLiteral("Agua") << "1.00";
    QTest::newRow("fluids, sea water") << "Fluids.txt" << QStringLiteral("Agua de mar") << "1.03";
    QTest::newRow("fluids, mercury") << "Fluids.txt" << QStringLiteral("Mercurio") << "13.6";
}

void SampleDataTest::densityTable()
{
    QFETCH(QString, file);
    QFETCH(QString, material);
    QFETCH(QString, density);

    const QByteArray bytes = Bytes(file);
    QVERIFY(!bytes.isEmpty());
    // CR LF after every line, the last one included, and no other line break.
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\r'), bytes.count('\n'));
    QCOMPARE(bytes.count("\r\n"), bytes.count('\n'));

    const QStringList lines = SplitLines(DecodeWindows1252(bytes));
    QCOMPARE(lines.size() % 2, 0);
    QVERIFY(lines.size() / 2 >= 25 && lines.size() / 2 <= 40);
    // The accents are single bytes, so the text encodes back to the same bytes.
    bool ok = false;
    QCOMPARE(EncodeLines(lines, &ok), bytes);
    QVERIFY(ok);
    for (qsizetype r = 0; r < lines.size(); r += 2) {
        QVERIFY2(!lines[r].trimmed().isEmpty(), qPrintable(QString::number(r)));
        double value = 0;
        QVERIFY2(ReadNumber(lines[r + 1], value) && value > 0, qPrintable(lines[r + 1]));
    }
    const qsizetype at = lines.indexOf(material);
    QVERIFY2(at >= 0 && at % 2 == 0, qPrintable(material));
    QCOMPARE(lines[at + 1], density);
}

void SampleDataTest::toolsList()
{
    // No tools yet: the list holds only its closing empty line.
    QCOMPARE(Bytes(QStringLiteral("Tools.rel")), QByteArray("\r\n"));
}

QTEST_GUILESS_MAIN(SampleDataTest)
#include "platform_sample_data_test.moc"
