#pragma once

#include <QString>
#include <cstddef>

struct sqlite3;
struct sqlite3_stmt;

namespace calc {

// A statement of the bulk calculations that reads and binds raw UTF-8 bytes, so whole
// tables pass without a string per cell. Finalised with this object; errors throw EngineError.
class RawStatement
{
public:
    RawStatement(sqlite3* db, const QString& sql);
    ~RawStatement();
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;

    // The bytes must stay valid until the statement has run.
    void bindBytes(int index, const char* text, std::size_t length);
    void bindNull(int index);
    void bindInteger(int index, long long value);

    bool next();
    // Runs a statement without rows and makes it ready for the next bindings.
    void run();

    // The text, or nullptr for the empty value (NULL).
    const char* textOrNull(int column) const;
    long long integer(int column) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

} // namespace calc
