// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/main_window.h"
#include "app/program_usage.h"
#include "app/session_end.h"
#include "densities/density_recovery.h"
#include "platform/desktop.h"
#include "platform/file_names.h"
#include "platform/startup_probe.h"
#include "platform/text_file.h"
#include "windows/decimal_comma.h"
#include "windows/geometry.h"
#include "windows/scaled_style.h"
#include "windows/toolkit_language.h"
#include "windows/window_scale.h"
#include "worksheet/sheet_arguments.h"
#include "worksheet/sheet_command.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Beyond a file-size limit a save fails and is told, instead of ending the program.
    taluv::IgnoreFileSizeSignal();
    // The whole argument text "--help" or "--version" prints and ends, before any display is
    // opened (it is no language word).
    if (argc == 2) {
        const QString only = QString::fromLocal8Bit(argv[1]);
        if (only == QString::fromUtf16(taluv::kHelpSwitch) ||
            only == QString::fromUtf16(taluv::kVersionSwitch)) {
            const QString text = only == QString::fromUtf16(taluv::kHelpSwitch)
                                     ? taluv::ProgramUsage()
                                     : taluv::VersionText() + u'\n';
            std::fputs(text.toLocal8Bit().constData(), stdout);
            return 0;
        }
    }
    // "--hoja" first makes a worksheet without any window, on the offscreen platform, so it
    // runs without a display; any other first argument keeps its meaning.
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == QString::fromUtf16(taluv::kSheetSwitch)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The toolkit's notes (about the session, the fonts) would mix with the program's lines
        // on stderr, which scripts read; only its critical messages stay.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", qPrintable(text));
        });
        QGuiApplication app(argc, argv);
        QTextStream out(stdout);
        QTextStream err(stderr);
        // The file names as the system's bytes, whatever they are (Qt's arguments() would turn
        // a name that is not UTF-8 into another).
        QStringList arguments;
        for (int k = 2; k < argc; ++k)
            arguments << taluv::FileNameFromBytes(QByteArray(argv[k]));
        return taluv::RunSheetCommand(arguments, out, err);
    }

    taluv::StartupPhase("main");
    QApplication app(argc, argv);
    taluv::StartupPhase("application");
    taluv::LoadToolkitTranslations(&app);

    // The scale and the decimal comma chosen last time; the scale follows every window, and the
    // style's sizes (indicators, arrows, scroll bars) grow with each window's scale.
    QApplication::setStyle(new taluv::ScaledStyle);
    taluv::SetScaleFactor(taluv::SavedScalePercent() / 100.0);
    taluv::WindowScale windowScale;
    app.installEventFilter(&windowScale);
    taluv::DecimalComma::Program().Load();

    taluv::ProgramState state;
    state.commandLine = QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
    taluv::Desktop &desktop = taluv::RealDesktop();

    taluv::Form1 form1(state, desktop);
    taluv::StartupPhase("main-window");
    // Every other window of the program shows the main window's icon, drawn once.
    QApplication::setWindowIcon(form1.windowIcon());
    taluv::InstallStartupProbe(&form1);
    taluv::InstallSessionEnd(app, form1);
    form1.show();
    // Tables a session end could not save are offered back once the window is up.
    QTimer::singleShot(0, &form1,
                       [&form1, &desktop] { taluv::OfferRecoveredTables(desktop, &form1); });
    taluv::StartupPhase("shown");
    return app.exec();
}
