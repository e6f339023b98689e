// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "problems/problem.h"
#include "state/language.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace taluv {

class Desktop;

// The problems window: the files of "Prbls" and a name field. In save mode "OK" appends the
// problems it was given to the named file, tells where it went and opens it in the text viewer; in
// open mode it opens the named file in the viewer. Deletes itself when it closes.
class FPrbls : public QDialog
{
    Q_OBJECT

public:
    FPrbls(ProblemWindowMode mode, Language language, Desktop &desktop, QWidget *parent = nullptr);

    ProblemWindowMode Mode() const { return mode; }

    // In save mode, "OK" appends these exercises, in order.
    void SetProblems(const QList<Problem> &list) { problems = list; }

private:
    void FillFileList();
    void PickFile(QListWidgetItem *item);
    void Confirm();
    void AskAnotherName(const QString &message);

    Desktop &desktop;
    const ProblemWindowMode mode;
    const Language language;
    QListWidget *lstPrbls;
    QLineEdit *idF;
    QList<Problem> problems;
};

} // namespace taluv
