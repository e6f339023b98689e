// Saves a picture of the main window after the data of a floating solid have been accepted:
// taluv_screenshot OUT.png (run on the offscreen platform).
#include "app/main_window.h"
#include "platform/desktop.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: taluv_screenshot OUT.png\n");
        return 2;
    }
    taluv::ProgramState state;
    state.desktop = &taluv::RealDesktop();
    taluv::Form1 form1(state);
    form1.show();
    QTest::keyClicks(form1.findChild<QLineEdit *>(QStringLiteral("IdM")), QStringLiteral("600"));
    QTest::keyClicks(form1.findChild<QLineEdit *>(QStringLiteral("IdDs")), QStringLiteral("0.5"));
    QTest::mouseClick(form1.findChild<QPushButton *>(QStringLiteral("OkDades")), Qt::LeftButton);
    QCoreApplication::processEvents();
    if (!form1.grab().save(arguments[1])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[1]));
        return 1;
    }
    return 0;
}
