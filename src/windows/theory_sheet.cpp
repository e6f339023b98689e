// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/theory_sheet.h"

#include "windows/accessibility.h"
#include "windows/geometry.h"
#include "windows/look.h"
#include "windows/theory_page.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace taluv {
namespace {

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

// The sheet to screen readers: a window named by its caption, whose children are its blocks,
// and a text (its reading order, one line a block) with the caret the arrows move, which Orca
// follows and reads from (say-all included).
class SheetInterface : public QAccessibleWidget, public QAccessibleTextInterface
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

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    // The text interface: read only, no selection.
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return Sheet()->CaretOffset(); }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return startOffset > endOffset
                   ? QString()
                   : Sheet()->ReadingText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Sheet()->ReadingText().size()); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override
    {
        // Past the end there is nothing (the toolkit's search there would not return).
        if (offset == -2)
            offset = cursorPosition();
        if (offset < 0 || offset >= characterCount()) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        if (boundaryType == QAccessible::LineBoundary ||
            boundaryType == QAccessible::SentenceBoundary ||
            boundaryType == QAccessible::ParagraphBoundary) {
            // A line is a block, up to its line end (which it includes, as a line does).
            const QString all = Sheet()->ReadingText();
            const int start =
                offset == 0 ? 0
                            : static_cast<int>(all.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
            int end = static_cast<int>(all.indexOf(QLatin1Char('\n'), offset));
            end = end < 0 ? static_cast<int>(all.size()) : end + 1;
            *startOffset = start;
            *endOffset = end;
            return all.mid(start, end - start);
        }
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        const int count = characterCount();
        *startOffset = offset < 0 || offset > count ? -1 : 0;
        *endOffset = *startOffset < 0 ? -1 : count;
        return QString();
    }

private:
    FTeo *Sheet() const { return static_cast<FTeo *>(widget()); }

    std::vector<QAccessible::Id> ids;
};

QAccessibleInterface *SheetInterfaceFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("taluv::FTeo"))
        return new SheetInterface(static_cast<FTeo *>(object));
    return nullptr;
}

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
    CloseOnEscape(this);
    SetScaledFont(this, TheoryFont(kBody));
    FillBackground(this, kPaper);
    SizeTwips(this, 6300, 7710, true);
    // It takes the focus, so the arrows reach its reading caret.
    setFocusPolicy(Qt::StrongFocus);
    // The sheet opens where its layout places it, beside the main window, and is not centred.
    move(Twips(5640, this), Twips(2655, this));
    layout = LayOutTheory();
}

QStringList FTeo::ReadingLines() const
{
    QStringList lines{windowTitle().trimmed()};
    for (const SheetBlock &block : layout.blocks)
        lines.append(block.said);
    return lines;
}

int FTeo::CaretOffset() const
{
    const QStringList lines = ReadingLines();
    int offset = 0;
    for (int i = 0; i < caretLine && i < lines.size(); ++i)
        offset += static_cast<int>(lines.at(i).size()) + 1;
    return offset;
}

void FTeo::keyPressEvent(QKeyEvent *event)
{
    const int last = static_cast<int>(layout.blocks.size());
    int line = caretLine;
    switch (event->key()) {
    case Qt::Key_Down:
        line = qMin(line + 1, last);
        break;
    case Qt::Key_Up:
        line = qMax(line - 1, 0);
        break;
    case Qt::Key_Home:
    case Qt::Key_PageUp:
        line = 0;
        break;
    case Qt::Key_End:
    case Qt::Key_PageDown:
        line = last;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (line == caretLine)
        return;
    caretLine = line;
    QAccessibleTextCursorEvent moved(this, CaretOffset());
    QAccessible::updateAccessibility(&moved);
}

std::vector<SheetText> FTeo::Texts() const
{
    std::vector<SheetText> texts;
    for (const SheetBlock &block : layout.blocks)
        texts.insert(texts.end(), block.texts.begin(), block.texts.end());
    return texts;
}

void FTeo::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The page is laid out at 100 % and drawn on the window's scale: pens, fonts and places grow.
    p.scale(ScaleOf(this), ScaleOf(this));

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
    for (const SheetFrame &frame : layout.frames) {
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
    for (const QLineF &bar : layout.fractionBars)
        p.drawLine(bar);

    for (const SheetBlock &block : layout.blocks) {
        for (const SheetText &text : block.texts) {
            p.setFont(text.font);
            p.setPen(text.color);
            p.drawText(text.box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text.text);
        }
    }
}

} // namespace taluv
