#pragma once

#include "store/Base.h"
#include "store/Naming.h"
#include "store/Schema.h"
#include "store/TableOps.h"

#include <QString>
#include <QStringList>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Test data written straight into a base, below the operations under test.
namespace menuseed {

// A product in the requisition table and in GB_obr under the same id; call it before any
// section exists, so that every weight table later copied from GB_obr holds it.
inline qint64 product(store::Base& base, const QString& name)
{
    qint64 id = 0;
    {
        store::Statement insert = base.prepare(QStringLiteral(
            "INSERT INTO \"Nakladnaya\" (\"№\", \"Материальные ценности\", \"Единицы измерения\", \"Доп\", \"Доп2\") "
            "VALUES ('', ?, 'кг', '0', '0')"));
        insert.bind(1, name);
        insert.run();
        id = base.lastInsertId();
    }
    store::Statement weights = base.prepare(QStringLiteral(
        "INSERT INTO \"GB_obr\" (\"id\", \"Продукт\", \"Цена с наценкой\", \"Кол-во продуктов\", \"Сумма\", \"Доп\") "
        "VALUES (?, ?, '0', '0', '0', '0')"));
    weights.bind(1, id);
    weights.bind(2, name);
    weights.run();
    return id;
}

// A chosen dish with its two weight columns; the product gets the two weights given.
inline qint64 dish(store::Base& base, const QString& kind, const QString& section, const QString& name,
                   qint64 productId, const QString& onePortion, const QString& allPortions)
{
    qint64 id = 0;
    {
        store::Statement insert = base.prepare(
            QStringLiteral("INSERT INTO %1 (\"Выбор\", \"Название\", \"Цена 1 п\", \"Порций\", \"Выход\", "
                           "\"Калорийность\", \"Раздел\", \"Номер блюда\", \"Б\", \"Ж\", \"У\") "
                           "VALUES ('1', ?, '12,5', '20', '200', '150', 'гарнир', '17', '1', '2', '3')")
                .arg(store::quoteIdent(store::dishTable(kind, section))));
        insert.bind(1, name);
        insert.run();
        id = base.lastInsertId();
    }
    const QString weights = store::weightTable(kind, section);
    const QString dishId = QString::number(id);
    store::addTextColumn(base, weights, store::onePortionColumn(dishId), QStringLiteral("0"));
    store::addTextColumn(base, weights, store::allPortionsColumn(dishId), QStringLiteral("0"));
    store::ZapisDan(base, weights, store::onePortionColumn(dishId), onePortion, QString::number(productId));
    store::ZapisDan(base, weights, store::allPortionsColumn(dishId), allPortions, QString::number(productId));
    return id;
}

// Every table with its columns, rows and id sequence, to show a base did not change.
inline QStringList dump(store::Base& base)
{
    QStringList lines;
    for (const QString& table : store::tableNames(base)) {
        lines << table + QLatin1Char('|') + store::columnNames(base, table).join(QLatin1Char('|'))
              << QStringLiteral("seq %1").arg(store::idSequence(base, table));
        store::Statement rows =
            base.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY \"id\"").arg(store::quoteIdent(table)));
        while (rows.next()) {
            QStringList values;
            for (int i = 0; i < rows.columnCount(); ++i)
                values << (rows.isNull(i) ? QStringLiteral("<null>") : rows.text(i));
            lines << values.join(QLatin1Char('|'));
        }
    }
    return lines;
}

} // namespace menuseed
