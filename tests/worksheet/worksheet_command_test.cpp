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
#include <QRegularExpression>
#include <QSet>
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
    u"Uso: taluv --hoja N --salida FICHERO.pdf [--semilla S] [--familias ABCD | --opciones A1,B5] "
    u"[--fluido NOMBRE | --fluido azar] [--g G] [--titulo T] [--subtitulo T] [--alumnos N] "
    u"[--soluciones FICHERO.pdf | --sin-soluciones] [--desarrollo] [--sin-nombre] [--coma] "
    u"[--moodle FICHERO.xml] [--tolerancia P]"_s;

// The names of the fluids in the test's table, as an unknown fluid's message lists them.
const QString kFluidNames =
    u"Fluidos de Fluids.txt: Gasolina, Éter etílico, Acetona, Alcohol etílico, Metanol, "
    u"Queroseno, Gasóleo, Trementina, Tolueno, Benceno, Aceite de motor, Aceite de oliva, Aceite "
    u"de girasol, Aceite de ricino, Agua, Vinagre, Agua de mar, Leche, Sangre, Agua del mar "
    u"Muerto, Glicerina, Miel, Cloroformo, Tetracloruro de carbono, Ácido sulfúrico, Bromo, "
    u"Mercurio, Sin densidad"_s;

// The families and the options a worksheet offers, as the window captions them, one a line
// ("B5  M, Vs, Ds / E, Df"); B4, whose data do not determine its key, is not there.
const QString kOptionList = u"A. Inmersión parcial, sin masa\n"
                            u"A1  % de inmersión\n"
                            u"A2  Densidad del sólido Ds\n"
                            u"A3  Densidad del fluido Df\n"
                            u"B. Inmersión parcial, con masa\n"
                            u"B1  M, Ds, Df / E, Vs\n"
                            u"B2  V, Ds, Df / E, Vs\n"
                            u"B3  M, V, Df / E, Vs\n"
                            u"B5  M, Vs, Ds / E, Df\n"
                            u"C. Inmersión total, sin masa\n"
                            u"C1  Ds, Df / gravedad aparente\n"
                            u"C2  Df, gravedad aparente / Ds\n"
                            u"C3  Ds, gravedad aparente / Df\n"
                            u"D. Inmersión total, con masa\n"
                            u"D1  M, Ds, Df / E, Wa\n"
                            u"D2  V, Ds, Df / E, Wa\n"
                            u"D3  M, V, Df / E, Wa\n"
                            u"D4  M, Wa, Df / Ds, E\n"
                            u"D5  M, Wa, Ds / Df\n"
                            u"D6  Ds, Df, Wa / M, V\n"_s;

// The lines of a text that name a family ("A. ...") or an option ("A1  ..."), blanks before
// them taken off.
QString OptionList(const QString &text)
{
    static const QRegularExpression line(u"^\\s*([A-D]\\. .*|[A-D][0-9]  .*)$"_s,
                                         QRegularExpression::MultilineOption);
    QString list;
    for (auto it = line.globalMatch(text); it.hasNext();)
        list += it.next().captured(1) + u'\n';
    return list;
}

// The tables of the working folder, as the program reads them.
SheetTables WorkTables()
{
    SheetTables tables;
    if (LoadDensityTable(u"work/Solids.txt"_s, &tables.solids) != DensityLoad::Loaded ||
        LoadDensityTable(u"work/Fluids.txt"_s, &tables.fluids) != DensityLoad::Loaded)
        qFatal("the test's tables do not load");
    return tables;
}

} // namespace

class WorksheetCommandTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void writesTheSheetWhereTheUserCalledFrom();
    void sameSheetAsComposedFromTheSameSettings();
    void singleOptionsGravityHeadingAndRandomFluid();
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
    void manualPageListsTheOptions();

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
    const SheetTables tables = WorkTables();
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
    // The sheet's fluid, except where the fluid's density is asked (B5, D5: one of the table).
    for (const ExerciseData &data : sheet.data)
        if (data.option != 5)
            QCOMPARE(data.df, u"1.03"_s);
    QCOMPARE(MissingPiece(PdfPages(u"clase/h.pdf"_s), ExpectedPieces(sheet)), QString());

    // Another seed, another sheet.
    QCOMPARE(Taluv({u"12"_s, u"--salida"_s, u"h2.pdf"_s, u"--semilla"_s, u"2017"_s, u"--familias"_s,
                    u"bd"_s, u"--fluido"_s, u"Agua de mar"_s})
                 .exitCode,
             0);
    QVERIFY(!MissingPiece(PdfPages(u"clase/h2.pdf"_s), ExpectedPieces(sheet)).isEmpty());
}

// The window's settings the command line has too: single options by their codes, g, the two
// heading lines and a fluid of the table for each exercise; the sheet is the composition's.
void WorksheetCommandTest::singleOptionsGravityHeadingAndRandomFluid()
{
    const Run run =
        Taluv({u"14"_s, u"--salida"_s, u"h.pdf"_s, u"--semilla"_s, u"31"_s, u"--opciones"_s,
               u"a2, c1,D4"_s, u"--g"_s, u"9,8"_s, u"--titulo"_s, u"Empuje"_s, u"--subtitulo"_s,
               u"3º B, 12 de marzo"_s, u"--fluido"_s, u"AZAR"_s});
    QCOMPARE(run.exitCode, 0);
    SheetSettings settings;
    settings.count = 14;
    settings.seed = 31;
    settings.options[0] = {2};
    settings.options[2] = {1};
    settings.options[3] = {4};
    settings.g = 9.8;
    settings.title = u"Empuje"_s;
    settings.subtitle = u"3º B, 12 de marzo"_s;
    settings.randomFluid = true;
    const ClassSet set = ComposeClassSet(settings, WorkTables());
    QCOMPARE(set.outcome, SheetOutcome::Composed);
    const Worksheet &sheet = set.sheets.first();
    const QString note = CompositionNote(set.dropped, set.leftOut);
    QCOMPARE(run.err, note.isEmpty() ? QString() : note + u'\n');
    QSet<QString> fluids;
    QSet<QString> codes;
    for (const ExerciseData &data : sheet.data) {
        fluids.insert(data.df);
        codes.insert(OptionCode(data.family, data.option));
    }
    QVERIFY2(fluids.size() > 1, "one fluid for every exercise");
    QVERIFY(codes.size() > 1);
    QVERIFY((QSet<QString>{u"A2"_s, u"C1"_s, u"D4"_s}).contains(codes));
    const QStringList pages = PdfPages(u"clase/h.pdf"_s);
    QCOMPARE(MissingPiece(pages, ExpectedPieces(sheet)), QString());
    QVERIFY(pages.first().contains(u"Datos: g = 9.8 m/s²"_s));
}

void WorksheetCommandTest::badArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("what");
    QTest::newRow("N too large") << QStringList{u"51"_s, u"--salida"_s, u"h.pdf"_s}
                                 << u"N debe estar entre 1 y 50"_s;
    QTest::newRow("no N") << QStringList{} << u"Falta N, el número de ejercicios"_s;
    QTest::newRow("no output") << QStringList{u"5"_s} << u"Falta --salida FICHERO.pdf"_s;
    QTest::newRow("unknown fluid: the table's names")
        << QStringList{u"5"_s, u"--salida"_s, u"h.pdf"_s, u"--fluido"_s, u"agua salada"_s}
        << u"Fluido no encontrado: agua salada. "_s + kFluidNames;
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
    // Single options: a code is a family's letter and the option's number as the window lists
    // them, each once, and only of an option a worksheet offers; never with --familias.
    const QStringList options{u"5"_s, u"--salida"_s, u"h.pdf"_s, u"--opciones"_s};
    QTest::newRow("an option no worksheet offers")
        << options + QStringList{u"A1,b4"_s} << u"Opción B4: sus datos no permiten resolverla"_s;
    QTest::newRow("an option the family lacks")
        << options + QStringList{u"A1,A4"_s} << u"Opción desconocida: A4"_s;
    QTest::newRow("no such family")
        << options + QStringList{u"E1"_s} << u"Opción desconocida: E1"_s;
    QTest::newRow("not a code") << options + QStringList{u"A1,B 5"_s}
                                << u"Opción desconocida: B 5"_s;
    QTest::newRow("a code twice, in either case")
        << options + QStringList{u"B5,a1,b5"_s} << u"Opción repetida en --opciones: B5"_s;
    QTest::newRow("an empty code") << options + QStringList{u"A1,,B5"_s}
                                   << u"Opciones: códigos separados por comas, como A1,B5,D4"_s;
    QTest::newRow("options and families") << options + QStringList{u"A1"_s, u"--familias"_s, u"A"_s}
                                          << u"--opciones y --familias no van juntas"_s;
    QTest::newRow("families and options")
        << QStringList{u"5"_s,     u"--familias"_s, u"A"_s, u"--salida"_s,
                       u"h.pdf"_s, u"--opciones"_s, u"A1"_s}
        << u"--opciones y --familias no van juntas"_s;
    // g: one of the window's values, with a point or a comma.
    for (const QString &g : {u"9.7"_s, u"9,810"_s, u"9.81 m/s²"_s, u"g"_s})
        QTest::addRow("g %s", qPrintable(g))
            << QStringList{u"5"_s, u"--salida"_s, u"h.pdf"_s, u"--g"_s, g}
            << u"Gravedad no admitida: "_s + g + u" (sólo 9.8, 9.81 o 10 m/s²)"_s;
    QTest::newRow("g twice") << QStringList{u"5"_s,     u"--g"_s, u"10"_s, u"--salida"_s,
                                            u"h.pdf"_s, u"--g"_s, u"10"_s}
                             << u"Opción repetida: --g"_s;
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
    // Which table is made unreadable (a FIFO in its place), the --fluido asked (none when
    // empty), the exit code and what stderr says.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("fluid");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");
    QTest::newRow("solids: densities drawn, with a warning")
        << u"Solids.txt"_s << QString() << 0
        << u"Aviso: no se puede leer Solids.txt; las densidades se eligen al azar\n"_s;
    // Water, but the options that ask for the fluid's density have no fluid to draw from.
    QTest::newRow("fluids without --fluido: water")
        << u"Fluids.txt"_s << QString() << 0
        << u"Sin ejercicios bien condicionados de la opción B5 con ese fluido\n"_s;
    QTest::newRow("fluids with --fluido azar")
        << u"Fluids.txt"_s << u"azar"_s << 1 << u"No se puede leer Fluids.txt\n"_s;
    QTest::newRow("fluids with --fluido")
        << u"Fluids.txt"_s << u"Agua de mar"_s << 1 << u"No se puede leer Fluids.txt\n"_s;
}

void WorksheetCommandTest::unreadableTables()
{
    QFETCH(QString, table);
    QFETCH(QString, fluid);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    const QString path = u"work/"_s + table;
    QVERIFY(QFile::remove(path));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    QStringList arguments{u"3"_s, u"--salida"_s, u"h.pdf"_s, u"--semilla"_s, u"7"_s};
    if (!fluid.isEmpty())
        arguments << u"--fluido"_s << fluid;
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
    QVERIFY(keys.last().contains(u"Hoja 3 de 3: juego de la semilla 9"_s));
    QVERIFY(keys.join(u' ').contains(u"m/s²"_s)); // the working
    const QByteArray bank = ReadBytes(u"clase/banco.xml"_s);
    QCOMPARE(bank.count("<question type=\"cloze\">"), 12);
    QVERIFY(bank.contains("Principio de Arquímedes: ejercicios · hoja 3 · 4"));
    // The default title: the seed tells this bank's category from another's.
    QVERIFY(bank.contains("$course$/top/TALUV/Principio de Arquímedes: ejercicios (semilla 9)/"));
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
    for (const char *option :
         {"--hoja", "--salida", "--semilla", "--familias", "--opciones", "--fluido", "--g",
          "--titulo", "--subtitulo", "--alumnos", "--soluciones", "--sin-soluciones",
          "--desarrollo", "--sin-nombre", "--coma", "--moodle", "--tolerancia", "--version"})
        QVERIFY2(run.out.contains(u"\n  "_s + QLatin1String(option) + u' '), option);
    QCOMPARE(OptionList(run.out), kOptionList);
}

// The manual page lists every family and option code with the window's captions.
void WorksheetCommandTest::manualPageListsTheOptions()
{
    QCOMPARE(OptionList(QString::fromUtf8(ReadBytes(QStringLiteral(TALUV_MANUAL_PAGE)))),
             kOptionList);
}

QTEST_GUILESS_MAIN(WorksheetCommandTest)
#include "worksheet_command_test.moc"
