/*
 * Manages a section's dish rows together with the weight columns that belong to them. Each dish id
 * names two columns in the section's weight table. Adding a dish inserts its row and then calls
 * DobStolb with the new row id, inside one transaction. Deleting a dish removes the row, drops
 * both columns and recomputes the section totals. Names are checked against the section's dish
 * table before any write; refusals come back as texts to show, while bad ids throw EngineError.
 */
#include "dishes/DishList.h"

#include "calc/DishCalc.h"
#include "dishes/DishId.h"
#include "store/Base.h"
#include "store/Naming.h"
#include "store/Schema.h"
#include "store/Transaction.h"

namespace dishes {

namespace {

// Returns the refusal text, or an empty text when the name is free. It reads the table as it
// stands, so it must run before the insert or update it guards.
QString nameCheck(store::Base& base, const QString& table, const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("Название не может быть пустым");
    store::Statement query = base.prepare(
        QStringLiteral("SELECT 1 FROM %1 WHERE [Название] = ? LIMIT 1").arg(store::quoteIdent(table)));
    query.bind(1, name);
    if (query.next())
        return QStringLiteral("Такое название уже есть");
    return QString();
}

} // namespace

QString addDish(store::Base& base, const QString& kind, const QString& section, const QString& typedName)
{
    const QString name = typedName.trimmed();
    const QString table = store::dishTable(kind, section);
    // At 120 rows the count already equals the limit, so the 121st dish is refused.
    if (store::KolStrokTabl(base, table) >= maxDishesPerSection)
        return QStringLiteral("Количество блюд не может быть больше 120");
    const QString refusal = nameCheck(base, table, name);
    if (!refusal.isEmpty())
        return refusal;

    // The row and its two weight columns are written in one transaction, so a dish is not
    // committed without its columns.
    store::Transaction transaction(base);
    store::Statement insert = base.prepare(
        QStringLiteral("INSERT INTO %1 ([Выбор], [Название], [Цена 1 п], [Порций], [Выход], [Калорийность], "
                       "[Раздел], [Номер блюда], [Б], [Ж], [У]) "
                       "VALUES ('0', ?, '0', '0', ' ', '0', ' ', ' ', '0', '0', '0')")
            .arg(store::quoteIdent(table)));
    insert.bind(1, name);
    insert.run();
    // lastInsertId is the id the table has just given the new row; it must be read before any
    // other insert.
    DobStolb(base, kind, section, QString::number(base.lastInsertId()));
    transaction.commit();
    return QString();
}

QString renameDish(store::Base& base, const QString& kind, const QString& section, const QString& dishId,
                   const QString& typedName)
{
    const QString name = typedName.trimmed();
    const QString table = store::dishTable(kind, section);
    const QString refusal = nameCheck(base, table, name);
    if (!refusal.isEmpty())
        return refusal;
    store::ZapisDan(base, table, QStringLiteral("Название"), name, dishId);
    return QString();
}

void deleteDish(store::Base& base, const QString& kind, const QString& section, const QString& dishId)
{
    // The id is checked first so that the column names built from it are canonical; e.g. "05"
    // drops the columns of dish 5.
    const QString id = checkedId(dishId);
    store::Transaction transaction(base);
    store::DelStrokTable(base, store::dishTable(kind, section), id);
    store::dropColumns(base, store::weightTable(kind, section),
                       {store::onePortionColumn(id), store::allPortionsColumn(id)});
    // The deleted dish may have been chosen: its portions must leave the totals.
    calc::RaschetGramSumObs(base, kind, section);
    transaction.commit();
}

void DobStolb(store::Base& base, const QString& r, const QString& pr, const QString& nam)
{
    const QString weights = store::weightTable(r, pr);
    const QString id = checkedId(nam);
    store::Transaction transaction(base);
    store::addTextColumn(base, weights, store::onePortionColumn(id), QStringLiteral("0"));
    store::addTextColumn(base, weights, store::allPortionsColumn(id), QStringLiteral("0"));
    transaction.commit();
}

std::optional<store::DishRow> readDish(store::Base& base, const QString& kind, const QString& section,
                                       const QString& dishId)
{
    QStringList columns;
    for (const QString& column : store::dishColumns())
        columns << store::quoteIdent(column);
    store::Statement query = base.prepare(
        QStringLiteral("SELECT %1 FROM %2 WHERE [id] = ?")
            .arg(columns.join(QLatin1String(", ")), store::quoteIdent(store::dishTable(kind, section))));
    // The id is bound as a number after checking, so " 7" finds row 7.
    query.bind(1, checkedId(dishId).toLongLong());
    if (!query.next())
        return std::nullopt;
    store::DishRow row;
    // The selected columns are copied into the row by position, in the order of dishColumns.
    for (int i = 0; i < 12; ++i)
        row[i] = query.text(i);
    return row;
}

} // namespace dishes
