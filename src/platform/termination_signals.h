// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QSocketNotifier;

namespace taluv {

// SIGTERM, SIGHUP, SIGINT and SIGQUIT (a shutdown, a closed terminal, Ctrl+C, Ctrl+\) turned into a
// signal of the event loop, so the program can save and end in order instead of being ended where
// it stands. The handler only writes a byte to a pipe of its own; the loop reads it. One at a time;
// on other systems it never fires.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

signals:
    void Received(int signalNumber);

private:
    void Read();

    QSocketNotifier *notifier = nullptr;
};

} // namespace taluv
