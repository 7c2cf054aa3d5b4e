#pragma once

#include <QString>

// Asks the user a question answered "Да" or "Нет". The window asks through the question
// panel; tests answer directly.
class Questions
{
public:
    virtual ~Questions() = default;
    // True for "Да".
    virtual bool ask(const QString& question) = 0;
};
