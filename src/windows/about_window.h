// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/language.h"

#include <QImage>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace taluv {

// The program's name as the About window shows it, and what the program is.
inline constexpr char kAppTitle[] = "TALUV";
inline constexpr char16_t kAppDescription[] =
    u"Estudio de la inmersión de un sólido en un fluido según el principio de Arquímedes";

// " V" followed by the version: the leading blank belongs to the text.
QString VersionText(const QString &version);

// The caption: the prefix of the interface language, the program's name and the version text.
QString AboutCaption(Language language, const QString &version);

// The largest picture in the file at the path; a null image when the path is empty, names no
// file, or names a file that cannot be read as a picture.
QImage LoadAboutPicture(const QString &path);

// The About window: name, version, year, description, author and addresses of the program.
// The author, e-mail and web lines are settings of the build.
class Fabout : public QWidget
{
public:
    explicit Fabout(QWidget *parent = nullptr);

    // Fills the window: caption, title, description, version, year and picture. Without a
    // picture the frame of names stands centred in the window.
    void Fill(Language language, const QString &picturePath, const QString &version,
              const QString &year);

    // The author, e-mail and web lines; an empty one is not shown, and the lines shown close up
    // under the year's line, which always stays. The window starts with the build's settings.
    void SetContacts(const QString &author, const QString &mail, const QString &web);

    // The picture path kept for the run of this window.
    const QString &PicturePath() const { return picturePath; }

protected:
    // Return and Esc answer "OK".
    void keyPressEvent(QKeyEvent *event) override;

private:
    void PlaceNames();

    QString picturePath;
    QLabel *titol;
    QLabel *etVers;
    QLabel *descr;
    QLabel *im;
    QFrame *pNom;
    QLabel *label1;
    QLabel *etAny;
    QLabel *etMail;
    QLabel *etWeb;
    QPushButton *btOk;
};

// A modeless About window filled in the language and centred on the screen, not yet shown; it
// deletes itself when it closes.
Fabout *NewAbout(Language language, const QString &picturePath, const QString &version,
                 const QString &year, QWidget *parent);

} // namespace taluv
