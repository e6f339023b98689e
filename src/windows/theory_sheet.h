#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

namespace taluv {

// One text of the theory sheet as it is painted: its box is the room the text takes.
struct SheetText
{
    QString text;
    QRectF box;
    QFont font;
    QColor color;
};

// One outlined box of the sheet (the framed formulas and the panels' borders).
struct SheetFrame
{
    QRectF box;
    QColor border; // invalid: no outline
    QColor fill;   // invalid: not filled
};

// The theory sheet: a fixed, printed-page-like summary of the physics, painted in one widget.
// It computes nothing and has no events of its own.
class FTeo : public QWidget
{
public:
    explicit FTeo(QWidget *parent = nullptr);

    // What the sheet paints, in reading order; laid out once from the fonts of this machine.
    const std::vector<SheetText> &Texts() const { return texts; }
    const std::vector<SheetFrame> &Frames() const { return frames; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void LayOut();
    qreal Put(qreal x, qreal baseline, const QString &text, const QFont &font, const QColor &color);
    qreal PutBoxed(qreal x, qreal baseline, const QString &text, const QFont &font,
                   const QColor &color, const QColor &border, const QColor &fill = QColor());
    qreal PutSubscripted(qreal x, qreal baseline, const QString &text, const QFont &font,
                         const QColor &color, const QString &subscript);
    qreal PutFraction(qreal x, qreal middle, const QString &over, const QString &under,
                      const QFont &font, const QColor &color);

    std::vector<SheetText> texts;
    std::vector<SheetFrame> frames;
    std::vector<QLineF> fractionBars;
};

// Shows the theory sheet, or brings the open one forward: there is never more than one. The
// slot follows the window and empties itself when the window closes.
FTeo *ShowTheory(QPointer<FTeo> &slot, QWidget *parent);

} // namespace taluv
