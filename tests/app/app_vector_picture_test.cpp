// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures the build compiles from the SVGs draw what the SVGs draw, and a damaged compiled
// picture is refused whole.
#include "app/vector_picture.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

using taluv::VectorPicture;

namespace {

// Renders each SVG twice, through Qt's own renderer and through the compiled picture, and compares
// the two images pixel by pixel. Compiled bytes are also taken through Serialize and Parse, which
// must give back the same bytes when whole and a null picture when altered or cut. Qt Test fills a
// table from each slot ending in _data, then runs the slot of the same name once per row.
QImage Blank(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The share of pixels whose channels differ by more than a small antialiasing tolerance.
double DifferentShare(const QImage &a, const QImage &b)
{
    int different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int d =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            // The comparison adds 0 or 1, so a pixel whose worst channel is off by exactly 48
            // still counts as alike.
            different += d > 48;
        }
    }
    return double(different) / (a.width() * a.height());
}

QByteArray CompiledUp()
{
    return VectorPicture::ForSvg(QStringLiteral(":/app/up.svg")).Serialize();
}

} // namespace

class VectorPictureTest : public QObject
{
    Q_OBJECT

private slots:
    void drawsLikeItsSvg_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"taluv", "dau", "up", "down", "surt", "imwl", "imvs"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void drawsLikeItsSvg()
    {
        QFETCH(QString, name);
        const VectorPicture picture = VectorPicture::ForSvg(":/app/" + name + ".svg");
        QVERIFY2(!picture.IsNull(), "the compiled picture is missing from the resources");
        // The reference is read from the pictures folder on disk, while the compiled picture comes
        // from the resources.
        QSvgRenderer svg(QStringLiteral(TALUV_PICTURES_DIR "/") + name + ".svg");
        QVERIFY(svg.isValid());
        QCOMPARE(picture.Size(), svg.viewBoxF().size());

        constexpr int kSide = 96; // stretched, as the window stretches them
        QImage expected = Blank(kSide);
        QImage drawn = Blank(kSide);
        {
            // The block ends the painter before the image is read.
            QPainter painter(&expected);
            svg.render(&painter, QRectF(0, 0, kSide, kSide));
        }
        {
            QPainter painter(&drawn);
            picture.Paint(painter, QRectF(0, 0, kSide, kSide));
        }
        // Without this, two blank images would agree and pass.
        QVERIFY(drawn != Blank(kSide));
        // Of 9216 pixels, 92 may differ (0.00998) but 93 may not (0.01009).
        QVERIFY2(DifferentShare(expected, drawn) < 0.01,
                 qPrintable(QString::number(DifferentShare(expected, drawn))));
    }

    void roundTrip()
    {
        const QByteArray bytes = CompiledUp();
        const VectorPicture again = VectorPicture::Parse(bytes);
        QVERIFY(!again.IsNull());
        QCOMPARE(again.Serialize(), bytes);
    }

    void refusesDamagedBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Each row damages its own copy in one way. The offsets below follow the stored layout, so
        // they must move with it.
        const QByteArray good = CompiledUp();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header only") << good.left(20);
        QTest::newRow("last byte lost") << good.chopped(1);
        // Adding a char appends one zero byte; an empty string literal would append nothing.
        QTest::newRow("one byte too many") << good + '\0';
        QByteArray magic = good;
        magic[0] = 'X';
        QTest::newRow("other magic") << magic;
        QByteArray version = good;
        version[4] = 9;
        QTest::newRow("unknown version") << version;
        QByteArray count = good;
        count[16] = char(0xFF);
        count[17] = char(0xFF);
        QTest::newRow("more shapes than stored") << count;
        QByteArray kind = good;
        kind[48] = 7; // the first element's kind
        QTest::newRow("unknown element kind") << kind;
        QByteArray width = good;
        // All bits set is NaN in either byte order.
        width[8] = width[9] = width[10] = width[11] = char(0xFF); // NaN
        QTest::newRow("width not a number") << width;
    }

    void refusesDamagedBytes()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(VectorPicture::Parse(bytes).IsNull());
    }

    void everyCutIsRefused()
    {
        const QByteArray good = CompiledUp();
        // Stops one short of the full length, since the whole picture must parse.
        for (qsizetype n = 0; n < good.size(); ++n)
            QVERIFY2(VectorPicture::Parse(good.left(n)).IsNull(), qPrintable(QString::number(n)));
    }

    void iconAtTheUsualSizes()
    {
        const QIcon icon = taluv::IconForSvg(QStringLiteral(":/app/taluv.svg"));
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
        // A picture absent from the resources gives a null icon.
        QVERIFY(taluv::IconForSvg(QStringLiteral(":/app/none.svg")).isNull());
    }
};

QTEST_MAIN(VectorPictureTest)
#include "app_vector_picture_test.moc"
