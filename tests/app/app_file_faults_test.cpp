// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Real faults, no mocks: a file-size limit (which fails a write with EFBIG exactly as a full disk
// fails it with ENOSPC), a read-only folder, files without the right to read them, a FIFO. For
// each: the user is told, the old file keeps its bytes, the edits stay in the window.
#include "densities/density_recovery.h"
#include "densities/density_window.h"
#include "densities/simple_combo.h"
#include "desktop_state_fixture.h"
#include "fake_desktop.h"
#include "find_child.h"
#include "platform/text_file.h"
#include "problems/problems_window.h"
#include "test_files.h"
#include "tools/tools_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace taluv;
using namespace taluv::testing;

namespace {

const QByteArray kMetals = "Acero\r\n7.86\r\nBronce\r\n8.8\r\nCobre\r\n8.96\r\n";
const char kPermissionsDoNotBind[] =
    "permissions do not bind this user: as root, run the test under setpriv --bounding-set "
    "-dac_override,-dac_read_search (ctest does, where setpriv is installed)";
const QByteArray kTools = "Calc\r\ncalc\r\n/usr/bin\r\n\r\n\r\n";

// A density table of at least 10 KiB.
QByteArray LargeTable()
{
    QByteArray bytes;
    for (int i = 1; bytes.size() < 10 * 1024; ++i)
        bytes += "Material " + QByteArray::number(i) + "\r\n" + QByteArray::number(i) + ".5\r\n";
    return bytes;
}

void AddRecord(FDens *window, DensityKind kind, const QString &name, const QString &density)
{
    const QString k = QString::number(static_cast<int>(kind));
    QTest::keyClicks(Find<SimpleCombo>(window, "LstMats" + k)->LineEdit(), name);
    QLineEdit *edit = Find<SimpleCombo>(window, "LstD" + k)->LineEdit();
    QTest::keyClicks(edit, density);
    QTest::keyClick(edit, Qt::Key_Return);
}

void Click(QWidget *window, const char *button)
{
    QTest::mouseClick(Find<QPushButton>(window, button), Qt::LeftButton);
}

// Every name in the folder, hidden ones included: a failed save leaves no stray file behind.
QStringList Entries(const QString &folder = QStringLiteral("."))
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

class FileFaultsTest : public QObject, private DesktopStateFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileSizeLimitIsAWriteError();
    void densityTableBeyondTheLimit();
    void toolsListBeyondTheLimit();
    void problemBeyondTheLimit();
    void readOnlyFolder();
    void recoveryWithoutRoomBesideTheTable_data();
    void recoveryWithoutRoomBesideTheTable();
    void filesWithoutTheRightToRead();
    void fifoInTheProblemsFolder();

private:
    void LimitFileSize(rlim_t bytes);
    bool PermissionsBind();
    FDens *OpenDensities();
    FPrbls *SaveProblemAs(const QString &name);
    FTools *OpenTools();

    rlimit original{};
    QPointer<FDens> densities;
    Problem problem;
    std::unique_ptr<ToolsMenu> toolsMenu; // a main window's, in a menu the cleanup deletes
};

void FileFaultsTest::initTestCase()
{
    // As the program does at start-up: beyond the limit a write fails instead of ending us.
    IgnoreFileSizeSignal();
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &original), 0);
}

void FileFaultsTest::init()
{
    Begin();
    state.language = Language::Spanish;
    problem = {QStringLiteral("Calcular la densidad de un fluido"),
               QString::fromUtf8("1.00 g/cm³")};
}

void FileFaultsTest::cleanup()
{
    setrlimit(RLIMIT_FSIZE, &original);
    QFile::setPermissions(folder->Path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(QStringLiteral("Prbls"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    delete densities;
    for (QWidget *window : QApplication::topLevelWidgets())
        delete window;
    toolsMenu.reset();
    End();
}

void FileFaultsTest::LimitFileSize(rlim_t bytes)
{
    rlimit limit = original;
    limit.rlim_cur = bytes;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

bool FileFaultsTest::PermissionsBind()
{
    if (!WriteBytes(QStringLiteral("probe"), "x") ||
        !QFile::setPermissions(QStringLiteral("probe"), QFile::WriteOwner))
        return false;
    const int fd = ::open("probe", O_RDONLY);
    QFile::remove(QStringLiteral("probe"));
    if (fd >= 0)
        ::close(fd);
    return fd < 0;
}

FDens *FileFaultsTest::OpenDensities()
{
    densities = new FDens(desktop, {});
    densities->show();
    QCoreApplication::sendPostedEvents(densities, QEvent::MetaCall);
    return densities;
}

// The tools window as the main window's "Edición utilidades" opens it.
FTools *FileFaultsTest::OpenTools()
{
    toolsMenu = std::make_unique<ToolsMenu>(new QMenu, desktop, nullptr);
    auto *tools = new FTools(state, *toolsMenu, desktop);
    tools->show();
    return tools;
}

FPrbls *FileFaultsTest::SaveProblemAs(const QString &name)
{
    auto *window = new FPrbls(ProblemWindowMode::SaveMode, state.language, desktop);
    window->SetProblems({problem});
    window->show();
    QLineEdit *idF = Find<QLineEdit>(window, "IdF");
    idF->clear();
    QTest::keyClicks(idF, name);
    QTest::mouseClick(Find<QPushButton>(window, "OkF"), Qt::LeftButton);
    return window;
}

void FileFaultsTest::fileSizeLimitIsAWriteError()
{
    // The fault the other tests stand on: a write past the limit fails with EFBIG, nothing dies.
    LimitFileSize(16);
    const int fd = ::open("raw", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(fd >= 0);
    const QByteArray bytes(64, 'x');
    const ssize_t written = ::write(fd, bytes.constData(), bytes.size());
    const ssize_t more = ::write(fd, bytes.constData(), bytes.size());
    const int error = errno;
    ::close(fd);
    QCOMPARE(written, ssize_t(16));
    QCOMPARE(more, ssize_t(-1));
    QCOMPARE(error, EFBIG);

    // The file layer: the old file whole, nothing left behind.
    QVERIFY(QFile::remove(QStringLiteral("raw")));
    setrlimit(RLIMIT_FSIZE, &original);
    const QByteArray old = LargeTable();
    QVERIFY(WriteBytes(QStringLiteral("Solids.txt"), old));
    LimitFileSize(4096);
    QVERIFY(
        !WriteTextLines(QStringLiteral("Solids.txt"), QStringList(2000, QStringLiteral("Corcho"))));
    QCOMPARE(ReadBytes(QStringLiteral("Solids.txt")), old);
    QCOMPARE(Entries(), QStringList{QStringLiteral("Solids.txt")});
}

void FileFaultsTest::densityTableBeyondTheLimit()
{
    const QByteArray old = LargeTable();
    QVERIFY(WriteBytes(QStringLiteral("Solids.txt"), old));
    QVERIFY(WriteBytes(QStringLiteral("Fluids.txt"), "Agua\r\n1\r\n"));
    FDens *window = OpenDensities();
    const qsizetype records = window->Records(DensityKind::Solids).size();
    AddRecord(window, DensityKind::Solids, QStringLiteral("Zinc"), QStringLiteral("7.13"));
    LimitFileSize(4096); // the table is 10 KiB: its new copy cannot be written whole

    QVERIFY(!window->close()); // the fake answers Cancel
    QCOMPARE(desktop.failedSaves.size(), 1);
    QCOMPARE(desktop.failedSaves[0].text,
             QStringLiteral("No se puede guardar Solids.txt: fichero demasiado grande"));
    QCOMPARE(desktop.failedSaves[0].title, QStringLiteral("Error"));
    QCOMPARE(ReadBytes(QStringLiteral("Solids.txt")), old);
    QCOMPARE(Entries(), (QStringList{QStringLiteral("Fluids.txt"), QStringLiteral("Solids.txt")}));
    QVERIFY(window->isVisible());
    QCOMPARE(window->Records(DensityKind::Solids).size(), records + 1);

    setrlimit(RLIMIT_FSIZE, &original);
    QVERIFY(window->close());
    QCOMPARE(ReadBytes(QStringLiteral("Solids.txt")), old + "Zinc\r\n7.13\r\n");
}

void FileFaultsTest::toolsListBeyondTheLimit()
{
    QVERIFY(WriteBytes(QStringLiteral("Tools.rel"), kTools));
    QPointer<FTools> tools = OpenTools();
    QLineEdit *title = Find<QLineEdit>(tools, "Ed0");
    QTest::keyClicks(title, QStringLiteral("Notas"));
    Click(tools, "OkEd");
    LimitFileSize(8);

    Click(tools, "BtOk");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(tools);
    QVERIFY(tools->isVisible());
    QCOMPARE(desktop.failedSaves.size(), 1);
    QCOMPARE(desktop.failedSaves[0].text,
             QStringLiteral("No se puede guardar Tools.rel: fichero demasiado grande"));
    QCOMPARE(desktop.failedSaves[0].title, QStringLiteral("Error"));
    QCOMPARE(ReadBytes(QStringLiteral("Tools.rel")), kTools);
    QCOMPARE(Find<QListWidget>(tools, "Lst")->count(), 2);
    QCOMPARE(Entries(), QStringList{QStringLiteral("Tools.rel")});
}

void FileFaultsTest::problemBeyondTheLimit()
{
    QVERIFY(QDir().mkdir(QStringLiteral("Prbls")));
    const QByteArray old = "\r\nPrimero\r\n\r\nR: uno\r\n";
    QVERIFY(WriteBytes(QStringLiteral("Prbls/p1"), old));
    // A few bytes of room: the new entry would be cut in the middle of its statement.
    LimitFileSize(rlim_t(old.size() + 10));

    FPrbls *window = SaveProblemAs(QStringLiteral("p1"));
    const QString path = QStringLiteral("Prbls") + QDir::separator() + QStringLiteral("p1");
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text, QStringLiteral("No se puede escribir ") + path +
                                           QStringLiteral(": fichero demasiado grande"));
    QCOMPARE(desktop.messages[0].title, QStringLiteral("Error"));
    QCOMPARE(ReadBytes(QStringLiteral("Prbls/p1")), old);
    QVERIFY(window->isVisible());
    QVERIFY(desktop.viewers.isEmpty());

    // A new file that cannot take its first entry is not left behind empty.
    LimitFileSize(10);
    delete window;
    SaveProblemAs(QStringLiteral("p2"));
    QCOMPARE(desktop.messages.size(), 2);
    QCOMPARE(Entries(QStringLiteral("Prbls")), QStringList{QStringLiteral("p1")});
}

void FileFaultsTest::readOnlyFolder()
{
    if (!PermissionsBind())
        QSKIP(kPermissionsDoNotBind);
    QVERIFY(WriteBytes(QStringLiteral("Solids.txt"), kMetals));
    QVERIFY(WriteBytes(QStringLiteral("Fluids.txt"), "Agua\r\n1\r\n"));
    QVERIFY(WriteBytes(QStringLiteral("Tools.rel"), kTools));
    QVERIFY(QDir().mkdir(QStringLiteral("Prbls")));
    QVERIFY(QFile::setPermissions(QStringLiteral("Prbls"), QFile::ReadOwner | QFile::ExeOwner));
    FDens *window = OpenDensities();
    AddRecord(window, DensityKind::Solids, QStringLiteral("Zinc"), QStringLiteral("7.13"));
    QPointer<FTools> tools = OpenTools();
    // The folder itself read-only: no new copy of any table can be made beside the old one.
    QVERIFY(QFile::setPermissions(folder->Path(), QFile::ReadOwner | QFile::ExeOwner));

    QVERIFY(!window->close());
    QCOMPARE(desktop.failedSaves.size(), 1);
    QCOMPARE(desktop.failedSaves[0].text,
             QStringLiteral("No se puede guardar Solids.txt: permiso denegado"));
    QCOMPARE(ReadBytes(QStringLiteral("Solids.txt")), kMetals);
    QCOMPARE(window->Records(DensityKind::Solids).size(), 4);

    Click(tools, "BtOk");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(tools && tools->isVisible());
    QCOMPARE(desktop.failedSaves.size(), 2);
    QCOMPARE(desktop.failedSaves[1].text,
             QStringLiteral("No se puede guardar Tools.rel: permiso denegado"));
    QCOMPARE(ReadBytes(QStringLiteral("Tools.rel")), kTools);

    FPrbls *problems = SaveProblemAs(QStringLiteral("nuevo"));
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text, QStringLiteral("No se puede escribir Prbls") +
                                           QDir::separator() +
                                           QStringLiteral("nuevo: permiso denegado"));
    QVERIFY(problems->isVisible());
    QVERIFY(Entries(QStringLiteral("Prbls")).isEmpty());
}

void FileFaultsTest::recoveryWithoutRoomBesideTheTable_data()
{
    QTest::addColumn<bool>("dataFolderWritable");
    QTest::newRow("kept in the user's data folder, offered at the next start") << true;
    QTest::newRow("no room there either: stderr names the records lost") << false;
}

void FileFaultsTest::recoveryWithoutRoomBesideTheTable()
{
    QFETCH(bool, dataFolderWritable);
    if (!PermissionsBind())
        QSKIP(kPermissionsDoNotBind);
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    if (!dataFolderWritable)
        QVERIFY(QFile::setPermissions(data.path(), QFile::ReadOwner | QFile::ExeOwner));
    QVERIFY(WriteBytes(QStringLiteral("Solids.txt"), kMetals));
    QVERIFY(WriteBytes(QStringLiteral("Fluids.txt"), "Agua\r\n1\r\n"));
    FDens *window = OpenDensities();
    AddRecord(window, DensityKind::Solids, QStringLiteral("Zinc"), QStringLiteral("7.13"));
    // The session ends in a read-only working folder.
    QVERIFY(QFile::setPermissions(folder->Path(), QFile::ReadOwner | QFile::ExeOwner));
    QTemporaryDir logs;
    const QString log = logs.filePath(QStringLiteral("stderr"));
    const int saved = ::dup(2);
    const int file = ::open(QFile::encodeName(log).constData(), O_WRONLY | O_CREAT, 0600);
    QVERIFY(saved >= 0 && file >= 0);
    ::dup2(file, 2);
    const bool all = window->SaveWithoutAsking();
    ::dup2(saved, 2);
    ::close(file);
    ::close(saved);
    QVERIFY(!all);
    QVERIFY(!QFileInfo::exists(QStringLiteral("Solids.txt.recuperado")));
    const QString kept = DataFolderRecoveryName(QStringLiteral("Solids.txt"));
    QVERIFY2(kept.startsWith(data.path() + u'/'), qPrintable(kept));
    QCOMPARE(QFileInfo::exists(kept), dataFolderWritable);
    QCOMPARE(ReadBytes(log), dataFolderWritable
                                 ? QByteArray()
                                 : QByteArray("TALUV: no se ha podido guardar Solids.txt ni su "
                                              "recuperación; se pierden los cambios de: Zinc\n"));
    delete window;

    QVERIFY(QFile::setPermissions(folder->Path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QVERIFY(
        QFile::setPermissions(data.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    desktop.yesNoAnswers.append(true);
    OfferRecoveredTables(desktop, nullptr);
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(desktop.yesNoQuestions.size(), dataFolderWritable ? 1 : 0);
    QCOMPARE(ReadBytes(QStringLiteral("Solids.txt")),
             dataFolderWritable ? kMetals + "Zinc\r\n7.13\r\n" : kMetals);
    QVERIFY(!QFileInfo::exists(kept));
}

void FileFaultsTest::filesWithoutTheRightToRead()
{
    if (!PermissionsBind())
        QSKIP(kPermissionsDoNotBind);
    QVERIFY(WriteBytes(QStringLiteral("Solids.txt"), kMetals));
    QVERIFY(WriteBytes(QStringLiteral("Fluids.txt"), "Agua\r\n1\r\n"));
    QVERIFY(WriteBytes(QStringLiteral("Tools.rel"), kTools));
    QVERIFY(WriteBytes(QStringLiteral("Lng.txt"), "cat\r\n"));
    for (const char *name : {"Solids.txt", "Tools.rel", "Lng.txt"})
        QVERIFY(QFile::setPermissions(QString::fromLatin1(name), QFile::WriteOwner));

    // The density window: the unread table is told, with why, and cannot be edited.
    FDens *window = OpenDensities();
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text,
             QStringLiteral("No se puede leer Solids.txt: permiso denegado"));
    QCOMPARE(desktop.messages[0].title, QStringLiteral("Error"));
    QVERIFY(window->Locked(DensityKind::Solids));
    QVERIFY(!Find<QPushButton>(window, "BtNou0")->isEnabled());
    AddRecord(window, DensityKind::Fluids, QStringLiteral("Aceite"), QStringLiteral("0,92"));
    QVERIFY(window->close());
    QVERIFY(desktop.failedSaves.isEmpty());
    QCOMPARE(ReadBytes(QStringLiteral("Fluids.txt")),
             QByteArray("Agua\r\n1\r\nAceite\r\n0,92\r\n"));

    // The tools window: an empty list and no word, as for no file, and "Ok" will not write it.
    QPointer<FTools> tools = OpenTools();
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(state.language, Language::Spanish); // Lng.txt unread: the language stays
    QVERIFY(tools->NoLanguageFile());
    QCOMPARE(Find<QListWidget>(tools, "Lst")->count(), 0);
    Click(tools, "BtOk");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(tools && tools->isVisible());
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.failedSaves.size(), 1);
    QCOMPARE(desktop.failedSaves[0].text,
             QStringLiteral("No se puede guardar Tools.rel: permiso denegado"));

    for (const char *name : {"Solids.txt", "Tools.rel"})
        QVERIFY(
            QFile::setPermissions(QString::fromLatin1(name), QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(ReadBytes(QStringLiteral("Solids.txt")), kMetals);
    QCOMPARE(ReadBytes(QStringLiteral("Tools.rel")), kTools);
}

void FileFaultsTest::fifoInTheProblemsFolder()
{
    QVERIFY(QDir().mkdir(QStringLiteral("Prbls")));
    QCOMPARE(::mkfifo("Prbls/cola", 0600), 0);
    const QString path = QStringLiteral("Prbls") + QDir::separator() + QStringLiteral("cola");

    // Nobody reading: the save neither waits nor writes.
    FPrbls *window = SaveProblemAs(QStringLiteral("cola"));
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text,
             QStringLiteral("No se puede escribir ") + path + QStringLiteral(": no es un fichero"));
    QVERIFY(window->isVisible());
    delete window;

    // Someone reading: still refused, nothing reaches the reader.
    const int reader = ::open("Prbls/cola", O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    SaveProblemAs(QStringLiteral("cola"));
    char byte = 0;
    const ssize_t got = ::read(reader, &byte, 1);
    ::close(reader);
    QCOMPARE(desktop.messages.size(), 2);
    QCOMPARE(desktop.messages[1].text,
             QStringLiteral("No se puede escribir ") + path + QStringLiteral(": no es un fichero"));
    QVERIFY(got <= 0);
}

QTEST_MAIN(FileFaultsTest)
#include "app_file_faults_test.moc"
