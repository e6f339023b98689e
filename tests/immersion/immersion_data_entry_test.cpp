// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "immersion/data_entry.h"

#include <QTest>

using namespace taluv;

Q_DECLARE_METATYPE(taluv::SolidField)

class DataEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void enterCompletes_data();
    void enterCompletes();
};

void DataEntryTest::enterCompletes_data()
{
    QTest::addColumn<SolidField>("pressedIn");
    QTest::addColumn<QString>("mass");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<int>("written"); // the SolidField written, -1 for none
    QTest::addColumn<QString>("text");

    const int none = -1;
    const int mass = int(SolidField::Mass);
    const int density = int(SolidField::Density);
    const int volume = int(SolidField::Volume);

    QTest::newRow("mass and density give the volume") << SolidField::Mass << "600"
                                                      << "0.5"
                                                      << "" << volume << "1200";
    QTest::newRow("mass and volume give the density") << SolidField::Mass << "600"
                                                      << ""
                                                      << "1000" << density << "0.60";
    QTest::newRow("volume and density give the mass") << SolidField::Volume << ""
                                                      << "2.7"
                                                      << "100" << mass << "270";
    QTest::newRow("volume with two decimals") << SolidField::Density << "500"
                                              << "0.3"
                                              << "" << volume << "1666.67";
    QTest::newRow("in IdDs the mass wins over the volume") << SolidField::Density << "600"
                                                           << "0.5"
                                                           << "999" << volume << "1200";
    QTest::newRow("in IdDs without a mass the volume gives the mass") << SolidField::Density << ""
                                                                      << "0.5"
                                                                      << "100" << mass << "50";
    QTest::newRow("in IdV without a density the mass gives it") << SolidField::Volume << "600"
                                                                << ""
                                                                << "1000" << density << "0.60";
    QTest::newRow("a comma reads as the point") << SolidField::Mass << "600"
                                                << "0,5"
                                                << "" << volume << "1200";
    QTest::newRow("only one field filled") << SolidField::Mass << "600"
                                           << ""
                                           << "" << none << "";
    QTest::newRow("density zero") << SolidField::Mass << "600"
                                  << "0"
                                  << "" << none << "";
    QTest::newRow("density negative") << SolidField::Volume << ""
                                      << "-2"
                                      << "10" << none << "";
    QTest::newRow("mass unreadable") << SolidField::Mass << "abc"
                                     << "0.5"
                                     << "" << none << "";
    QTest::newRow("density unreadable") << SolidField::Density << "600"
                                        << "x"
                                        << "" << none << "";
    QTest::newRow("volume zero for the density") << SolidField::Mass << "600"
                                                 << ""
                                                 << "0" << none << "";
    QTest::newRow("mass negative for the density") << SolidField::Volume << "-600"
                                                   << ""
                                                   << "100" << none << "";
}

void DataEntryTest::enterCompletes()
{
    QFETCH(SolidField, pressedIn);
    QFETCH(QString, mass);
    QFETCH(QString, density);
    QFETCH(QString, volume);
    QFETCH(int, written);
    QFETCH(QString, text);

    const auto write = CompleteOnEnter(pressedIn, SolidFieldTexts{mass, density, volume});
    if (written < 0) {
        QVERIFY(!write);
        return;
    }
    QVERIFY(write);
    QCOMPARE(int(write->field), written);
    QCOMPARE(write->text, text);
}

QTEST_GUILESS_MAIN(DataEntryTest)
#include "immersion_data_entry_test.moc"
