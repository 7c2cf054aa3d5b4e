/*
 * Wraps one prepared SQLite statement for the byte-level bulk reads and writes. The constructor
 * prepares it or throws EngineError with the connection's message. next steps it, run steps it to
 * the end and resets it for new bindings, and the destructor finalises it.
 */
#include "calc/RawStatement.h"

#include "store/Error.h"

#include <sqlcipher/sqlite3.h>

namespace calc {

RawStatement::RawStatement(sqlite3* db, const QString& sql) : m_db(db)
{
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_stmt, nullptr) != SQLITE_OK)
        throw EngineError(QString::fromUtf8(sqlite3_errmsg(db)));
}

RawStatement::~RawStatement()
{
    sqlite3_finalize(m_stmt);
}

void RawStatement::bindBytes(int index, const char* text, std::size_t length)
{
    // SQLITE_STATIC makes SQLite use the bytes in place without copying them.
    sqlite3_bind_text(m_stmt, index, text, int(length), SQLITE_STATIC);
}

void RawStatement::bindNull(int index)
{
    sqlite3_bind_null(m_stmt, index);
}

void RawStatement::bindInteger(int index, long long value)
{
    sqlite3_bind_int64(m_stmt, index, value);
}

bool RawStatement::next()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
    // The message is taken before the reset, and the reset leaves the statement ready to be
    // stepped again after the throw.
    sqlite3_reset(m_stmt);
    throw EngineError(message);
}

void RawStatement::run()
{
    while (next()) {
    }
    sqlite3_reset(m_stmt);
}

const char* RawStatement::textOrNull(int column) const
{
    return reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
}

long long RawStatement::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

} // namespace calc
