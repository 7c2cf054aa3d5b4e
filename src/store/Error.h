#pragma once

#include <QString>
#include <stdexcept>

// The engine's one exception type for unexpected failures: it carries the engine's text.
class EngineError : public std::runtime_error
{
public:
    explicit EngineError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString text() const { return QString::fromStdString(what()); }
};
