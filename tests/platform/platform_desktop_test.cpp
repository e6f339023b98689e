// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop.h"
#include "platform/printing.h"
#include "platform/program_module.h"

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
    void programForTheType_data();
    void programForTheType();
    void moduleFiles_data();
    void moduleFiles();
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

void DesktopTest::programForTheType_data()
{
    QTest::addColumn<bool>("opener");    // an xdg-open on PATH
    QTest::addColumn<QString>("answer"); // what xdg-mime query default prints; none: no xdg-mime
    QTest::addColumn<bool>("viewerSet"); // TALUV_VIEWER names a program
    QTest::addColumn<bool>("canOpen");
    QTest::addColumn<bool>("hasViewer");
    QTest::newRow("no xdg-open") << false << "evince.desktop" << false << false << false;
    QTest::newRow("no xdg-open, a viewer named") << false << "" << true << false << true;
    QTest::newRow("no program for the type") << true << "" << false << false << false;
    QTest::newRow("a program for the type") << true << "evince.desktop" << false << true << true;
    QTest::newRow("xdg-open without xdg-mime: trusted") << true << "none" << false << true << true;
}

// The desktop's answer comes from xdg-open being on PATH and from xdg-mime; here both are small
// scripts of the test's own, on a PATH of their own.
void DesktopTest::programForTheType()
{
#if !defined(Q_OS_UNIX) || defined(Q_OS_MACOS)
    QSKIP("xdg-utils are a freedesktop matter");
#else
    QFETCH(bool, opener);
    QFETCH(QString, answer);
    QFETCH(bool, viewerSet);
    QFETCH(bool, canOpen);
    QFETCH(bool, hasViewer);
    QTemporaryDir bin;
    QVERIFY(bin.isValid());
    const auto script = [&bin](const QString &name, const QByteArray &body) {
        QFile file(bin.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body);
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    };
    if (opener)
        script(QStringLiteral("xdg-open"), "exit 0\n");
    if (answer != QLatin1String("none"))
        script(QStringLiteral("xdg-mime"),
               "[ \"$1 $2\" = \"query default\" ] && [ -n \"$3\" ] && echo '" + answer.toUtf8() +
                   "'\n");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit());
    if (viewerSet)
        qputenv("TALUV_VIEWER", "mousepad");
    const bool pdf = RealDesktop().CanOpenType(QStringLiteral("application/pdf"));
    const bool viewer = RealDesktop().HasViewer();
    qputenv("PATH", path);
    qunsetenv("TALUV_VIEWER");
    QCOMPARE(pdf, canOpen);
    QCOMPARE(viewer, hasViewer);
#endif
}

void DesktopTest::moduleFiles_data()
{
    // A module beside the program is taken only when it is the plugin asked for.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("error"); // how the refusal starts or ends; empty when taken
    QTest::newRow("the printing module") << TALUV_PRINTING_FILE << QString();
    QTest::newRow("another module") << TALUV_LAB_GRAPH_FILE << " no es el módulo esperado";
    QTest::newRow("missing") << "none.so"
                             << "No se encuentra ";
    QTest::newRow("not a module") << "text.so"
                                  << " no es un módulo que se pueda cargar";
    QTest::newRow("a module cut short") << "cut.so"
                                        << " no es un módulo que se pueda cargar";
}

void DesktopTest::moduleFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QFile text(dir.filePath("text.so"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("no module\n");
    text.close();
    // The printing module's first bytes, as a copy stopped by a full disk leaves it.
    QFile module(TALUV_PRINTING_FILE);
    QVERIFY(module.open(QIODevice::ReadOnly));
    QFile cut(dir.filePath("cut.so"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(module.read(4096));
    cut.close();
    const QString path = QDir::isAbsolutePath(file) ? file : dir.filePath(file);
    QString said;
    QObject *instance = LoadModuleFile(TALUV_PRINTING_IID, path, &said);
    if (error.isEmpty()) {
        QVERIFY2(qobject_cast<Printing *>(instance), qPrintable(said));
        return;
    }
    QVERIFY(!instance);
    QVERIFY2(said.startsWith(error) || said.endsWith(error), qPrintable(said));
}

QTEST_GUILESS_MAIN(DesktopTest)
#include "platform_desktop_test.moc"
