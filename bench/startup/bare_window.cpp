// The yardsticks of the start-up benchmark: the toolkit's own cost of one empty main window of
// TALUV's size, shown the same way and watched by the same probe. With "--text" the window also
// shows one line of text, which is what first loads the font database.
#include "platform/startup_probe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(505, 429);
    if (QCoreApplication::arguments().contains(QStringLiteral("--text")))
        window.setCentralWidget(new QLabel(QStringLiteral("Inmersión de un sólido en un fluido")));
    taluv::InstallStartupProbe(&window);
    window.show();
    return app.exec();
}
