// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_state_fixture.h"
#include "fake_desktop.h"
#include "test_files.h"
#include "tools/run_tool.h"
#include "tools/tool_command.h"
#include "tools_test_files.h"

#include "platform/desktop.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <optional>

using namespace taluv;
using namespace taluv::testing;
using namespace tools_test;

namespace {

void WriteFile(const QString &path, bool executable)
{
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(WriteBytes(path, "#!/bin/sh\n"));
    if (executable)
        QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser);
}

QString Here(QString text)
{
    return text.replace(QLatin1String("<dir>"), QDir::currentPath());
}

} // namespace

class ToolLaunchTest : public QObject, private DesktopStateFixture
{
    Q_OBJECT

private slots:
    void init() { Begin(); }
    void cleanup() { End(); }

    void commandLine_data()
    {
        QTest::addColumn<QString>("workDir");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("command");

        QTest::newRow("folder and program, no parameters leave no blank") << "C:\\UTIL"
                                                                          << "CALC.EXE"
                                                                          << ""
                                                                          << "C:\\UTIL\\CALC.EXE";
        QTest::newRow("document without folder") << ""
                                                 << "NOTES.TXT"
                                                 << ""
                                                 << "NOTES.TXT";
        QTest::newRow("parameters after one blank, case kept") << ""
                                                               << "Calc.Exe"
                                                               << "/A b"
                                                               << "Calc.Exe /A b";
        QTest::newRow("blanks at both ends removed, inner ones kept") << ""
                                                                      << " calc.exe "
                                                                      << " -x  "
                                                                      << "calc.exe   -x";
        QTest::newRow("folder put before the trimmed command, nothing quoted")
            << "D:\\a b"
            << "  x y.exe"
            << ""
            << "D:\\a b\\x y.exe";
        QTest::newRow("empty file leaves the parameters") << ""
                                                          << ""
                                                          << "p"
                                                          << "p";
        QTest::newRow("tabs are not blanks") << ""
                                             << "\tx\t"
                                             << ""
                                             << "\tx\t";
    }
    void commandLine()
    {
        QFETCH(QString, workDir);
        QFETCH(QString, file);
        QFETCH(QString, params);
        QFETCH(QString, command);
        QCOMPARE(ToolCommandLine({"T", file, workDir, params}), command);
    }

    void isProgramCommand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("program");

        QTest::newRow("exe in capitals") << "C:\\UTIL\\CALC.EXE" << true;
        QTest::newRow("com in mixed case") << "edit.Com" << true;
        QTest::newRow("bat as a parameter of a document") << "notes.txt run.bat" << true;
        QTest::newRow("anywhere, even inside a word") << "a.executable" << true;
        QTest::newRow("text document") << "NOTES.TXT" << false;
        QTest::newRow("the word without its dot") << "exe com bat" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isProgramCommand()
    {
        QFETCH(QString, text);
        QFETCH(bool, program);
        QCOMPARE(IsProgramCommand(text), program);
    }

    void splitToolPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("workDir");
        QTest::addColumn<QString>("file");

        QTest::newRow("Windows path") << "C:\\UTIL\\CALC.EXE"
                                      << "C:\\UTIL"
                                      << "CALC.EXE";
        QTest::newRow("this system's path") << "/usr/bin/gnumeric"
                                            << "/usr/bin"
                                            << "gnumeric";
        QTest::newRow("blanks kept") << "/home/a b/my tool"
                                     << "/home/a b"
                                     << "my tool";
        QTest::newRow("last separator of either kind") << "C:\\a/b\\c.txt"
                                                       << "C:\\a/b"
                                                       << "c.txt";
        QTest::newRow("no separator: all file") << "calc.exe"
                                                << ""
                                                << "calc.exe";
        QTest::newRow("file at the root keeps the root") << "/calc"
                                                         << "/"
                                                         << "calc";
    }
    void splitToolPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, workDir);
        QFETCH(QString, file);
        const ToolPath split = SplitToolPath(path);
        QCOMPARE(split.workDir, workDir);
        QCOMPARE(split.file, file);
    }

    void startsTheTool_data()
    {
        QTest::addColumn<QString>("workDir");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("existing"); // a file made first; "+x" after it: executable
        QTest::addColumn<QString>("program");  // empty: opened as a document
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("document");

        QTest::newRow("executable in its folder, parameters split as a shell would")
            << "<dir>/my tools"
            << "run me.sh"
            << "-a \"two words\"  b"
            << "<dir>/my tools/run me.sh+x"
            << "<dir>/my tools/run me.sh" << QStringList{"-a", "two words", "b"} << "";
        // QProcess::splitCommand: blanks split, double quotes group, three stand for one.
        QTest::newRow("single quotes are plain characters, tabs split")
            << "<dir>"
            << "tool"
            << "'x y'\t\"a \"\"\"b\"\"\"\""
            << "<dir>/tool+x"
            << "<dir>/tool" << QStringList{"'x", "y'", "a \"b\""} << "";
        QTest::newRow("folder ending in a separator") << "<dir>/"
                                                      << "tool"
                                                      << ""
                                                      << "<dir>/tool+x"
                                                      << "<dir>/tool" << QStringList() << "";
        QTest::newRow("a name with .exe is a program even when missing")
            << "C:\\UTIL"
            << "CALC.EXE"
            << ""
            << ""
            << "C:\\UTIL/CALC.EXE" << QStringList() << "";
        QTest::newRow("document opens with its own program, parameters unused")
            << ""
            << "NOTES.TXT"
            << "-p"
            << "<dir>/NOTES.TXT"
            << "" << QStringList() << "<dir>/NOTES.TXT";
        QTest::newRow("document in a folder with blanks")
            << "<dir>/my docs"
            << "a b.txt"
            << ""
            << "<dir>/my docs/a b.txt"
            << "" << QStringList() << "<dir>/my docs/a b.txt";
        QTest::newRow("a parameter holding .bat makes a document a program")
            << ""
            << "notes.txt"
            << "x.bat"
            << "<dir>/notes.txt"
            << "notes.txt" << QStringList{"x.bat"} << "";
    }
    void startsTheTool()
    {
        QFETCH(QString, workDir);
        QFETCH(QString, file);
        QFETCH(QString, params);
        QFETCH(QString, existing);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, document);
        if (!existing.isEmpty()) {
            const bool executable = existing.endsWith(QLatin1String("+x"));
            WriteFile(Here(executable ? existing.chopped(2) : existing), executable);
        }
        ToolList tools =
            MakeTools({"Other", "other.exe", "", "", "T", file, Here(workDir), params});

        RunTool(2, tools, desktop, nullptr);

        if (program.isEmpty()) {
            QVERIFY(desktop.programs.isEmpty());
            QCOMPARE(desktop.documents, QStringList{Here(document)});
        } else {
            QCOMPARE(desktop.programs.size(), 1);
            QCOMPARE(desktop.programs[0].program, Here(program));
            QCOMPARE(desktop.programs[0].arguments, arguments);
            QVERIFY(desktop.documents.isEmpty());
        }
        QVERIFY(desktop.messages.isEmpty());
        QVERIFY(!QFile::exists("temp.bat"));
    }

    void bareNameIsLookedUpInPath()
    {
        WriteFile(Here("<dir>/bin/helper"), true);
        const QByteArray oldPath = qgetenv("PATH");
        qputenv("PATH", Here("<dir>/bin").toLocal8Bit());
        ToolList tools = MakeTools({"Helper", "helper", "", "one two"});
        RunTool(1, tools, desktop, nullptr);
        qputenv("PATH", oldPath);

        QCOMPARE(desktop.programs.size(), 1);
        QCOMPARE(desktop.programs[0].program, Here("<dir>/bin/helper"));
        QCOMPARE(desktop.programs[0].arguments, (QStringList{"one", "two"}));
    }

    void toolThatCannotStartIsTold_data()
    {
        QTest::addColumn<QStringList>("tool");
        QTest::addColumn<bool>("startsSucceed");
        QTest::addColumn<QString>("message");

        // What was tried: the one path of the program and its arguments, or the document.
        QTest::newRow("program that does not start")
            << QStringList{"Calc", "CALC.EXE", "C:\\UTIL", ""} << false
            << "No se puede iniciar C:\\UTIL/CALC.EXE";
        QTest::newRow("arguments as they were split")
            << QStringList{"Run", "run.exe", "/usr/bin", "-a  \"two words\" 'x y' \"\"\"q\"\"\""}
            << false
            << "No se puede iniciar /usr/bin/run.exe -a \"two words\" 'x y' \"\"\"\"q\"\"\"\"";
        QTest::newRow("missing document, parameters unused")
            << QStringList{"Notes", "NOTES.TXT", "", "-x"} << true
            << "No se puede iniciar NOTES.TXT";
    }
    void toolThatCannotStartIsTold()
    {
        QFETCH(QStringList, tool);
        QFETCH(bool, startsSucceed);
        QFETCH(QString, message);
        desktop.startsSucceed = startsSucceed;
        ToolList tools = MakeTools(tool);

        RunTool(1, tools, desktop, nullptr);

        QCOMPARE(desktop.messages.size(), 1);
        QCOMPARE(desktop.messages[0].text, message);
        QCOMPARE(desktop.messages[0].title, QStringLiteral("Error"));
    }

    void numberBeyondTheListDoesNothing_data()
    {
        QTest::addColumn<int>("k");
        QTest::newRow("item after the last tool") << 3;
        QTest::newRow("last menu item") << 12;
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -1;
        QTest::newRow("past the menu") << 13;
    }
    void numberBeyondTheListDoesNothing()
    {
        QFETCH(int, k);
        ToolList tools = MakeTools({"A", "a.exe", "", "", "B", "b.exe", "", ""});
        tools.entries[3] = {"Stale", "stale.exe", "", ""}; // left over, not in the list
        RunTool(k, tools, desktop, nullptr);
        QVERIFY(desktop.programs.isEmpty());
        QVERIFY(desktop.documents.isEmpty());
        QVERIFY(desktop.messages.isEmpty());
    }

    void openDocument_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("opened");
        QTest::newRow("existing file, given relative") << "Taluv.pdf" << true;
        QTest::newRow("missing file") << "Missing.pdf" << false;
        QTest::newRow("empty path") << "" << false;
        QTest::newRow("folder of that name") << "Folder.pdf" << false;
    }
    void openDocument()
    {
        QFETCH(QString, path);
        QFETCH(bool, opened);
        QVERIFY(WriteBytes("Taluv.pdf", "%PDF-1.4\n"));
        QVERIFY(QDir().mkdir("Folder.pdf"));
        QCOMPARE(OpenDocument(path, desktop), opened);
        QCOMPARE(desktop.documents,
                 opened ? QStringList{QDir::current().absoluteFilePath(path)} : QStringList());
    }

    // The one test that starts a real program: a script of our own that leaves a marker.
    void realLaunchRunsTheScript()
    {
        const QString script = QDir::current().absoluteFilePath("mark tool.sh");
        QVERIFY(WriteBytes(script, "#!/bin/sh\nprintf '%s' \"$1\" > marker.txt\n"));
        QVERIFY(QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner));
        ToolList tools = MakeTools({"Mark", "mark tool.sh", QDir::currentPath(), "hello"});

        RunTool(1, tools, RealDesktop(), nullptr);

        QTRY_COMPARE_WITH_TIMEOUT(ReadBytes("marker.txt"), QByteArray("hello"), 10000);
    }
};

QTEST_MAIN(ToolLaunchTest)
#include "tools_launch_test.moc"
