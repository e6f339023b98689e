// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The practice window's record to hand in, as an A4 PDF.

#include "practice/practice_window.h"

#include "platform/desktop.h"
#include "platform/save_folder.h"
#include "platform/text_file.h"
#include "practice/practice_record.h"
#include "windows/accessibility.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSpinBox>
#include <QTextDocument>

namespace taluv {
namespace {

// The lines on A4 pages with the worksheets' font, the first in bold; empty when nothing could
// be painted.
QByteArray RecordPdf(const QStringList &lines)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(lines.value(0));
        writer.setCreator(QStringLiteral("TALUV"));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter));
        QTextDocument document;
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(11);
        // No ligatures: "fl" stays two letters when the record is copied or searched.
        font.setStyleStrategy(QFont::PreferNoShaping);
        document.setDefaultFont(font);
        QString html =
            QStringLiteral("<p><b>") + lines.value(0).toHtmlEscaped() + QStringLiteral("</b></p>");
        for (const QString &line : lines.mid(1))
            html += QStringLiteral("<p>") + line.toHtmlEscaped() + QStringLiteral("</p>");
        document.setHtml(html);
        document.print(&writer);
    }
    return buffer.data();
}

} // namespace

void FPract::SaveResults()
{
    const PracticeRecordHeader header{
        idNombre->text().trimmed(), QDateTime::currentDateTime(), series.Settings(),
        FluidCaption(series.Settings(), tables.fluids), double(idTol->value())};
    const QStringList lines = PracticeRecordLines(header, series.Record(), series.ScoreText());
    const QString path = desktop.GetSaveFileName(
        this, QStringLiteral("Guardar resultados"),
        SaveFolder::ProposedPath(QStringLiteral("practica.pdf")), QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    int error = 0;
    if (!WriteFileAtomically(path, RecordPdf(lines), &error)) {
        desktop.ShowMessage(this, CannotWriteMessage(path, error), QStringLiteral("Error"));
        return;
    }
    SaveFolder::Remember(path);
    etEstado->setText(QStringLiteral("Resultados guardados en ") + path);
    Announce(this, etEstado->text());
}

} // namespace taluv
