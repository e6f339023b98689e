// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The toolkit's own texts in the program's language: Qt's Spanish translation, loaded for the run.

#include "windows/toolkit_language.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class ToolkitLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(taluv::LoadToolkitTranslations(qApp)); }
    void texts_data();
    void texts();
    void aMessageBoxSaysAceptar();
};

void ToolkitLanguageTest::texts_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("spanish");
    QTest::newRow("OK") << "QPlatformTheme"
                        << "OK"
                        << "Aceptar";
    QTest::newRow("Cancel") << "QPlatformTheme"
                            << "Cancel"
                            << "Cancelar";
    QTest::newRow("Save") << "QPlatformTheme"
                          << "Save"
                          << "Guardar";
    QTest::newRow("file name") << "QFileDialog"
                               << "File &name:"
                               << "&Nombre de fichero:";
}

void ToolkitLanguageTest::texts()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, spanish);
    QCOMPARE(
        QCoreApplication::translate(context.toLatin1().constData(), source.toLatin1().constData()),
        spanish);
}

void ToolkitLanguageTest::aMessageBoxSaysAceptar()
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Error"), QStringLiteral("x"),
                    QMessageBox::Ok);
    QCOMPARE(box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')),
             QStringLiteral("Aceptar"));
}

QTEST_MAIN(ToolkitLanguageTest)
#include "windows_toolkit_language_test.moc"
