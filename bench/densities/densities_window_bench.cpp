// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Opens the density window on a table of many records and times what a user waits for:
// the opening (load and lists filled), a scroll to the end, a sort and the save.
// densities_window_bench [records] [--shot picture.png]

#include "densities/density_window.h"
#include "fake_desktop.h"
#include "sample_table.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstdio>
#include <sys/resource.h>

namespace {

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int records = 1000000;
    QString shot;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == "--shot" && i + 1 < args.size())
            shot = args.at(++i);
        else
            records = args.at(i).toInt();
    }

    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    {
        QFile solids("Solids.txt");
        solids.open(QIODevice::WriteOnly);
        solids.write(SampleDensityFile(records));
        QFile fluids("Fluids.txt");
        fluids.open(QIODevice::WriteOnly);
        fluids.write("Agua\r\n1\r\nAceite\r\n0,92\r\nAgua de mar\r\n1.03\r\n");
    }
    std::printf("records: %d, peak before opening: %.0f MB\n", records, PeakMegabytes());

    // Nothing blocks: a message is printed, a failed save is cancelled (and told below).
    FakeDesktop desktop;
    desktop.onMessage = [](const FakeDesktop::Message &message) {
        std::printf("message: %s / %s\n", qPrintable(message.text), qPrintable(message.title));
    };
    QElapsedTimer clock;
    clock.start();
    auto *window = new taluv::FDens(desktop, [](taluv::DensityKind, const QString &, const QString &) {});
    window->show();
    auto *names = window->findChild<QListView *>();
    for (QListView *list : window->findChildren<QListView *>())
        list->doItemsLayout();
    app.processEvents();
    window->grab();
    std::printf("open (load, lists filled, first paint): %.0f ms, peak %.0f MB\n",
                clock.nsecsElapsed() / 1e6, PeakMegabytes());

    clock.restart();
    for (int step = 0; step < 10; ++step) {
        QScrollBar *bar = names->verticalScrollBar();
        bar->setValue(bar->maximum() * (step + 1) / 10);
        window->grab();
    }
    std::printf("ten scroll steps to the end, each painted: %.1f ms\n", clock.nsecsElapsed() / 1e6);

    clock.restart();
    window->findChild<QToolButton *>("BtOrd0")->click();
    window->grab();
    std::printf("sort (button, repaint): %.0f ms, peak %.0f MB\n", clock.nsecsElapsed() / 1e6,
                PeakMegabytes());

    if (!shot.isEmpty())
        window->grab().save(shot);

    clock.restart();
    const bool saved = window->SaveModifiedTables();
    std::printf("save: %.0f ms (%s)\n", clock.nsecsElapsed() / 1e6, saved ? "ok" : "failed");
    std::printf("peak memory: %.0f MB\n", PeakMegabytes());

    // Another program adds a record to the file and this window erases one: the next save
    // merges both (its peak is told apart, after the figure above).
    {
        QFile solids("Solids.txt");
        solids.open(QIODevice::Append);
        solids.write("Plata\r\n10,5\r\n");
    }
    window->findChild<QListView *>()->setFocus();
    names->selectionModel()->setCurrentIndex(names->model()->index(0, 0),
                                             QItemSelectionModel::ClearAndSelect);
    window->findChild<QPushButton *>("BtBrr0")->click();
    desktop.changedFileAnswers.append(taluv::ChangedFileChoice::Merge);
    clock.restart();
    const bool merged = window->SaveModifiedTables();
    std::printf("merge with another program's change: %.0f ms (%s), peak %.0f MB\n",
                clock.nsecsElapsed() / 1e6, merged ? "ok" : "failed", PeakMegabytes());
    window->close();
    return saved && merged ? 0 : 1;
}
