/*
 * Wraps one SQLite prepared statement: bind converts Qt values to UTF-8, next and run step it and
 * turn engine errors into EngineError, and the destructor either finalises an owned statement or
 * resets a cached one so it can be used again.
 */
#include "store/Statement.h"

#include "store/Error.h"

#include <sqlcipher/sqlite3.h>

namespace store {

Statement::~Statement()
{
    if (!m_stmt)
        return;
    if (m_owned) {
        sqlite3_finalize(m_stmt);
        return;
    }
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

void Statement::bind(int index, const QString& value)
{
    const QByteArray utf8 = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, because utf8 is freed when this method
    // returns.
    sqlite3_bind_text(m_stmt, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
}

void Statement::bind(int index, qint64 value)
{
    sqlite3_bind_int64(m_stmt, index, value);
}

void Statement::bindBytes(int index, const char* text, std::size_t length)
{
    sqlite3_bind_text(m_stmt, index, text, int(length), SQLITE_STATIC);
}

void Statement::bindNull(int index)
{
    sqlite3_bind_null(m_stmt, index);
}

bool Statement::next()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
    // The reset before throwing releases the statement, so a caller that catches the error can run
    // it again.
    sqlite3_reset(m_stmt);
    throw EngineError(message, rc);
}

void Statement::run()
{
    while (next()) {
    }
    // Ready for the next run with new bindings.
    sqlite3_reset(m_stmt);
}

int Statement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

QString Statement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_stmt, column));
}

QString Statement::text(int column) const
{
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    // The byte count is read after the text, so it matches that UTF-8 form; NULL gives a null
    // QString.
    return data ? QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, column)) : QString();
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

qint64 Statement::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

const char* Statement::textOrNull(int column) const
{
    return reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
}

} // namespace store
