// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file.h"
#include "test_files.h"
#include "tools/tools_file.h"
#include "tools_test_files.h"

#include <QDir>
#include <QTest>

#include <optional>

using namespace taluv;
using namespace taluv::testing;
using namespace tools_test;

namespace {

// The file of n tools named T1, T2 ..., each followed by its three other lines.
QByteArray NumberedTools(int n)
{
    return ToolsBytes(NumberedFields(n));
}

} // namespace

class ToolsFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        folder.emplace();
        QVERIFY(folder->IsCurrent());
    }
    void cleanup() { folder.reset(); }

    void loadsTheFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("tooMany");

        const QStringList two{"A", "fa", "da", "pa", "B", "fb", "", ""};
        QTest::newRow("two tools and the end line")
            << QByteArray("A\r\nfa\r\nda\r\npa\r\nB\r\nfb\r\n\r\n\r\n\r\n") << two << false;
        QTest::newRow("no final empty line")
            << QByteArray("A\r\nfa\r\nda\r\npa\r\nB\r\nfb\r\n\r\n\r\n") << two << false;
        QTest::newRow("lines ended by LF alone")
            << QByteArray("A\nfa\nda\npa\nB\nfb\n\n\n\n") << two << false;
        QTest::newRow("only the end line") << QByteArray("\r\n") << QStringList() << false;
        QTest::newRow("empty file") << QByteArray() << QStringList() << false;
        QTest::newRow("cut-off tool gets empty fields, not the previous tool's")
            << QByteArray("A\r\n1\r\n2\r\n3\r\nB\r\nx\r\n")
            << QStringList{"A", "1", "2", "3", "B", "x", "", ""} << false;
        QTest::newRow("title alone at the end")
            << QByteArray("A\r\n1\r\n2\r\n3\r\nB")
            << QStringList{"A", "1", "2", "3", "B", "", "", ""} << false;
        QTest::newRow("empty title ends the list")
            << QByteArray("A\r\n1\r\n2\r\n3\r\n\r\nC\r\n1\r\n2\r\n3\r\n\r\n")
            << QStringList{"A", "1", "2", "3"} << false;
        QTest::newRow("fields kept exactly: blanks, quotes, commas")
            << QByteArray("  Calc &x \r\n\"C:\\a b\\c.exe\"\r\n \r\n-x ,y\r\n\r\n")
            << QStringList{"  Calc &x ", "\"C:\\a b\\c.exe\"", " ", "-x ,y"} << false;
        QTest::newRow("Windows-1252 bytes")
            << QByteArray("Caf\xe9\r\n\x80.txt\r\n\r\n\r\n\r\n")
            << QStringList{QString::fromUtf8("Café"), QString::fromUtf8("€.txt"), "", ""} << false;
        QTest::newRow("twelve tools") << NumberedTools(12) << NumberedFields(12) << false;
        QTest::newRow("thirteen tools keep the first twelve")
            << NumberedTools(13) << NumberedFields(12) << true;
        QTest::newRow("thirty tools keep the first twelve")
            << NumberedTools(30) << NumberedFields(12) << true;
    }
    void loadsTheFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, fields);
        QFETCH(bool, tooMany);
        QVERIFY(WriteBytes("Tools.rel", bytes));

        ToolList tools = MakeTools(NumberedFields(5));
        bool reportedTooMany = !tooMany;
        QVERIFY(LoadTools(tools, &reportedTooMany));
        QCOMPARE(Fields(tools), fields);
        QCOMPARE(tools.ToolCount, fields.size() / 4);
        QCOMPARE(reportedTooMany, tooMany);
    }

    void linesPastTheListAreWrittenBack_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("written"); // empty: the same bytes
        const QByteArray twelve = NumberedTools(12).chopped(2);
        QTest::newRow("thirteen tools") << NumberedTools(13) << QByteArray();
        QTest::newRow("thirty tools") << NumberedTools(30) << QByteArray();
        QTest::newRow("what follows the end line")
            << QByteArray("A\r\n1\r\n2\r\n3\r\n\r\nC\r\n1\r\n\r\nnotes\r\n") << QByteArray();
        QTest::newRow("thirteen tools and what follows the end line")
            << NumberedTools(13) + "old\r\nlines\r\n"
            << QByteArray();
        QTest::newRow("a cut-off thirteenth tool gets its empty lines")
            << twelve + "T13\r\nf\r\n"
            << twelve + "T13\r\nf\r\n\r\n\r\n\r\n";
    }
    void linesPastTheListAreWrittenBack()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, written);
        QVERIFY(WriteBytes("Tools.rel", bytes));
        ToolList tools;
        QVERIFY(LoadTools(tools));
        QVERIFY(tools.ToolCount <= MaxTools);
        QVERIFY(SaveTools(tools));
        QCOMPARE(ReadBytes("Tools.rel"), written.isEmpty() ? bytes : written);
        // Written again, nothing grows.
        QVERIFY(LoadTools(tools));
        QVERIFY(SaveTools(tools));
        QCOMPARE(ReadBytes("Tools.rel"), written.isEmpty() ? bytes : written);
    }

    void fileThatCannotBeReadIsNeverWritten_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a FIFO: the load never waits") << "fifo";
        QTest::newRow("a link to /dev/zero") << "zero";
        QTest::newRow("larger than 64 MiB") << "large";
    }
    void fileThatCannotBeReadIsNeverWritten()
    {
        QFETCH(QString, what);
        QVERIFY(PutUnreadable("Tools.rel", what, kMaxReadBytes + 1));
        const QFileInfo before("Tools.rel");
        ToolList tools = MakeTools(NumberedFields(3));
        QVERIFY(!LoadTools(tools));
        QCOMPARE(tools.ToolCount, 0);
        QVERIFY(tools.fileUnreadable);
        QVERIFY(!SaveTools(tools));
        const QFileInfo after("Tools.rel");
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.size(), before.size());

        // For the rest of the run, even once the name holds a readable file.
        QVERIFY(QDir().rmdir("Tools.rel") || QFile::remove("Tools.rel"));
        QVERIFY(WriteBytes("Tools.rel", NumberedTools(2)));
        QVERIFY(LoadTools(tools));
        QCOMPARE(tools.ToolCount, 2);
        QVERIFY(!SaveTools(tools));
        QCOMPARE(ReadBytes("Tools.rel"), NumberedTools(2));
    }

    void writtenBackInItsOwnEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("utf8");
        QTest::newRow("UTF-8") << QByteArray("Caf\xC3\xA9\nc.exe\n\n\n\n")
                               << QString::fromUtf8("Café") << true;
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF"
                                                           "Caf\xC3\xA9\r\nc.exe\r\n\r\n\r\n\r\n")
                                             << QString::fromUtf8("Café") << true;
        QTest::newRow("Windows-1252 whose accent is no UTF-8")
            << QByteArray("Caf\xE9\r\nc.exe\r\n\r\n\r\n\r\n") << QString::fromUtf8("Café") << false;
    }
    void writtenBackInItsOwnEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, title);
        QFETCH(bool, utf8);
        QVERIFY(WriteBytes("Tools.rel", bytes));
        ToolList tools;
        QVERIFY(LoadTools(tools));
        QCOMPARE(tools.entries[1].Title, title);
        QVERIFY(SaveTools(tools));
        QByteArray expected = bytes;
        expected.replace("\r\n", "\n").replace("\n", "\r\n");
        QCOMPARE(ReadBytes("Tools.rel"), expected);

        // A tool no Windows-1252 file could hold is written only to a UTF-8 list.
        tools.entries[1].Params = QString::fromUtf8("Ω");
        QCOMPARE(SaveTools(tools), utf8);
        if (utf8)
            QCOMPARE(ReadBytes("Tools.rel"),
                     expected.replace("\r\n\r\n\r\n\r\n", "\r\n\r\n\xCE\xA9\r\n\r\n"));
        else
            QCOMPARE(ReadBytes("Tools.rel"), expected);
    }

    void missingFileEmptiesTheList()
    {
        ToolList tools = MakeTools(NumberedFields(3));
        QVERIFY(!LoadTools(tools));
        QCOMPARE(tools.ToolCount, 0);
    }

    void savesTheFile_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("empty list is one empty line") << QStringList() << QByteArray("\r\n");
        QTest::newRow("two tools, empty fields as empty lines")
            << QStringList{"A", "fa", "da", "pa", "B", "fb", "", ""}
            << QByteArray("A\r\nfa\r\nda\r\npa\r\nB\r\nfb\r\n\r\n\r\n\r\n");
        QTest::newRow("blanks kept, nothing quoted")
            << QStringList{" Calc ", "my prog.exe", "C:\\a b", "-x \"y z\""}
            << QByteArray(" Calc \r\nmy prog.exe\r\nC:\\a b\r\n-x \"y z\"\r\n\r\n");
        QTest::newRow("Windows-1252 characters")
            << QStringList{QString::fromUtf8("Café"), QString::fromUtf8("€"), "", ""}
            << QByteArray("Caf\xe9\r\n\x80\r\n\r\n\r\n\r\n");
    }
    void savesTheFile()
    {
        QFETCH(QStringList, fields);
        QFETCH(QByteArray, bytes);
        QVERIFY(WriteBytes("Tools.rel", NumberedTools(12))); // a longer old file is replaced whole

        ToolList tools = MakeTools(fields);
        QVERIFY(SaveTools(tools));
        QCOMPARE(ReadBytes("Tools.rel"), bytes);

        ToolList back;
        QVERIFY(LoadTools(back));
        QCOMPARE(Fields(back), fields);
    }

    void failedSaveKeepsTheOldFile()
    {
        const QByteArray old = NumberedTools(2);
        QVERIFY(WriteBytes("Tools.rel", old));
        ToolList tools = MakeTools({QString::fromUtf8("Ω"), "", "", ""});
        int error = 0;
        QVERIFY(!SaveTools(tools, &error));
        QCOMPARE(error, kCannotEncode);
        QCOMPARE(ReadBytes("Tools.rel"), old);
    }

    void saveFailsWhenTheFileCannotBeWritten()
    {
        QVERIFY(QDir().mkdir("Tools.rel"));
        ToolList tools = MakeTools(NumberedFields(1));
        int error = 0;
        QVERIFY(!SaveTools(tools, &error));
        QCOMPARE(error, kNotARegularFile);
        QVERIFY(QFileInfo("Tools.rel").isDir());
    }

private:
    std::optional<CurrentTemporaryDir> folder;
};

QTEST_GUILESS_MAIN(ToolsFileTest)
#include "tools_file_test.moc"
