#include "platform/printing.h"

#include "platform/program_module.h"

namespace taluv {

Printing *ProgramPrinting(QString *error)
{
    return qobject_cast<Printing *>(
        ProgramModule(TALUV_PRINTING_IID, QStringLiteral(TALUV_PRINTING_MODULE), error));
}

} // namespace taluv
