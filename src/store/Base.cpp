/*
 * A single SQLite connection that is pointed at a base file and opens lazily. handle() opens it on
 * first use through openKeyed with the stored password. prepare() keeps compiled statements in a
 * cache keyed by SQL text. pointAt and close finalise the cached statements before closing the
 * handle, because those statements belong to that handle. After the handle opens, the open hook is
 * called on it.
 */
#include "store/Base.h"

#include "store/Error.h"
#include "store/OpenHandle.h"

#include <QFileInfo>
#include <sqlcipher/sqlite3.h>

namespace store {

namespace {
// Cached statements stay few: single-cell reads and writes of a handful of tables.
constexpr int maxCachedStatements = 512;
} // namespace

Base::Base(QString password) : m_password(std::move(password)) {}

Base::~Base()
{
    close();
}

void Base::pointAt(const QString& path, bool readOnly)
{
    // The old handle and every statement compiled against it are dropped before the new path is
    // taken.
    close();
    m_path = path;
    m_readOnly = readOnly;
}

void Base::close()
{
    // Cached statements are finalised first, while the handle they belong to still exists.
    clearCache();
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void Base::clearCache()
{
    for (sqlite3_stmt* stmt : std::as_const(m_cache))
        sqlite3_finalize(stmt);
    m_cache.clear();
}

void Base::createFile(const QString& path)
{
    if (QFileInfo::exists(path))
        throw EngineError(QStringLiteral("Файл базы %1 уже существует").arg(path));
    // open(true) is the only path that creates a file; the check above guarantees it is a new one.
    pointAt(path);
    open(true);
}

void Base::checkpoint()
{
    // TRUNCATE copies the write-ahead log into the file and resets the log to zero bytes. A closed
    // base has no log to write.
    if (m_db)
        exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

sqlite3* Base::handle()
{
    if (!m_db)
        open(false);
    return m_db;
}

void Base::open(bool create)
{
    if (m_path.isEmpty())
        throw EngineError(QStringLiteral("База данных не выбрана"));
    // A missing file is reported here with SQLITE_CANTOPEN as its code, which engineErrorText
    // turns into the unreadable text.
    if (!create && !QFileInfo(m_path).isFile())
        throw EngineError(QStringLiteral("Не найден файл базы данных %1").arg(m_path), SQLITE_CANTOPEN);
    if (create) {
        // Creating the file is the one open that may make it; the key then sets its cipher.
        sqlite3* made = nullptr;
        const int rc = sqlite3_open_v2(m_path.toUtf8().constData(), &made,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        sqlite3_close_v2(made);
        if (rc != SQLITE_OK)
            throw EngineError(QStringLiteral("Не удалось создать файл базы данных %1").arg(m_path));
    }
    // Writable bases get readWrite. A read-only base gets readOnly when writablePlace(m_path)
    // holds and immutable otherwise.
    const Access access = !m_readOnly ? Access::readWrite
                          : writablePlace(m_path) ? Access::readOnly
                                                  : Access::immutable;
    sqlite3* db = nullptr;
    QString message;
    const int rc = openKeyed(m_path, m_password, access, &db, &message);
    if (rc != SQLITE_OK) {
        const QString reason =
            rc == SQLITE_NOTADB ? QStringLiteral("неверный пароль базы или файл не является базой") : message;
        throw EngineError(QStringLiteral("Не удалось открыть базу данных %1: %2").arg(m_path, reason), rc);
    }
    // Waits up to 1000 ms for another connection's lock before a statement fails with SQLITE_BUSY.
    sqlite3_busy_timeout(db, 1000);
    // Single-cell writes come one by one from the window: a write-ahead log keeps each
    // commit cheap and still never leaves a half-written base after a crash.
    if (!m_readOnly)
        sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    // m_db is set only after a successful open, so a failed open leaves the Base closed and the
    // next handle() tries again.
    m_db = db;
    if (m_openHook)
        m_openHook(m_db);
}

sqlite3_stmt* Base::compile(const QString& sql)
{
    sqlite3* db = handle();
    sqlite3_stmt* stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (const int rc = sqlite3_prepare_v2(db, utf8.constData(), utf8.size(), &stmt, nullptr))
        throw EngineError(QString::fromUtf8(sqlite3_errmsg(db)), rc);
    return stmt;
}

Statement Base::prepareOnce(const QString& sql)
{
    sqlite3_stmt* stmt = compile(sql);
    // compile() has opened the handle, so m_db is valid here. The statement is not cached.
    return Statement(m_db, stmt, true);
}

Statement Base::prepare(const QString& sql)
{
    sqlite3* db = handle();
    // The key is the exact SQL text, so texts differing only in spacing are compiled and cached
    // separately.
    auto it = m_cache.constFind(sql);
    if (it != m_cache.constEnd())
        return Statement(db, it.value());
    sqlite3_stmt* stmt = compile(sql);
    // Past the limit (many generated table names) statements are used once and finalised.
    if (m_cache.size() >= maxCachedStatements)
        return Statement(db, stmt, true);
    m_cache.insert(sql, stmt);
    return Statement(db, stmt);
}

void Base::exec(const QString& sql)
{
    sqlite3* db = handle();
    char* error = nullptr;
    if (const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error)) {
        // Prefers sqlite3_exec's own message. sqlite3_free accepts a null pointer.
        const QString message = QString::fromUtf8(error ? error : sqlite3_errmsg(db));
        sqlite3_free(error);
        throw EngineError(message, rc);
    }
}

bool Base::canWrite()
{
    sqlite3* db = handle();
    // sqlite3_db_readonly returns 1 only for a read-only "main".
    if (m_readOnly || sqlite3_db_readonly(db, "main") == 1)
        return false;
    // BEGIN IMMEDIATE takes the write lock, waiting up to the busy timeout. It fails while another
    // connection writes. It is rolled back at once, so nothing is written.
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return true;
}

qint64 Base::lastInsertId()
{
    return sqlite3_last_insert_rowid(handle());
}

int Base::changes()
{
    return sqlite3_changes(handle());
}

} // namespace store
