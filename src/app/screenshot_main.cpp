// Saves a picture of the main window after the data of a solid have been accepted:
// taluv_screenshot OUT.png [M Ds] (run on the offscreen platform; 600 g and 0.5 g/cm3 by default).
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
    if (arguments.size() != 2 && arguments.size() != 4) {
        std::fprintf(stderr, "usage: taluv_screenshot OUT.png [M Ds]\n");
        return 2;
    }
    const QString mass = arguments.size() == 4 ? arguments[2] : QStringLiteral("600");
    const QString density = arguments.size() == 4 ? arguments[3] : QStringLiteral("0.5");
    taluv::ProgramState state;
    state.desktop = &taluv::RealDesktop();
    taluv::Form1 form1(state);
    form1.show();
    QTest::keyClicks(form1.findChild<QLineEdit *>(QStringLiteral("IdM")), mass);
    QTest::keyClicks(form1.findChild<QLineEdit *>(QStringLiteral("IdDs")), density);
    QTest::mouseClick(form1.findChild<QPushButton *>(QStringLiteral("OkDades")), Qt::LeftButton);
    QCoreApplication::processEvents();
    if (!form1.grab().save(arguments[1])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments[1]));
        return 1;
    }
    return 0;
}
