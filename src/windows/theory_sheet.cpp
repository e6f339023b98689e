#include "windows/theory_sheet.h"

#include "windows/accessibility.h"
#include "windows/geometry.h"
#include "windows/look.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace taluv {
namespace {

const QColor kPaper(0xFF, 0xFF, 0xE0);
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kWords(0x00, 0x00, 0x00);
const QColor kFluid(0xC0, 0xFF, 0xFF);
const QColor kSolidAbove(0x80, 0x40, 0x00);
const QColor kSolidBelow(0xC0, 0x40, 0x00);
const QColor kCaseSquare(0xC0, 0x00, 0x00);

// Room left around a framed text, in pixels.
constexpr qreal kPad = 3;
// Room between two texts of one line.
constexpr qreal kGap = 6;

QFont SheetFont(qreal points, bool bold = false, bool underline = false,
                const QString &family = QStringLiteral("MS Sans Serif"))
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// The window's font, and the small one of the subscripts and the side note.
constexpr qreal kBody = 9.75;
constexpr qreal kSmall = 8.25;

// The panels and sketches of the sheet, in twips as the sheet is designed.
const QRect kSketch = TwipsRect(360, 360, 2160, 1440);
const QRect kBand = TwipsRect(360, 1920, 2295, 495);
const QRect kDefinitions = TwipsRect(2880, 240, 3135, 2055);
const QRect kTotal = TwipsRect(120, 3600, 6015, 1575);
const QRect kPartial = TwipsRect(120, 5280, 6015, 2295);
const int kSurfaceY = Twips(720);
const int kSolidLeft = Twips(960);
const int kSolidRight = Twips(1935);
const int kForceX = Twips(2160);

// A small vessel with fluid and a red square: wholly under the surface or crossing it.
void PaintCaseVessel(QPainter &p, const QRectF &box, bool sunk)
{
    const qreal surface = box.top() + box.height() * 0.3;
    p.fillRect(QRectF(box.left(), surface, box.width(), box.bottom() - surface), kFluid);
    const qreal side = box.height() * 0.4;
    const qreal top = sunk ? box.bottom() - side - 2 : surface - side / 2;
    p.fillRect(QRectF(box.center().x() - side / 2, top, side, side), kCaseSquare);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(box.topLeft(), box.bottomLeft());
    p.drawLine(box.bottomLeft(), box.bottomRight());
    p.drawLine(box.bottomRight(), box.topRight());
}

void PaintArrow(QPainter &p, QPointF from, QPointF to, const QColor &color)
{
    p.setPen(QPen(color, 3, Qt::SolidLine, Qt::FlatCap));
    const qreal dir = to.y() < from.y() ? -1 : 1;
    p.drawLine(from, QPointF(to.x(), to.y() - dir * 5));
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to.x() - 4, to.y() - dir * 7);
    head.lineTo(to.x() + 4, to.y() - dir * 7);
    head.closeSubpath();
    p.fillPath(head, color);
}

// How a text is said: "·", and a point between a term and a letter, are "por"; "/" is "entre";
// runs of blanks are one.
QString Said(const SheetText &piece)
{
    const QString text = piece.spoken.isEmpty() ? piece.text : piece.spoken;
    QString said;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool product = c == u'.' && i > 0 && i + 1 < text.size() &&
                             (text[i - 1] == u')' || text[i - 1].isLetter()) &&
                             text[i + 1].isLetter();
        if (c == u'·' || product)
            said += QStringLiteral(" por ");
        else if (c == u'/')
            said += QStringLiteral(" entre ");
        else
            said += c;
    }
    return said.simplified();
}

// A term written beside a fraction multiplies it; beside an operator it does not.
bool EndsInOperator(const QString &said)
{
    for (const char *op : {"=", "+", "-", "(", ">", "<", "por", "entre"})
        if (said.endsWith(QLatin1String(op)))
            return true;
    return said.isEmpty();
}

bool StartsWithOperator(const QString &said)
{
    for (const char *op : {"=", "+", "-", ")", ">", "<", ":", ","})
        if (said.startsWith(QLatin1String(op)))
            return true;
    return said.isEmpty();
}

// A block said on one line: "E máx", "Vs = V por Ds entre Df", "% inmersión = Ds entre Df por
// 100".
QString SayBlock(const std::vector<SheetText> &texts)
{
    QString said;
    bool afterFraction = false;
    for (const SheetText &piece : texts) {
        const QString words = Said(piece);
        QString joint = QStringLiteral(" ");
        switch (piece.piece) {
        case SheetPiece::Subscript:
            break;
        case SheetPiece::Numerator:
            if (!EndsInOperator(said))
                joint = QStringLiteral(" por ");
            break;
        case SheetPiece::Denominator:
            joint = QStringLiteral(" entre ");
            break;
        case SheetPiece::Text:
            if (afterFraction && !StartsWithOperator(words))
                joint = QStringLiteral(" por ");
            break;
        }
        said += said.isEmpty() ? words : joint + words;
        afterFraction = piece.piece == SheetPiece::Denominator;
    }
    return said.simplified();
}

// A block of the sheet to screen readers: a static text, said as its formula reads.
class BlockInterface : public QAccessibleInterface
{
public:
    BlockInterface(FTeo *sheet, size_t index)
        : sheet(sheet)
        , index(index)
    {}

    bool isValid() const override { return sheet && index < sheet->Blocks().size(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return sheet ? sheet->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return sheet ? QAccessible::queryAccessibleInterface(sheet.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? sheet->Blocks()[index].said : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect place = sheet->Blocks()[index].place.toAlignedRect();
        return QRect(sheet->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !sheet || !sheet->isVisible();
        return state;
    }

private:
    QPointer<FTeo> sheet;
    size_t index;
};

// The sheet to screen readers: a window named by its caption, whose children are its blocks.
class SheetInterface : public QAccessibleWidget
{
public:
    explicit SheetInterface(FTeo *sheet)
        : QAccessibleWidget(sheet, QAccessible::Window)
    {
        for (size_t i = 0; i < sheet->Blocks().size(); ++i)
            ids.push_back(QAccessible::registerAccessibleInterface(new BlockInterface(sheet, i)));
    }
    ~SheetInterface() override
    {
        for (const QAccessible::Id id : ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    QString text(QAccessible::Text t) const override
    {
        return QAccessibleWidget::text(t).trimmed();
    }
    int childCount() const override { return static_cast<int>(ids.size()); }
    QAccessibleInterface *child(int index) const override
    {
        return index >= 0 && index < childCount()
                   ? QAccessible::accessibleInterface(ids[static_cast<size_t>(index)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessible::accessibleInterface(ids[static_cast<size_t>(i)]) == child)
                return i;
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface *block = child(i);
            if (block->rect().contains(x, y))
                return block;
        }
        return nullptr;
    }

private:
    std::vector<QAccessible::Id> ids;
};

QAccessibleInterface *SheetInterfaceFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("taluv::FTeo"))
        return new SheetInterface(static_cast<FTeo *>(object));
    return nullptr;
}

const QString kMax = QStringLiteral("max");
const QString kMaxSaid = QString::fromUtf8("máx");

} // namespace

FTeo::FTeo(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("FTeo"));
    UseProgramAccessibility();
    static const bool sheetInterface = (QAccessible::installFactory(SheetInterfaceFor), true);
    Q_UNUSED(sheetInterface);
    setWindowTitle(QString::fromUtf8("   Teoría y fórmulas"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(SheetFont(kBody));
    FillBackground(this, kPaper);
    setFixedSize(Twips(6300), Twips(7710));
    // The sheet opens where its layout places it, beside the main window, and is not centred.
    move(Twips(5640), Twips(2655));
    LayOut();
    for (SheetBlock &block : blocks) {
        block.said = SayBlock(block.texts);
        for (const SheetText &text : block.texts)
            block.place = block.place.united(text.box);
    }
}

std::vector<SheetText> FTeo::Texts() const
{
    std::vector<SheetText> texts;
    for (const SheetBlock &block : blocks)
        texts.insert(texts.end(), block.texts.begin(), block.texts.end());
    return texts;
}

qreal FTeo::Put(qreal x, qreal baseline, const QString &text, const QFont &font,
                const QColor &color)
{
    blocks.emplace_back();
    return Join(x, baseline, text, font, color);
}

qreal FTeo::Join(qreal x, qreal baseline, const QString &text, const QFont &font,
                 const QColor &color, SheetPiece piece)
{
    const QFontMetricsF metrics(font);
    const QRectF box(x, baseline - metrics.ascent(), metrics.horizontalAdvance(text),
                     metrics.height());
    blocks.back().texts.push_back({text, box, font, color, piece, QString()});
    return box.right();
}

qreal FTeo::PutBoxed(qreal x, qreal baseline, const QString &text, const QFont &font,
                     const QColor &color, const QColor &border, const QColor &fill)
{
    const qreal right = Put(x + kPad, baseline, text, font, color);
    const QRectF inner = blocks.back().texts.back().box;
    frames.push_back({inner.adjusted(-kPad, -1, kPad, 1), border, fill});
    return right + kPad;
}

qreal FTeo::PutSubscripted(qreal x, qreal baseline, const QString &text, const QFont &font,
                           const QColor &color, const QString &subscript)
{
    const qreal right = Put(x, baseline, text, font, color);
    const QFont narrow = SheetFont(kSmall, false, false, QStringLiteral("Arial Narrow"));
    const qreal end = Join(right + 1, baseline + QFontMetricsF(narrow).ascent() * 0.35, subscript,
                           narrow, color, SheetPiece::Subscript);
    if (subscript == kMax)
        blocks.back().texts.back().spoken = kMaxSaid;
    return end;
}

qreal FTeo::PutFraction(qreal x, qreal middle, const QString &over, const QString &under,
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

void FTeo::LayOut()
{
    const QFont words = SheetFont(kBody);
    const QFont symbols = SheetFont(kBody, true);
    const QFont heading = SheetFont(kBody, true, true);
    const QFont small = SheetFont(kSmall);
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
        const QFont label = SheetFont(kBody);
        const QFontMetricsF m(label);
        const qreal solidMiddle = (kSolidLeft + kSolidRight) / 2.0;
        Put(solidMiddle - m.horizontalAdvance(QString::fromUtf8("Sólido")) / 2,
            kSketch.top() - m.descent() - 2, QString::fromUtf8("Sólido"), label,
            QColor(0x40, 0x00, 0x00));
        const QFont vs = SheetFont(12, true);
        const QFontMetricsF mv(vs);
        const qreal submergedMiddle = (kSurfaceY + kSurfaceY + 26) / 2.0;
        Put(solidMiddle - mv.horizontalAdvance(QStringLiteral("Vs")) / 2,
            middleToBaseline(vs, submergedMiddle), QStringLiteral("Vs"), vs, kFluid);
        Put(solidMiddle - m.horizontalAdvance(QStringLiteral("Fluido")) / 2,
            kSketch.bottom() - m.descent() - 6, QStringLiteral("Fluido"), label,
            QColor(0x80, 0x80, 0xFF));
        const QFont force = SheetFont(kBody, true);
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
        const qreal baseline = middleToBaseline(symbols, Twips(2760) + 8);
        qreal x = Put(Twips(360), baseline, QStringLiteral("Empuje:"), heading,
                      QColor(0x00, 0x40, 0x00)) +
                  kGap;
        const qreal formula = x;
        x = PutBoxed(x, baseline, QString::fromUtf8("E = Vs · Df · g"), symbols,
                     QColor(0x00, 0x80, 0x00), kNavy) +
            kGap;
        Put(x, baseline, QString::fromUtf8("(Arquímedes)"), words, QColor(0xC0, 0x00, 0x00));
        const QColor purple(0x80, 0x00, 0x80);
        const qreal under = baseline + QFontMetricsF(symbols).height() + 2;
        // "E      :   " with "max" written into its blanks, in three pieces that never overlap.
        const QFontMetricsF m(symbols);
        const qreal start = formula + kPad;
        PutSubscripted(start, under, QStringLiteral("E"), symbols, purple, QStringLiteral("max"));
        Put(start + m.horizontalAdvance(QStringLiteral("E      ")), under, QStringLiteral(":"),
            symbols, purple);
        Put(start + m.horizontalAdvance(QStringLiteral("E      :   ")), under,
            QStringLiteral("si  Vs = V"), small, purple);
    }

    // 5. The cases.
    Put(Twips(240), Twips(3600) - 4, QStringLiteral("Casos:"),
        SheetFont(kBody, false, false, QStringLiteral("Arial Narrow")), QColor(0x80, 0x00, 0x00));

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

void FTeo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);

    // 1. The vessel, the fluid, the solid across the surface and the forces on it.
    p.fillRect(QRect(kSketch.left(), kSurfaceY, kSketch.width(), kSketch.bottom() - kSurfaceY),
               kFluid);
    const int solidTop = kSurfaceY - 18;
    p.fillRect(QRect(kSolidLeft, solidTop, kSolidRight - kSolidLeft, kSurfaceY - solidTop),
               kSolidAbove);
    p.fillRect(QRect(kSolidLeft, kSurfaceY, kSolidRight - kSolidLeft, 26), kSolidBelow);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(kSketch.topLeft(), kSketch.bottomLeft());
    p.drawLine(kSketch.bottomLeft(), kSketch.bottomRight());
    p.drawLine(kSketch.bottomRight(), kSketch.topRight());
    const QPointF meeting(kForceX, kSurfaceY + 6);
    PaintArrow(p, meeting, QPointF(kForceX, kSketch.top() + 4), QColor(0x00, 0xC0, 0x00));
    PaintArrow(p, meeting, QPointF(kForceX, kSketch.bottom() - 12), QColor(0x00, 0x00, 0xC0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x80, 0x00, 0x00));
    p.drawEllipse(meeting, 3, 3);

    // The panels and the outlined boxes, panels first (they come first in the list).
    for (const SheetFrame &frame : frames) {
        if (frame.fill.isValid())
            p.fillRect(frame.box, frame.fill);
        if (frame.border.isValid()) {
            p.setPen(QPen(frame.border, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(frame.box);
        }
    }
    // The solid's small square beside the heading of the definitions.
    p.fillRect(QRect(kDefinitions.left() + 8, kDefinitions.top() + 7, 11, 11), kSolidAbove);
    PaintCaseVessel(p, QRectF(kTotal.right() - 46, kTotal.top() + 6, 32, 26), true);
    PaintCaseVessel(p, QRectF(kPartial.right() - 46, kPartial.top() + 6, 32, 26), false);

    p.setPen(QPen(kNavy, 1.2));
    for (const QLineF &bar : fractionBars)
        p.drawLine(bar);

    for (const SheetBlock &block : blocks) {
        for (const SheetText &text : block.texts) {
            p.setFont(text.font);
            p.setPen(text.color);
            p.drawText(text.box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text.text);
        }
    }
}

void FTeo::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

FTeo *ShowTheory(QPointer<FTeo> &slot, QWidget *parent)
{
    if (!slot)
        slot = new FTeo(parent);
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

} // namespace taluv
