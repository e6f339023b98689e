// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "docgen/ico_writer.h"

#include <QBuffer>
#include <QImageReader>
#include <QtTest>

using namespace taluv;

namespace {

QImage Picture(int side, QColor color)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < side / 2; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixelColor(x, y, color);
    return image;
}

QList<QImage> ReadAll(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QList<QImage> images;
    do {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        images.append(image);
    } while (reader.jumpToNextImage());
    return images;
}

} // namespace

class IconFileTest : public QObject
{
    Q_OBJECT

private slots:
    void readsBackEveryImage_data()
    {
        QTest::addColumn<QList<int>>("sides");
        QTest::newRow("the program's three sizes") << QList<int>{16, 32, 48};
        QTest::newRow("one image") << QList<int>{32};
        QTest::newRow("the largest side, written as 0") << QList<int>{256};
        QTest::newRow("sizes in any order") << QList<int>{48, 16};
    }
    void readsBackEveryImage()
    {
        if (!QImageReader::supportedImageFormats().contains("ico"))
            QSKIP("this machine's toolkit has no reader of icon files");
        QFETCH(QList<int>, sides);
        QList<QImage> images;
        for (int side : sides)
            images.append(Picture(side, QColor(0xC0, 0x40, 0x00)));
        const QByteArray bytes = EncodeIco(images);
        QCOMPARE(bytes.left(6), QByteArray("\0\0\1\0", 4) + char(sides.size()) + '\0');

        const QList<QImage> read = ReadAll(bytes);
        QCOMPARE(read.size(), sides.size());
        for (int i = 0; i < sides.size(); ++i) {
            QCOMPARE(read[i].size(), QSize(sides[i], sides[i]));
            QCOMPARE(read[i].pixelColor(0, 0), QColor(0xC0, 0x40, 0x00));
            QCOMPARE(read[i].pixelColor(0, sides[i] - 1).alpha(), 0);
        }
    }

    void refusesWhatAnIconCannotHold_data()
    {
        QTest::addColumn<QList<QImage>>("images");
        QTest::newRow("no images") << QList<QImage>{};
        QTest::newRow("a null image") << QList<QImage>{QImage()};
        QTest::newRow("wider than 256")
            << QList<QImage>{Picture(16, Qt::red), Picture(257, Qt::red)};
    }
    void refusesWhatAnIconCannotHold()
    {
        QFETCH(QList<QImage>, images);
        QVERIFY(EncodeIco(images).isEmpty());
    }

    // The icon file the build generates for the About window, from the program's picture.
    void generatedIconOfTheProgram()
    {
        if (!QImageReader::supportedImageFormats().contains("ico"))
            QSKIP("this machine's toolkit has no reader of icon files");
        QFile file(QStringLiteral(TALUV_GENERATED_ICO));
        QVERIFY2(file.open(QIODevice::ReadOnly), TALUV_GENERATED_ICO);
        const QList<QImage> read = ReadAll(file.readAll());
        QCOMPARE(read.size(), 3);
        QCOMPARE(read[0].size(), QSize(16, 16));
        QCOMPARE(read[1].size(), QSize(32, 32));
        QCOMPARE(read[2].size(), QSize(48, 48));
        // The picture's background colour fills its middle band at the left edge.
        QCOMPARE(read[2].pixelColor(2, 10).rgb(), QColor(0xAE, 0xE1, 0xC8).rgb());
    }
};

QTEST_MAIN(IconFileTest)
#include "windows_icon_test.moc"
