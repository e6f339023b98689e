#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName(QStringLiteral("Form1"));
    window.setWindowTitle(QString::fromUtf8("TALUV: Inmersión de un sólido en un fluido  "));
    window.resize(505, 429);
    window.show();
    return app.exec();
}
