// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "taluv --hoja ...": the program itself run from another folder, without a display.

#include "densities/density_file.h"
#include "sheet_text.h"
#include "test_files.h"
#include "worksheet/sheet_arguments.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <filesystem>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace taluv;
using namespace taluv::testing;
using namespace Qt::StringLiterals;

namespace {

struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

const QString kUsage =
    u"Uso: taluv --hoja N --salida FICHERO.pdf [--semilla S] [--familias ABCD] [--fluido NOMBRE] "
    u"[--alumnos N] [--soluciones FICHERO.pdf | --sin-soluciones] [--desarrollo] [--sin-nombre] "
    u"[--coma] [--moodle FICHERO.xml] [--tolerancia P]"_s;

} // namespace

class WorksheetCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writesTheSheetWhereTheUserCalledFrom();
    void sameSheetAsComposedFromTheSameSettings();
    void badArguments_data();
    void badArguments();
    void failedWrite_data();
    void failedWrite();
    void deviceAsAnotherUser();
    void unreadableTables_data();
    void unreadableTables();
    void outputsThatReachOneFile_data();
    void outputsThatReachOneFile();
    void namesAsTheSystemHoldsThem_data();
    void namesAsTheSystemHoldsThem();
    void classSetKeysApartAndQuestionBank();
    void withoutKeysTheSeedIsPrinted();
    void helpAndVersionWithoutDisplay_data();
    void helpAndVersionWithoutDisplay();

private:
    // Runs the program in the working folder "work", called from the folder "clase" (the
    // launcher's variable says so) unless `fromWork`.
    Run Taluv(const QStringList &arguments, bool fromWork = false, const QStringList &runAs = {});
    // The program run with exactly these arguments (no "--hoja" before them), without a display.
    Run Bare(const QStringList &arguments);

    std::optional<CurrentTemporaryDir> dir;
};

void WorksheetCommandTest::init()
{
    dir.emplace();
    QVERIFY(dir->IsCurrent());
    QVERIFY(QDir().mkdir(u"work"_s));
    QVERIFY(QDir().mkdir(u"clase"_s));
    for (const char *name : {"Solids.txt", "Fluids.txt"})
        QVERIFY(QFile::copy(QStringLiteral(TALUV_DATA_DIR "/") + QLatin1String(name),
                            u"work/"_s + QLatin1String(name)));
    // A fluid whose density does not read: no family can use it.
    QFile fluids(u"work/Fluids.txt"_s);
    QVERIFY(fluids.open(QIODevice::Append));
    QVERIFY(fluids.write("Sin densidad\r\nabc\r\n") > 0);
}

void WorksheetCommandTest::cleanup()
{
    // Qt cannot name the Latin-1 folder of namesAsTheSystemHoldsThem to remove it.
    std::filesystem::remove_all(QFile::encodeName(dir->Path()).toStdString() + "/F\xedsica");
    dir.reset();
}

Run WorksheetCommandTest::Bare(const QStringList &arguments)
{
    QProcess program;
    program.setWorkingDirectory(dir->Path() + u"/work"_s);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TALUV_PROGRAM), arguments);
    if (!program.waitForFinished(60000))
        return {};
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

Run WorksheetCommandTest::Taluv(const QStringList &arguments, bool fromWork,
                                const QStringList &runAs)
{
    QProcess program;
    program.setWorkingDirectory(dir->Path() + u"/work"_s);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display at all: the sheet mode must not need one.
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    if (fromWork)
        environment.remove(QString::fromLatin1(kCallerFolderVariable));
    else
        environment.insert(QString::fromLatin1(kCallerFolderVariable), dir->Path() + u"/clase"_s);
    program.setProcessEnvironment(environment);
    const QStringList all = QStringList{u"--hoja"_s} + arguments;
    if (runAs.isEmpty())
        program.start(QStringLiteral(TALUV_PROGRAM), all);
    else
        program.start(runAs.first(),
                      runAs.mid(1) + QStringList{QStringLiteral(TALUV_PROGRAM)} + all);
    if (!program.waitForFinished(60000))
        return {};
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

void WorksheetCommandTest::writesTheSheetWhereTheUserCalledFrom()
{
    const Run run = Taluv({u"10"_s, u"--salida"_s, u"hoja.pdf"_s, u"--semilla"_s, u"42"_s});
    QCOMPARE(run.exitCode, 0);
    const QString written = dir->Path() + u"/clase/hoja.pdf"_s;
    QCOMPARE(run.out, written + u'\n');
    QCOMPARE(run.err, QString());
    QVERIFY(ReadBytes(written).startsWith("%PDF"));
    QVERIFY(!QFileInfo::exists(u"work/hoja.pdf"_s));

    // Run by hand in the working folder itself, without the launcher.
    const Run here = Taluv({u"2"_s, u"--salida"_s, u"otra.pdf"_s}, true);
    QCOMPARE(here.exitCode, 0);
    QCOMPARE(here.out, dir->Path() + u"/work/otra.pdf\n"_s);
}

// The program's sheet is the one the composition makes from the tables of its folder.
void WorksheetCommandTest::sameSheetAsComposedFromTheSameSettings()
{
    const Run run = Taluv({u"12"_s, u"--salida"_s, u"h.pdf"_s, u"--semilla"_s, u"2016"_s,
                           u"--familias"_s, u"bd"_s, u"--fluido"_s, u"Agua de mar"_s});
    QCOMPARE(run.exitCode, 0);
    SheetTables tables;
    QCOMPARE(LoadDensityTable(u"work/Solids.txt"_s, &tables.solids), DensityLoad::Loaded);
    QCOMPARE(LoadDensityTable(u"work/Fluids.txt"_s, &tables.fluids), DensityLoad::Loaded);
    SheetArguments arguments;
    arguments.count = 12;
    arguments.families = u"BD"_s;
    arguments.fluid = u"Agua de mar"_s;
    QString error;
    const std::optional<SheetSettings> settings =
        SettingsFor(arguments, tables.fluids, 2016, &error);
    QVERIFY(settings);
    const Worksheet sheet = ComposeWorksheet(*settings, tables).sheet;
    QCOMPARE(sheet.exercises.size(), 12);
    for (const ExerciseData &data : sheet.data)
        QCOMPARE(data.df, u"1.03"_s);
    QCOMPARE(MissingPiece(PdfPages(u"clase/h.pdf"_s), ExpectedPieces(sheet)), QString());

    // Another seed, another sheet.
    QCOMPARE(Taluv({u"12"_s, u"--salida"_s, u"h2.pdf"_s, u"--semilla"_s, u"2017"_s, u"--familias"_s,
                    u"bd"_s, u"--fluido"_s, u"Agua de mar"_s})
                 .exitCode,
             0);
    QVERIFY(!MissingPiece(PdfPages(u"clase/h2.pdf"_s), ExpectedPieces(sheet)).isEmpty());
}

void WorksheetCommandTest::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("what");
    QTest::newRow("N too large") << QStringList{u"51"_s, u"--salida"_s, u"h.pdf"_s}
                                 << u"N debe estar entre 1 y 50"_s;
    QTest::newRow("no N") << QStringList{} << u"Falta N, el número de ejercicios"_s;
    QTest::newRow("no output") << QStringList{u"5"_s} << u"Falta --salida FICHERO.pdf"_s;
    QTest::newRow("unknown fluid")
        << QStringList{u"5"_s, u"--salida"_s, u"h.pdf"_s, u"--fluido"_s, u"Lava"_s}
        << u"Fluido no encontrado: Lava"_s;
    QTest::newRow("bad seed") << QStringList{u"5"_s, u"--salida"_s, u"h.pdf"_s, u"--semilla"_s,
                                             u"x"_s}
                              << u"S debe ser un número entero entre 0 y 4294967295"_s;
    QTest::newRow("fluid no family can use")
        << QStringList{u"5"_s, u"--salida"_s, u"h.pdf"_s, u"--fluido"_s, u"Sin densidad"_s}
        << u"Con ese fluido no hay ejercicios de las familias elegidas"_s;
    QTest::newRow("repeated option")
        << QStringList{u"5"_s, u"--salida"_s,  u"h.pdf"_s, u"--alumnos"_s,
                       u"2"_s, u"--alumnos"_s, u"3"_s}
        << u"Opción repetida: --alumnos"_s;
    QTest::newRow("61 sheets") << QStringList{u"5"_s, u"--salida"_s, u"h.pdf"_s, u"--alumnos"_s,
                                              u"61"_s}
                               << u"--alumnos debe estar entre 1 y 60"_s;
    QTest::newRow("keys over the sheets")
        << QStringList{u"5"_s, u"--salida"_s, u"h.pdf"_s, u"--soluciones"_s, u"./h.pdf"_s}
        << u"Cada salida necesita su propio fichero"_s;
    QTest::newRow("bank over the sheets")
        << QStringList{u"5"_s, u"--salida"_s, u"h.pdf"_s, u"--moodle"_s, u"h.pdf"_s}
        << u"Cada salida necesita su propio fichero"_s;
}

void WorksheetCommandTest::badArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, what);
    const Run run = Taluv(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    // What was wrong, then the usage, and nothing else.
    QCOMPARE(run.err, what + u'\n' + kUsage + u'\n');
    QVERIFY(QDir(u"clase"_s).isEmpty());
}

void WorksheetCommandTest::failedWrite_data()
{
    // What is put at clase/h.pdf first: nothing, a FIFO, a link to itself.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder missing") << u"no hay/h.pdf"_s << QString() << u"error de escritura"_s;
    QTest::newRow("FIFO") << u"h.pdf"_s << u"fifo"_s << u"no es un fichero"_s;
    QTest::newRow("loop of links") << u"h.pdf"_s << u"loop"_s << u"no es un fichero"_s;
}

void WorksheetCommandTest::failedWrite()
{
    QFETCH(QString, name);
    QFETCH(QString, what);
    QFETCH(QString, reason);
    const QString path = dir->Path() + u"/clase/"_s + name;
    if (what == u"fifo"_s)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (what == u"loop"_s)
        QVERIFY(QFile::link(path, path));
    struct stat before;
    const bool there = ::lstat(QFile::encodeName(path).constData(), &before) == 0;
    const Run run = Taluv({u"3"_s, u"--salida"_s, name});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, u"No se puede escribir "_s + path + u": "_s + reason + u'\n');
    // The FIFO or the link is still there, as it was, and nothing beside it.
    struct stat after;
    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &after) == 0, there);
    if (there) {
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
    }
    QCOMPARE(QDir(u"clase"_s)
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                 .size(),
             there ? 1 : 0);
}

void WorksheetCommandTest::deviceAsAnotherUser()
{
    // As root the rule alone keeps a device; as another user the system would refuse anyway, so
    // the user the program runs as must be one whom the rule, not the rights, stops.
    const QString setpriv = QStandardPaths::findExecutable(u"setpriv"_s);
    if (::geteuid() != 0 || setpriv.isEmpty())
        QSKIP("needs root and setpriv to run the program as nobody");
    struct stat before;
    QCOMPARE(::stat("/dev/null", &before), 0);
    const Run run =
        Taluv({u"3"_s, u"--salida"_s, u"/dev/null"_s}, false,
              {setpriv, u"--reuid=nobody"_s, u"--regid=nogroup"_s, u"--clear-groups"_s});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.endsWith(u"No se puede escribir /dev/null: no es un fichero\n"_s),
             qPrintable(run.err));
    struct stat after;
    QCOMPARE(::stat("/dev/null", &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_rdev, before.st_rdev);
}

void WorksheetCommandTest::unreadableTables_data()
{
    // Which table is made unreadable (a FIFO in its place), whether --fluido is asked, the exit
    // code and what stderr says.
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("fluid");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    QTest::newRow("solids: densities drawn, with a warning")
        << u"Solids.txt"_s << false << 0
        << u"Aviso: no se puede leer Solids.txt; las densidades se eligen al azar\n"_s;
    QTest::newRow("fluids without --fluido: water") << u"Fluids.txt"_s << false << 0 << QString();
    QTest::newRow("fluids with --fluido")
        << u"Fluids.txt"_s << true << 1 << u"No se puede leer Fluids.txt\n"_s;
}

void WorksheetCommandTest::unreadableTables()
{
    QFETCH(QString, table);
    QFETCH(bool, fluid);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    const QString path = u"work/"_s + table;
    QVERIFY(QFile::remove(path));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QStringList arguments{u"3"_s, u"--salida"_s, u"h.pdf"_s, u"--semilla"_s, u"7"_s};
    if (fluid)
        arguments << u"--fluido"_s << u"Agua de mar"_s;
    const Run run = Taluv(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.err, err);
    QCOMPARE(QFileInfo::exists(u"clase/h.pdf"_s), exitCode == 0);
}

// A class of three: the students' PDF, the keys' PDF and the question bank, each where the user
// called from, each path on stdout; the fluid named in small letters.
// Two outputs that reach one file, however they are spelt, are refused before anything is
// written; so is an option where a file should be.
void WorksheetCommandTest::outputsThatReachOneFile_data()
{
    QTest::addColumn<QStringList>("outputs");
    QTest::addColumn<QString>("what");
    const QString same = u"Cada salida necesita su propio fichero"_s;
    QTest::newRow("keys through a link to the sheet")
        << QStringList{u"--salida"_s, u"h1.pdf"_s, u"--soluciones"_s, u"k1.pdf"_s} << same;
    QTest::newRow("bank through a linked folder")
        << QStringList{u"--salida"_s, u"h2.pdf"_s, u"--moodle"_s, u"aqui/h2.pdf"_s} << same;
    QTest::newRow("keys through a link to a sheet already there")
        << QStringList{u"--salida"_s, u"aqui/h3.pdf"_s, u"--soluciones"_s, u"k3.pdf"_s} << same;
    QTest::newRow("an option for the file")
        << QStringList{u"--salida"_s, u"--coma"_s} << u"Falta el fichero de --salida"_s;
}

void WorksheetCommandTest::outputsThatReachOneFile()
{
    QFETCH(QStringList, outputs);
    QFETCH(QString, what);
    QVERIFY(QFile::link(u"h1.pdf"_s, u"clase/k1.pdf"_s));
    QVERIFY(QFile::link(u"."_s, u"clase/aqui"_s));
    QVERIFY(WriteBytes(u"clase/h3.pdf"_s, "old"));
    QVERIFY(QFile::link(u"h3.pdf"_s, u"clase/k3.pdf"_s));
    const Run run = Taluv(QStringList{u"3"_s} + outputs);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, what + u'\n' + kUsage + u'\n');
    QCOMPARE(QDir(u"clase"_s).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             (QStringList{u"aqui"_s, u"h3.pdf"_s, u"k1.pdf"_s, u"k3.pdf"_s}));
    QCOMPARE(ReadBytes(u"clase/h3.pdf"_s), QByteArray("old"));
}

// Names reach the file system as the bytes they were given: a name beginning with ":" is a file
// of the caller's folder, and names or folders that are not UTF-8 are written as they are.
void WorksheetCommandTest::namesAsTheSystemHoldsThem_data()
{
    QTest::addColumn<QByteArray>("work");   // the folder the program runs in
    QTest::addColumn<QByteArray>("caller"); // the launcher's folder; none when empty
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow(":c.pdf") << QByteArray("work") << QByteArray("clase") << QByteArray(":c.pdf")
                            << QByteArray("clase/:c.pdf");
    QTest::newRow("a name that is not UTF-8")
        << QByteArray("work") << QByteArray("clase") << QByteArray("h\xe9.pdf")
        << QByteArray("clase/h\xe9.pdf");
    QTest::newRow("a caller's folder that is not UTF-8")
        << QByteArray("work") << QByteArray("F\xedsica") << QByteArray("h.pdf")
        << QByteArray("F\xedsica/h.pdf");
    QTest::newRow("a working folder that is not UTF-8")
        << QByteArray("F\xedsica") << QByteArray() << QByteArray("h.pdf")
        << QByteArray("F\xedsica/h.pdf");
}

void WorksheetCommandTest::namesAsTheSystemHoldsThem()
{
    QFETCH(QByteArray, work);
    QFETCH(QByteArray, caller);
    QFETCH(QByteArray, output);
    QFETCH(QByteArray, written);
    const std::string latin1 = "F\xedsica";
    QVERIFY(std::filesystem::create_directory(latin1));
    for (const char *name : {"Solids.txt", "Fluids.txt"})
        QVERIFY(std::filesystem::copy_file(std::string("work/") + name, latin1 + "/" + name));
    // QProcess would pass the names on as UTF-8: the shell makes the bytes from octal escapes.
    const auto octal = [](const QByteArray &bytes) {
        QString text;
        for (char c : bytes)
            text += static_cast<unsigned char>(c) < 0x80
                        ? QString(QChar(c))
                        : u'\\' + QString::number(static_cast<unsigned char>(c), 8);
        return text;
    };
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    environment.remove(QString::fromLatin1(kCallerFolderVariable));
    program.setProcessEnvironment(environment);
    program.start(u"sh"_s,
                  {u"-c"_s,
                   u"cd \"$(printf \"$1\")\" || exit 9\n"
                   u"[ -z \"$2\" ] || export TALUV_CALLER_DIR=\"$(printf \"$2\")\"\n"
                   u"exec \"$3\" --hoja 2 --semilla 5 --salida \"$(printf \"$4\")\""_s,
                   u"sh"_s, octal(work),
                   caller.isEmpty() ? QString() : octal(dir->Path().toUtf8() + '/' + caller),
                   QStringLiteral(TALUV_PROGRAM), octal(output)});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.readAllStandardError(), QByteArray());
    QCOMPARE(program.exitCode(), 0);
    struct stat info;
    QCOMPARE(::stat(written.constData(), &info), 0);
    QVERIFY(info.st_size > 0);
    QVERIFY(!QFileInfo::exists(u"work/:c.pdf"_s));
}

void WorksheetCommandTest::classSetKeysApartAndQuestionBank()
{
    const Run run =
        Taluv({u"4"_s, u"--salida"_s, u"alumnos.pdf"_s, u"--semilla"_s, u"9"_s, u"--alumnos"_s,
               u"3"_s, u"--soluciones"_s, u"claves.pdf"_s, u"--moodle"_s, u"banco.xml"_s,
               u"--fluido"_s, u"agua de mar"_s, u"--desarrollo"_s, u"--coma"_s, u"--tolerancia"_s,
               u"5"_s, u"--sin-nombre"_s});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const QString clase = dir->Path() + u"/clase/"_s;
    QCOMPARE(run.out,
             clase + u"alumnos.pdf\n"_s + clase + u"claves.pdf\n"_s + clase + u"banco.xml\n"_s);
    const QStringList students = PdfPages(u"clase/alumnos.pdf"_s);
    QVERIFY(!students.join(u' ').contains(u"Soluciones"_s));
    QVERIFY(!students.join(u' ').contains(u"Nombre:"_s));
    QVERIFY(students.join(u' ').contains(u"1,03 g/cm³"_s));
    QVERIFY(students.last().contains(u"Hoja 3 de 3"_s));
    const QStringList keys = PdfPages(u"clase/claves.pdf"_s);
    QVERIFY(keys.last().contains(u"Hoja 3: semilla 11"_s));
    QVERIFY(keys.join(u' ').contains(u"m/s²"_s)); // the working
    const QByteArray bank = ReadBytes(u"clase/banco.xml"_s);
    QCOMPARE(bank.count("<question type=\"cloze\">"), 12);
    QVERIFY(bank.contains("Principio de Arquímedes: ejercicios, hoja 3, 4"));
}

void WorksheetCommandTest::withoutKeysTheSeedIsPrinted()
{
    const Run run =
        Taluv({u"3"_s, u"--salida"_s, u"h.pdf"_s, u"--semilla"_s, u"77"_s, u"--sin-soluciones"_s});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, dir->Path() + u"/clase/h.pdf\nSemilla: 77\n"_s);
    QVERIFY(!PdfPages(u"clase/h.pdf"_s).join(u' ').contains(u"R: "_s));
}

void WorksheetCommandTest::helpAndVersionWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("starts");
    QTest::newRow("help") << QStringList{u"--help"_s} << u"Uso: taluv [cat | esp | engl]\n"_s;
    QTest::newRow("version") << QStringList{u"--version"_s} << u"TALUV 1.0\n"_s;
}

// Printed and ended at once, with no display to open; every option of sheet mode is listed.
void WorksheetCommandTest::helpAndVersionWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, starts);
    const Run run = Bare(arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QVERIFY2(run.out.startsWith(starts), qPrintable(run.out));
    if (arguments.first() == u"--version") {
        QCOMPARE(run.out, starts);
        return;
    }
    for (const char *option : {"--hoja", "--salida", "--semilla", "--familias", "--fluido",
                               "--alumnos", "--soluciones", "--sin-soluciones", "--desarrollo",
                               "--sin-nombre", "--coma", "--moodle", "--tolerancia", "--version"})
        QVERIFY2(run.out.contains(u"\n  "_s + QLatin1String(option) + u' '), option);
}

QTEST_GUILESS_MAIN(WorksheetCommandTest)
#include "worksheet_command_test.moc"
