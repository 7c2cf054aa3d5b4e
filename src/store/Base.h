#pragma once

#include "store/Statement.h"

#include <QHash>
#include <QString>
#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace store {

// The one connection of the program. It is pointed at a base file and opens lazily on
// the first statement, with the deployment password; a wrong key is caught at once.
class Base
{
public:
    explicit Base(QString password);
    ~Base();
    Base(const Base&) = delete;
    Base& operator=(const Base&) = delete;

    // Closes the connection; the next statement opens `path`. A read-only base is read
    // where it lies and every write to it fails.
    void pointAt(const QString& path, bool readOnly = false);
    QString path() const { return m_path; }
    bool readOnly() const { return m_readOnly; }
    void close();
    bool isOpen() const { return m_db != nullptr; }

    // Writes everything committed into the base file itself (the write-ahead log is
    // emptied), so the file alone can be copied. Does nothing when the base is not open.
    void checkpoint();

    // Makes a new, empty encrypted file at `path` (refused if it exists) and points at it.
    void createFile(const QString& path);

    // Called with every freshly opened handle (SQL functions are registered here).
    void setOpenHook(std::function<void(sqlite3*)> hook) { m_openHook = std::move(hook); }

    // A cached prepared statement; throws EngineError if the SQL does not prepare.
    Statement prepare(const QString& sql);
    // A statement used once (generated per table), finalised with the returned object.
    Statement prepareOnce(const QString& sql);
    // Runs one statement without parameters or rows.
    void exec(const QString& sql);
    // Forgets cached statements (after schema changes that drop tables they use).
    void clearCache();

    // Whether a write could start now: false for a base another program is writing, or
    // one the engine could only open for reading.
    bool canWrite();

    sqlite3* handle();
    qint64 lastInsertId();
    int changes();

private:
    void open(bool create);
    sqlite3_stmt* compile(const QString& sql);

    QString m_password;
    QString m_path;
    bool m_readOnly = false;
    sqlite3* m_db = nullptr;
    QHash<QString, sqlite3_stmt*> m_cache;
    std::function<void(sqlite3*)> m_openHook;
};

} // namespace store
