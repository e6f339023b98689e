// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture of the practice window for the documentation: over the sample tables, the first
// exercise of the seed 2016 with one answer right and one wrong, checked, and its worked solution.
//   taluv_shots_practice <picture file> <sample data folder>
#include "docgen/work_folder.h"
#include "platform/desktop.h"
#include "practice/practice_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: taluv_shots_practice picture.png data\n");
        return 2;
    }
    const QString picture = QFileInfo(args[1]).absoluteFilePath();
    const QDir data(QDir(args[2]).absolutePath());
    const taluv::docgen::WorkFolder work(data);
    if (!work.Ready())
        return 1;
    bool ok = true;

    taluv::FPract window(taluv::RealDesktop(), {});
    const auto find = [&window](const char *name) {
        return window.findChild<QWidget *>(QString::fromLatin1(name));
    };
    for (const char *family : {"ChFamA", "ChFamC"})
        static_cast<QCheckBox *>(find(family))->setChecked(false);
    static_cast<QLineEdit *>(find("IdSemilla"))->setText(QStringLiteral("2016"));
    static_cast<QPushButton *>(find("BtOtro"))->click();
    const taluv::ExerciseSolution &solution = window.Series().Current().solution;
    for (int k = 0; k < solution.quantities.size(); ++k) {
        QString answer = solution.quantities[k].text;
        answer.replace(u'.', u',');
        if (k == 1)
            answer = QString::number(answer.replace(u',', u'.').toDouble() + 2);
        if (auto *field =
                static_cast<QLineEdit *>(find(qPrintable(QStringLiteral("IdResp%1").arg(k + 1)))))
            field->setText(answer);
    }
    window.show();
    static_cast<QPushButton *>(find("BtComprobar"))->click();
    static_cast<QPushButton *>(find("BtSolucion"))->click();
    QCoreApplication::sendPostedEvents(); // the layout takes the verdicts' widths
    window.adjustSize();
    ok = window.grab().save(picture) && ok;

    if (!ok) {
        std::fprintf(stderr, "taluv_shots_practice: the picture could not be made\n");
        return 1;
    }
    return 0;
}
