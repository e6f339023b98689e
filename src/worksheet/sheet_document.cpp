// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/sheet_document.h"

#include "platform/text_file.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

namespace taluv {
namespace {

const QString kSheetFont = QStringLiteral("DejaVu Sans");

/** Room left under each exercise for the student's answer [mm] */
constexpr double kAnswerRoom = 34;
/** Height kept for the foot of every page [mm] */
constexpr double kFootHeight = 8;
/** Page margins [mm] */
constexpr double kMargin = 18;

QFont SheetFont(double points, bool bold = false)
{
    QFont font(kSheetFont);
    font.setPointSizeF(points);
    font.setBold(bold);
    // No ligatures: "fl" stays two letters when the text is copied or searched.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// One paragraph of the sheet: an optional number in a column of its own, then its text.
struct Block
{
    QString number;
    QString text;
    QFont font;
    double spaceAfter = 0; // mm
    bool newPage = false;
    bool keepSpace = false;   // the space after it goes with it onto its page
    double indent = 0;        // mm, beyond the number's column
    QString foot = QString(); // the left of the foot of a page this block starts
    int page = 0;
    double top = 0;
    double height = 0;
};

QString Written(const Worksheet &sheet, const QString &text)
{
    return JoinedUnits(sheet.decimalComma ? WithDecimalComma(text) : text);
}

void AddStudentPages(const Worksheet &sheet, QList<Block> &blocks)
{
    const QString foot = QStringLiteral("Hoja %1 de %2").arg(sheet.number).arg(sheet.of);
    Block title{{}, sheet.title, SheetFont(16, true), sheet.subtitle.isEmpty() ? 6.0 : 2.0};
    title.newPage = true;
    title.foot = foot;
    blocks.append(title);
    if (!sheet.subtitle.isEmpty())
        blocks.append({{}, sheet.subtitle, SheetFont(12), 6});
    if (sheet.nameLine)
        blocks.append({{}, QString::fromUtf16(kNameLine), SheetFont(11), 4});
    blocks.append({{}, Written(sheet, DataLine(sheet.g)), SheetFont(11), 8});
    for (qsizetype k = 0; k < sheet.exercises.size(); ++k) {
        Block block{QStringLiteral("%1.").arg(k + 1), Written(sheet, sheet.exercises[k].Statement),
                    SheetFont(11), kAnswerRoom};
        block.keepSpace = true;
        block.foot = foot;
        blocks.append(block);
    }
}

void AddKeyPages(const Worksheet &sheet, QList<Block> &blocks)
{
    const QString foot = QStringLiteral("Hoja %1 de %2: juego de la semilla %3")
                             .arg(sheet.number)
                             .arg(sheet.of)
                             .arg(sheet.seed);
    Block heading{{}, SolutionsHeading(sheet), SheetFont(14, true), 5};
    heading.newPage = true;
    heading.foot = foot;
    blocks.append(heading);
    for (qsizetype k = 0; k < sheet.exercises.size(); ++k) {
        const bool worked = sheet.worked && k < sheet.solutions.size();
        Block key{QStringLiteral("%1.").arg(k + 1),
                  QStringLiteral("R: ") + Written(sheet, sheet.exercises[k].Solution),
                  SheetFont(11), worked ? 1.0 : 3.0};
        key.foot = foot;
        blocks.append(key);
        if (!worked)
            continue;
        const QList<SolvedQuantity> &quantities = sheet.solutions[k].quantities;
        for (qsizetype q = 0; q < quantities.size(); ++q) {
            Block line{{},
                       Written(sheet, quantities[q].working),
                       SheetFont(10),
                       q + 1 < quantities.size() ? 0.5 : 3.0};
            line.indent = 14;
            line.foot = foot;
            blocks.append(line);
        }
    }
}

} // namespace

QString JoinedUnits(const QString &text)
{
    static const QRegularExpression beforeUnit(
        QStringLiteral("(?<=\\d) (?=(N|kg|g|cm³|m/s²|%)(?!\\w))"),
        QRegularExpression::UseUnicodePropertiesOption);
    QString joined = text;
    joined.replace(beforeUnit, QString(QChar(0x00A0)));
    const QString joiner(QChar(0x2060));
    joined.replace(QStringLiteral("m/s²"),
                   QStringLiteral("m") + joiner + u'/' + joiner + u's' + QChar(0x00B2));
    joined.replace(QStringLiteral("g/cm³"),
                   QStringLiteral("g") + joiner + u'/' + joiner + QStringLiteral("cm³"));
    return joined;
}

QString SolutionsHeading(const Worksheet &sheet)
{
    return QStringLiteral("Soluciones de la hoja %1").arg(sheet.number);
}

int PaintWorksheets(const QList<Worksheet> &sheets, SheetPages part, QPagedPaintDevice &device)
{
    QPainter painter(&device);
    if (!painter.isActive())
        return 0;
    const double mm = device.logicalDpiY() / 25.4;
    const double width = device.width();
    const double bottom = device.height() - kFootHeight * mm;
    const double column = 9 * mm;

    QList<Block> blocks;
    if (part != SheetPages::Keys)
        for (const Worksheet &sheet : sheets)
            AddStudentPages(sheet, blocks);
    if (part != SheetPages::Students)
        for (const Worksheet &sheet : sheets)
            AddKeyPages(sheet, blocks);
    if (blocks.isEmpty())
        return 0;

    // Where each block goes: a block that does not fit below the one before it starts a page.
    QStringList feet;
    int page = -1;
    double y = 0;
    auto leftOf = [column, mm](const Block &block) {
        return (block.number.isEmpty() && block.indent == 0 ? 0 : column) + block.indent * mm;
    };
    for (Block &block : blocks) {
        const double left = leftOf(block);
        painter.setFont(block.font);
        block.height =
            painter
                .boundingRect(QRectF(left, 0, width - left, bottom),
                              Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, block.text)
                .height();
        const double needed = block.height + (block.keepSpace ? block.spaceAfter * mm : 0);
        if (page < 0 || (y > 0 && (block.newPage || y + needed > bottom))) {
            ++page;
            y = 0;
            feet << block.foot;
        }
        block.page = page;
        block.top = y;
        y += block.height + block.spaceAfter * mm;
    }
    const int pages = page + 1;

    const QFont footFont = SheetFont(9);
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            device.newPage();
        for (const Block &block : blocks) {
            if (block.page != p)
                continue;
            painter.setFont(block.font);
            const double left = leftOf(block);
            if (!block.number.isEmpty())
                painter.drawText(QRectF(0, block.top, column, block.height),
                                 Qt::AlignLeft | Qt::AlignTop, block.number);
            painter.drawText(QRectF(left, block.top, width - left, block.height),
                             Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, block.text);
        }
        painter.setFont(footFont);
        const QRectF foot(0, bottom, width, kFootHeight * mm);
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom, feet[p]);
        painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom,
                         QStringLiteral("Página %1 de %2").arg(p + 1).arg(pages));
    }
    painter.end();
    return pages;
}

int PaintWorksheet(const Worksheet &sheet, QPagedPaintDevice &device)
{
    return PaintWorksheets({sheet}, SheetPages::StudentsAndKeys, device);
}

QPageLayout WorksheetPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter);
}

QByteArray WorksheetsPdf(const QList<Worksheet> &sheets, SheetPages part)
{
    if (sheets.isEmpty())
        return QByteArray();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(sheets.first().title);
        writer.setCreator(QStringLiteral("TALUV"));
        writer.setResolution(300);
        writer.setPageLayout(WorksheetPageLayout());
        if (PaintWorksheets(sheets, part, writer) == 0)
            return QByteArray();
    }
    return buffer.data();
}

namespace {

// Writes one of the outputs; a document with nothing to paint fails without a system error.
bool WritePdf(const QByteArray &pdf, const QString &path, int *error)
{
    if (pdf.isEmpty()) {
        if (error)
            *error = 0;
        return false;
    }
    return WriteFileAtomically(path, pdf, error);
}

} // namespace

QByteArray WorksheetPdf(const Worksheet &sheet)
{
    return WorksheetsPdf({sheet}, SheetPages::StudentsAndKeys);
}

bool SaveWorksheetPdf(const Worksheet &sheet, const QString &path, int *error)
{
    return WritePdf(WorksheetPdf(sheet), path, error);
}

bool SaveWorksheetsPdf(const QList<Worksheet> &sheets, SheetPages pages, const QString &path,
                       int *error)
{
    return WritePdf(WorksheetsPdf(sheets, pages), path, error);
}

} // namespace taluv
