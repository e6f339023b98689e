// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>

#include <utility>

namespace taluv {

// A modal window of the parent, run in a loop of its own. The parent may go while the loop runs
// (a screen reader pressing its "Salir", the session ending) and take the window with it, so the
// window lives on the heap and is freed here only if it is still there.
template <typename Window> class ModalWindow
{
public:
    template <typename... Arguments>
    explicit ModalWindow(Arguments &&...arguments)
        : window(new Window(std::forward<Arguments>(arguments)...))
    {}
    ~ModalWindow() { delete window.data(); }
    ModalWindow(const ModalWindow &) = delete;
    ModalWindow &operator=(const ModalWindow &) = delete;

    Window *operator->() const { return window.data(); }
    Window *get() const { return window.data(); }
    // Runs the window; false when it went with its parent meanwhile.
    bool Exec()
    {
        window->exec();
        return !window.isNull();
    }

private:
    QPointer<Window> window;
};

} // namespace taluv
