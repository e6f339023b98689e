// The yardstick of the start-up benchmark: the toolkit's own cost of one empty main window of
// TALUV's size, shown the same way and watched by the same probe.
#include "platform/startup_probe.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(505, 429);
    taluv::InstallStartupProbe(&window);
    window.show();
    return app.exec();
}
