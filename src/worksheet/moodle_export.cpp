// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "worksheet/moodle_export.h"

#include "platform/text_file.h"

#include <QXmlStreamWriter>

namespace taluv {
namespace {

// The texts of the bank as the sheet writes them (decimal commas when asked), as HTML.
QString Html(const Worksheet &sheet, const QString &text)
{
    return (sheet.decimalComma ? WithDecimalComma(text) : text).toHtmlEscaped();
}

QString Paragraph(const QString &html)
{
    return QStringLiteral("<p>") + html + QStringLiteral("</p>");
}

// A category's name in a path: its own slashes doubled.
QString CategoryName(const QString &title)
{
    QString name = title;
    return name.replace(u'/', QStringLiteral("//"));
}

void WriteText(QXmlStreamWriter &xml, const QString &element, const QString &html)
{
    xml.writeStartElement(element);
    xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeStartElement(QStringLiteral("text"));
    xml.writeCDATA(html);
    xml.writeEndElement();
    xml.writeEndElement();
}

void WriteCategory(QXmlStreamWriter &xml, const QString &path)
{
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    xml.writeStartElement(QStringLiteral("category"));
    xml.writeTextElement(QStringLiteral("text"), path);
    xml.writeEndElement();
    xml.writeEndElement();
}

void WriteQuestion(QXmlStreamWriter &xml, const Worksheet &sheet, qsizetype k, const QString &name,
                   double percent)
{
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("cloze"));
    xml.writeStartElement(QStringLiteral("name"));
    xml.writeTextElement(QStringLiteral("text"), name);
    xml.writeEndElement();

    // A field for each quantity the statement asks; the others (family B's %) are in the key.
    QString text = Paragraph(Html(sheet, sheet.exercises[k].Statement));
    QString feedback = Paragraph(Html(sheet, QStringLiteral("R: ") + sheet.exercises[k].Solution));
    if (k < sheet.solutions.size()) {
        for (const SolvedQuantity &quantity : sheet.solutions[k].quantities) {
            if (quantity.asked)
                text += Paragraph(quantity.symbol.toHtmlEscaped() + QStringLiteral(" = ") +
                                  MoodleAnswer(quantity.text, percent) + u' ' +
                                  quantity.unit.toHtmlEscaped());
            if (sheet.worked)
                feedback += Paragraph(Html(sheet, quantity.working));
        }
    }
    text += Paragraph(Html(sheet, DataLine(sheet.g)));
    WriteText(xml, QStringLiteral("questiontext"), text);
    WriteText(xml, QStringLiteral("generalfeedback"), feedback);
    xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0.3333333"));
    xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
    xml.writeEndElement();
}

// A number padded with zeros to the width of the largest, so that names sort as numbers.
QString Padded(int number, int largest)
{
    return QStringLiteral("%1").arg(number, int(QString::number(largest).size()), 10, QChar(u'0'));
}

} // namespace

QString MoodleTolerance(const QString &keyText, double percent)
{
    return QString::number(AnswerTolerance(keyText, percent).value_or(0), 'g', 12);
}

QString MoodleAnswer(const QString &keyText, double percent)
{
    // The key's own digits, with a decimal point whatever the sheet writes.
    QString value = keyText;
    value.replace(u',', u'.');
    return QStringLiteral("{1:NUMERICAL:=%1:%2}").arg(value, MoodleTolerance(keyText, percent));
}

QString MoodleTitle(const QList<Worksheet> &sheets)
{
    if (sheets.isEmpty())
        return QString();
    const Worksheet &first = sheets.first();
    const QString defaultTitle = QString::fromUtf16(kDefaultSheetTitle);
    if (first.title.trimmed().isEmpty() || first.title == defaultTitle)
        return defaultTitle + QStringLiteral(" (semilla %1)").arg(first.seed);
    return first.title;
}

QByteArray MoodleXml(const QList<Worksheet> &sheets, double percent)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    const QString category =
        QStringLiteral("$course$/top/TALUV/") + CategoryName(MoodleTitle(sheets)) + u'/';
    qsizetype largest = 0;
    for (const Worksheet &sheet : sheets)
        largest = std::max(largest, sheet.exercises.size());
    for (int f = 0; f < kFamilyCount; ++f) {
        bool opened = false;
        for (const Worksheet &sheet : sheets) {
            const QString title = sheet.title.trimmed().isEmpty()
                                      ? QString::fromUtf16(kDefaultSheetTitle)
                                      : sheet.title;
            for (qsizetype k = 0; k < sheet.exercises.size(); ++k) {
                if (k >= sheet.data.size() || int(sheet.data[k].family) != f)
                    continue;
                if (!opened)
                    WriteCategory(xml, category + CategoryName(QString::fromUtf16(
                                                      kFamilyCaptions[std::size_t(f)])));
                opened = true;
                const QString number = Padded(int(k + 1), int(largest));
                const QString name =
                    sheets.size() == 1
                        ? QStringLiteral("%1 · %2").arg(title, number)
                        : QStringLiteral("%1 · hoja %2 · %3")
                              .arg(title, Padded(sheet.number, int(sheets.size())), number);
                WriteQuestion(xml, sheet, k, name, percent);
            }
        }
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

bool SaveMoodleXml(const QList<Worksheet> &sheets, double percent, const QString &path, int *error)
{
    return WriteFileAtomically(path, MoodleXml(sheets, percent), error);
}

} // namespace taluv
