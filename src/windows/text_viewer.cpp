// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/text_viewer.h"

#include "platform/text_file.h"
#include "windows/accessibility.h"
#include "windows/geometry.h"
#include "windows/single_window.h"

#include <QFontDatabase>
#include <QPlainTextEdit>

namespace taluv {

FView::FView(QWidget *parent)
    : QMainWindow(parent, Qt::Window)
    , text(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("FView"));
    setAttribute(Qt::WA_DeleteOnClose);
    text->setObjectName(QStringLiteral("ViewText"));
    text->setReadOnly(true);
    // Read-only, yet the caret moves with the keys, so the keyboard scrolls and selects.
    text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->setAccessibleName(QStringLiteral("Texto del archivo"));
    setCentralWidget(text);
    setFocusProxy(text);
    SizeTwips(this, 9000, 6000);
    CloseOnEscape(this);
}

bool FView::Load(const QString &path)
{
    QByteArray bytes;
    if (ReadFileBytes(path, &bytes) != FileRead::Read)
        return false;
    // A problem file is Windows-1252 unless it starts with the UTF-8 mark, as its appends are.
    const TextEncoding encoding =
        StartsWithUtf8Mark(bytes) ? TextEncoding::Utf8WithMark : TextEncoding::Windows1252;
    setWindowTitle(path);
    setAccessibleName(path);
    text->setPlainText(SplitLines(DecodeText(bytes, encoding)).join(QLatin1Char('\n')));
    return true;
}

QString FView::Text() const
{
    return text->toPlainText();
}

FView *ShowTextFile(const QString &path, QWidget *parent)
{
    auto *view = new FView(parent);
    if (!view->Load(path)) {
        delete view;
        return nullptr;
    }
    BringForward(view);
    view->setFocus();
    return view;
}

} // namespace taluv
