// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The session ending: the toolkit's commitDataRequest through a fake session manager, SIGTERM and
// SIGHUP sent to a child TALUV with an edited table, and the recovery files offered at the next
// start.
#include "app/main_window.h"
#include "app/session_end.h"
#include "densities/density_recovery.h"
#include "densities/density_recovery_file.h"
#include "densities/density_window.h"
#include "densities/simple_combo.h"
#include "desktop_state_fixture.h"
#include "fake_desktop.h"
#include "find_child.h"
#include "test_files.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/stat.h>

using namespace taluv;
using namespace taluv::testing;

namespace {

const QByteArray kSolids = "Acero\r\n7.86\r\nCobre\r\n8.96\r\n";
const QByteArray kEdited = kSolids + "Zinc\r\n7.13\r\n";
const QByteArray kSavedSince = kSolids + "Bronce\r\n8.8\r\n"; // another TALUV's save
constexpr const char *kChildVariable = "TALUV_SESSION_END_CHILD";

// The records of a recovery file of the solids, as bytes of a table; empty for none.
QByteArray RecoveredTable(const QString &path)
{
    DensityRecovery found;
    return DecodeDensityRecovery(ReadBytes(path), QStringLiteral("Solids.txt"), &found)
               ? found.records.Encode()
               : QByteArray();
}

// The recovery a session end writes after Zinc was added to the solids read as kSolids.
QByteArray ZincRecovery()
{
    return EncodeDensityRecovery(QStringLiteral("Solids.txt"),
                                 StampFile(QStringLiteral("Solids.txt"), kSolids),
                                 ReadDensityTable(kEdited).table, {}, {0, 1, -1});
}

// Opens the density window of the main window and adds Zinc to the solids.
FDens *EditSolids(Form1 &form)
{
    Find<QAction>(&form, "OpDens")->trigger();
    FDens *window = form.DensityWindow();
    QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
    QTest::keyClicks(Find<SimpleCombo>(window, "LstMats0")->LineEdit(), QStringLiteral("Zinc"));
    QLineEdit *density = Find<SimpleCombo>(window, "LstD0")->LineEdit();
    QTest::keyClicks(density, QStringLiteral("7.13"));
    QTest::keyClick(density, Qt::Key_Return);
    return window;
}

// The child: TALUV as main() sets it up, with Zinc added to the solids, waiting for a signal.
int RunChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    FakeDesktop desktop;
    ProgramState state;
    Form1 form(state, desktop);
    InstallSessionEnd(app, form);
    form.show();
    EditSolids(form);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return app.exec();
}

class FakeSessionManager final : public SessionManagerSeam
{
public:
    explicit FakeSessionManager(bool interaction)
        : interaction(interaction)
    {}
    bool AllowsInteraction() override { return interaction; }
    void Release() override { ++released; }
    void Cancel() override { ++cancelled; }

    bool interaction;
    int released = 0;
    int cancelled = 0;
};

} // namespace

class SessionEndTest : public QObject, DesktopStateFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        Begin();
        QVERIFY(WriteBytes(QStringLiteral("Solids.txt"), kSolids));
        QVERIFY(WriteBytes(QStringLiteral("Fluids.txt"), "Agua\r\n1\r\n"));
    }
    void cleanup()
    {
        form.reset();
        End();
    }

    void commitData_data();
    void commitData();
    void signalSavesAndEnds_data();
    void signalSavesAndEnds();
    void recoveryOfferedAtTheNextStart_data();
    void recoveryOfferedAtTheNextStart();
    void whatIsNoRecoveryIsSetAside_data();
    void whatIsNoRecoveryIsSetAside();
    void tableSavedSinceIsMergedNotReplaced_data();
    void tableSavedSinceIsMergedNotReplaced();
    void questionOpenWhenTheSessionEnds();

private:
    std::unique_ptr<Form1> form;
};

void SessionEndTest::commitData_data()
{
    QTest::addColumn<bool>("interaction");
    QTest::addColumn<bool>("writable");  // false: a folder takes the table's place
    QTest::addColumn<QString>("answer"); // to the failed-save box: "c" cancel, "d" discard
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("cancelled");
    QTest::addColumn<bool>("recovered");
    QTest::newRow("asking, saved") << true << true << "" << 0 << 0 << false;
    QTest::newRow("not asking, saved") << false << true << "" << 0 << 0 << false;
    QTest::newRow("asking, failed, cancel calls off the shutdown")
        << true << false << "c" << 1 << 1 << false;
    QTest::newRow("asking, failed, discard lets it go") << true << false << "d" << 1 << 0 << false;
    QTest::newRow("not asking, failed: recovery file, shutdown called off")
        << false << false << "" << 0 << 1 << true;
}

void SessionEndTest::commitData()
{
    QFETCH(bool, interaction);
    QFETCH(bool, writable);
    QFETCH(QString, answer);
    QFETCH(int, boxes);
    QFETCH(int, cancelled);
    QFETCH(bool, recovered);
    form = std::make_unique<Form1>(state, desktop);
    form->show();
    EditSolids(*form);
    if (!writable) {
        QVERIFY(QFile::rename(QStringLiteral("Solids.txt"), QStringLiteral("solids.bak")));
        QVERIFY(QDir().mkdir(QStringLiteral("Solids.txt")));
    }
    if (answer == u"d")
        desktop.failedSaveAnswers.append(SaveFailureChoice::Discard);

    FakeSessionManager manager(interaction);
    CommitData(*form, manager);
    QCOMPARE(desktop.failedSaves.size(), boxes);
    QVERIFY(desktop.messages.isEmpty());
    QCOMPARE(manager.cancelled, cancelled);
    QCOMPARE(manager.released, interaction ? 1 : 0);
    if (writable)
        QCOMPARE(ReadBytes(QStringLiteral("Solids.txt")), kEdited);
    else
        QCOMPARE(ReadBytes(QStringLiteral("solids.bak")), kSolids);
    QCOMPARE(RecoveredTable(QStringLiteral("Solids.txt.recuperado")),
             recovered ? kEdited : QByteArray());
    QCOMPARE(QFileInfo::exists(QStringLiteral("Fluids.txt.recuperado")), false);
}

void SessionEndTest::signalSavesAndEnds_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("writable"); // false: a FIFO takes the table's place meanwhile
    QTest::newRow("SIGTERM") << int(SIGTERM) << true;
    QTest::newRow("SIGHUP") << int(SIGHUP) << true;
    QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT) << true;
    QTest::newRow("SIGQUIT") << int(SIGQUIT) << true;
    QTest::newRow("SIGTERM, table not writable: recovery file") << int(SIGTERM) << false;
}

void SessionEndTest::signalSavesAndEnds()
{
    QFETCH(int, signalNumber);
    QFETCH(bool, writable);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForStarted());
    while (!child.canReadLine())
        QVERIFY2(child.waitForReadyRead(60000), "the child never got ready");
    QCOMPARE(child.readLine(), QByteArray("ready\n"));
    QCOMPARE(ReadBytes(QStringLiteral("Solids.txt")), kSolids);
    if (!writable) {
        QVERIFY(QFile::rename(QStringLiteral("Solids.txt"), QStringLiteral("solids.bak")));
        QCOMPARE(::mkfifo("Solids.txt", 0600), 0);
    }

    QCOMPARE(::kill(pid_t(child.processId()), signalNumber), 0);
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    if (writable) {
        QCOMPARE(ReadBytes(QStringLiteral("Solids.txt")), kEdited);
        QVERIFY(!QFileInfo::exists(QStringLiteral("Solids.txt.recuperado")));
    } else {
        QCOMPARE(RecoveredTable(QStringLiteral("Solids.txt.recuperado")), kEdited);
        QCOMPARE(ReadBytes(QStringLiteral("solids.bak")), kSolids);
        struct stat info;
        QCOMPARE(::lstat("Solids.txt", &info), 0);
        QVERIFY(S_ISFIFO(info.st_mode));
    }
    QCOMPARE(ReadBytes(QStringLiteral("Fluids.txt")), QByteArray("Agua\r\n1\r\n"));
}

void SessionEndTest::recoveryOfferedAtTheNextStart_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("writable"); // false: a folder takes the table's place
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<bool>("kept"); // the recovery file is still there
    QTest::addColumn<QString>("message");
    QTest::newRow("yes: the table takes the recovered records")
        << true << true << kEdited << false << QString();
    QTest::newRow("no: the recovery file goes") << false << true << kSolids << false << QString();
    QTest::newRow("yes, but the table cannot be read: kept for later")
        << true << false << QByteArray() << true
        << QStringLiteral("No se puede leer Solids.txt: no es un fichero");
}

void SessionEndTest::recoveryOfferedAtTheNextStart()
{
    QFETCH(bool, yes);
    QFETCH(bool, writable);
    QFETCH(QByteArray, table);
    QFETCH(bool, kept);
    QFETCH(QString, message);
    QVERIFY(WriteBytes(QStringLiteral("Solids.txt.recuperado"), ZincRecovery()));
    if (!writable) {
        QVERIFY(QFile::remove(QStringLiteral("Solids.txt")));
        QVERIFY(QDir().mkdir(QStringLiteral("Solids.txt")));
    }
    desktop.yesNoAnswers.append(yes);
    OfferRecoveredTables(desktop, nullptr);
    QCOMPARE(desktop.yesNoQuestions.size(), 1);
    QCOMPARE(desktop.yesNoQuestions[0].text,
             QString::fromUtf8("Hay cambios sin guardar de la última sesión en Solids.txt. "
                               "¿Recuperarlos?"));
    QCOMPARE(desktop.yesNoQuestions[0].title, QStringLiteral("Aviso"));
    QCOMPARE(ReadBytes(QStringLiteral("Solids.txt")), table);
    QCOMPARE(QFileInfo::exists(QStringLiteral("Solids.txt.recuperado")), kept);
    QCOMPARE(desktop.messages.isEmpty(), message.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(desktop.messages[0].text, message);
    QCOMPARE(ReadBytes(QStringLiteral("Fluids.txt")), QByteArray("Agua\r\n1\r\n"));
}

void SessionEndTest::whatIsNoRecoveryIsSetAside_data()
{
    // What lies at "Solids.txt.recuperado": never offered, renamed aside and told once.
    QTest::addColumn<QString>("what");
    QTest::newRow("random bytes") << "corrupt";
    QTest::newRow("a link to a private file") << "link";
    QTest::newRow("a table without the mark") << "unmarked";
    QTest::newRow("the mark of another table") << "fluids";
    QTest::newRow("marked, records cut") << "cut";
    QTest::newRow("marked, notes that do not parse") << "notes";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a folder") << "folder";
}

void SessionEndTest::whatIsNoRecoveryIsSetAside()
{
    QFETCH(QString, what);
    const QString recovery = QStringLiteral("Solids.txt.recuperado");
    const QByteArray secret = "Clave\r\n1234\r\n";
    QVERIFY(WriteBytes(QStringLiteral("private.txt"), secret));
    QByteArray bytes;
    if (what == u"corrupt") {
        for (int i = 0; i < 4096; ++i)
            bytes += char((i * 7919 + 13) % 251);
    } else if (what == u"unmarked") {
        bytes = kEdited;
    } else if (what == u"fluids") {
        bytes = ZincRecovery().replace("Solids.txt", "Fluids.txt");
    } else if (what == u"cut") {
        bytes = ZincRecovery();
        bytes.chop(bytes.size() - bytes.indexOf("Zinc"));
    } else if (what == u"notes") {
        bytes = ZincRecovery() + "= 9 0\r\n";
    }
    if (what == u"link")
        QVERIFY(QFile::link(QStringLiteral("private.txt"), recovery));
    else if (what == u"fifo" || what == u"folder")
        QVERIFY(PutUnreadable(recovery, what));
    else
        QVERIFY(WriteBytes(recovery, bytes));
    desktop.yesNoAnswers.append(true);
    OfferRecoveredTables(desktop, nullptr);
    QVERIFY(desktop.yesNoQuestions.isEmpty());
    QCOMPARE(ReadBytes(QStringLiteral("Solids.txt")), kSolids);
    QCOMPARE(ReadBytes(QStringLiteral("private.txt")), secret);
    QVERIFY(!QFileInfo::exists(recovery) && !QFileInfo(recovery).isSymLink());
    QVERIFY(QFileInfo::exists(recovery + QString::fromUtf8(".dañado")) ||
            QFileInfo(recovery + QString::fromUtf8(".dañado")).isSymLink());
    QCOMPARE(desktop.messages.size(), 1);
    QCOMPARE(desktop.messages[0].text,
             QString::fromUtf8("Solids.txt.recuperado no es una recuperación de TALUV y no se "
                               "toma: queda como Solids.txt.recuperado.dañado"));
    // Told once: the next start finds nothing.
    OfferRecoveredTables(desktop, nullptr);
    QCOMPARE(desktop.messages.size(), 1);
}

void SessionEndTest::tableSavedSinceIsMergedNotReplaced_data()
{
    // The recovery read kSolids; another TALUV has saved Bronce into the table since.
    QTest::addColumn<int>("answer"); // to "Solids.txt ha cambiado desde la última sesión..."
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<bool>("kept"); // the recovery waits for the next start
    QTest::newRow("Combinar: both kept")
        << int(ChangedFileChoice::Merge) << kSavedSince + "Zinc\r\n7.13\r\n"
        << false;
    QTest::newRow("Guardar encima") << int(ChangedFileChoice::Overwrite) << kEdited << false;
    QTest::newRow("Cancelar: the recovery waits")
        << int(ChangedFileChoice::Cancel) << kSavedSince << true;
}

void SessionEndTest::tableSavedSinceIsMergedNotReplaced()
{
    QFETCH(int, answer);
    QFETCH(QByteArray, table);
    QFETCH(bool, kept);
    QVERIFY(WriteBytes(QStringLiteral("Solids.txt.recuperado"), ZincRecovery()));
    QVERIFY(WriteBytes(QStringLiteral("Solids.txt"), kSavedSince));
    desktop.yesNoAnswers.append(true);
    desktop.changedFileAnswers.append(ChangedFileChoice(answer));
    OfferRecoveredTables(desktop, nullptr);
    QCOMPARE(desktop.changedFileQuestions.size(), 1);
    QCOMPARE(desktop.changedFileQuestions[0].text,
             QString::fromUtf8("Solids.txt ha cambiado desde la última sesión. ¿Combinar los "
                               "cambios de ambos, guardar los suyos encima o no guardar?"));
    QVERIFY(desktop.changedFileQuestions[0].canMerge);
    QCOMPARE(ReadBytes(QStringLiteral("Solids.txt")), table);
    QCOMPARE(QFileInfo::exists(QStringLiteral("Solids.txt.recuperado")), kept);
    QVERIFY(desktop.messages.isEmpty());
}

void SessionEndTest::questionOpenWhenTheSessionEnds()
{
    // Another TALUV saved Bronce; this one's save asks about it, and the session ends with the
    // question open: the recovery keeps Zinc with the stamp read, and merges at the next start.
    form = std::make_unique<Form1>(state, desktop);
    form->show();
    FDens *window = EditSolids(*form);
    QVERIFY(WriteBytes(QStringLiteral("Solids.txt"), kSavedSince));
    bool ended = false;
    desktop.onChangedFile = [&] { ended = !window->SaveWithoutAsking(); };
    desktop.changedFileAnswers.append(ChangedFileChoice::Overwrite);
    QVERIFY(!window->SaveModifiedTables());
    QVERIFY(ended);
    QCOMPARE(ReadBytes(QStringLiteral("Solids.txt")), kSavedSince);
    QCOMPARE(RecoveredTable(QStringLiteral("Solids.txt.recuperado")), kEdited);
    desktop.onChangedFile = nullptr;
    form.reset();

    desktop.yesNoAnswers.append(true);
    desktop.changedFileAnswers.append(ChangedFileChoice::Merge);
    OfferRecoveredTables(desktop, nullptr);
    QCOMPARE(ReadBytes(QStringLiteral("Solids.txt")), kSavedSince + "Zinc\r\n7.13\r\n");
    QVERIFY(!QFileInfo::exists(QStringLiteral("Solids.txt.recuperado")));
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        return RunChild(argc, argv);
    QApplication app(argc, argv);
    SessionEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "app_session_end_test.moc"
