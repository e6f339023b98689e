#pragma once

#include <QValidator>

#include <functional>

namespace taluv {

// Refuses, as it is typed or pasted, any text holding a character that the Windows-1252 files
// could not store, and tells the owner so it can say why nothing was taken.
class Windows1252Validator : public QValidator
{
    Q_OBJECT

public:
    Windows1252Validator(std::function<void()> refused, QObject *parent);

    State validate(QString &input, int &pos) const override;

private:
    std::function<void()> refused;
};

} // namespace taluv
