#include "store/Schema.h"

#include "store/Base.h"
#include "store/Error.h"
#include "store/Naming.h"
#include "store/Transaction.h"

namespace store {

namespace {

QString createTableSql(const QString& table, const QStringList& textColumns)
{
    // Every table gets an AUTOINCREMENT id, so SQLite keeps its highest id in sqlite_sequence and
    // does not hand out a deleted id again; every other column is TEXT.
    QString sql = QStringLiteral("CREATE TABLE %1 (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT").arg(quoteIdent(table));
    for (const QString& column : textColumns)
        sql += QStringLiteral(", %1 TEXT").arg(quoteIdent(column));
    return sql + QLatin1Char(')');
}

QStringList signatureColumns()
{
    QStringList columns;
    for (int i = 1; i <= 14; ++i)
        columns << QStringLiteral("pol_%1").arg(i);
    return columns;
}

// Rows 1 to 10 of `Setting`: (set_1, set_2).
const QList<std::pair<const char*, const char*>>& defaultSettings()
{
    static const QList<std::pair<const char*, const char*>> rows{
        {"0", "Нет"}, {"0", "1"}, {"", "Нет"}, {"", "1"}, {"", ""},
        {"", "2"},    {"0", "3"}, {"", "3"},   {"", ""},  {"", ""}};
    return rows;
}

} // namespace

void createSchema(Base& base)
{
    Transaction transaction(base);
    base.exec(createTableSql(QStringLiteral("Razdel"), {QStringLiteral("Вид меню")}));
    base.exec(createTableSql(QStringLiteral("Nakladnaya"),
                             {QStringLiteral("№"), QStringLiteral("Материальные ценности"),
                              QStringLiteral("Единицы измерения"), QStringLiteral("Доп"), QStringLiteral("Доп2")}));
    base.exec(createTableSql(QStringLiteral("Podpisi"), signatureColumns()));
    base.exec(createTableSql(QStringLiteral("Setting"), {QStringLiteral("set_1"), QStringLiteral("set_2")}));
    base.exec(createTableSql(QStringLiteral("PodRazdel_obr"), {QStringLiteral("Раздел меню")}));
    // The template dish table takes the dish columns without "id", which createTableSql adds
    // itself.
    base.exec(createTableSql(QStringLiteral("BS_obr"), dishColumns().mid(1)));
    base.exec(createTableSql(QStringLiteral("GB_obr"),
                             {QStringLiteral("Продукт"), QStringLiteral("Цена с наценкой"),
                              QStringLiteral("Кол-во продуктов"), QStringLiteral("Сумма"), QStringLiteral("Доп")}));
    Statement insert = base.prepare(QStringLiteral("INSERT INTO \"Setting\" (\"id\", \"set_1\", \"set_2\") VALUES (?, ?, ?)"));
    qint64 id = 1;
    for (const auto& [set1, set2] : defaultSettings()) {
        insert.bind(1, id++);
        insert.bind(2, QString::fromUtf8(set1));
        insert.bind(3, QString::fromUtf8(set2));
        insert.run();
    }
    transaction.commit();
}

bool tableExists(Base& base, const QString& table)
{
    // SQLite folds the case of ASCII letters in table names, and so does NOCASE.
    Statement query = base.prepare(QStringLiteral(
        "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    query.bind(1, table);
    return query.next();
}

QStringList tableNames(Base& base)
{
    Statement query = base.prepare(QStringLiteral(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence' ORDER BY name"));
    QStringList names;
    while (query.next())
        names << query.text(0);
    return names;
}

QStringList columnNames(Base& base, const QString& table)
{
    Statement query = base.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdent(table)));
    QStringList names;
    while (query.next())
        names << query.text(1);
    return names;
}

void addTextColumn(Base& base, const QString& table, const QString& column, const QString& initial)
{
    Transaction transaction(base);
    base.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 TEXT").arg(quoteIdent(table), quoteIdent(column)));
    // A null string leaves the new column NULL in every row, while an empty non-null string writes
    // "" into each.
    if (!initial.isNull()) {
        Statement update = base.prepare(QStringLiteral("UPDATE %1 SET %2 = ?").arg(quoteIdent(table), quoteIdent(column)));
        update.bind(1, initial);
        update.run();
    }
    transaction.commit();
}

qint64 idSequence(Base& base, const QString& table)
{
    Statement query = base.prepare(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ? COLLATE NOCASE"));
    query.bind(1, table);
    return query.next() ? query.integer(0) : 0;
}

void setIdSequence(Base& base, const QString& table, qint64 sequence)
{
    Statement remove = base.prepare(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ? COLLATE NOCASE"));
    remove.bind(1, table);
    remove.run();
    // The old row is deleted first, so there is never a second entry for the table; zero or less
    // leaves none, and SQLite then continues from the highest present id.
    if (sequence <= 0)
        return;
    Statement insert = base.prepare(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"));
    insert.bind(1, table);
    insert.bind(2, sequence);
    insert.run();
}

void dropColumns(Base& base, const QString& table, const QStringList& columns)
{
    Transaction transaction(base);
    QStringList kept;
    QStringList definitions;
    Statement info = base.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(quoteIdent(table)));
    while (info.next()) {
        const QString name = info.text(1);
        if (columns.contains(name))
            continue;
        kept << quoteIdent(name);
        // The id is rebuilt as an AUTOINCREMENT primary key, which table_info's type text alone
        // would lose; every other column keeps its declared type.
        definitions << (name == QLatin1String("id") ? QStringLiteral("\"id\" INTEGER PRIMARY KEY AUTOINCREMENT")
                                                    : QStringLiteral("%1 %2").arg(quoteIdent(name), info.text(2)));
    }
    // table_info returns nothing for a missing table, and a list that names every column also
    // leaves nothing to keep.
    if (kept.isEmpty())
        throw EngineError(QStringLiteral("Нет таблицы %1").arg(table));
    // Read before the drop, since dropping a table removes its sqlite_sequence row. With ids 1 to
    // 5 of which 4 and 5 were deleted, the sequence is 5 and the copy's highest id is 3; restoring
    // 5 keeps the next id at 6 instead of reusing 4.
    const qint64 sequence = idSequence(base, table);
    const QString temporary = QStringLiteral("rebuild_tmp");
    const QString keptList = kept.join(QLatin1String(", "));
    base.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteIdent(temporary), definitions.join(QLatin1String(", "))));
    base.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(quoteIdent(temporary), keptList, quoteIdent(table)));
    base.exec(QStringLiteral("DROP TABLE %1").arg(quoteIdent(table)));
    base.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteIdent(temporary), quoteIdent(table)));
    setIdSequence(base, table, sequence);
    transaction.commit();
}

} // namespace store
