// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

namespace taluv {

// "Ver > Coma decimal": one setting for the whole program, off unless chosen, kept in the
// program's settings (beside the scale). The number writer always writes points; a window puts
// the comma in where it shows a number it computed, through ShownText, and follows `changed`.
class DecimalComma : public QObject
{
    Q_OBJECT

public:
    // The program's one setting.
    static DecimalComma &Program();

    bool On() const { return on; }
    // A new choice: kept in the settings and told to every window.
    void Set(bool wanted);
    // The choice kept last time (at start).
    void Load();

signals:
    void changed(bool on);

private:
    bool on = false;
};

// A text the program computed as a window shows it: with decimal commas when the setting is on.
QString ShownText(const QString &text);

} // namespace taluv
