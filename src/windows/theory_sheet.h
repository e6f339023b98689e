#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

namespace taluv {

// How a text is read within its block: as written, or as a subscript or one half of a fraction
// of the text before it.
enum class SheetPiece
{
    Text,
    Subscript,
    Numerator,
    Denominator
};

// One text of the theory sheet as it is painted: its box is the room the text takes.
struct SheetText
{
    QString text;
    QRectF box;
    QFont font;
    QColor color;
    SheetPiece piece = SheetPiece::Text;
    QString spoken; // how a reader says it where that is not as written ("max" is "máx")
};

// One block of the sheet: a text with its subscripts or fractions. The sheet paints its texts and
// screen readers get it as one static text, said as the formula is written on one line ("·" is
// "por", a fraction "numerador entre denominador", a subscript follows its letter).
struct SheetBlock
{
    std::vector<SheetText> texts;
    QString said;
    QRectF place; // the room of its texts together
};

// One outlined box of the sheet (the framed formulas and the panels' borders).
struct SheetFrame
{
    QRectF box;
    QColor border; // invalid: no outline
    QColor fill;   // invalid: not filled
};

// The theory sheet: a fixed, printed-page-like summary of the physics, painted in one widget.
// It computes nothing; Esc closes it. Its blocks are its accessible children, in reading order.
class FTeo : public QWidget
{
    Q_OBJECT

public:
    explicit FTeo(QWidget *parent = nullptr);

    // What the sheet paints and reads, in reading order; laid out once from the fonts of this
    // machine. Texts() is every text of every block.
    const std::vector<SheetBlock> &Blocks() const { return blocks; }
    std::vector<SheetText> Texts() const;
    const std::vector<SheetFrame> &Frames() const { return frames; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void LayOut();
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

    std::vector<SheetBlock> blocks;
    std::vector<SheetFrame> frames;
    std::vector<QLineF> fractionBars;
};

// Shows the theory sheet, or brings the open one forward: there is never more than one. The
// slot follows the window and empties itself when the window closes.
FTeo *ShowTheory(QPointer<FTeo> &slot, QWidget *parent);

} // namespace taluv
