#include "store/BaseCheck.h"

#include "store/OpenHandle.h"

#include <QFileInfo>
#include <QStringList>
#include <sqlcipher/sqlite3.h>

namespace store {

namespace {

BaseCondition conditionOf(int rc)
{
    // Masking keeps the primary code. For example, SQLITE_IOERR_READ (266) & 0xff is 10, which is
    // SQLITE_IOERR, so it counts as damaged.
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
        return BaseCondition::wrongKey;
    case SQLITE_CORRUPT:
    case SQLITE_IOERR:
        return BaseCondition::damaged;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return BaseCondition::locked;
    case SQLITE_READONLY:
        return BaseCondition::readOnly;
    default:
        return BaseCondition::unreadable;
    }
}

// Runs a statement and collects the first column of its rows; returns the result code.
int rows(sqlite3* db, const char* sql, QStringList* out)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    // Each row resets rc to SQLITE_OK to keep looping. The loop ends on SQLITE_DONE, which is
    // returned as SQLITE_OK, or on an error code, which is returned as is. If prepare fails,
    // finalising the null statement is harmless.
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (out)
            *out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

BaseCheck failure(sqlite3* db, int rc)
{
    return {conditionOf(rc), QString::fromUtf8(sqlite3_errmsg(db))};
}

BaseCheck checkOpen(sqlite3* db, const QString& path)
{
    QStringList tables;
    // A failure reading the schema is classified by conditionOf; for example, SQLITE_NOTADB gives
    // wrongKey.
    if (const int rc = rows(db, "SELECT name FROM sqlite_master WHERE type = 'table'", &tables))
        return failure(db, rc);
    // Every one of the fixed tables must be present; one missing table gives noSchema with no
    // detail.
    for (const QString& table : fixedTables()) {
        if (!tables.contains(table))
            return {BaseCondition::noSchema, QString()};
    }
    QStringList verdict;
    if (const int rc = rows(db, "PRAGMA quick_check", &verdict)) {
        // An unreadable page is a damaged one, whatever the engine calls it.
        const BaseCheck found = failure(db, rc);
        // A busy base stays locked, and every other failure of the page check counts as damaged.
        return found.condition == BaseCondition::locked ? found : BaseCheck{BaseCondition::damaged, found.detail};
    }
    // A clean base gives exactly one row, "ok". Any other rows describe the problems and become
    // the detail, one per line.
    if (verdict != QStringList{QStringLiteral("ok")})
        return {BaseCondition::damaged, verdict.join(QLatin1Char('\n'))};
    if (!writablePlace(path))
        return {BaseCondition::readOnly, QString()};
    // A writer elsewhere: the base reads, but nothing could be saved.
    if (const int rc = rows(db, "BEGIN IMMEDIATE", nullptr))
        return failure(db, rc);
    rows(db, "ROLLBACK", nullptr);
    // An empty result means usable with no detail.
    return {};
}

} // namespace

const QStringList& fixedTables()
{
    static const QStringList tables{QStringLiteral("Razdel"),        QStringLiteral("Nakladnaya"),
                                    QStringLiteral("Podpisi"),       QStringLiteral("Setting"),
                                    QStringLiteral("PodRazdel_obr"), QStringLiteral("BS_obr"),
                                    QStringLiteral("GB_obr")};
    return tables;
}

BaseCheck checkBase(const QString& path, const QString& password)
{
    const QFileInfo file(path);
    if (!file.exists())
        return {BaseCondition::missing, QString()};
    if (!file.isFile() || !file.isReadable())
        return {BaseCondition::unreadable, QString()};
    // A zero-byte file never got any tables, so it is reported as noSchema without being opened.
    if (file.size() == 0)
        return {BaseCondition::noSchema, QString()};
    // A file whose place is not writable is opened immutable.
    const Access access = writablePlace(path) ? Access::readWrite : Access::immutable;
    sqlite3* db = nullptr;
    QString message;
    if (const int rc = openKeyed(path, password, access, &db, &message))
        return {conditionOf(rc), message};
    // Waits at most 200 ms for other programs' locks, less than the 1000 ms Base uses.
    sqlite3_busy_timeout(db, 200);
    const BaseCheck result = checkOpen(db, path);
    sqlite3_close_v2(db);
    return result;
}

} // namespace store
