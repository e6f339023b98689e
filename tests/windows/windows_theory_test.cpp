// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/theory_sheet.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QtTest>

#include <optional>

using namespace taluv;

namespace {

int OpenSheets()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("FTeo"))
            count += window->isVisible() ? 1 : 0;
    return count;
}

std::optional<SheetText> Find(const FTeo &sheet, const QString &text)
{
    for (const SheetText &t : sheet.Texts())
        if (t.text == text)
            return t;
    return std::nullopt;
}

// Two boxes overlap when they share more than a sliver of a pixel (glyph boxes of adjacent
// texts may touch).
bool Overlap(const QRectF &a, const QRectF &b)
{
    const QRectF common = a.intersected(b);
    return common.width() > 0.5 && common.height() > 0.5;
}

} // namespace

class TheorySheetTest : public QObject
{
    Q_OBJECT

    // A sheet shown as the main window shows it.
    FTeo *ShowSheet(QWidget *parent)
    {
        slot = new FTeo(parent);
        slot->show();
        return slot;
    }

private slots:
    void cleanup()
    {
        delete slot.data();
        delete owner.data();
    }

    void opensAsDesigned()
    {
        FTeo *sheet = ShowSheet(nullptr);
        QCOMPARE(sheet->objectName(), QStringLiteral("FTeo"));
        QCOMPARE(sheet->windowTitle(), QString::fromUtf8("   Teoría y fórmulas"));
        QCOMPARE(sheet->size(), QSize(6300 / 15, 7710 / 15));
        QCOMPARE(sheet->minimumSize(), sheet->maximumSize());
        // Placed by its layout, not centred.
        QCOMPARE(sheet->pos(), QPoint(5640 / 15, 2655 / 15));
        QVERIFY(!(sheet->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(sheet->windowModality(), Qt::NonModal);
        QCOMPARE(sheet->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xE0));
    }

    // Read as a document: the heading, then each block, one line each; the arrows move the caret
    // a line, and the line at the caret is the block (what Orca asks on each arrow and say-all).
    void readByTheArrowsInReadingOrder()
    {
        FTeo *sheet = ShowSheet(nullptr);
        QAccessibleTextInterface *text =
            QAccessible::queryAccessibleInterface(sheet)->textInterface();
        QVERIFY(text);
        const QStringList lines = sheet->ReadingLines();
        QCOMPARE(lines.size(), static_cast<qsizetype>(sheet->Blocks().size()) + 1);
        QCOMPARE(lines.first(), QString::fromUtf8("Teoría y fórmulas"));
        QCOMPARE(lines.last(), QString::fromUtf8("% inmersión = Ds entre Df por 100"));
        QCOMPARE(text->characterCount(), sheet->ReadingText().size());
        const auto lineAtCaret = [text] {
            int start = 0;
            int end = 0;
            return text
                ->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end)
                .trimmed();
        };
        QCOMPARE(lineAtCaret(), lines.at(0));
        for (int i = 1; i <= 3; ++i) {
            QTest::keyClick(sheet, Qt::Key_Down);
            QCOMPARE(lineAtCaret(), lines.at(i));
        }
        QTest::keyClick(sheet, Qt::Key_Up);
        QCOMPARE(lineAtCaret(), lines.at(2));
        QTest::keyClick(sheet, Qt::Key_End);
        QCOMPARE(lineAtCaret(), lines.last());
        int start = 0;
        int end = 0;
        QCOMPARE(
            text->textAtOffset(text->characterCount(), QAccessible::WordBoundary, &start, &end),
            QString());
        QTest::keyClick(sheet, Qt::Key_Home);
        QCOMPARE(text->cursorPosition(), 0);
    }

    void closingTheOwnerClosesIt()
    {
        owner = new QWidget;
        owner->show();
        ShowSheet(owner);
        delete owner.data();
        QVERIFY(slot.isNull());
        QCOMPARE(OpenSheets(), 0);
    }

    void textsAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underlined");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<qreal>("points");
        const QColor navy(0x00, 0x00, 0x80);
        QTest::newRow("buoyancy heading")
            << "Empuje:" << true << true << QColor(0x00, 0x40, 0x00) << 9.75;
        QTest::newRow("total heading")
            << QString::fromUtf8("Inmersión total") << true << true << navy << 9.75;
        QTest::newRow("partial heading") << QString::fromUtf8("Inmersión parcial") << true << true
                                         << QColor(0x00, 0x80, 0x80) << 9.75;
        QTest::newRow("Archimedes' formula") << QString::fromUtf8("E = Vs · Df · g") << true
                                             << false << QColor(0x00, 0x80, 0x00) << 9.75;
        QTest::newRow("a descriptive word")
            << "densidad media" << false << false << QColor(Qt::black) << 9.75;
        QTest::newRow("a symbol") << "Ds" << true << false << navy << 9.75;
        QTest::newRow("apparent weight, trailing blank kept")
            << QString::fromUtf8("=    V·(Ds-Df).g ") << true << false << navy << 9.75;
        QTest::newRow("apparent gravity")
            << QString::fromUtf8("=    g·(Ds-Df)/Ds") << true << false << navy << 9.75;
        QTest::newRow("balance") << "Equilibrio:" << false << false << QColor(0xED, 0x28, 0x99)
                                 << 9.75;
        QTest::newRow("cases") << "Casos:" << false << false << QColor(0x80, 0x00, 0x00) << 9.75;
        QTest::newRow("degree of immersion") << "% inmersion =" << true << false << navy << 9.75;
        QTest::newRow("submerged part of the sketch")
            << "Vs" << true << false << QColor(0xC0, 0xFF, 0xFF) << 12.0;
        QTest::newRow("side note of the maximum")
            << "si  Vs = V" << false << false << QColor(0x80, 0x00, 0x80) << 8.25;
    }
    void textsAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(bool, underlined);
        QFETCH(QColor, color);
        QFETCH(qreal, points);
        const FTeo sheet;
        const std::optional<SheetText> found = Find(sheet, text);
        QVERIFY2(found, qPrintable(text));
        QCOMPARE(found->font.bold(), bold);
        QCOMPARE(found->font.underline(), underlined);
        QCOMPARE(found->color, color);
        QCOMPARE(found->font.pointSizeF(), points);
    }

    void subscriptsAndFractions()
    {
        const FTeo sheet;
        // Every "max" sits lower than the E it belongs to and in the narrow small font.
        int subscripts = 0;
        const std::vector<SheetText> &texts = sheet.Texts();
        for (size_t i = 1; i < texts.size(); ++i) {
            if (texts[i].text != QLatin1String("max"))
                continue;
            ++subscripts;
            QVERIFY(texts[i].box.bottom() > texts[i - 1].box.bottom());
            QVERIFY(texts[i].font.pointSizeF() < texts[i - 1].font.pointSizeF());
            QCOMPARE(texts[i].font.family(), QStringLiteral("Arial Narrow"));
        }
        QCOMPARE(subscripts, 3);
        // Each fraction: Ds stands straight over Df.
        int fractions = 0;
        for (size_t i = 1; i < texts.size(); ++i) {
            if (texts[i].text == QLatin1String("Df") && texts[i - 1].text == QLatin1String("Ds") &&
                texts[i].box.top() >= texts[i - 1].box.bottom() - 1) {
                ++fractions;
                QVERIFY(qAbs(texts[i].box.center().x() - texts[i - 1].box.center().x()) < 1);
            }
        }
        QCOMPARE(fractions, 2);
    }

    void everyTextFitsAndNothingOverlaps()
    {
        const FTeo sheet;
        const QRectF page(sheet.rect());
        const std::vector<SheetText> &texts = sheet.Texts();
        QVERIFY(!texts.empty());
        for (size_t i = 0; i < texts.size(); ++i) {
            const SheetText &t = texts[i];
            QVERIFY2(page.contains(t.box), qPrintable(t.text));
            // A text lies wholly inside a panel or box, or wholly outside it.
            for (const SheetFrame &frame : sheet.Frames()) {
                const bool crosses = Overlap(frame.box, t.box) && !frame.box.contains(t.box);
                QVERIFY2(!crosses, qPrintable(t.text));
            }
            for (size_t j = i + 1; j < texts.size(); ++j)
                QVERIFY2(!Overlap(t.box, texts[j].box),
                         qPrintable(t.text + QStringLiteral(" / ") + texts[j].text));
        }
    }

private:
    QPointer<FTeo> slot;
    QPointer<QWidget> owner;
};

QTEST_MAIN(TheorySheetTest)
#include "windows_theory_test.moc"
