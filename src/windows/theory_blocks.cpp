// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/theory_blocks.h"

#include "windows/theory_page.h"
#include "windows/theory_spoken.h"

#include <QFontMetricsF>

#include <algorithm>

namespace taluv {
namespace {

const QString kMax = QStringLiteral("max");
const QString kMaxSaid = QString::fromUtf8("máx");

// Lays the sheet out into the table it writes to.
class SheetWriter : public TheoryLayout
{
public:
    void LayOut();

private:
    // Put starts a block with the text; Join adds the text to the block begun last.
    qreal Put(qreal x, qreal baseline, const QString &text, const QFont &font, const QColor &color);
    qreal Join(qreal x, qreal baseline, const QString &text, const QFont &font, const QColor &color,
               SheetPiece piece = SheetPiece::Text);
    qreal PutBoxed(qreal x, qreal baseline, const QString &text, const QFont &font,
                   const QColor &color, const QColor &border, const QColor &fill = QColor());
    qreal PutSubscripted(qreal x, qreal baseline, const QString &text, const QFont &font,
                         const QColor &color, const QString &subscript);
    qreal PutFraction(qreal x, qreal middle, const QString &over, const QString &under,
                      const QFont &font, const QColor &color);
};

qreal SheetWriter::Put(qreal x, qreal baseline, const QString &text, const QFont &font,
                       const QColor &color)
{
    blocks.emplace_back();
    return Join(x, baseline, text, font, color);
}

qreal SheetWriter::Join(qreal x, qreal baseline, const QString &text, const QFont &font,
                        const QColor &color, SheetPiece piece)
{
    const QFontMetricsF metrics(font);
    const QRectF box(x, baseline - metrics.ascent(), metrics.horizontalAdvance(text),
                     metrics.height());
    blocks.back().texts.push_back({text, box, font, color, piece, QString()});
    return box.right();
}

qreal SheetWriter::PutBoxed(qreal x, qreal baseline, const QString &text, const QFont &font,
                            const QColor &color, const QColor &border, const QColor &fill)
{
    const qreal right = Put(x + kPad, baseline, text, font, color);
    const QRectF inner = blocks.back().texts.back().box;
    frames.push_back({inner.adjusted(-kPad, -1, kPad, 1), border, fill});
    return right + kPad;
}

qreal SheetWriter::PutSubscripted(qreal x, qreal baseline, const QString &text, const QFont &font,
                                  const QColor &color, const QString &subscript)
{
    const qreal right = Put(x, baseline, text, font, color);
    const QFont narrow = TheoryFont(kSmall, false, false, QStringLiteral("Arial Narrow"));
    const qreal end = Join(right + 1, baseline + QFontMetricsF(narrow).ascent() * 0.35, subscript,
                           narrow, color, SheetPiece::Subscript);
    if (subscript == kMax)
        blocks.back().texts.back().spoken = kMaxSaid;
    return end;
}

qreal SheetWriter::PutFraction(qreal x, qreal middle, const QString &over, const QString &under,
                               const QFont &font, const QColor &color)
{
    const QFontMetricsF metrics(font);
    const qreal width = std::max(metrics.horizontalAdvance(over), metrics.horizontalAdvance(under));
    const qreal barWidth = width + 4;
    Join(x + (barWidth - metrics.horizontalAdvance(over)) / 2, middle - metrics.descent() - 1.5,
         over, font, color, SheetPiece::Numerator);
    Join(x + (barWidth - metrics.horizontalAdvance(under)) / 2, middle + metrics.ascent() + 0.5,
         under, font, color, SheetPiece::Denominator);
    fractionBars.emplace_back(x, middle, x + barWidth, middle);
    return x + barWidth;
}

void SheetWriter::LayOut()
{
    const QFont words = TheoryFont(kBody);
    const QFont symbols = TheoryFont(kBody, true);
    const QFont heading = TheoryFont(kBody, true, true);
    const QFont small = TheoryFont(kSmall);
    const auto middleToBaseline = [](const QFont &font, qreal middle) {
        const QFontMetricsF m(font);
        return middle + (m.ascent() - m.descent()) / 2;
    };

    // The panels come first, so that the boxes and texts are painted over them.
    frames.push_back({kBand, QColor(), QColor(0xC0, 0xC0, 0xFF)});
    frames.push_back({kDefinitions, QColor(), QColor(0xFF, 0xE0, 0xC0)});
    frames.push_back({kTotal, Qt::black, QColor(0xC0, 0xC0, 0xC0)});
    frames.push_back({kPartial, Qt::black, QColor(0xE0, 0xE0, 0xE0)});

    // 1. The floating solid and its forces.
    {
        const QFont label = TheoryFont(kBody);
        const QFontMetricsF m(label);
        const qreal solidMiddle = (kSolidLeft + kSolidRight) / 2.0;
        Put(solidMiddle - m.horizontalAdvance(QString::fromUtf8("Sólido")) / 2,
            kSketch.top() - m.descent() - 2, QString::fromUtf8("Sólido"), label,
            QColor(0x40, 0x00, 0x00));
        const QFont vs = TheoryFont(12, true);
        const QFontMetricsF mv(vs);
        const qreal submergedMiddle = (kSurfaceY + kSurfaceY + 26) / 2.0;
        Put(solidMiddle - mv.horizontalAdvance(QStringLiteral("Vs")) / 2,
            middleToBaseline(vs, submergedMiddle), QStringLiteral("Vs"), vs, kFluid);
        Put(solidMiddle - m.horizontalAdvance(QStringLiteral("Fluido")) / 2,
            kSketch.bottom() - m.descent() - 6, QStringLiteral("Fluido"), label,
            QColor(0x80, 0x80, 0xFF));
        const QFont force = TheoryFont(kBody, true);
        Put(kForceX + 6, kSketch.top() + 16, QStringLiteral("E"), force, QColor(0x00, 0x80, 0x00));
        Put(kForceX + 6, kSketch.top() + 76, QStringLiteral("W"), force, QColor(0x00, 0x00, 0xC0));
    }

    // 2. The fluid's density.
    {
        const qreal baseline = middleToBaseline(words, kBand.center().y() + 0.5);
        qreal x = kBand.left() + 8;
        x = Put(x, baseline, QStringLiteral("Fluido"), words, QColor(0x00, 0x00, 0xFF)) + kGap;
        x = Put(x, baseline, QStringLiteral("densidad"), words, kWords) + kGap;
        Put(x, baseline, QStringLiteral("Df"), symbols, kNavy);
    }

    // 3. The solid's definitions.
    {
        const qreal left = kDefinitions.left() + 8;
        const qreal pitch = (kDefinitions.height() - 8) / 7.0;
        qreal baseline = kDefinitions.top() + pitch - 2;
        Put(left + 16, baseline, QString::fromUtf8("Sólido"), words, QColor(0x80, 0x00, 0x00));
        const qreal column =
            left + QFontMetricsF(words).horizontalAdvance(QStringLiteral("densidad media")) + kGap;
        const auto row = [&](const QString &word, const QString &symbol, const QString &rest) {
            baseline += pitch;
            const qreal end = Put(left, baseline, word, words, kWords);
            // Symbols line up in a column unless the row would then leave the panel.
            const QFontMetricsF m(symbols);
            const qreal rowWidth = m.horizontalAdvance(symbol) + kGap + m.horizontalAdvance(rest);
            const qreal at = column + rowWidth <= kDefinitions.right() - 4 ? column : end + kGap;
            const qreal x = Put(std::max(at, end + kGap), baseline, symbol, symbols, kNavy);
            if (!rest.isEmpty())
                Put(x + kGap, baseline, rest, symbols, kNavy);
        };
        row(QStringLiteral("masa"), QStringLiteral("M"), QString());
        row(QStringLiteral("volumen"), QStringLiteral("V"), QString());
        row(QStringLiteral("densidad media"), QStringLiteral("Ds"), QStringLiteral("= M / V"));
        baseline += pitch;
        const qreal x = Put(left, baseline, QString::fromUtf8("M = V · Ds"), symbols, kNavy);
        Put(x + 3 * kGap, baseline, QString::fromUtf8("V = M / Ds"), symbols, kNavy);
        row(QStringLiteral("volumen sumergido:"), QStringLiteral("Vs"), QString());
        row(QStringLiteral("peso"), QStringLiteral("W"), QString::fromUtf8("= M·g = V·Ds·g"));
    }

    // 4. Archimedes' buoyancy.
    {
        const qreal baseline = middleToBaseline(symbols, Twips100(2760) + 8);
        qreal x = Put(Twips100(360), baseline, QStringLiteral("Empuje:"), heading,
                      QColor(0x00, 0x40, 0x00)) +
                  kGap;
        const qreal formula = x;
        x = PutBoxed(x, baseline, QString::fromUtf8("E = Vs · Df · g"), symbols,
                     QColor(0x00, 0x80, 0x00), kNavy) +
            kGap;
        Put(x, baseline, QString::fromUtf8("(Arquímedes)"), words, QColor(0xC0, 0x00, 0x00));
        const QColor purple(0x80, 0x00, 0x80);
        const qreal under = baseline + QFontMetricsF(symbols).height() + 2;
        // "E      :   " with "max" written into its blanks, in three pieces that never overlap
        // (a narrow face's blanks leave the colon a blank's width after "max").
        const QFontMetricsF m(symbols);
        const qreal start = formula + kPad;
        const qreal max = PutSubscripted(start, under, QStringLiteral("E"), symbols, purple,
                                         QStringLiteral("max"));
        const qreal blank = m.horizontalAdvance(u' ');
        const qreal colon =
            std::max(start + m.horizontalAdvance(QStringLiteral("E      ")), max + blank);
        const qreal after = Put(colon, under, QStringLiteral(":"), symbols, purple);
        Put(std::max(start + m.horizontalAdvance(QStringLiteral("E      :   ")), after + 3 * blank),
            under, QStringLiteral("si  Vs = V"), small, purple);
    }

    // 5. The cases.
    Put(Twips100(240), Twips100(3600) - 4, QStringLiteral("Casos:"),
        TheoryFont(kBody, false, false, QStringLiteral("Arial Narrow")), QColor(0x80, 0x00, 0x00));

    const QColor caseBorder(0xFF, 0x80, 0x00);
    const auto caseRow = [&](qreal middle, const QString &densities, const QString &forces,
                             const QString &outcome, const QColor &outcomeColor) {
        const qreal baseline = middleToBaseline(symbols, middle);
        qreal x =
            PutBoxed(kTotal.left() + 10, baseline, densities, symbols, kNavy, caseBorder, kPaper) +
            kGap;
        x = Put(x, baseline, QStringLiteral("=>"), symbols, kNavy) + kGap;
        x = PutSubscripted(x, baseline, forces, symbols, kNavy, QStringLiteral("max")) + kGap;
        x = Put(x, baseline, QStringLiteral("=>"), symbols, kNavy) + kGap;
        Put(x, baseline, outcome, heading, outcomeColor);
    };

    // 6. Total immersion.
    {
        caseRow(kTotal.top() + 18, QStringLiteral("Ds > Df"), QStringLiteral("W > E"),
                QString::fromUtf8("Inmersión total"), kNavy);
        const QString weightWord = QStringLiteral("Peso aparente:");
        const QString gravityWord = QStringLiteral("Gravedad aparente :");
        const qreal left = kTotal.left() + 10;
        const qreal column = left +
                             std::max(QFontMetricsF(words).horizontalAdvance(weightWord),
                                      QFontMetricsF(words).horizontalAdvance(gravityWord)) +
                             kGap;
        const auto formulaRow = [&](qreal middle, const QString &word, const QString &formula,
                                    const QString &result) {
            const qreal baseline = middleToBaseline(symbols, middle);
            Put(left, baseline, word, words, kWords);
            const qreal x = Put(column, baseline, formula, symbols, kNavy) + kGap;
            PutBoxed(x, baseline, result, symbols, kNavy, Qt::black);
        };
        formulaRow(kTotal.top() + 52, weightWord, QStringLiteral("Wa = W - E"),
                   QString::fromUtf8("=    V·(Ds-Df).g "));
        formulaRow(kTotal.top() + 82, gravityWord, QStringLiteral("g' = Wa / M"),
                   QString::fromUtf8("=    g·(Ds-Df)/Ds"));
    }

    // 7. Partial immersion.
    {
        caseRow(kPartial.top() + 18, QStringLiteral("Ds < Df"), QStringLiteral("W < E"),
                QString::fromUtf8("Inmersión parcial"), QColor(0x00, 0x80, 0x80));
        const qreal left = kPartial.left() + 10;
        qreal baseline = middleToBaseline(symbols, kPartial.top() + 54);
        qreal x =
            Put(left, baseline, QStringLiteral("Equilibrio:"), words, QColor(0xED, 0x28, 0x99)) +
            kGap;
        x = PutBoxed(x, baseline, QStringLiteral("E = W"), symbols, kNavy,
                     QColor(0x00, 0x80, 0x00)) +
            kGap;
        x = Put(x, baseline, QStringLiteral("=>"), symbols, kNavy) + kGap;
        Put(x, baseline, QString::fromUtf8("Vs · Df = V · Ds"), symbols, kNavy);

        const qreal middle = kPartial.top() + 104;
        baseline = middleToBaseline(symbols, middle);
        const QFontMetricsF m(symbols);
        const qreal boxTop = middle - m.height() - 3;
        const qreal boxBottom = middle + m.height() + 3;
        x = Put(left, baseline, QStringLiteral("=>"), symbols, kNavy) + kGap;
        qreal start = x;
        x = Put(x + kPad, baseline, QStringLiteral("Vs = V "), symbols, kNavy);
        x = PutFraction(x, middle, QStringLiteral("Ds"), QStringLiteral("Df"), symbols, kNavy) +
            kPad;
        frames.push_back({QRectF(start, boxTop, x - start, boxBottom - boxTop), Qt::black, {}});
        x += 3 * kGap;
        x = Put(x, baseline, QStringLiteral("% inmersion ="), symbols, kNavy) + kGap;
        // Written without its accent; said with it, or a reader stresses the wrong syllable.
        blocks.back().texts.back().spoken = QString::fromUtf8("% inmersión =");
        start = x;
        x = PutFraction(x + kPad, middle, QStringLiteral("Ds"), QStringLiteral("Df"), symbols,
                        kNavy);
        x = Join(x + 2, baseline, QStringLiteral("100"), symbols, kNavy) + kPad;
        frames.push_back({QRectF(start, boxTop, x - start, boxBottom - boxTop), Qt::black, {}});
    }
}

} // namespace

TheoryLayout LayOutTheory()
{
    SheetWriter writer;
    writer.LayOut();
    for (SheetBlock &block : writer.blocks) {
        block.said = SayBlock(block.texts);
        for (const SheetText &text : block.texts)
            block.place = block.place.united(text.box);
    }
    return writer;
}

} // namespace taluv
