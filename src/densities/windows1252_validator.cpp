#include "densities/windows1252_validator.h"

#include "platform/text_file.h"

namespace taluv {

Windows1252Validator::Windows1252Validator(std::function<void()> refused, QObject *parent)
    : QValidator(parent)
    , refused(std::move(refused))
{}

QValidator::State Windows1252Validator::validate(QString &input, int &) const
{
    if (FitsWindows1252(input))
        return Acceptable;
    if (refused)
        refused();
    return Invalid;
}

} // namespace taluv
