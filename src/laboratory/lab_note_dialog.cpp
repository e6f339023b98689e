// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "laboratory/lab_note_dialog.h"

#include "windows/accessibility.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace taluv {

// Builds the two fields, the label for refusals and the buttons. The form rows make each caption
// the buddy of its field, so Alt with the marked letter moves the focus there.
LabNoteDialog::LabNoteDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FAnotar"));
    setWindowTitle(QStringLiteral("Anotar medida"));
    // The dialog deletes itself after closing, so the opener has to take Reading() while handling
    // the accepted signal and must not hold on to the pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    const auto field = [this](const char *name, const QString &caption) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setAccessibleName(caption);
        return edit;
    };
    balanceField = field("IdLeeF", QStringLiteral("F (N)"));
    beakerField = field("IdLeeV", QStringLiteral("V recogido (cm³)"));
    refusal = new QLabel(this);
    refusal->setObjectName(QStringLiteral("EtAnotar"));
    refusal->setWordWrap(true);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("&F (N):"), balanceField);
    form->addRow(QStringLiteral("&V recogido (cm³):"), beakerField);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &LabNoteDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LabNoteDialog::reject);
    auto *whole = new QVBoxLayout(this);
    whole->addLayout(form);
    whole->addWidget(refusal);
    whole->addWidget(buttons);
}

// Both numbers go into a local first, so Reading() changes only when the two fields have been
// read. The balance is checked before the beaker, and the first failure decides which field is
// named, focused and selected.
void LabNoteDialog::accept()
{
    LabReading read;
    QString why;
    QLineEdit *wrong = nullptr;
    if (!ReadTyped(balanceField->text(), QStringLiteral("N"), read.balance, &why))
        wrong = balanceField;
    else if (!ReadTyped(beakerField->text(), QStringLiteral("cm³"), read.collected, &why))
        wrong = beakerField;
    if (wrong) {
        refusal->setText(wrong->accessibleName() + QStringLiteral(": ") + why);
        wrong->setFocus();
        wrong->selectAll();
        Announce(wrong, refusal->text());
        return;
    }
    reading = read;
    // The base class closes the dialog and signals acceptance; the early return above skips this,
    // which keeps the dialog open for another try.
    QDialog::accept();
}

} // namespace taluv
