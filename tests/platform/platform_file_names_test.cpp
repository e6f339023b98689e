// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// File names as the system's bytes: every name round-trips, and a folder whose name is not
// UTF-8 (a Latin-1 USB stick) is read and written like any other.

#include "platform/file_names.h"
#include "platform/text_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace taluv;
using namespace Qt::StringLiterals;

class FileNamesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void namesRoundTrip_data();
    void namesRoundTrip();
    void latin1Folder();

private:
    std::optional<QTemporaryDir> dir;
    QByteArray previous;
};

// Made current in bytes; removed in bytes too (Qt would not find the Latin-1 folder's files).
void FileNamesTest::init()
{
    char here[4096];
    QVERIFY(::getcwd(here, sizeof here));
    previous = here;
    dir.emplace();
    QVERIFY(dir->isValid());
    dir->setAutoRemove(false);
    QCOMPARE(::chdir(QFile::encodeName(dir->path()).constData()), 0);
}

void FileNamesTest::cleanup()
{
    QCOMPARE(::chdir(previous.constData()), 0);
    std::filesystem::remove_all(QFile::encodeName(dir->path()).toStdString());
    dir.reset();
}

void FileNamesTest::namesRoundTrip_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("Latin-1") << QByteArray("F\xedsica") << false;
    QTest::newRow("UTF-8") << QByteArray("F\xc3\xadsica") << true;
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x93\x90.pdf") << true;
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf") << false;
    QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("cut character") << QByteArray("h\xe2\x82") << false;
    QTest::newRow("byte FF") << QByteArray("\xff\xfe") << false;
}

void FileNamesTest::namesRoundTrip()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, utf8);
    const QString text = FileNameFromBytes(name);
    QCOMPARE(FileNameBytes(text), name);
    // A UTF-8 name is Qt's own text, and Qt's own bytes.
    if (utf8) {
        QCOMPARE(text, QString::fromUtf8(name));
        QCOMPARE(FileNameBytes(text), QFile::encodeName(text));
    } else {
        QVERIFY(!text.contains(QChar::ReplacementCharacter));
    }
}

// The working folder "F\xEDsica": the tables are written, rewritten (keeping their permissions,
// through a link) and read, by their names and by paths rebuilt from the current folder.
void FileNamesTest::latin1Folder()
{
    const QByteArray folder("F\xedsica");
    QCOMPARE(::mkdir(folder.constData(), 0755), 0);
    QCOMPARE(::chdir(folder.constData()), 0);
    const QString here = CurrentFolder();
    QVERIFY(FileNameBytes(here).endsWith("/" + folder));

    const QStringList table{u"Madera"_s, u"0.6"_s};
    int error = 0;
    QVERIFY2(WriteTextLines(u"Solids.txt"_s, table, TextEncoding::Windows1252, &error),
             qPrintable(WriteFailureReason(error)));
    const QString fluids = here + u"/Fluids.txt"_s;
    QVERIFY(WriteTextLines(fluids, table, TextEncoding::Windows1252, &error));
    QCOMPARE(::chmod("Fluids.txt", 0640), 0);
    QVERIFY(WriteTextLines(fluids, {u"Agua"_s, u"1"_s}, TextEncoding::Windows1252, &error));
    struct stat info;
    QCOMPARE(::stat("Fluids.txt", &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
    QCOMPARE(::symlink("Solids.txt", "enlace"), 0);
    QVERIFY(WriteTextLines(here + u"/enlace"_s, {u"Roble"_s, u"0.7"_s}, TextEncoding::Windows1252));
    QCOMPARE(::lstat("enlace", &info), 0);
    QVERIFY(S_ISLNK(info.st_mode));
    QCOMPARE(AppendTextLines(here + u"/problemas"_s, {u"R: 1"_s}), AppendResult::Appended);

    QStringList lines;
    QCOMPARE(ReadTextLines(here + u"/Solids.txt"_s, &lines), FileRead::Read);
    QCOMPARE(lines, (QStringList{u"Roble"_s, u"0.7"_s}));
    QCOMPARE(ReadTextLines(u"Fluids.txt"_s, &lines), FileRead::Read);
    QCOMPARE(lines, (QStringList{u"Agua"_s, u"1"_s}));
    QCOMPARE(ReadTextLines(u"problemas"_s, &lines), FileRead::Read);
    QVERIFY(StampFile(fluids, {}).exists);
    QVERIFY(MayWriteOver(fluids));
    // Nothing was left beside them.
    QCOMPARE(QDir(u"."_s).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4);
}

QTEST_GUILESS_MAIN(FileNamesTest)
#include "platform_file_names_test.moc"
