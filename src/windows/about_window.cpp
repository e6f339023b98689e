// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/about_window.h"

#include "windows/accessibility.h"
#include "windows/geometry.h"
#include "windows/look.h"

#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace taluv {
namespace {

const QColor kBackground(0xFD, 0xFD, 0xEE);

QFont AboutFont(qreal points, bool bold = false, const QString &family = ProgramFont().family())
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel *MakeLabel(QWidget *parent, const char *name, const QColor &color, const QFont &font,
                  const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    SetScaledFont(label, font);
    SetColour(label, QPalette::WindowText, color);
    PlaceAt100(label, QRect()); // sized to its text and placed when the window is filled
    return label;
}

// Room the names frame keeps on each side of its widest line, in pixels.
constexpr int kNamesMargin = 8;

} // namespace

QString VersionText(const QString &version)
{
    return QStringLiteral(" V") + version;
}

QString AboutCaption(Language language, const QString &version)
{
    return Translate(Text::AboutPrefix, language) + QString::fromLatin1(kAppTitle) +
           VersionText(version);
}

QImage LoadAboutPicture(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    // An icon file holds several sizes: the largest looks best stretched to the box.
    QImageReader reader(path);
    QImage best;
    do {
        const QImage image = reader.read();
        if (!image.isNull() && image.width() * image.height() > best.width() * best.height())
            best = image;
    } while (reader.jumpToNextImage());
    return best;
}

Fabout::Fabout(QWidget *parent)
    : QWidget(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("Fabout"));
    SetAccessibleRole(this, QAccessible::Dialog);
    setWindowTitle(QStringLiteral("About...."));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    SetScaledFont(this, AboutFont(9.75));
    FillBackground(this, kBackground);
    SizeTwips(this, 5190, 3615, true);

    titol = MakeLabel(this, "Titol", QColor(0x80, 0x00, 0x80),
                      AboutFont(18, true, QStringLiteral("Verdana")));
    PlaceTwips(titol, QRect(120, 0, 4455, 495));
    titol->setAlignment(Qt::AlignCenter);

    etVers = MakeLabel(this, "EtVers", QColor(0x80, 0x00, 0x00), AboutFont(9.75));
    PlaceAt100(etVers, QRect(Twips100(4560), Twips100(120), 0, 0));

    descr = MakeLabel(this, "Descr", QColor(0x00, 0x00, 0x80), AboutFont(9.75));
    PlaceTwips(descr, QRect(120, 600, 4935, 615));
    descr->setAlignment(Qt::AlignCenter);
    descr->setWordWrap(true);

    im = new QLabel(this);
    im->setObjectName(QStringLiteral("Im"));
    PlaceTwips(im, QRect(240, 1320, 1815, 1695));
    im->setScaledContents(true);

    pNom = new QFrame(this);
    pNom->setObjectName(QStringLiteral("PNom"));
    PlaceTwips(pNom, QRect(2520, 1680, 2415, 1095));
    FillBackground(pNom, kBackground);

    const QFont names = AboutFont(8.25);
    const QColor teal(0x00, 0x80, 0x80);
    const QColor blue(0x00, 0x00, 0xC0);
    label1 = MakeLabel(pNom, "Label1", teal, names);
    etAny = MakeLabel(pNom, "EtAny", teal, names);
    etMail = MakeLabel(pNom, "EtMail", blue, names);
    etWeb = MakeLabel(pNom, "EtWeb", blue, names);

    btOk = new QPushButton(QStringLiteral("OK"), this);
    btOk->setObjectName(QStringLiteral("BtOk"));
    PlaceTwips(btOk, QRect(2040, 3120, 1095, 375));
    btOk->setDefault(true);
    connect(btOk, &QPushButton::clicked, this, &QWidget::close);

    SetContacts(QString::fromUtf8(TALUV_AUTHOR), QString::fromUtf8(TALUV_MAIL),
                QString::fromUtf8(TALUV_WEB));
}

void Fabout::SetContacts(const QString &author, const QString &mail, const QString &web)
{
    label1->setText(author + QStringLiteral(" -"));
    label1->setHidden(author.isEmpty());
    etMail->setText(QStringLiteral("mail: ") + mail);
    etMail->setHidden(mail.isEmpty());
    etWeb->setText(QStringLiteral("web: ") + web);
    etWeb->setHidden(web.isEmpty());
    PlaceNames();
}

void Fabout::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        btOk->click();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void Fabout::Fill(Language language, const QString &path, const QString &version,
                  const QString &year)
{
    picturePath = path;
    setWindowTitle(AboutCaption(language, version));
    titol->setText(QString::fromLatin1(kAppTitle));
    descr->setText(QString::fromUtf16(kAppDescription));
    etVers->setText(VersionText(version));
    AdjustSizeScaled(etVers);
    etAny->setText(year);
    PlaceNames();

    const QImage picture = LoadAboutPicture(path);
    im->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
    if (picture.isNull()) {
        const QRect frame = PlaceAt100(pNom);
        PlaceAt100(pNom, frame.translated((Twips100(5190) - frame.width()) / 2 - frame.x(), 0));
    }
}

// The author's line (with the year right after it), the e-mail line and the web line, each
// centred in the frame; the frame widens for long addresses and stays inside the window. Lines
// that are not shown take no room.
void Fabout::PlaceNames()
{
    for (QLabel *label : {label1, etAny, etMail, etWeb})
        AdjustSizeScaled(label);
    // Laid out in pixels at 100 % and placed on the scale, so that every place is the factor
    // times the one at 100 %.
    const auto shownWidth = [](const QLabel *label) {
        return label->isHidden() ? 0 : PlaceAt100(label).width();
    };
    const int gap = label1->isHidden() ? 0 : Twips100(60);
    const int authorWidth = shownWidth(label1) + gap + shownWidth(etAny);
    const int widest = std::max({authorWidth, shownWidth(etMail), shownWidth(etWeb)});
    const int width100 = Twips100(5190);
    const int frameWidth = std::min(std::max(Twips100(2415), widest + 2 * kNamesMargin), width100);
    const int frameLeft =
        std::max(0, std::min(Twips100(2520), width100 - frameWidth - kNamesMargin));
    PlaceAt100(pNom, QRect(frameLeft, Twips100(1680), frameWidth, Twips100(1095)));

    const auto centred = [frameWidth](int lineWidth) {
        return std::max(0, (frameWidth - lineWidth) / 2);
    };
    const auto put = [](QLabel *label, int left, int top) {
        PlaceAt100(label, QRect(QPoint(left, top), PlaceAt100(label).size()));
    };
    put(label1, centred(authorWidth), Twips100(240));
    put(etAny, centred(authorWidth) + shownWidth(label1) + gap, Twips100(240));
    int top = Twips100(480);
    for (QLabel *line : {etMail, etWeb}) {
        put(line, centred(shownWidth(line)), top);
        if (!line->isHidden())
            top += Twips100(240);
    }
}

Fabout *NewAbout(Language language, const QString &picturePath, const QString &version,
                 const QString &year, QWidget *parent)
{
    auto *about = new Fabout(parent);
    about->Fill(language, picturePath, version, year);
    CenterForm(about);
    return about;
}

} // namespace taluv
