// SPDX-FileCopyrightText: 2026 Los autores de TALUV
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/printing.h"

#include "platform/program_module.h"

namespace taluv {

Printing *ProgramPrinting(QString *error)
{
    return qobject_cast<Printing *>(
        ProgramModule(TALUV_PRINTING_IID, QStringLiteral(TALUV_PRINTING_MODULE), error));
}

} // namespace taluv
