#pragma once

#include <QString>
#include <cstddef>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

// A prepared statement borrowed from the base's cache. It is reset (and its bindings
// cleared) when this object goes out of scope, so a cached statement never stays busy.
class Statement
{
public:
    // An owned statement is finalised with this object; a cached one is only reset.
    Statement(sqlite3* db, sqlite3_stmt* stmt, bool owned = false) : m_db(db), m_stmt(stmt), m_owned(owned) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept : m_db(other.m_db), m_stmt(other.m_stmt), m_owned(other.m_owned)
    {
        other.m_stmt = nullptr;
    }
    ~Statement();

    void bind(int index, const QString& value);
    void bind(int index, qint64 value);
    void bindNull(int index);
    // Binds UTF-8 bytes without copying them: they must stay valid until the statement has run.
    void bindBytes(int index, const char* text, std::size_t length);

    // Advances to the next row; false when there are no more. Throws EngineError on failure.
    bool next();
    // Runs a statement that returns no rows.
    void run();

    int columnCount() const;
    QString columnName(int column) const;
    QString text(int column) const;
    bool isNull(int column) const;
    qint64 integer(int column) const;
    // The stored UTF-8 text, or nullptr for the empty value (NULL); valid until the next step.
    const char* textOrNull(int column) const;

private:
    sqlite3* m_db;
    sqlite3_stmt* m_stmt;
    bool m_owned;
};

} // namespace store
