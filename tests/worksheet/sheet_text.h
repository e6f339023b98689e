// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "worksheet/worksheet.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// What the worksheet tests share: a PDF read back as pdftotext gives it, with its blanks
// normalised (pdftotext breaks lines where the page does).
namespace taluv::testing {

inline QString Normalised(const QString &text)
{
    return text.simplified();
}

// The text of each page of a PDF file, blanks normalised; nothing when it cannot be read.
inline QStringList PdfPages(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString &page : pages)
        page = Normalised(page);
    return pages;
}

// One field of pdfinfo's report ("Title", "Pages").
inline QString PdfInfo(const QString &path, const QString &field)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    pdfinfo.waitForFinished(30000);
    const QString report = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    return line.match(report).captured(1).trimmed();
}

// The lines of a PDF file as pdftotext breaks them where the page does; nothing when it cannot be
// read.
inline QStringList PdfLines(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\n');
}

// The texts the sheet must show, in the order they come: the heading, the second line, the data
// line, each exercise with its number, "Soluciones", each solution with its number.
inline QStringList ExpectedPieces(const Worksheet &sheet)
{
    QStringList pieces{sheet.title};
    if (!sheet.subtitle.isEmpty())
        pieces << sheet.subtitle;
    pieces << DataLine(sheet.g);
    for (qsizetype k = 0; k < sheet.exercises.size(); ++k)
        pieces << Normalised(QStringLiteral("%1. %2").arg(k + 1).arg(sheet.exercises[k].Statement));
    pieces << QStringLiteral("Soluciones");
    for (qsizetype k = 0; k < sheet.exercises.size(); ++k)
        pieces << Normalised(
            QStringLiteral("%1. R: %2").arg(k + 1).arg(sheet.exercises[k].Solution));
    return pieces;
}

// The first piece that is not found after the one before it in the pages' text; empty when all
// are there in order.
inline QString MissingPiece(const QStringList &pages, const QStringList &pieces)
{
    const QString text = pages.join(u' ');
    qsizetype from = 0;
    for (const QString &piece : pieces) {
        const qsizetype at = text.indexOf(piece, from);
        if (at < 0)
            return piece;
        from = at + piece.size();
    }
    return QString();
}

} // namespace taluv::testing
