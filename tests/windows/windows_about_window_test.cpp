// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "docgen/ico_writer.h"
#include "find_child.h"
#include "test_files.h"
#include "windows/about_window.h"

#include <QBuffer>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <optional>

using namespace taluv;
using namespace taluv::testing;

namespace {

// Exercises the about window through its child widgets, looked up by object name, and checks
// LoadAboutPicture directly for the choice among the images of an icon. Before a case runs, init
// sets up a new temporary working folder with an Im folder in it, so relative picture paths
// resolve there. A case that needs a picture writes the file first and then opens the window with
// ShowAbout. The window is held in a QPointer, which lets a case observe its destruction and lets
// cleanup free whatever is left.
const QString kDescription =
    QString::fromUtf8("Estudio de la inmersión de un sólido en un fluido según el principio de "
                      "Arquímedes");

// The window as the main window's "Sobre ..." shows it.
Fabout *ShowAbout(Language language, const QString &picturePath, const QString &version,
                  const QString &year, QWidget *parent)
{
    // With a null parent nothing else owns the returned window, so the caller has to keep the
    // pointer. The cases store it in the about member, which cleanup deletes.
    Fabout *about = NewAbout(language, picturePath, version, year, parent);
    about->show();
    return about;
}

QImage Square(int side, QColor color)
{
    // A QImage built from a size alone has undefined pixels; fill gives all of them the colour
    // before the image is encoded or compared.
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

QByteArray PngBytes(const QImage &image)
{
    QByteArray bytes;
    // The buffer writes straight into bytes and must be open for writing before save. The format
    // is named because a buffer has no file suffix to deduce it from.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// QtTest runs init and cleanup around every test function, and around every row of one with data,
// so the two members at the end never carry state from one row to the next.
class AboutWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh working folder for every case: no file of one case is seen by the next.
        dir.emplace();
        // Checked before anything is created: the paths below are relative, and a failed change of
        // folder would put Im in whatever folder the test was started from.
        QVERIFY(dir->IsCurrent());
        QVERIFY(QDir().mkpath(QStringLiteral("Im")));
    }
    void cleanup()
    {
        // The pointer is already null when a case has seen the window destroyed, and deleting null
        // does nothing. The window goes before the folder that its picture path refers to.
        delete about.data();
        dir.reset();
    }

    void captionFollowsTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("caption");
        QTest::newRow("English") << Language::English << QStringLiteral("About TALUV V1.0");
        QTest::newRow("Catalan") << Language::Catalan << QStringLiteral("Quant a TALUV V1.0");
        QTest::newRow("Spanish") << Language::Spanish << QStringLiteral("Sobre TALUV V1.0");
    }
    void captionFollowsTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, caption);
        // No case file is written here, so the path names a missing picture; the caption must come
        // out the same without one.
        about = ShowAbout(language, QStringLiteral("Im/Taluv.ico"), QStringLiteral("1.0"),
                          QStringLiteral("2016"), nullptr);
        QCOMPARE(about->windowTitle(), caption);
        // The description and the window's texts are Spanish in every language.
        QCOMPARE(Find<QLabel>(about, "Descr")->text(), kDescription);
    }

    void fillsTitleVersionAndYear()
    {
        about = ShowAbout(Language::Spanish, QString(), QStringLiteral("1.0"),
                          QStringLiteral("2016"), nullptr);
        QCOMPARE(Find<QLabel>(about, "Titol")->text(), QStringLiteral("TALUV"));
        // The version text keeps its leading blank.
        QCOMPARE(Find<QLabel>(about, "EtVers")->text(), QStringLiteral(" V1.0"));
        QCOMPARE(Find<QLabel>(about, "EtAny")->text(), QStringLiteral("2016"));
        QCOMPARE(about->PicturePath(), QString());
    }

    void linesOfTheBuildSettings()
    {
        about = ShowAbout(Language::Spanish, QString(), QStringLiteral("1.0"),
                          QStringLiteral("2016"), nullptr);
        // A failing QCOMPARE inside the lambda returns from the lambda alone. The failure is still
        // recorded, and the calls after it go on to check the other lines.
        const auto shown = [this](const char *name, const char *setting, const char *prefix,
                                  const char *suffix) {
            auto *label = Find<QLabel>(about, name);
            const QString value = QString::fromUtf8(setting);
            // The expected state comes from the build's own values: an empty setting must hide its
            // label, and then the text is not compared.
            QCOMPARE(label->isHidden(), value.isEmpty());
            if (!value.isEmpty())
                QCOMPARE(label->text(),
                         QString::fromUtf8(prefix) + value + QString::fromUtf8(suffix));
        };
        shown("Label1", TALUV_AUTHOR, "", " -");
        shown("EtMail", TALUV_MAIL, "mail: ", "");
        shown("EtWeb", TALUV_WEB, "web: ", "");
        // The year does not depend on a build setting, so it has to stay even when all three lines
        // above are hidden.
        QVERIFY(!Find<QLabel>(about, "EtAny")->isHidden());
    }

    void emptyContactsHideTheirLines_data()
    {
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("mail");
        QTest::addColumn<QString>("web");

        QTest::newRow("all three") << "Ana Puig"
                                   << "ana@escola.cat"
                                   << "https://escola.cat/taluv";
        QTest::newRow("no author") << ""
                                   << "ana@escola.cat"
                                   << "https://escola.cat/taluv";
        QTest::newRow("no mail: the web line closes up") << "Ana Puig"
                                                         << ""
                                                         << "https://escola.cat";
        QTest::newRow("web only") << ""
                                  << ""
                                  << "https://escola.cat";
        QTest::newRow("none: the year alone") << ""
                                              << ""
                                              << "";
    }

    void emptyContactsHideTheirLines()
    {
        QFETCH(QString, author);
        QFETCH(QString, mail);
        QFETCH(QString, web);
        about = ShowAbout(Language::Spanish, QString(), QStringLiteral("1.0"),
                          QStringLiteral("2016"), nullptr);
        // The contacts are replaced while the window is already on screen, so the lines must be
        // hidden, shown and placed again at this call and not just at construction.
        about->SetContacts(author, mail, web);
        auto *label1 = Find<QLabel>(about, "Label1");
        auto *year = Find<QLabel>(about, "EtAny");
        auto *etMail = Find<QLabel>(about, "EtMail");
        auto *etWeb = Find<QLabel>(about, "EtWeb");
        // isVisible is true only while the window itself is shown, which ShowAbout has seen to.
        QCOMPARE(label1->isVisible(), !author.isEmpty());
        QCOMPARE(etMail->isVisible(), !mail.isEmpty());
        QCOMPARE(etWeb->isVisible(), !web.isEmpty());
        QVERIFY(year->isVisible());
        QCOMPARE(year->text(), QStringLiteral("2016"));
        if (!author.isEmpty()) {
            QCOMPARE(label1->text(), author + QStringLiteral(" -"));
            // The year stands right after the author's line, on the same line.
            QCOMPARE(year->y(), label1->y());
            // QRect::right() is x + width - 1, so a label that starts exactly where the other ends
            // has x equal to right() + 1. Equality would let them share one pixel column.
            QVERIFY(year->x() >= label1->geometry().right());
        }
        // The shown lines follow one another under the year's line, each centred in the frame.
        auto *frame = Find<QFrame>(about, "PNom");
        // Holds the bottom edge of the last line seen. A hidden line leaves it alone: without a
        // mail, the web line is measured from the year and must start less than two of its own
        // heights below, which fails if the gap of the mail line is left open.
        int below = year->geometry().bottom();
        for (QLabel *line : {etMail, etWeb}) {
            if (!line->isVisible())
                continue;
            QVERIFY(line->y() > below && line->y() - below < 2 * line->height());
            // One pixel of tolerance covers the integer rounding of the centre and of the halved
            // width.
            QVERIFY(qAbs(line->geometry().center().x() - frame->width() / 2) <= 1);
            // A label's geometry is relative to its parent, so this comparison relies on the lines
            // being direct children of PNom.
            QVERIFY(frame->rect().contains(line->geometry()));
            below = line->geometry().bottom();
        }
        if (!mail.isEmpty())
            QCOMPARE(etMail->text(), QStringLiteral("mail: ") + mail);
        if (!web.isEmpty())
            QCOMPARE(etWeb->text(), QStringLiteral("web: ") + web);
    }

    void everyTextFitsItsPlace()
    {
        about = ShowAbout(Language::Spanish, QString(), QStringLiteral("1.0"),
                          QStringLiteral("2016"), nullptr);
        auto *frame = Find<QFrame>(about, "PNom");
        QVERIFY(about->rect().contains(frame->geometry()));
        for (const char *name : {"Label1", "EtAny", "EtMail", "EtWeb"}) {
            auto *label = Find<QLabel>(about, name);
            QVERIFY2(frame->rect().contains(label->geometry()), name);
            // A label narrower than its size hint would cut its text. The name passed to QVERIFY2
            // tells which label failed.
            QVERIFY2(label->width() >= label->sizeHint().width(), name);
        }
        for (const char *name : {"Titol", "EtVers", "Descr"}) {
            auto *label = Find<QLabel>(about, name);
            QVERIFY2(about->rect().contains(label->geometry()), name);
            // These three may wrap, so the height is compared with what the text needs at the
            // label's actual width.
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), name);
        }
        // The title is centred in a box that reaches under the version: its text must not.
        auto *title = Find<QLabel>(about, "Titol");
        QRect titleText(QPoint(), title->sizeHint());
        titleText.moveCenter(title->geometry().center());
        QVERIFY(!titleText.intersects(Find<QLabel>(about, "EtVers")->geometry()));
    }

    void pictureOrCentredNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("bytes"); // written at the path first, unless null
        QTest::addColumn<bool>("shown");
        // Two images make the directory of the icon 6 + 2 × 16 = 38 bytes long. The cut file below
        // keeps 30 bytes, so it ends inside the second entry, before any image data.
        const QByteArray icon = EncodeIco({Square(16, Qt::red), Square(48, Qt::blue)});
        QTest::newRow("an icon file") << QStringLiteral("Im/Taluv.ico") << icon << true;
        QTest::newRow("a PNG picture")
            << QStringLiteral("Im/picture.png") << PngBytes(Square(32, Qt::green)) << true;
        QTest::newRow("empty path") << QString() << QByteArray() << false;
        QTest::newRow("no file at the path")
            << QStringLiteral("Im/Taluv.ico") << QByteArray() << false;
        QTest::newRow("a folder at the path") << QStringLiteral("Im") << QByteArray() << false;
        QTest::newRow("a file that is not a picture")
            << QStringLiteral("Im/Taluv.ico") << QByteArray("not a picture\r\n") << false;
        // QByteArray("") is empty but not null, so the test does write a file of zero bytes. The
        // rows with QByteArray() write none.
        QTest::newRow("an empty file") << QStringLiteral("Im/Taluv.ico") << QByteArray("") << false;
        QTest::newRow("a cut icon file")
            << QStringLiteral("Im/Taluv.ico") << icon.left(30) << false;
    }
    void pictureOrCentredNames()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, shown);
        if (!bytes.isNull())
            QVERIFY(WriteBytes(path, bytes));
        about = ShowAbout(Language::Spanish, path, QStringLiteral("1.0"), QStringLiteral("2016"),
                          nullptr);
        QVERIFY(about->isVisible());
        // The path is kept as given even when no picture could be loaded from it.
        QCOMPARE(about->PicturePath(), path);
        auto *picture = Find<QLabel>(about, "Im");
        auto *frame = Find<QFrame>(about, "PNom");
        QCOMPARE(!picture->pixmap().isNull(), shown);
        if (shown) {
            // The names stand beside the picture, clear of it.
            QVERIFY(frame->x() >= picture->geometry().right());
            QVERIFY(picture->hasScaledContents());
        } else {
            // Without a picture the frame moves to the middle of the window; the expression rounds
            // down as integer division does.
            QCOMPARE(frame->x(), (about->width() - frame->width()) / 2);
        }
    }

    void largestPictureOfAnIconIsShown()
    {
        // The largest image stands in the middle, so neither taking the first nor taking the last
        // would pass.
        QVERIFY(WriteBytes(
            QStringLiteral("Im/Taluv.ico"),
            EncodeIco({Square(16, Qt::red), Square(48, Qt::blue), Square(32, Qt::green)})));
        const QImage picture = LoadAboutPicture(QStringLiteral("Im/Taluv.ico"));
        QCOMPARE(picture.size(), QSize(48, 48));
        // The colour proves which image was chosen: a smaller one scaled up to 48 × 48 would be
        // red or green here.
        QCOMPARE(picture.pixelColor(20, 20), QColor(Qt::blue));
    }

    void okClosesAndFreesTheWindow()
    {
        about = ShowAbout(Language::Spanish, QString(), QStringLiteral("1.0"),
                          QStringLiteral("2016"), nullptr);
        QCOMPARE(about->windowModality(), Qt::NonModal);
        QTest::mouseClick(Find<QPushButton>(about, "BtOk"), Qt::LeftButton);
        QVERIFY(!about->isVisible());
        // The window is freed through a deferred delete, and no event loop of the test's own is
        // running to deliver it. The null receiver sends the pending ones of all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(about.isNull());
    }

    void closingTheOwnerClosesIt()
    {
        auto *owner = new QWidget;
        owner->show();
        about = ShowAbout(Language::Spanish, QString(), QStringLiteral("1.0"),
                          QStringLiteral("2016"), owner);
        // The window has a parent and is still a top-level window, not a widget embedded in its
        // owner.
        QVERIFY(about->isWindow());
        // Destroying a QObject destroys its children, which clears the QPointer; cleanup then has
        // nothing to delete.
        delete owner;
        QVERIFY(about.isNull());
    }

    void fixedDialogOfItsDesignedSize()
    {
        about = ShowAbout(Language::Spanish, QString(), QStringLiteral("1.0"),
                          QStringLiteral("2016"), nullptr);
        // The divisions give 346 × 241 pixels.
        QCOMPARE(about->size(), QSize(5190 / 15, 3615 / 15));
        // Equal minimum and maximum sizes are what keeps the user from resizing the window.
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(about->palette().color(QPalette::Window), QColor(0xFD, 0xFD, 0xEE));
    }

private:
    // An optional lets init build the folder and cleanup destroy it around every case, while the
    // test object itself lives through all of them.
    std::optional<CurrentTemporaryDir> dir;
    QPointer<Fabout> about;
};

// Widgets need a QApplication, which this macro creates. The moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(AboutWindowTest)
#include "windows_about_window_test.moc"
