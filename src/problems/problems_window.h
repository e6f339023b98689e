#pragma once

#include "app/state/program_state.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace taluv {

class Desktop;

// The problems window: the files of "Prbls" and a name field. In save mode "OK" appends the
// current problem to the named file, tells where it went and opens it in the text viewer; in open
// mode it opens the named file in the viewer. The mode and the language are read when it opens.
class FPrbls : public QDialog
{
    Q_OBJECT

public:
    explicit FPrbls(ProgramState &state, QWidget *parent = nullptr);

    ProblemWindowMode Mode() const { return mode; }

private:
    void FillFileList();
    void PickFile(QListWidgetItem *item);
    void Confirm();
    void AskAnotherName(const QString &message);

    ProgramState &state;
    Desktop &desktop;
    const ProblemWindowMode mode;
    const Language language;
    QListWidget *lstPrbls;
    QLineEdit *idF;
};

} // namespace taluv
