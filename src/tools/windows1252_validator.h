#pragma once

#include <QValidator>

namespace taluv {

// Refuses, as it is typed or pasted, any character that "Tools.rel" cannot hold: one without a
// Windows-1252 byte, or a line break.
class Windows1252Validator final : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;

    static bool Holds(const QString &text);
};

} // namespace taluv
