// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/language.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <optional>

using namespace taluv;
using namespace taluv::testing;

Q_DECLARE_METATYPE(taluv::Text)
Q_DECLARE_METATYPE(taluv::Language)

namespace {

constexpr auto kEnglish = Language::English;
constexpr auto kCatalan = Language::Catalan;
constexpr auto kSpanish = Language::Spanish;

void PutLanguageFile(const QByteArray &bytes)
{
    QVERIFY(WriteBytes(QStringLiteral("Lng.txt"), bytes));
}

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void translate_data();
    void translate();
    void commandLine_data();
    void commandLine();
    void languageFile_data();
    void languageFile();
    void noUsableLanguageFile_data();
    void noUsableLanguageFile();
    void unreadableLanguageFile();
    void commandLineWinsOverFile();
    void fileIsNeverWritten();

private:
    std::optional<CurrentTemporaryDir> dir;
};

void LanguageTest::init()
{
    dir.emplace();
    QVERIFY(dir->IsCurrent());
}

void LanguageTest::cleanup()
{
    dir.reset();
}

void LanguageTest::translate_data()
{
    QTest::addColumn<Text>("text");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("catalan");
    QTest::addColumn<QString>("spanish");

    QTest::newRow("File menu") << Text::FileMenu << "File"
                               << "Arxiu"
                               << "Archivo";
    QTest::newRow("File, save a problem") << Text::FileSaveProblem << "Save problem"
                                          << "Guardar problema"
                                          << "Guardar problema";
    QTest::newRow("File, open") << Text::FileOpen << "Open"
                                << "Obrir"
                                << "Abrir...";
    QTest::newRow("File, exit") << Text::FileExit << "Exit"
                                << "Sortir"
                                << "Salir";
    QTest::newRow("problems window, open mode") << Text::ProblemsOpenTitle << "Open file"
                                                << "Obrir..."
                                                << "Abrir...";
    QTest::newRow("problems window, save mode") << Text::ProblemsSaveTitle << "Save problem"
                                                << "Guardar problema"
                                                << "Guardar problema";
    QTest::newRow("saved notice") << Text::SavedTitle << "Saved"
                                  << "Guardat"
                                  << "Guardado";
    QTest::newRow("option chooser")
        << Text::ChooserTitle << "Select option:" << QStringLiteral("Tria l'opció:")
        << QStringLiteral("Elegir opción:");
    QTest::newRow("About, trailing blank") << Text::AboutPrefix << "About "
                                           << "Quant a "
                                           << "Sobre ";
    // English is the tools editor's own design text.
    QTest::newRow("tools editor caption")
        << Text::ToolsCaption << "Tools edition" << QStringLiteral("Edició eines")
        << QStringLiteral("Edición utilidades");
    QTest::newRow("tools list") << Text::ToolsList << "Tools"
                                << "Eines"
                                << "Utilidades";
    QTest::newRow("tool frame") << Text::ToolsFrame << "Tool"
                                << "Eina"
                                << "Utilidad";
    QTest::newRow("field 0") << Text::ToolsTitle << "Title" << QStringLiteral("Títol")
                             << QStringLiteral("Título");
    QTest::newRow("field 1") << Text::ToolsFile << "File"
                             << "Fitxer"
                             << "Fichero";
    QTest::newRow("field 2") << Text::ToolsWorkDir << "Work directory"
                             << "Directori de treball"
                             << "Directorio de trabajo";
    QTest::newRow("field 3") << Text::ToolsParams << "Parameters" << QStringLiteral("Paràmetres")
                             << QStringLiteral("Parámetros");
}

void LanguageTest::translate()
{
    QFETCH(Text, text);
    QFETCH(QString, english);
    QFETCH(QString, catalan);
    QFETCH(QString, spanish);
    QCOMPARE(Translate(text, Language::English), english);
    QCOMPARE(Translate(text, Language::Catalan), catalan);
    QCOMPARE(Translate(text, Language::Spanish), spanish);
}

void LanguageTest::commandLine_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<Language>("language");

    QTest::newRow("cat") << "cat" << kCatalan;
    QTest::newRow("esp") << "esp" << kSpanish;
    QTest::newRow("engl") << "engl" << kEnglish;
    QTest::newRow("capitals") << "CAT" << kCatalan;
    QTest::newRow("mixed case") << "Esp" << kSpanish;
    QTest::newRow("more than the word") << "cat esp" << kEnglish;
    QTest::newRow("any other word") << "francais" << kEnglish;
    // On the command line the whole text counts, blanks, quotes and commas included.
    QTest::newRow("blank before") << " cat" << kEnglish;
    QTest::newRow("comma after") << "cat," << kEnglish;
    QTest::newRow("quoted") << "\"cat\"" << kEnglish;
    QTest::newRow("english word") << "english" << kEnglish;
}

void LanguageTest::commandLine()
{
    QFETCH(QString, commandLine);
    QFETCH(Language, language);
    // A file that would say otherwise is not read: the command line wins.
    PutLanguageFile("esp\r\n");
    for (const Language current : {kEnglish, kCatalan, kSpanish}) {
        const LanguageChoice choice = ChooseLanguage(commandLine, current);
        QCOMPARE(choice.language, language);
        QVERIFY(!choice.noLanguageFile);
    }
}

void LanguageTest::languageFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Language>("language");

    QTest::newRow("cat CR LF") << QByteArray("cat\r\n") << kCatalan;
    QTest::newRow("esp LF") << QByteArray("esp\n") << kSpanish;
    QTest::newRow("engl CR") << QByteArray("engl\r") << kEnglish;
    QTest::newRow("no final break") << QByteArray("cat") << kCatalan;
    QTest::newRow("only the first line counts") << QByteArray("cat\r\nesp\r\n") << kCatalan;
    QTest::newRow("first line after a lone CR") << QByteArray("esp\rcat") << kSpanish;
    QTest::newRow("ENGL in capitals") << QByteArray("ENGL\r\n") << kEnglish;
    QTest::newRow("CAT in capitals") << QByteArray("CAT\r\n") << kCatalan;
    QTest::newRow("francais") << QByteArray("francais\r\n") << kEnglish;
    QTest::newRow("more than the word") << QByteArray("cat esp\r\n") << kEnglish;
    QTest::newRow("accented word") << QByteArray("catal\xe0\r\n") << kEnglish;
    // What an old list-writing statement or a hand edit leaves around the word.
    QTest::newRow("blanks around") << QByteArray("  cat \t\r\n") << kCatalan;
    QTest::newRow("double quotes") << QByteArray("\"cat\"\r\n") << kCatalan;
    QTest::newRow("blanks and quotes") << QByteArray(" \"esp\" \r\n") << kSpanish;
    QTest::newRow("comma and more") << QByteArray("cat,1\r\n") << kCatalan;
    QTest::newRow("quotes then comma") << QByteArray("\"esp\",\"x\"\r\n") << kSpanish;
    // An editor that saves UTF-8 with a byte-order mark puts it before the word.
    QTest::newRow("byte-order mark, cat") << QByteArray("\xEF\xBB\xBF"
                                                        "cat\n")
                                          << kCatalan;
    QTest::newRow("byte-order mark, ESP CR LF") << QByteArray("\xEF\xBB\xBF"
                                                              "ESP\r\n")
                                                << kSpanish;
    QTest::newRow("byte-order mark, quoted") << QByteArray("\xEF\xBB\xBF"
                                                           "\"cat\"\r\n")
                                             << kCatalan;
    QTest::newRow("two marks are more than the word") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                    "cat\n")
                                                      << kEnglish;
}

void LanguageTest::languageFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Language, language);
    PutLanguageFile(bytes);
    for (const Language current : {kEnglish, kCatalan, kSpanish}) {
        const LanguageChoice choice = ChooseLanguage(QString(), current);
        QCOMPARE(choice.language, language);
        QVERIFY(!choice.noLanguageFile);
    }
}

void LanguageTest::noUsableLanguageFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("folder");

    QTest::newRow("missing") << QByteArray() << false << false;
    QTest::newRow("a folder named Lng.txt") << QByteArray() << true << true;
    QTest::newRow("empty file") << QByteArray("") << true << false;
    QTest::newRow("empty first line CR LF") << QByteArray("\r\ncat\r\n") << true << false;
    QTest::newRow("empty first line LF") << QByteArray("\ncat\n") << true << false;
    QTest::newRow("empty first line CR") << QByteArray("\rcat") << true << false;
    QTest::newRow("blanks only") << QByteArray("   \r\ncat\r\n") << true << false;
    QTest::newRow("empty quotes") << QByteArray("\"\"\r\n") << true << false;
    QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF\r\ncat\r\n") << true << false;
}

void LanguageTest::noUsableLanguageFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    QFETCH(bool, folder);
    if (folder)
        QVERIFY(QDir().mkdir(QStringLiteral("Lng.txt")));
    else if (exists)
        PutLanguageFile(bytes);

    // The choice ends and leaves the language as it was.
    for (const Language current : {kEnglish, kCatalan, kSpanish}) {
        const LanguageChoice choice = ChooseLanguage(QString(), current);
        QCOMPARE(choice.language, current);
        QVERIFY(choice.noLanguageFile);
    }
}

void LanguageTest::unreadableLanguageFile()
{
#ifdef Q_OS_LINUX
    // A file that opens but fails on the first read, whatever the user's rights (even root's).
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), QStringLiteral("Lng.txt")));
    QVERIFY(QFileInfo(QStringLiteral("Lng.txt")).isFile());
    for (const Language current : {kEnglish, kCatalan, kSpanish}) {
        const LanguageChoice choice = ChooseLanguage(QString(), current);
        QCOMPARE(choice.language, current);
        QVERIFY(choice.noLanguageFile);
    }
#else
    QSKIP("needs a file that cannot be read");
#endif
}

void LanguageTest::commandLineWinsOverFile()
{
    PutLanguageFile("cat\r\n");
    QCOMPARE(ChooseLanguage(QStringLiteral("esp"), kEnglish).language, kSpanish);
    QCOMPARE(ChooseLanguage(QString(), kEnglish).language, kCatalan);
}

void LanguageTest::fileIsNeverWritten()
{
    const QByteArray bytes("  \"CAT\",x\r\nesp\r\n");
    PutLanguageFile(bytes);
    ChooseLanguage(QString(), kSpanish);
    ChooseLanguage(QStringLiteral("engl"), kSpanish);
    QCOMPARE(ReadBytes(QStringLiteral("Lng.txt")), bytes);
    QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Lng.txt")});
}

QTEST_GUILESS_MAIN(LanguageTest)
#include "state_language_test.moc"
