// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QScrollArea>

#include <algorithm>

namespace taluv {

// The worked solution: laid out as its label alone would be (its whole height for its width),
// unless its window would then pass its screen; capped, it scrolls inside the room left.
class SolutionArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    void Cap(int height)
    {
        cap = height;
        updateGeometry();
    }
    bool hasHeightForWidth() const override { return cap == 0; }
    int heightForWidth(int width) const override { return widget()->heightForWidth(width); }
    QSize sizeHint() const override
    {
        QSize size = widget()->sizeHint();
        if (cap > 0)
            size.setHeight(cap);
        return size;
    }
    QSize minimumSizeHint() const override
    {
        QSize size = widget()->minimumSizeHint();
        if (cap > 0)
            size.setHeight(std::min(size.height(), cap));
        return size;
    }

private:
    int cap = 0; // pixels; none
};

} // namespace taluv
