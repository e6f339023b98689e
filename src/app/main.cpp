#include "app/main_window.h"
#include "platform/desktop.h"
#include "platform/startup_probe.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app/taluv.svg")));

    taluv::ProgramState state;
    state.commandLine = QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
    state.desktop = &taluv::RealDesktop();

    taluv::Form1 form1(state);
    taluv::InstallStartupProbe(&form1);
    form1.show();
    return app.exec();
}
