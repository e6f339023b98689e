// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "laboratory/lab_measure.h"

#include <QDialog>

class QLabel;
class QLineEdit;

namespace taluv {

// "Anotar medida": the student types what the balance and the beaker read. OK closes it only
// with both read as numbers in their units (decimal comma or point, the unit optional); else it
// says why and stays. It is opened without waiting (QDialog::open); the window takes Reading()
// when it is accepted.
class LabNoteDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LabNoteDialog(QWidget *parent);

    LabReading Reading() const { return reading; }
    void accept() override;

private:
    QLineEdit *balanceField = nullptr;
    QLineEdit *beakerField = nullptr;
    QLabel *refusal = nullptr;
    LabReading reading;
};

} // namespace taluv
