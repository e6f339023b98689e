// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/file_menu_captions.h"

#include <QAction>
#include <QTest>
#include <QWidget>

using namespace taluv;

Q_DECLARE_METATYPE(taluv::Language)

class FileMenuCaptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void captionsOfEachLanguage_data();
    void captionsOfEachLanguage();
};

void FileMenuCaptionsTest::captionsOfEachLanguage_data()
{
    QTest::addColumn<Language>("language");
    // OpFtx, OpGrd, OpObr, OpSurt, each with the access key of its first letter.
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("English") << Language::English
                             << QStringList{"&File", "&Save problem", "&Open", "&Exit"};
    QTest::newRow("Catalan") << Language::Catalan
                             << QStringList{"&Arxiu", "&Guardar problema", "&Obrir", "&Sortir"};
    QTest::newRow("Spanish") << Language::Spanish
                             << QStringList{"&Archivo", "&Guardar problema", "&Abrir...", "&Salir"};
}

void FileMenuCaptionsTest::captionsOfEachLanguage()
{
    QFETCH(Language, language);
    QFETCH(QStringList, captions);
    QWidget window;
    QList<QAction *> items;
    for (const char *name : {"OpFtx", "OpGrd", "OpObr", "OpSurt", "OpHlp"}) {
        auto *item = new QAction(QStringLiteral("stored  "), &window);
        item->setObjectName(QLatin1String(name));
        items << item;
    }
    SetFileMenuCaptions(window, language);
    QStringList actual;
    for (int i = 0; i < 4; ++i)
        actual << items[i]->text();
    QCOMPARE(actual, captions);
    QCOMPARE(items[4]->text(), QStringLiteral("stored  ")); // other menus keep their captions
}

QTEST_MAIN(FileMenuCaptionsTest)
#include "app_file_menu_captions_test.moc"
