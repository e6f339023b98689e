#include "app/main_window.h"
#include "platform/desktop.h"
#include "platform/startup_probe.h"
#include "platform/text_file.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    // Beyond a file-size limit a save fails and is told, instead of ending the program.
    taluv::IgnoreFileSizeSignal();
    QApplication app(argc, argv);

    taluv::ProgramState state;
    state.commandLine = QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
    state.desktop = &taluv::RealDesktop();

    taluv::Form1 form1(state);
    // Every other window of the program shows the main window's icon, drawn once.
    QApplication::setWindowIcon(form1.windowIcon());
    taluv::InstallStartupProbe(&form1);
    form1.show();
    return app.exec();
}
