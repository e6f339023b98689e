// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_state_fixture.h"
#include "fake_desktop.h"
#include "find_child.h"
#include "problems/option_chooser.h"
#include "problems/problem_commands.h"
#include "problems/problems_window.h"
#include "test_files.h"
#include "windows/geometry.h"
#include "windows/text_viewer.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

using namespace taluv;
using namespace taluv::testing;
using namespace Qt::StringLiterals;

namespace {

void ClickLine(QListWidget *list, int row)
{
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

void DoubleClickLine(QListWidget *list, int row)
{
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

QStringList Lines(QListWidget *list)
{
    QStringList lines;
    for (int row = 0; row < list->count(); ++row)
        lines.append(list->item(row)->text());
    return lines;
}

// The names of the controls that Tab visits, in order, from the window's first one.
QStringList TabChain(QWidget *window)
{
    QStringList names;
    for (QWidget *at = window->nextInFocusChain(); at != window; at = at->nextInFocusChain()) {
        if (at->focusPolicy() & Qt::TabFocus)
            names.append(at->objectName());
    }
    return names;
}

// Runs `drive` on the modal window once it is open; whatever happens, the window is closed
// afterwards so the test never blocks on it.
void WhenModalOpens(std::function<void(QWidget *)> drive)
{
    QTimer::singleShot(0, [drive] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            qWarning("no modal window opened");
            return;
        }
        drive(modal);
        if (modal->isVisible())
            modal->close();
    });
}

void TypeName(FPrbls *window, const QString &name)
{
    QLineEdit *idF = Find<QLineEdit>(window, u"IdF"_s);
    idF->clear();
    QTest::keyClicks(idF, name);
}

using Messages = QList<FakeDesktop::Message>;

const QString kSep = QDir::separator();

} // namespace

// Found by argument-dependent lookup for FakeDesktop, which lives in the global namespace.
static bool operator==(const FakeDesktop::Message &a, const FakeDesktop::Message &b)
{
    return a.text == b.text && a.title == b.title;
}

static char *toString(const FakeDesktop::Message &message)
{
    return QTest::toString(u"\""_s + message.text + u"\" / \""_s + message.title + u'"');
}

Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(ProblemWindowMode)

class ProblemsWindowsTest : public QObject, private DesktopStateFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void chooserLines_data();
    void chooserLines();
    void chooserTitle_data();
    void chooserTitle();
    void chooserAnswer_data();
    void chooserAnswer();
    void chooseOptionIsModal();
    void tabOrder();
    void controlPlaces_data();
    void controlPlaces();

    void createsMissingFolder();
    void listsFilesOnly();
    void windowTitle_data();
    void windowTitle();
    void clickPutsName();
    void doubleClickOpens();
    void saveAppendsAndTells_data();
    void saveAppendsAndTells();
    void refusedNames_data();
    void refusedNames();
    void writeFailureAsksAgain();
    void folderNameTakenByFile();
    void openMissingFile();
    void ownViewerWithoutTheDesktops_data();
    void ownViewerWithoutTheDesktops();
    void escDoesNothing();

    void saveCommandCancelled();
    void saveCommandComposesAndSaves();
    void oneProblemsWindowAtATime();

private:
    // A problems window as its commands make it: in save mode, with the problem to append.
    QPointer<FPrbls> NewProblems(ProblemWindowMode mode)
    {
        auto *window = new FPrbls(mode, state.language, desktop);
        if (mode == ProblemWindowMode::SaveMode)
            window->SetProblems({problem});
        return window;
    }

    Problem problem;
};

void ProblemsWindowsTest::init()
{
    Begin();
    state.language = Language::Spanish;
    problem = {u"Calcular la densidad de un fluido"_s, u"1.00 g/cm³"_s};
}

void ProblemsWindowsTest::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        delete window;
    End();
}

void ProblemsWindowsTest::chooserLines_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("two options and a final ;")
        << u"uno;dos;"_s << QStringList{u"uno"_s, u"dos"_s, u""_s};
    QTest::newRow("no ; at all") << u"M, Vs, Ds / E, Df,,,,"_s
                                 << QStringList{u"M, Vs, Ds / E, Df,,,,"_s};
    QTest::newRow("an empty list is one empty line") << QString() << QStringList{QString()};
    QTest::newRow("only separators") << u";;"_s << QStringList{u""_s, u""_s, u""_s};
    QTest::newRow("blanks are kept") << u" a ;  b"_s << QStringList{u" a "_s, u"  b"_s};
    QTest::newRow("order is kept") << u"z;a;m"_s << QStringList{u"z"_s, u"a"_s, u"m"_s};
}

void ProblemsWindowsTest::chooserLines()
{
    QFETCH(QString, options);
    QFETCH(QStringList, lines);

    QPointer<FTria> chooser = new FTria;
    chooser->Prepare(u"Grupos:"_s, u"old;lines;here"_s, Language::Spanish);
    chooser->Prepare(u"Grupos:"_s, options, Language::Spanish);
    QCOMPARE(Lines(Find<QListWidget>(chooser.data(), u"LstOps"_s)), lines);
}

void ProblemsWindowsTest::chooserTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("caption");

    QTest::newRow("no title, Spanish") << QString() << Language::Spanish << u"Elegir opción:"_s;
    QTest::newRow("no title, Catalan") << QString() << Language::Catalan << u"Tria l'opció:"_s;
    QTest::newRow("no title, English") << QString() << Language::English << u"Select option:"_s;
    QTest::newRow("a title, Catalan")
        << u"Grupos datos/incógnitas:"_s << Language::Catalan << u"Grupos datos/incógnitas:"_s;
    QTest::newRow("a title, English")
        << u"Seleccionar incógnita:"_s << Language::English << u"Seleccionar incógnita:"_s;
}

void ProblemsWindowsTest::chooserTitle()
{
    QFETCH(QString, title);
    QFETCH(Language, language);
    QFETCH(QString, caption);

    QPointer<FTria> chooser = new FTria;
    chooser->Prepare(title, u"a;b"_s, language);
    QCOMPARE(chooser->windowTitle(), caption);
}

void ProblemsWindowsTest::chooserAnswer_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("answer");

    QTest::newRow("OK with no line selected") << u"ok"_s << -1 << 0;
    QTest::newRow("OK on the first line") << u"ok"_s << 0 << 1;
    QTest::newRow("OK on the empty third line") << u"ok"_s << 2 << 3;
    QTest::newRow("double-click on the second line") << u"double-click"_s << 1 << 2;
    QTest::newRow("Enter on the second line") << u"enter key"_s << 1 << 2;
    QTest::newRow("Esc with a line selected") << u"esc"_s << 1 << 0;
    QTest::newRow("Escape key with a line selected") << u"escape key"_s << 1 << 0;
    QTest::newRow("window closed with a line selected") << u"close"_s << 0 << 0;
}

void ProblemsWindowsTest::chooserAnswer()
{
    QFETCH(QString, action);
    QFETCH(int, line);
    QFETCH(int, answer);

    QPointer<FTria> chooser = new FTria;
    chooser->Prepare(QString(), u"uno;dos;"_s, Language::Spanish);
    chooser->show();
    auto *list = Find<QListWidget>(chooser.data(), u"LstOps"_s);
    if (action == u"double-click") {
        DoubleClickLine(list, line);
    } else {
        if (line >= 0)
            ClickLine(list, line);
        if (action == u"ok")
            QTest::mouseClick(Find<QPushButton>(chooser.data(), u"BtOk"_s), Qt::LeftButton);
        else if (action == u"esc")
            QTest::mouseClick(Find<QPushButton>(chooser.data(), u"BtEsc"_s), Qt::LeftButton);
        else if (action == u"enter key")
            QTest::keyClick(list, Qt::Key_Return);
        else if (action == u"escape key")
            QTest::keyClick(list, Qt::Key_Escape);
        else
            chooser->close();
    }
    QVERIFY(!chooser->isVisible());
    QCOMPARE(chooser->result(), answer);
}

void ProblemsWindowsTest::chooseOptionIsModal()
{
    QString caption;
    WhenModalOpens([&caption](QWidget *modal) {
        caption = modal->windowTitle();
        QCOMPARE(modal->objectName(), u"FTria"_s);
        DoubleClickLine(Find<QListWidget>(modal, u"LstOps"_s), 1);
    });
    QCOMPARE(ChooseOption(nullptr, QString(), u"a;b;c"_s, Language::Catalan), 2);
    QCOMPARE(caption, u"Tria l'opció:"_s);
}

void ProblemsWindowsTest::tabOrder()
{
    QPointer<FTria> chooser = new FTria;
    QCOMPARE(TabChain(chooser.data()), (QStringList{u"LstOps"_s, u"BtEsc"_s, u"BtOk"_s}));
    QPointer<FPrbls> window = NewProblems(ProblemWindowMode::OpenMode);
    QCOMPARE(TabChain(window.data()), (QStringList{u"LstPrbls"_s, u"IdF"_s, u"OkF"_s, u"BtEsc"_s}));
}

void ProblemsWindowsTest::controlPlaces_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // empty for the window itself, its size only
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QColor>("background");
    const QColor none;
    QTest::newRow("chooser") << u"FTria"_s << QString() << TwipsRect(0, 0, 3285, 2970)
                             << QColor(0xE0, 0xE0, 0xE0);
    QTest::newRow("chooser list") << u"FTria"_s << u"LstOps"_s << TwipsRect(240, 240, 2775, 2175)
                                  << none;
    QTest::newRow("chooser Esc") << u"FTria"_s << u"BtEsc"_s << TwipsRect(720, 2520, 735, 375)
                                 << none;
    QTest::newRow("chooser OK") << u"FTria"_s << u"BtOk"_s << TwipsRect(1800, 2520, 735, 375)
                                << none;
    QTest::newRow("problems window")
        << u"FPrbls"_s << QString() << TwipsRect(0, 0, 2535, 2460) << QColor(0xC0, 0xC0, 0xC0);
    QTest::newRow("file list") << u"FPrbls"_s << u"LstPrbls"_s << TwipsRect(120, 120, 2295, 1590)
                               << QColor(0xFF, 0xFF, 0xE0);
    QTest::newRow("name field") << u"FPrbls"_s << u"IdF"_s << TwipsRect(120, 1800, 2295, 285)
                                << none;
    QTest::newRow("problems OK") << u"FPrbls"_s << u"OkF"_s << TwipsRect(1320, 2160, 495, 255)
                                 << none;
    QTest::newRow("problems Esc") << u"FPrbls"_s << u"BtEsc"_s << TwipsRect(720, 2160, 495, 255)
                                  << none;
}

void ProblemsWindowsTest::controlPlaces()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QRect, place);
    QFETCH(QColor, background);
    QPointer<FTria> chooser = new FTria;
    QPointer<FPrbls> problems = NewProblems(ProblemWindowMode::OpenMode);
    QWidget *shown =
        window == u"FTria"_s ? static_cast<QWidget *>(chooser.data()) : problems.data();
    if (control.isEmpty()) {
        QCOMPARE(shown->size(), place.size());
        QVERIFY(!(shown->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(shown->palette().color(QPalette::Window), background);
        return;
    }
    auto *part = Find<QWidget>(shown, control);
    QCOMPARE(part->geometry(), place);
    if (background.isValid())
        QCOMPARE(part->palette().color(QPalette::Base), background);
}

void ProblemsWindowsTest::createsMissingFolder()
{
    QVERIFY(!QFileInfo::exists(u"Prbls"_s));
    QPointer<FPrbls> window = NewProblems(ProblemWindowMode::OpenMode);
    QVERIFY(QFileInfo(u"Prbls"_s).isDir());
    QCOMPARE(Find<QListWidget>(window.data(), u"LstPrbls"_s)->count(), 0);
}

void ProblemsWindowsTest::listsFilesOnly()
{
    QVERIFY(QDir().mkpath(u"Prbls/sub"_s));
    QVERIFY(WriteBytes(u"Prbls/tema1"_s, "x"));
    QVERIFY(WriteBytes(u"Prbls/tema2.txt"_s, ""));
    QVERIFY(WriteBytes(u"Prbls/.repaso"_s, "")); // saved under a name starting with "."
    QVERIFY(WriteBytes(u"outside"_s, ""));
    QPointer<FPrbls> window = NewProblems(ProblemWindowMode::OpenMode);
    QStringList names = Lines(Find<QListWidget>(window.data(), u"LstPrbls"_s));
    names.sort();
    QCOMPARE(names, (QStringList{u".repaso"_s, u"tema1"_s, u"tema2.txt"_s}));
}

void ProblemsWindowsTest::windowTitle_data()
{
    QTest::addColumn<ProblemWindowMode>("mode");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("title");

    QTest::newRow("save, English")
        << ProblemWindowMode::SaveMode << Language::English << u"Save problem"_s;
    QTest::newRow("save, Catalan")
        << ProblemWindowMode::SaveMode << Language::Catalan << u"Guardar problema"_s;
    QTest::newRow("save, Spanish")
        << ProblemWindowMode::SaveMode << Language::Spanish << u"Guardar problema"_s;
    QTest::newRow("open, English")
        << ProblemWindowMode::OpenMode << Language::English << u"Open file"_s;
    QTest::newRow("open, Catalan")
        << ProblemWindowMode::OpenMode << Language::Catalan << u"Obrir..."_s;
    QTest::newRow("open, Spanish")
        << ProblemWindowMode::OpenMode << Language::Spanish << u"Abrir..."_s;
}

void ProblemsWindowsTest::windowTitle()
{
    QFETCH(ProblemWindowMode, mode);
    QFETCH(Language, language);
    QFETCH(QString, title);

    state.language = language;
    QPointer<FPrbls> window = NewProblems(mode);
    QCOMPARE(window->windowTitle(), title);
}

void ProblemsWindowsTest::clickPutsName()
{
    QVERIFY(QDir().mkdir(u"Prbls"_s));
    QVERIFY(WriteBytes(u"Prbls/tema1"_s, ""));
    QVERIFY(WriteBytes(u"Prbls/tema2"_s, ""));
    QPointer<FPrbls> window = NewProblems(ProblemWindowMode::SaveMode);
    window->show();
    TypeName(window.data(), u"typed"_s);
    auto *list = Find<QListWidget>(window.data(), u"LstPrbls"_s);
    const int row = list->row(list->findItems(u"tema2"_s, Qt::MatchExactly).value(0));
    ClickLine(list, row);
    QCOMPARE(Find<QLineEdit>(window.data(), u"IdF"_s)->text(), u"tema2"_s);
    QVERIFY(window->isVisible());
    QVERIFY(desktop.viewers.isEmpty());
}

void ProblemsWindowsTest::doubleClickOpens()
{
    QVERIFY(QDir().mkdir(u"Prbls"_s));
    QVERIFY(WriteBytes(u"Prbls/tema1"_s, "old"));
    QPointer<FPrbls> window = NewProblems(ProblemWindowMode::OpenMode);
    window->show();
    DoubleClickLine(Find<QListWidget>(window.data(), u"LstPrbls"_s), 0);
    QCOMPARE(Find<QLineEdit>(window.data(), u"IdF"_s)->text(), u"tema1"_s);
    QCOMPARE(desktop.viewers, QStringList{u"Prbls"_s + kSep + u"tema1"_s});
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(!window->isVisible());
    QCOMPARE(ReadBytes(u"Prbls/tema1"_s), QByteArray("old"));
}

void ProblemsWindowsTest::saveAppendsAndTells_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("savedTitle");

    QTest::newRow("a new file, Spanish") << Language::Spanish << QByteArray() << u"Guardado"_s;
    QTest::newRow("a new file, Catalan") << Language::Catalan << QByteArray() << u"Guardat"_s;
    QTest::newRow("text already there, English")
        << Language::English << QByteArray("\r\nAnterior\r\n\r\nR: 1\r\n") << u"Saved"_s;
}

void ProblemsWindowsTest::saveAppendsAndTells()
{
    QFETCH(Language, language);
    QFETCH(QByteArray, before);
    QFETCH(QString, savedTitle);

    QVERIFY(QDir().mkdir(u"Prbls"_s));
    if (!before.isEmpty())
        QVERIFY(WriteBytes(u"Prbls/tema3"_s, before));
    state.language = language;
    QPointer<FPrbls> window = NewProblems(ProblemWindowMode::SaveMode);
    window->show();
    TypeName(window.data(), u"tema3"_s);
    QTest::mouseClick(Find<QPushButton>(window.data(), u"OkF"_s), Qt::LeftButton);

    const QString path = u"Prbls"_s + kSep + u"tema3"_s;
    QCOMPARE(ReadBytes(u"Prbls/tema3"_s),
             before + "\r\nCalcular la densidad de un fluido\r\n\r\nR: 1.00 g/cm\xB3\r\n");
    QCOMPARE(desktop.messages, (Messages{{path, savedTitle}}));
    QCOMPARE(desktop.viewers, QStringList{path});
    QVERIFY(!window->isVisible());
}

void ProblemsWindowsTest::refusedNames_data()
{
    QTest::addColumn<ProblemWindowMode>("mode");
    QTest::addColumn<QString>("name");

    const auto save = ProblemWindowMode::SaveMode;
    QTest::newRow("save: no name") << save << QString();
    QTest::newRow("save: .") << save << u"."_s;
    QTest::newRow("save: ..") << save << u".."_s;
    QTest::newRow("save: up and out") << save << u"../escaped"_s;
    QTest::newRow("save: a backslash") << save << u"..\\escaped"_s;
    QTest::newRow("save: a subfolder") << save << u"sub/escaped"_s;
    QTest::newRow("save: an absolute path")
        << save << QDir::current().absoluteFilePath(u"escaped"_s);
    QTest::newRow("open: up and out") << ProblemWindowMode::OpenMode << u"../escaped"_s;
    QTest::newRow("open: no name") << ProblemWindowMode::OpenMode << QString();
}

void ProblemsWindowsTest::refusedNames()
{
    QFETCH(ProblemWindowMode, mode);
    QFETCH(QString, name);

    QVERIFY(QDir().mkpath(u"Prbls/sub"_s));
    QPointer<FPrbls> window = NewProblems(mode);
    window->show();
    TypeName(window.data(), name);
    QTest::mouseClick(Find<QPushButton>(window.data(), u"OkF"_s), Qt::LeftButton);

    QCOMPARE(desktop.messages, (Messages{{u"Nombre de fichero no válido"_s, u"Error"_s}}));
    QVERIFY(desktop.viewers.isEmpty());
    QVERIFY(window->isVisible());
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"Prbls"_s});
    QCOMPARE(QDir(u"Prbls"_s).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{u"sub"_s});
    QCOMPARE(QDir(u"Prbls/sub"_s).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

void ProblemsWindowsTest::writeFailureAsksAgain()
{
    // A folder where the file would be: the entry cannot be written.
    QVERIFY(QDir().mkpath(u"Prbls/tema3"_s));
    QPointer<FPrbls> window = NewProblems(ProblemWindowMode::SaveMode);
    window->show();
    TypeName(window.data(), u"tema3"_s);
    QTest::mouseClick(Find<QPushButton>(window.data(), u"OkF"_s), Qt::LeftButton);

    const QString failed = u"Prbls"_s + kSep + u"tema3"_s;
    QCOMPARE(
        desktop.messages,
        (Messages{{u"No se puede escribir "_s + failed + u": no es un fichero"_s, u"Error"_s}}));
    QVERIFY(desktop.viewers.isEmpty());
    QVERIFY(window->isVisible());

    TypeName(window.data(), u"tema4"_s);
    QTest::mouseClick(Find<QPushButton>(window.data(), u"OkF"_s), Qt::LeftButton);
    const QString saved = u"Prbls"_s + kSep + u"tema4"_s;
    QCOMPARE(desktop.messages.size(), 2);
    QCOMPARE(desktop.messages.last(), (FakeDesktop::Message{saved, u"Guardado"_s}));
    QCOMPARE(desktop.viewers, QStringList{saved});
    QVERIFY(!window->isVisible());
}

void ProblemsWindowsTest::folderNameTakenByFile()
{
    QVERIFY(WriteBytes(u"Prbls"_s, "not a folder"));
    QPointer<FPrbls> window = NewProblems(ProblemWindowMode::SaveMode);
    window->show();
    QCOMPARE(Find<QListWidget>(window.data(), u"LstPrbls"_s)->count(), 0);
    TypeName(window.data(), u"tema3"_s);
    QTest::mouseClick(Find<QPushButton>(window.data(), u"OkF"_s), Qt::LeftButton);

    QCOMPARE(desktop.messages,
             (Messages{{u"No se puede escribir Prbls"_s + kSep + u"tema3: error de escritura"_s,
                        u"Error"_s}}));
    QVERIFY(desktop.viewers.isEmpty());
    QVERIFY(window->isVisible());
    QCOMPARE(ReadBytes(u"Prbls"_s), QByteArray("not a folder"));
}

void ProblemsWindowsTest::openMissingFile()
{
    QPointer<FPrbls> window = NewProblems(ProblemWindowMode::OpenMode);
    window->show();
    TypeName(window.data(), u"nadie"_s);
    QTest::mouseClick(Find<QPushButton>(window.data(), u"OkF"_s), Qt::LeftButton);

    QCOMPARE(desktop.viewers, QStringList{u"Prbls"_s + kSep + u"nadie"_s});
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(!QFileInfo::exists(u"Prbls/nadie"_s));
    QVERIFY(!window->isVisible());
}

void ProblemsWindowsTest::ownViewerWithoutTheDesktops_data()
{
    QTest::addColumn<bool>("hasOpener");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("told");

    QTest::newRow("no opener: saved, then shown by TALUV")
        << false << true << u"tema5"_s << true << false;
    QTest::newRow("a viewer that cannot start: shown by TALUV")
        << true << false << u"tema5"_s << true << false;
    QTest::newRow("no opener, an existing file opened")
        << false << true << u"viejo"_s << false << false;
    QTest::newRow("no opener and no file to read: told")
        << false << true << u"nadie"_s << false << true;
}

// Without a viewer on the desktop the file shows in the program's own window: the path as its
// caption, the text as Windows-1252, read-only, fixed-width, closed by Esc.
void ProblemsWindowsTest::ownViewerWithoutTheDesktops()
{
    QFETCH(bool, hasOpener);
    QFETCH(bool, starts);
    QFETCH(QString, name);
    QFETCH(bool, saved);
    QFETCH(bool, told);
    desktop.hasOpener = hasOpener;
    desktop.startsSucceed = starts;
    QVERIFY(QDir().mkpath(u"Prbls"_s));
    QVERIFY(WriteBytes("Prbls/viejo",
                       "\r\nDensidad del hielo: 0.92 g/cm\xb3\r\n\r\nR: \x93ok\x94\r\n"));
    QPointer<FPrbls> window =
        NewProblems(saved ? ProblemWindowMode::SaveMode : ProblemWindowMode::OpenMode);
    window->show();
    TypeName(window.data(), name);
    QTest::mouseClick(Find<QPushButton>(window.data(), u"OkF"_s), Qt::LeftButton);

    const QString path = u"Prbls"_s + kSep + name;
    QCOMPARE(desktop.viewers, hasOpener ? QStringList{path} : QStringList());
    Messages messages;
    if (saved)
        messages.append({path, u"Guardado"_s});
    if (told)
        messages.append({u"No se puede abrir "_s + path, u"Error"_s});
    QCOMPARE(desktop.messages, messages);
    QVERIFY(!window->isVisible());

    FView *view = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<FView *>(top); found && found->isVisible())
            view = found;
    QCOMPARE(view != nullptr, !told);
    if (told)
        return;
    QCOMPARE(view->windowTitle(), path);
    const QString text = view->Text();
    if (saved)
        QCOMPARE(text, u"\nCalcular la densidad de un fluido\n\nR: 1.00 g/cm³"_s);
    else
        QCOMPARE(text, u"\nDensidad del hielo: 0.92 g/cm³\n\nR: “ok”"_s);
    auto *edit = Find<QPlainTextEdit>(view, u"ViewText"_s);
    QVERIFY(edit->isReadOnly());
    QVERIFY(QFontInfo(edit->font()).fixedPitch());
    QAccessibleInterface *viewer = QAccessible::queryAccessibleInterface(view);
    QCOMPARE(viewer->role(), QAccessible::Window);
    QCOMPARE(viewer->text(QAccessible::Name), path);
    QVERIFY(!QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name).isEmpty());
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!view->isVisible());
}

void ProblemsWindowsTest::escDoesNothing()
{
    QPointer<FPrbls> window = NewProblems(ProblemWindowMode::SaveMode);
    window->show();
    TypeName(window.data(), u"tema6"_s);
    QTest::mouseClick(Find<QPushButton>(window.data(), u"BtEsc"_s), Qt::LeftButton);

    QVERIFY(!window->isVisible());
    QVERIFY(desktop.messages.isEmpty());
    QVERIFY(desktop.viewers.isEmpty());
    QVERIFY(!QFileInfo::exists(u"Prbls/tema6"_s));
}

void ProblemsWindowsTest::saveCommandCancelled()
{
    QWidget owner;
    ProblemCommands commands(state, desktop, &owner);
    const Problem before = commands.LastProblem();
    int asked = 0;
    QVERIFY(
        !commands.SaveProblemCommand(0.5, 1.0, 0, {}, [&asked](const QString &, const QString &) {
            ++asked;
            return 0;
        }));
    QCOMPARE(asked, 1);
    QVERIFY(owner.findChildren<FPrbls *>().isEmpty());
    QCOMPARE(commands.LastProblem().Statement, before.Statement);
    QCOMPARE(commands.LastProblem().Solution, before.Solution);
}

void ProblemsWindowsTest::saveCommandComposesAndSaves()
{
    QWidget owner;
    ProblemCommands commands(state, desktop, &owner);
    ValueTexts texts;
    texts.Ds = u"0.50"_s;
    texts.Df = u"1.00"_s;
    texts.pct = u"50"_s;

    QString title;
    std::optional<ProblemWindowMode> mode;
    WhenModalOpens([&title, &mode](QWidget *modal) {
        title = modal->windowTitle();
        auto *window = qobject_cast<FPrbls *>(modal);
        QVERIFY(window);
        mode = window->Mode();
        TypeName(window, u"tema7"_s);
        QTest::mouseClick(Find<QPushButton>(window, u"OkF"_s), Qt::LeftButton);
    });
    QVERIFY(commands.SaveProblemCommand(0.5, 1.0, 0, texts,
                                        [](const QString &, const QString &) { return 2; }));

    QCOMPARE(title, u"Guardar problema"_s);
    QCOMPARE(mode, ProblemWindowMode::SaveMode);
    QCOMPARE(
        ReadBytes(u"Prbls/tema7"_s),
        QByteArray("\r\nCalcular la densidad de un s\xF3lido que se sumerge un 50 % en un fluido"
                   " de densidad 1.00 g/cm\xB3\r\n\r\nR: 0.50 g/cm\xB3\r\n"));
    const QString path = u"Prbls"_s + kSep + u"tema7"_s;
    QCOMPARE(desktop.messages, (Messages{{path, u"Guardado"_s}}));
    QCOMPARE(desktop.viewers, QStringList{path});
}

void ProblemsWindowsTest::oneProblemsWindowAtATime()
{
    QWidget owner;
    ProblemCommands commands(state, desktop, &owner);

    // Shown by the main window, as "Abrir..." does.
    QPointer<FPrbls> first = commands.NewOpenWindow();
    first->show();
    QCOMPARE(first->Mode(), ProblemWindowMode::OpenMode);
    QCOMPARE(first->parentWidget(), &owner);

    QPointer<FPrbls> second = commands.NewOpenWindow();
    second->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);

    // "Guardar problema" while the open-mode window is up: that one goes before the new one shows.
    bool openOneGone = false;
    WhenModalOpens([&](QWidget *modal) {
        openOneGone = !second || !second->isVisible();
        modal->close();
    });
    QVERIFY(commands.SaveProblemCommand(0.5, 1.0, 0, {},
                                        [](const QString &, const QString &) { return 1; }));
    QVERIFY(openOneGone);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!second);
}

QTEST_MAIN(ProblemsWindowsTest)
#include "problems_windows_test.moc"
