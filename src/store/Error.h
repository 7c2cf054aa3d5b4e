#pragma once

#include <QString>
#include <stdexcept>

// The engine's one exception type for unexpected failures: it carries the engine's text
// and, when the storage engine raised it, its result code.
class EngineError : public std::runtime_error
{
public:
    explicit EngineError(const QString& text, int code = 0) : std::runtime_error(text.toStdString()), m_code(code) {}
    QString text() const { return QString::fromStdString(what()); }
    int code() const { return m_code; }

private:
    int m_code;
};
