// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window the program shows when the desktop has no PDF viewer: the help's own source
// and pictures built into the program, read through the keyboard and a screen reader.
#include "find_child.h"
#include "help/help_viewer.h"

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

using namespace taluv;
using namespace taluv::testing;

class HelpViewerTest : public QObject
{
    Q_OBJECT

    // The window as the main window shows it: the focus in the text.
    void ShowHelpWindow()
    {
        QVERIFY(HelpInProgram());
        help = new FHelp;
        help->show();
        help->setFocus();
    }

private slots:
    void cleanup() { delete help; }

    void windowForTheKeyboardAndScreenReaders()
    {
        ShowHelpWindow();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("TALUV: ayuda"));
        QAccessibleInterface *window = QAccessible::queryAccessibleInterface(help.data());
        QCOMPARE(window->role(), QAccessible::Window);
        QCOMPARE(window->text(QAccessible::Name), QStringLiteral("TALUV: ayuda"));
        QTextBrowser *browser = help->Browser();
        QVERIFY(browser->isReadOnly());
        QVERIFY(browser->hasFocus() || QApplication::focusWidget() == browser ||
                help->focusProxy() == browser);
        QVERIFY(!QAccessible::queryAccessibleInterface(browser)->text(QAccessible::Name).isEmpty());
        QTest::keyClick(browser, Qt::Key_Escape);
        QVERIFY(!help || !help->isVisible());
    }

    // The arrows move a caret through the text, which a screen reader reads from; Tab reaches
    // the links.
    void aDocumentReadByTheCaret()
    {
        ShowHelpWindow();
        QTextBrowser *browser = help->Browser();
        QVERIFY(browser->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QVERIFY(browser->textInteractionFlags() & Qt::LinksAccessibleByKeyboard);
        QAccessibleTextInterface *text =
            QAccessible::queryAccessibleInterface(browser)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->cursorPosition(), 0);
        QTest::keyClick(browser, Qt::Key_Down);
        const int second = text->cursorPosition();
        QVERIFY(second > 0);
        QTest::keyClick(browser, Qt::Key_Down);
        QVERIFY(text->cursorPosition() > second);
        QTest::keyClick(browser, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(text->cursorPosition(), text->characterCount());
        QTest::keyClick(browser, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(text->cursorPosition(), 0);
        QTest::keyClick(browser, Qt::Key_Tab);
        QVERIFY(browser->textCursor().charFormat().isAnchor() ||
                browser->textCursor().hasSelection());
    }

    // The same document as Taluv.pdf: every section, every picture, no contact line that the
    // build left empty.
    void theWholeHelpWithItsPictures()
    {
        ShowHelpWindow();
        QTextBrowser *browser = help->Browser();
        const QString text = browser->toPlainText();
        for (const char *words : {"Para qué sirve", "Teoría y fórmulas", "Archivos y formatos",
                                  "Para el profesorado", "E = Vs · Df · g"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), words);
        int pictures = 0;
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isImageFormat())
                    continue;
                const QString name = format.toImageFormat().name();
                const QVariant data =
                    browser->loadResource(QTextDocument::ImageResource, QUrl(name));
                QVERIFY2(!data.toByteArray().isEmpty(), qPrintable(name));
                QVERIFY2(!QImage::fromData(data.toByteArray()).isNull(), qPrintable(name));
                ++pictures;
            }
        // The program's picture, the theory sheet, the About window, the worksheet window, the
        // laboratory and the practice window.
        QCOMPARE(pictures, 6);
        const auto shown = [&text](const char *setting, const char *line) {
            QCOMPARE(text.contains(QString::fromUtf8(line)), QByteArray(setting).size() > 0);
        };
        shown(TALUV_AUTHOR, "Autor: ");
        shown(TALUV_MAIL, "Correo: ");
        shown(TALUV_WEB, "Web: ");
    }

    // The table of contents links to the sections; Tab reaches a link and Return follows it.
    void tableOfContentsAsLinks()
    {
        ShowHelpWindow();
        help->resize(600, 400);
        QTextBrowser *browser = help->Browser();
        const QString html = browser->toHtml();
        QStringList targets;
        const QRegularExpression link(QStringLiteral("href=\"#(s\\d+)\""));
        for (auto match = link.globalMatch(html); match.hasNext();)
            targets << match.next().captured(1);
        // Every section, in order, and nothing else.
        QStringList sections;
        for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                for (const QString &name : it.fragment().charFormat().anchorNames())
                    if (!sections.contains(name))
                        sections << name;
        QVERIFY(sections.size() >= 12);
        QCOMPARE(targets, sections);

        QApplication::setActiveWindow(help);
        browser->setFocus();
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
        QTest::keyClick(browser, Qt::Key_Tab);
        QVERIFY(browser->textCursor().hasSelection()); // the first link is marked
        QTest::keyClick(browser, Qt::Key_Return);
        QCOMPARE(browser->source().fragment(), QStringLiteral("s1"));
        QVERIFY(browser->verticalScrollBar()->value() > 0);
    }

private:
    QPointer<FHelp> help;
};

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
