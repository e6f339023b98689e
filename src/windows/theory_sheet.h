// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/theory_blocks.h"

#include <QStringList>
#include <QWidget>

#include <vector>

namespace taluv {

// The theory sheet: a fixed, printed-page-like summary of the physics, painted in one widget.
// It computes nothing; Esc closes it. Its blocks are its accessible children, in reading order.
class FTeo : public QWidget
{
    Q_OBJECT

public:
    explicit FTeo(QWidget *parent = nullptr);

    // What the sheet paints and reads, in reading order; laid out once from the fonts of this
    // machine. Texts() is every text of every block.
    const std::vector<SheetBlock> &Blocks() const { return layout.blocks; }
    std::vector<SheetText> Texts() const;
    const std::vector<SheetFrame> &Frames() const { return layout.frames; }

    // The sheet as a screen reader reads it: its heading, then each block as its formula reads,
    // one line each; the arrows move a caret from line to line (nothing of it is drawn).
    QStringList ReadingLines() const;
    QString ReadingText() const { return ReadingLines().join(QLatin1Char('\n')); }
    // The offset in ReadingText() where the caret's line begins.
    int CaretOffset() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TheoryLayout layout;
    int caretLine = 0;
};

} // namespace taluv
