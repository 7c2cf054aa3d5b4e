/*
 * Reads and writes single cells, whole columns, dish rows and whole tables of a table named at
 * call time, and every name passes through quoteIdent. Rows are addressed by the integer id, which
 * is parsed from text after trimming. SchitDan and ShitId turn any EngineError into an empty
 * answer, while writes, copies and deletes let it reach the caller.
 */
#include "store/TableOps.h"

#include "numbers/NumberText.h"
#include "store/Base.h"
#include "store/Error.h"
#include "store/Naming.h"
#include "store/Schema.h"
#include "store/Transaction.h"

namespace store {

QString SchitDan(Base& base, const QString& pole, const QString& tbl, const QString& id, int chis)
{
    const QString missing = chis == 1 ? QStringLiteral("0") : QString();
    bool ok = false;
    // Id " 12 " reads row 12, while "12a" or an empty id gives the missing value without touching
    // the base.
    const qint64 rowId = id.trimmed().toLongLong(&ok);
    if (!ok)
        return missing;
    try {
        Statement query = base.prepare(
            QStringLiteral("SELECT %1 FROM %2 WHERE \"id\" = :dan").arg(quoteIdent(pole), quoteIdent(tbl)));
        query.bind(1, rowId);
        // A missing row and a NULL cell both give the missing value; a stored "" is returned as it
        // is, or passed to numbers::chislo.
        if (!query.next() || query.isNull(0))
            return missing;
        const QString value = query.text(0);
        return chis == 1 ? numbers::chislo(value) : value;
    } catch (const EngineError&) {
        return missing;
    }
}

QString ShitId(Base& base, const QString& tbl, const QString& stlb, const QString& nam)
{
    try {
        // The lowest matching id wins when several rows hold the value; the value is bound as a
        // parameter, so it needs no quoting.
        Statement query = base.prepare(QStringLiteral("SELECT \"id\" FROM %1 WHERE %2 = :dan ORDER BY \"id\" LIMIT 1")
                                           .arg(quoteIdent(tbl), quoteIdent(stlb)));
        query.bind(1, nam);
        return query.next() ? QString::number(query.integer(0)) : QString();
    } catch (const EngineError&) {
        return QString();
    }
}

void ZapisDan(Base& base, const QString& tbl, const QString& stlb, const QString& dan, const QString& id)
{
    bool ok = false;
    const qint64 rowId = id.trimmed().toLongLong(&ok);
    if (!ok)
        throw EngineError(QStringLiteral("Неверный номер строки: \"%1\"").arg(id));
    Statement update =
        base.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE \"id\" = ?").arg(quoteIdent(tbl), quoteIdent(stlb)));
    update.bind(1, dan);
    update.bind(2, rowId);
    update.run();
}

TMasRecord SpisRecord(Base& base, const QString& pol, const QString& tbl)
{
    Statement query =
        base.prepare(QStringLiteral("SELECT %1 FROM %2 ORDER BY \"id\"").arg(quoteIdent(pol), quoteIdent(tbl)));
    TMasRecord values;
    while (query.next())
        values << query.text(0);
    return values;
}

TMasRecord2 SpisBlud(Base& base, const QString& tbl)
{
    QStringList columns;
    for (const QString& column : dishColumns())
        columns << quoteIdent(column);
    Statement query = base.prepare(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY \"id\"").arg(columns.join(QLatin1String(", ")), quoteIdent(tbl)));
    TMasRecord2 rows;
    while (query.next()) {
        DishRow row;
        // Columns are selected in dishColumns order, so index i of the row holds the i-th name of
        // that list.
        for (int i = 0; i < 12; ++i)
            row[i] = query.text(i);
        rows << row;
    }
    return rows;
}

int KolStrokTabl(Base& base, const QString& nam)
{
    Statement query = base.prepare(QStringLiteral("SELECT count(\"id\") FROM %1").arg(quoteIdent(nam)));
    // count always yields one row, so the result of next is not needed.
    query.next();
    return int(query.integer(0));
}

void KopirTabl(Base& base, const QString& nam, const QString& obr)
{
    Transaction transaction(base);
    QString sql;
    {
        Statement definition = base.prepare(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
        definition.bind(1, obr);
        if (!definition.next())
            throw EngineError(QStringLiteral("Нет такой таблицы: %1").arg(obr));
        sql = definition.text(0);
    }
    // The stored CREATE text is reused from its first parenthesis on, which keeps the template's
    // column definitions under the new name; CREATE TABLE [BS_obr] ("id" ...) becomes CREATE TABLE
    // [new name] ("id" ...).
    const qsizetype columnsStart = sql.indexOf(QLatin1Char('('));
    base.exec(QStringLiteral("CREATE TABLE %1 %2").arg(quoteIdent(nam), sql.mid(columnsStart)));
    // SELECT * fits because both tables have the same columns in the same order, and the ids are
    // copied with the rows.
    base.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(quoteIdent(nam), quoteIdent(obr)));
    setIdSequence(base, nam, idSequence(base, obr));
    transaction.commit();
}

void DelTbl(Base& base, const QString& nam)
{
    base.exec(QStringLiteral("DROP TABLE %1").arg(quoteIdent(nam)));
}

void DelStrokTable(Base& base, const QString& tbl, const QString& id)
{
    bool ok = false;
    // Ids are parsed as in ZapisDan; an id that does not parse throws rather than deleting
    // nothing.
    const qint64 rowId = id.trimmed().toLongLong(&ok);
    if (!ok)
        throw EngineError(QStringLiteral("Неверный номер строки: \"%1\"").arg(id));
    Statement remove = base.prepare(QStringLiteral("DELETE FROM %1 WHERE \"id\" = ?").arg(quoteIdent(tbl)));
    remove.bind(1, rowId);
    remove.run();
}

} // namespace store
