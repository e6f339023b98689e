#include "tools/windows1252_validator.h"

#include "platform/text_file.h"

namespace taluv {

QValidator::State Windows1252Validator::validate(QString &input, int &) const
{
    return Holds(input) ? Acceptable : Invalid;
}

bool Windows1252Validator::Holds(const QString &text)
{
    return !text.contains(u'\r') && !text.contains(u'\n') && FitsWindows1252(text);
}

} // namespace taluv
