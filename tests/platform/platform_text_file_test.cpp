// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

using namespace taluv;

namespace {

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

void Put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TextFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyByteRoundTrips();
    void decodesAsTheCodecForEveryByte();
    void encodesAsTheCodecForEveryCharacter();
    void encodesAsTheCodec_data();
    void encodesAsTheCodec();
    void undefinedBytes_data();
    void undefinedBytes();
    void encodeReportsWhatCannotBeHeld_data();
    void encodeReportsWhatCannotBeHeld();
    void splitLines_data();
    void splitLines();
    void readTextLines_data();
    void readTextLines();
    void readFirstLine_data();
    void readFirstLine();
    void readingWhatIsNoFile_data();
    void readingWhatIsNoFile();
    void writeTextLines();
    void writeRefusesWhatCannotBeEncoded();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void writeIntoReadOnlyFolderKeepsOldFile();
    void writeNeverReplacesWhatIsNoFile_data();
    void writeNeverReplacesWhatIsNoFile();
    void failureReasons_data();
    void failureReasons();
    void stampTellsAChange();
    void rewriteUnlessChanged_data();
    void rewriteUnlessChanged();
    void appendTextLines();
    void failedAppend();
    void detectEncoding_data();
    void detectEncoding();
    void writeInEachEncoding();
    void appendInUtf8OnlyAfterTheMark();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString previous;
};

void TextFileTest::init()
{
    previous = QDir::currentPath();
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir::setCurrent(dir->path()));
}

void TextFileTest::cleanup()
{
    QDir::setCurrent(previous);
    dir.reset();
}

void TextFileTest::everyByteRoundTrips()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = DecodeWindows1252(all);
    QCOMPARE(text.size(), 256);
    bool ok = false;
    QCOMPARE(EncodeWindows1252(text, &ok), all);
    QVERIFY(ok);
    QVERIFY(FitsWindows1252(text));
    // The accents of the Spanish names are single bytes.
    QCOMPARE(text.at(0xF3), QChar(u'ó'));
    QCOMPARE(text.at(0xD1), QChar(u'Ñ'));
    QCOMPARE(text.at(0x80), QChar(u'€'));
    QCOMPARE(text.at(0xB3), QChar(u'³'));
}

namespace {

QByteArray CodecEncode(const QString &text, bool *ok)
{
    QStringEncoder encoder("windows-1252", QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(text);
    *ok = encoder.isValid() && !encoder.hasError();
    return bytes;
}

} // namespace

void TextFileTest::decodesAsTheCodecForEveryByte()
{
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        QStringDecoder decoder("windows-1252");
        QVERIFY(decoder.isValid());
        const QString expected = decoder.decode(byte);
        QVERIFY2(DecodeWindows1252(byte) == expected, qPrintable(QString::number(b, 16)));
    }
}

void TextFileTest::encodesAsTheCodecForEveryCharacter()
{
    for (int c = 0; c <= 0xFFFF; ++c) {
        const QString text{QChar(char16_t(c))};
        bool expectedOk = false;
        const QByteArray expected = CodecEncode(text, &expectedOk);
        bool ok = !expectedOk;
        const QByteArray bytes = EncodeWindows1252(text, &ok);
        QVERIFY2(ok == expectedOk, qPrintable(QString::number(c, 16)));
        if (ok)
            QVERIFY2(bytes == expected, qPrintable(QString::number(c, 16)));
    }
}

void TextFileTest::encodesAsTheCodec_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("accents and euro") << QStringLiteral("Inmersión €5 · Ñandú");
    QTest::newRow("character beyond the basic plane") << QStringLiteral("a\U0001F600b");
    QTest::newRow("lone high surrogate") << (QStringLiteral("a") + QChar(0xD800) + u'b');
    QTest::newRow("lone low surrogate at the end") << (QStringLiteral("a") + QChar(0xDC00));
    QTest::newRow("Greek among Latin") << QStringLiteral("ρ = 1.00 g/cm³");
}

void TextFileTest::encodesAsTheCodec()
{
    QFETCH(QString, text);
    bool expectedOk = false;
    const QByteArray expected = CodecEncode(text, &expectedOk);
    bool ok = !expectedOk;
    const QByteArray bytes = EncodeWindows1252(text, &ok);
    QCOMPARE(ok, expectedOk);
    if (ok)
        QCOMPARE(bytes, expected);
    else
        QVERIFY(!FitsWindows1252(text));
}

void TextFileTest::undefinedBytes_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("character");
    QTest::newRow("81") << 0x81 << 0x0081;
    QTest::newRow("8D") << 0x8D << 0x008D;
    QTest::newRow("8F") << 0x8F << 0x008F;
    QTest::newRow("90") << 0x90 << 0x0090;
    QTest::newRow("9D") << 0x9D << 0x009D;
}

void TextFileTest::undefinedBytes()
{
    QFETCH(int, byte);
    QFETCH(int, character);
    const QByteArray bytes(1, static_cast<char>(byte));
    QCOMPARE(DecodeWindows1252(bytes), QString(QChar(character)));
    bool ok = false;
    QCOMPARE(EncodeWindows1252(QString(QChar(character)), &ok), bytes);
    QVERIFY(ok);
}

void TextFileTest::encodeReportsWhatCannotBeHeld_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("greek") << QStringLiteral("ρ del agua");
    QTest::newRow("cyrillic") << QStringLiteral("Вода");
    QTest::newRow("han") << QStringLiteral("水");
    QTest::newRow("emoji") << QStringLiteral("Oro 🥇");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800));
    QTest::newRow("undefined control 80") << QString(QChar(0x0080));
}

void TextFileTest::encodeReportsWhatCannotBeHeld()
{
    QFETCH(QString, text);
    bool ok = true;
    EncodeWindows1252(text, &ok);
    QVERIFY(!ok);
    QVERIFY(!FitsWindows1252(text));
    ok = true;
    EncodeLines({QStringLiteral("Agua"), text}, &ok);
    QVERIFY(!ok);
}

void TextFileTest::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
    QTest::newRow("LF") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("CR") << "a\rb\r" << QStringList{"a", "b"};
    QTest::newRow("no final break") << "a\nb" << QStringList{"a", "b"};
    QTest::newRow("one empty line") << "\r\n" << QStringList{""};
    QTest::newRow("empty lines kept") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("CR CR LF") << "a\r\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("mixed") << "a\r\nb\nc\rd" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("blanks kept") << " a \r\n" << QStringList{" a "};
}

void TextFileTest::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(SplitLines(text), lines);
}

void TextFileTest::readTextLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("CR LF") << QByteArray("Agua\r\n1.00\r\n") << QStringList{"Agua", "1.00"};
    QTest::newRow("LF") << QByteArray("Agua\n1.00\n") << QStringList{"Agua", "1.00"};
    QTest::newRow("CR") << QByteArray("Agua\r1.00\r") << QStringList{"Agua", "1.00"};
    QTest::newRow("accents as single bytes")
        << QByteArray("Aluminio\r\nLat\xf3n\r\nCorcho \xf1\r\n")
        << QStringList{"Aluminio", QStringLiteral("Latón"), QStringLiteral("Corcho ñ")};
    QTest::newRow("nul byte kept")
        << QByteArray("a\0b\r\n", 5) << QStringList{QString::fromLatin1("a\0b", 3)};
}

void TextFileTest::readTextLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    Put(QStringLiteral("Solids.txt"), bytes);
    QStringList read{QStringLiteral("left over")};
    QCOMPARE(ReadTextLines(QStringLiteral("Solids.txt"), &read), FileRead::Read);
    QCOMPARE(read, lines);
}

void TextFileTest::readFirstLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("line");
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("CR LF") << QByteArray("cat\r\nesp\r\n") << "cat";
    QTest::newRow("LF") << QByteArray("cat\nesp") << "cat";
    QTest::newRow("CR") << QByteArray("cat\resp") << "cat";
    QTest::newRow("no break") << QByteArray("engl") << "engl";
    QTest::newRow("empty first line") << QByteArray("\r\ncat\r\n") << "";
    QTest::newRow("accent") << QByteArray("catal\xe0\r\n") << QStringLiteral("català");
    QByteArray longLine(100000, ' ');
    longLine += "cat\r\nesp";
    QTest::newRow("line longer than a read") << longLine << QString(100000, u' ') + "cat";
}

void TextFileTest::readFirstLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, line);
    Put(QStringLiteral("Lng.txt"), bytes);
    QString read = QStringLiteral("left over");
    QVERIFY(ReadFirstLine(QStringLiteral("Lng.txt"), &read));
    QCOMPARE(read, line);
}

void TextFileTest::readingWhatIsNoFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("makeFolder");
    QTest::addColumn<QString>("linkTo");
    QTest::newRow("missing") << "Missing.txt" << false << "";
    QTest::newRow("a folder") << "Folder.txt" << true << "";
    QTest::newRow("inside a missing folder") << "Nowhere/Solids.txt" << false << "";
    QTest::newRow("dangling link") << "Dangling.txt" << false << "Nowhere.txt";
#ifdef Q_OS_LINUX
    // Opens, then fails on the first read, whatever the user's rights.
    QTest::newRow("read error") << "Mem.txt" << false << "/proc/self/mem";
#endif
}

void TextFileTest::readingWhatIsNoFile()
{
    QFETCH(QString, path);
    QFETCH(bool, makeFolder);
    QFETCH(QString, linkTo);
    if (makeFolder)
        QVERIFY(QDir().mkdir(path));
    if (!linkTo.isEmpty())
        QVERIFY(QFile::link(linkTo, path));
    QStringList lines{QStringLiteral("kept")};
    QVERIFY(ReadTextLines(path, &lines) != FileRead::Read);
    QCOMPARE(lines, QStringList{QStringLiteral("kept")});
    QString line = QStringLiteral("kept");
    QVERIFY(!ReadFirstLine(path, &line));
    QCOMPARE(line, QStringLiteral("kept"));
}

void TextFileTest::writeTextLines()
{
    const QString path = QStringLiteral("Fluids.txt");
    Put(path, QByteArray("old contents that are longer than the new ones\n"));
    QVERIFY(WriteTextLines(path, {QStringLiteral("Agua de mar"), QStringLiteral("1.03"),
                                  QStringLiteral("Glicerina"), QStringLiteral("1.26")}));
    QCOMPARE(Bytes(path), QByteArray("Agua de mar\r\n1.03\r\nGlicerina\r\n1.26\r\n"));

    QVERIFY(WriteTextLines(path, {QStringLiteral("Aceite de oliva"), QStringLiteral("0.92")}));
    QCOMPARE(Bytes(path), QByteArray("Aceite de oliva\r\n0.92\r\n"));

    QVERIFY(WriteTextLines(path, {QStringLiteral("Plomo €³ñ")}));
    QCOMPARE(Bytes(path), QByteArray("Plomo \x80\xb3\xf1\r\n"));

    QVERIFY(WriteTextLines(QStringLiteral("Tools.rel"), {QString()}));
    QCOMPARE(Bytes(QStringLiteral("Tools.rel")), QByteArray("\r\n"));

    QVERIFY(WriteTextLines(QStringLiteral("Empty.txt"), {}));
    QCOMPARE(Bytes(QStringLiteral("Empty.txt")), QByteArray());
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
}

void TextFileTest::writeRefusesWhatCannotBeEncoded()
{
    const QString path = QStringLiteral("Solids.txt");
    const QByteArray old("Oro\r\n19.3\r\n");
    Put(path, old);
    QVERIFY(!WriteTextLines(path, {QStringLiteral("Oro"), QStringLiteral("19.3"),
                                   QStringLiteral("Осмий"), QStringLiteral("22.6")}));
    QCOMPARE(Bytes(path), old);
    QVERIFY(!WriteTextLines(QStringLiteral("New.txt"), {QStringLiteral("水")}));
    QVERIFY(!QFile::exists(QStringLiteral("New.txt")));
    QCOMPARE(AppendTextLines(path, {QStringLiteral("水")}), AppendResult::Failed);
    QCOMPARE(Bytes(path), old);
}

void TextFileTest::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("target is a folder") << "Solids.txt";
    QTest::newRow("folder missing") << "Missing/Solids.txt";
    QTest::newRow("parent is a file") << "Plain.txt/Solids.txt";
}

void TextFileTest::failedWriteKeepsOldFile()
{
    QFETCH(QString, path);
    QVERIFY(QDir().mkdir(QStringLiteral("Solids.txt")));
    Put(QStringLiteral("Solids.txt/inside"), "kept");
    Put(QStringLiteral("Plain.txt"), "plain\r\n");

    QVERIFY(!WriteTextLines(path, {QStringLiteral("Oro"), QStringLiteral("19.3")}));
    QVERIFY(QFileInfo(QStringLiteral("Solids.txt")).isDir());
    QCOMPARE(Bytes(QStringLiteral("Solids.txt/inside")), QByteArray("kept"));
    QCOMPARE(Bytes(QStringLiteral("Plain.txt")), QByteArray("plain\r\n"));
    // Nothing half-written is left behind.
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
    QCOMPARE(QDir(QStringLiteral("Solids.txt"))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("inside")});
}

void TextFileTest::writeIntoReadOnlyFolderKeepsOldFile()
{
    QVERIFY(QDir().mkdir(QStringLiteral("ro")));
    const QString path = QStringLiteral("ro/Fluids.txt");
    Put(path, "Agua\r\n1.00\r\n");
    QFile::setPermissions(QStringLiteral("ro"), QFile::ReadOwner | QFile::ExeOwner);
    const bool writable = QFile(QStringLiteral("ro/probe")).open(QIODevice::WriteOnly);
    if (writable) {
        QFile::remove(QStringLiteral("ro/probe"));
        QFile::setPermissions(QStringLiteral("ro"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSKIP("permissions do not bind this user (root)");
    }
    const bool written = WriteTextLines(path, {QStringLiteral("Mercurio"), QStringLiteral("13.6")});
    QFile::setPermissions(QStringLiteral("ro"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!written);
    QCOMPARE(Bytes(path), QByteArray("Agua\r\n1.00\r\n"));
}

void TextFileTest::writeNeverReplacesWhatIsNoFile_data()
{
    // What to put at the path: "fifo", "folder", "loop" (a link to itself), "dangling" (a link
    // to nothing), "device" (a link to /dev/null); the expected reason.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("error");
    QTest::newRow("FIFO") << "Out.pdf"
                          << "fifo" << kNotARegularFile;
    QTest::newRow("folder") << "Out.pdf"
                            << "folder" << kNotARegularFile;
    QTest::newRow("loop of links") << "Out.pdf"
                                   << "loop" << kNotARegularFile;
    QTest::newRow("link to nothing") << "Out.pdf"
                                     << "dangling" << kNotARegularFile;
    QTest::newRow("link to a device") << "Out.pdf"
                                      << "device" << kNotARegularFile;
    QTest::newRow("the device itself") << "/dev/null"
                                       << "" << kNotARegularFile;
    QTest::newRow("name too long") << QString(300, QLatin1Char('n')) << "" << ENAMETOOLONG;
    QTest::newRow("folder missing") << "Missing/Out.pdf"
                                    << "" << ENOENT;
}

void TextFileTest::writeNeverReplacesWhatIsNoFile()
{
    QFETCH(QString, path);
    QFETCH(QString, what);
    QFETCH(int, error);
    const QByteArray name = QFile::encodeName(path);
    if (what == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else if (what == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (what == QLatin1String("loop"))
        QVERIFY(QFile::link(path, path));
    else if (what == QLatin1String("dangling"))
        QVERIFY(QFile::link(QStringLiteral("Nowhere.pdf"), path));
    else if (what == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    struct stat before;
    const bool there = ::lstat(name.constData(), &before) == 0;

    int why = 0;
    QVERIFY(!WriteFileAtomically(path, QByteArray("%PDF-1.4 new"), &why));
    QCOMPARE(why, error);
    int lineWhy = 0;
    QVERIFY(!WriteTextLines(path, {QStringLiteral("x")}, TextEncoding::Windows1252, &lineWhy));
    QCOMPARE(lineWhy, error);
    // What was there is still there, as it was; nothing new beside it.
    struct stat after;
    QCOMPARE(::lstat(name.constData(), &after) == 0, there);
    if (there) {
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
    }
    QCOMPARE(QDir()
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                 .size(),
             there && !path.startsWith(QLatin1Char('/')) ? 1 : 0);
}

void TextFileTest::failureReasons_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("read");
    QTest::newRow("ENOSPC") << ENOSPC << "disco lleno"
                            << "disco lleno";
    QTest::newRow("EDQUOT") << EDQUOT << "disco lleno"
                            << "disco lleno";
    QTest::newRow("EACCES") << EACCES << "permiso denegado"
                            << "permiso denegado";
    QTest::newRow("EPERM") << EPERM << "permiso denegado"
                           << "permiso denegado";
    QTest::newRow("EROFS") << EROFS << "permiso denegado"
                           << "permiso denegado";
    QTest::newRow("ENAMETOOLONG") << ENAMETOOLONG << "nombre demasiado largo"
                                  << "nombre demasiado largo";
    QTest::newRow("EFBIG") << EFBIG << "fichero demasiado grande"
                           << "fichero demasiado grande";
    QTest::newRow("not a regular file") << kNotARegularFile << "no es un fichero"
                                        << "no es un fichero";
    QTest::newRow("cannot encode") << kCannotEncode << "carácter no admitido"
                                   << "carácter no admitido";
    QTest::newRow("EIO") << EIO << "error de escritura"
                         << "error de lectura";
    QTest::newRow("ENOENT") << ENOENT << "error de escritura"
                            << "error de lectura";
    QTest::newRow("no number") << 0 << "error de escritura"
                               << "error de lectura";
}

void TextFileTest::failureReasons()
{
    QFETCH(int, error);
    QFETCH(QString, write);
    QFETCH(QString, read);
    QCOMPARE(WriteFailureReason(error), write);
    QCOMPARE(ReadFailureReason(error), read);
}

void TextFileTest::stampTellsAChange()
{
    const QString path = QStringLiteral("Solids.txt");
    FileStamp none;
    QCOMPARE(CurrentStamp(path, &none), FileRead::Missing);
    QVERIFY(!none.exists);
    Put(path, "Oro\r\n19.3\r\n");
    FileStamp read;
    QByteArray bytes;
    QCOMPARE(CurrentStamp(path, &read, &bytes), FileRead::Read);
    QVERIFY(read.exists);
    QCOMPARE(read, StampFile(path, bytes));
    QVERIFY(read != none);
    // The same size and time, other bytes: the hash tells.
    struct stat info;
    QCOMPARE(::stat("Solids.txt", &info), 0);
    Put(path, "Oro\r\n19.4\r\n");
    const struct timespec times[2] = {info.st_atim, info.st_mtim};
    QCOMPARE(::utimensat(AT_FDCWD, "Solids.txt", times, 0), 0);
    FileStamp now;
    QCOMPARE(CurrentStamp(path, &now), FileRead::Read);
    QCOMPARE(now.size, read.size);
    QCOMPARE(now.modified, read.modified);
    QVERIFY(now != read);
    QVERIFY(QDir().mkdir(QStringLiteral("Folder")));
    int why = 0;
    QCOMPARE(CurrentStamp(QStringLiteral("Folder"), &now, nullptr, &why), FileRead::Unreadable);
    QCOMPARE(why, kNotARegularFile);
}

// The save of a file read with a stamp: what is asked, what is written, what is told.
void TextFileTest::rewriteUnlessChanged_data()
{
    QTest::addColumn<QByteArray>("there");     // the file when the save comes ("" for none)
    QTest::addColumn<bool>("lockHeld");        // another TALUV holds the lock
    QTest::addColumn<ChangedFileStep>("step"); // the answer about a changed file
    QTest::addColumn<bool>("makes");           // the new bytes can be made
    QTest::addColumn<bool>("asked");
    QTest::addColumn<RewriteResult::Outcome>("outcome");
    QTest::addColumn<QByteArray>("after");
    using O = RewriteResult::Outcome;
    const auto write = ChangedFileStep::Write;
    const auto keep = ChangedFileStep::Keep;
    QTest::newRow("as read") << QByteArray("read") << false << keep << true << false << O::Written
                             << QByteArray("new");
    QTest::newRow("gone meanwhile")
        << QByteArray() << false << keep << true << false << O::Written << QByteArray("new");
    QTest::newRow("changed, written over") << QByteArray("theirs") << false << write << true << true
                                           << O::Written << QByteArray("new");
    QTest::newRow("changed, kept")
        << QByteArray("theirs") << false << keep << true << true << O::Kept << QByteArray("theirs");
    QTest::newRow("locked elsewhere") << QByteArray("theirs") << true << write << true << false
                                      << O::Failed << QByteArray("theirs");
    QTest::newRow("bytes not made") << QByteArray("read") << false << write << false << false
                                    << O::Failed << QByteArray("read");
}

void TextFileTest::rewriteUnlessChanged()
{
    QFETCH(QByteArray, there);
    QFETCH(bool, lockHeld);
    QFETCH(ChangedFileStep, step);
    QFETCH(bool, makes);
    QFETCH(bool, asked);
    QFETCH(RewriteResult::Outcome, outcome);
    QFETCH(QByteArray, after);
    const QString path = QStringLiteral("Tools.rel");
    Put(path, "read");
    FileStamp stamp;
    QCOMPARE(CurrentStamp(path, &stamp), FileRead::Read);
    const FileStamp read = stamp;
    if (there.isEmpty())
        QVERIFY(QFile::remove(path));
    else if (there != "read")
        Put(path, there);
    QLockFile other(path + QStringLiteral(".lock"));
    if (lockHeld)
        QVERIFY(other.tryLock(0));
    QByteArray seen;
    const RewriteResult result = RewriteUnlessChanged(
        path, stamp,
        [&](QByteArray &&now) {
            seen = now;
            return step;
        },
        [makes](int *error) -> std::optional<QByteArray> {
            if (!makes) {
                *error = kCannotEncode;
                return std::nullopt;
            }
            return QByteArray("new");
        });
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(seen, asked ? there : QByteArray());
    QCOMPARE(Bytes(path), after);
    // The stamp follows what was written, and only that.
    FileStamp now;
    CurrentStamp(path, &now);
    QCOMPARE(stamp, outcome == RewriteResult::Outcome::Written ? now : read);
    if (lockHeld)
        QCOMPARE(result.error, kLockedElsewhere);
    if (!makes)
        QCOMPARE(result.error, kCannotEncode);
    QVERIFY(!result.reading);
    // The lock is let go with the save.
    if (!lockHeld) {
        QLockFile again(path + QStringLiteral(".lock"));
        QVERIFY(again.tryLock(0));
    }
}

void TextFileTest::appendTextLines()
{
    const QString path = QStringLiteral("Prbls.txt");
    QCOMPARE(AppendTextLines(path, {QStringLiteral("Un sólido"), QStringLiteral("Solución")}),
             AppendResult::Appended);
    QCOMPARE(Bytes(path), QByteArray("Un s\xf3lido\r\nSoluci\xf3n\r\n"));
    QCOMPARE(AppendTextLines(path, {QStringLiteral("Otro"), QString()}), AppendResult::Appended);
    QCOMPARE(Bytes(path), QByteArray("Un s\xf3lido\r\nSoluci\xf3n\r\nOtro\r\n\r\n"));
    // A file edited elsewhere without a final break is appended to as it is.
    Put(QStringLiteral("Bare.txt"), "a\nb");
    QCOMPARE(AppendTextLines(QStringLiteral("Bare.txt"), {QStringLiteral("c")}),
             AppendResult::Appended);
    QCOMPARE(Bytes(QStringLiteral("Bare.txt")), QByteArray("a\nbc\r\n"));
}

void TextFileTest::failedAppend()
{
    QVERIFY(QDir().mkdir(QStringLiteral("Folder")));
    QCOMPARE(AppendTextLines(QStringLiteral("Folder"), {QStringLiteral("x")}),
             AppendResult::Failed);
    QCOMPARE(AppendTextLines(QStringLiteral("Missing/File.txt"), {QStringLiteral("x")}),
             AppendResult::Failed);
    QVERIFY(!QFile::exists(QStringLiteral("Missing")));
}

void TextFileTest::detectEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("text");
    const int cp = int(TextEncoding::Windows1252);
    const int utf8 = int(TextEncoding::Utf8);
    const int mark = int(TextEncoding::Utf8WithMark);
    QTest::newRow("ASCII is Windows-1252") << QByteArray("Agua\r\n") << cp << "Agua\r\n";
    QTest::newRow("empty") << QByteArray() << cp << "";
    QTest::newRow("UTF-8 of a Linux editor") << QByteArray("Az\xC3\xBA"
                                                           "car\n")
                                             << utf8 << QString::fromUtf8("Azúcar\n");
    QTest::newRow("four-byte sequence")
        << QByteArray("\xF0\x9F\xA5\x87") << utf8 << QString::fromUtf8("🥇");
    QTest::newRow("mark, then ASCII") << QByteArray("\xEF\xBB\xBF"
                                                    "Agua")
                                      << mark << "Agua";
    QTest::newRow("a second mark is text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                         "a")
                                           << mark << QString(QChar(0xFEFF)) + u'a';
    QTest::newRow("mark alone") << QByteArray("\xEF\xBB\xBF") << mark << "";
    QTest::newRow("Windows-1252 whose bytes are no UTF-8")
        << QByteArray("Lat\xF3n\r\nAz\xFA"
                      "car")
        << cp << QString::fromUtf8("Latón\r\nAzúcar");
    QTest::newRow("one good sequence, one bad byte")
        << QByteArray("\xC3\xBA \xFA") << cp << QString::fromUtf8("Ãº ú");
    QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << cp << QString::fromUtf8("À¯");
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << cp << QString::fromUtf8("í\u00A0€");
    QTest::newRow("past U+10FFFF")
        << QByteArray("\xF4\x90\x80\x80") << cp << QString::fromUtf8("ô\u0090€€");
    QTest::newRow("cut off at the end") << QByteArray("ab\xC3") << cp << QString::fromUtf8("abÃ");
}

void TextFileTest::detectEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QString, text);
    QCOMPARE(int(DetectEncoding(bytes)), encoding);
    QCOMPARE(DecodeText(bytes, DetectEncoding(bytes)), text);
}

void TextFileTest::writeInEachEncoding()
{
    const QStringList lines{QString::fromUtf8("Azúcar"), QString::fromUtf8("ρ 1.59")};
    QVERIFY(WriteTextLines("a.txt", lines, TextEncoding::Utf8));
    QCOMPARE(Bytes("a.txt"), QByteArray("Az\xC3\xBA"
                                        "car\r\n\xCF\x81 1.59\r\n"));
    QVERIFY(WriteTextLines("b.txt", lines, TextEncoding::Utf8WithMark));
    QCOMPARE(Bytes("b.txt"), QByteArray("\xEF\xBB\xBF"
                                        "Az\xC3\xBA"
                                        "car\r\n\xCF\x81 1.59\r\n"));
    QVERIFY(!WriteTextLines("c.txt", lines)); // no rho in Windows-1252
    QVERIFY(!WriteTextLines("d.txt", {QString(QChar(0xD800))}, TextEncoding::Utf8));
    QStringList read;
    TextEncoding encoding = TextEncoding::Windows1252;
    QCOMPARE(ReadTextLines("b.txt", &read, &encoding), FileRead::Read);
    QCOMPARE(read, lines);
    QCOMPARE(encoding, TextEncoding::Utf8WithMark);
}

void TextFileTest::appendInUtf8OnlyAfterTheMark()
{
    // A file that starts with the mark takes UTF-8, every character included.
    Put("marked", "\xEF\xBB\xBFTema\r\n");
    QCOMPARE(AppendTextLines("marked", {QString::fromUtf8("g/cm³ → ρ")}), AppendResult::Appended);
    QCOMPARE(Bytes("marked"),
             QByteArray("\xEF\xBB\xBFTema\r\ng/cm\xC2\xB3 \xE2\x86\x92 \xCF\x81\r\n"));
    // UTF-8 without the mark, and a new file, stay single-byte.
    Put("unmarked", "Az\xC3\xBA"
                    "car\r\n");
    QCOMPARE(AppendTextLines("unmarked", {QString::fromUtf8("g/cm³")}), AppendResult::Appended);
    QCOMPARE(Bytes("unmarked"), QByteArray("Az\xC3\xBA"
                                           "car\r\ng/cm\xB3\r\n"));
    QCOMPARE(AppendTextLines("unmarked", {QString::fromUtf8("→")}), AppendResult::Failed);
    QCOMPARE(Bytes("unmarked"), QByteArray("Az\xC3\xBA"
                                           "car\r\ng/cm\xB3\r\n"));
    QCOMPARE(AppendTextLines("new", {QString::fromUtf8("→")}), AppendResult::Failed);
    QVERIFY(!QFile::exists("new"));
}

QTEST_GUILESS_MAIN(TextFileTest)
#include "platform_text_file_test.moc"
