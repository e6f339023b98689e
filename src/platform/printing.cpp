// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing.h"

#include "platform/desktop.h"
#include "platform/program_module.h"

namespace taluv {

Printing *ProgramPrinting(QString *error)
{
    return qobject_cast<Printing *>(
        ProgramModule(TALUV_PRINTING_IID, QStringLiteral(TALUV_PRINTING_MODULE), error));
}

Printing *ProgramPrinting(Desktop &desktop, QWidget *parent)
{
    QString error;
    Printing *printing = ProgramPrinting(&error);
    if (!printing)
        desktop.ShowMessage(parent, QStringLiteral("No se puede imprimir: ") + error,
                            QStringLiteral("Error"));
    return printing;
}

} // namespace taluv
