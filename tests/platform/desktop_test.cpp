#include "platform/desktop.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace taluv;

// Only what can be checked without opening a window or a real program: starting never goes
// through a shell, and a start that fails says so.
class DesktopTest : public QObject
{
    Q_OBJECT

private slots:
    void startProgramRefusesWhatIsNoProgram_data();
    void startProgramRefusesWhatIsNoProgram();
    void viewerNamedBySettingMustExist();
};

void DesktopTest::startProgramRefusesWhatIsNoProgram_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("missing program") << "/nonexistent/tool" << QStringList{};
    QTest::newRow("shell command as program") << "touch started; true" << QStringList{};
    QTest::newRow("shell substitution") << "$(touch started)" << QStringList{};
    QTest::newRow("empty program") << "" << QStringList{QStringLiteral("touch started")};
}

void DesktopTest::startProgramRefusesWhatIsNoProgram()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const bool started = RealDesktop().StartProgram(program, arguments);
    QTest::qWait(0);
    const bool touched = QFile::exists(QStringLiteral("started"));
    QDir::setCurrent(previous);
    QVERIFY(!started);
    QVERIFY(!touched);
}

void DesktopTest::viewerNamedBySettingMustExist()
{
#ifdef Q_OS_WIN
    QSKIP("the viewer is Notepad here");
#else
    qputenv("TALUV_VIEWER", "/nonexistent/viewer");
    const bool started = RealDesktop().StartViewer(QStringLiteral("Prbls/a.txt"));
    qunsetenv("TALUV_VIEWER");
    QVERIFY(!started);
#endif
}

QTEST_GUILESS_MAIN(DesktopTest)
#include "desktop_test.moc"
