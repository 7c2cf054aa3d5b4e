/*
 * Seeding helpers that write test data straight into a base with SQL and the store table
 * operations. kind inserts a Razdel row, copies its section table from PodRazdel_obr, adds its
 * columns to Nakladnaya and adds a Podpisi row. section inserts its row and copies its dish and
 * weight tables from BS_obr and GB_obr. product adds a requisition row plus a matching row in
 * every weight table that exists at that moment. dish adds its row and two weight columns, which
 * default to "0" for products already present, so kinds must come before their sections and
 * sections before their dishes. cell, put and dump read, write and list the base.
 */
#pragma once

#include "store/Base.h"
#include "store/Naming.h"
#include "store/Schema.h"
#include "store/TableOps.h"

#include <QString>
#include <QStringList>

// Kinds, sections, products and dishes written straight into a base, below the
// calculations under test. Every id is returned as the decimal text the engine takes.
namespace calcseed {

inline QString kind(store::Base& base, const QString& name)
{
    store::Statement insert = base.prepare(QStringLiteral("INSERT INTO [Razdel] ([Вид меню]) VALUES (?)"));
    insert.bind(1, name);
    insert.run();
    // The new row's id names this kind's per-kind columns and keys its Podpisi row.
    const QString id = QString::number(base.lastInsertId());
    store::KopirTabl(base, store::sectionTable(name), QStringLiteral("PodRazdel_obr"));
    for (const QString& prefix : store::kindColumnPrefixes()) {
        // The column with the fifth prefix gets no default; every other per-kind column defaults
        // to "0".
        const bool card = prefix == store::kindColumnPrefixes()[4];
        store::addTextColumn(base, QStringLiteral("Nakladnaya"), prefix + id, card ? QString() : QStringLiteral("0"));
    }
    store::Statement signatures = base.prepare(QStringLiteral("INSERT INTO [Podpisi] ([id], [pol_1]) VALUES (?, '')"));
    signatures.bind(1, id.toLongLong());
    signatures.run();
    return id;
}

inline void section(store::Base& base, const QString& kindName, const QString& name)
{
    store::Statement insert = base.prepare(
        QStringLiteral("INSERT INTO %1 ([Раздел меню]) VALUES (?)").arg(store::quoteIdent(store::sectionTable(kindName))));
    insert.bind(1, name);
    insert.run();
    // The section's dish and weight tables are copied from BS_obr and GB_obr.
    store::KopirTabl(base, store::dishTable(kindName, name), QStringLiteral("BS_obr"));
    store::KopirTabl(base, store::weightTable(kindName, name), QStringLiteral("GB_obr"));
}

// A product in the requisition, in GB_obr and in every weight table, every number "0".
inline QString product(store::Base& base, const QString& name)
{
    // The first column is left out of the insert. The id read afterwards with lastInsertId is
    // reused for the weight rows.
    QStringList requisitionColumns = store::columnNames(base, QStringLiteral("Nakladnaya")).mid(1);
    {
        QStringList names;
        QStringList values;
        for (const QString& column : requisitionColumns) {
            names << store::quoteIdent(column);
            // Only the name is bound. The fifth-prefix kind columns, № and the units column get
            // empty text, and every other column gets "0".
            values << (column == QStringLiteral("Материальные ценности") ? QStringLiteral("?")
                       : column.startsWith(store::kindColumnPrefixes()[4]) || column == QStringLiteral("№")
                               || column == QStringLiteral("Единицы измерения")
                           ? QStringLiteral("''")
                           : QStringLiteral("'0'"));
        }
        store::Statement insert = base.prepare(QStringLiteral("INSERT INTO [Nakladnaya] (%1) VALUES (%2)")
                                                   .arg(names.join(QLatin1Char(',')), values.join(QLatin1Char(','))));
        insert.bind(1, name);
        insert.run();
    }
    const qint64 id = base.lastInsertId();
    // Rows go only into GB_obr and tables whose names start with GB_R_, each keyed by the
    // requisition id.
    for (const QString& table : store::tableNames(base)) {
        if (table != QStringLiteral("GB_obr") && !table.startsWith(QStringLiteral("GB_R_")))
            continue;
        QStringList names{QStringLiteral("[id]")};
        QStringList values{QStringLiteral("?")};
        for (const QString& column : store::columnNames(base, table).mid(1)) {
            names << store::quoteIdent(column);
            // The id and the name are bound; every other column, including per-dish weight
            // columns, gets "0".
            values << (column == QStringLiteral("Продукт") ? QStringLiteral("?") : QStringLiteral("'0'"));
        }
        store::Statement insert = base.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                   .arg(store::quoteIdent(table), names.join(QLatin1Char(',')),
                                                        values.join(QLatin1Char(','))));
        insert.bind(1, id);
        insert.bind(2, name);
        insert.run();
    }
    return QString::number(id);
}

inline QString dish(store::Base& base, const QString& kindName, const QString& sectionName, const QString& name,
                    const QString& portions, bool chosen)
{
    // Numeric fields go in as "0", while Выход, Раздел and Номер блюда are empty. Выбор holds "1"
    // for a chosen dish and "0" otherwise.
    store::Statement insert = base.prepare(
        QStringLiteral("INSERT INTO %1 ([Выбор], [Название], [Цена 1 п], [Порций], [Выход], [Калорийность], "
                       "[Раздел], [Номер блюда], [Б], [Ж], [У]) VALUES (?, ?, '0', ?, '', '0', '', '', '0', '0', '0')")
            .arg(store::quoteIdent(store::dishTable(kindName, sectionName))));
    insert.bind(1, chosen ? QStringLiteral("1") : QStringLiteral("0"));
    insert.bind(2, name);
    insert.bind(3, portions);
    insert.run();
    const QString id = QString::number(base.lastInsertId());
    const QString weights = store::weightTable(kindName, sectionName);
    // Each dish adds its one-portion and all-portions columns to the section's weight table,
    // defaulting to "0" for rows already there.
    store::addTextColumn(base, weights, store::onePortionColumn(id), QStringLiteral("0"));
    store::addTextColumn(base, weights, store::allPortionsColumn(id), QStringLiteral("0"));
    return id;
}

inline QString cell(store::Base& base, const QString& table, const QString& column, const QString& id)
{
    return store::SchitDan(base, column, table, id, 0);
}

inline void put(store::Base& base, const QString& table, const QString& column, const QString& id, const QString& value)
{
    store::ZapisDan(base, table, column, value, id);
}

// Every cell of every table, to show that a failed operation left nothing behind.
inline QStringList dump(store::Base& base)
{
    QStringList lines;
    for (const QString& table : store::tableNames(base)) {
        lines << table + QLatin1Char(':') + store::columnNames(base, table).join(QLatin1Char('|'));
        // Rows are ordered by the first column, so two dumps of the same data compare equal.
        store::Statement rows = base.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(store::quoteIdent(table)));
        while (rows.next()) {
            QStringList values;
            for (int c = 0; c < rows.columnCount(); ++c)
                values << (rows.isNull(c) ? QStringLiteral("<null>") : rows.text(c));
            lines << values.join(QLatin1Char('|'));
        }
    }
    return lines;
}

} // namespace calcseed
