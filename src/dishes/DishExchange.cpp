/*
 * Swaps two dishes of one section: their fields in the dish table and their weight columns in the
 * section's weight table, all in one transaction. exchangeDishes reads both dish rows first and
 * writes each one under the other's id with writeFields. exchangeWeights then reads every
 * product's four weight columns and writes them back crossed.
 */
#include "dishes/DishExchange.h"

#include "numbers/NumberText.h"
#include "dishes/DishId.h"
#include "dishes/DishList.h"
#include "store/Base.h"
#include "store/Error.h"
#include "store/Naming.h"
#include "store/Transaction.h"

#include <QList>
#include <array>

namespace dishes {

namespace {

// Which of the twelve dish columns hold numbers: those are normalised on the way.
constexpr std::array<bool, 12> numberColumn{false, false, false, true, true, false,
                                            true,  false, false, true, true, true};

// Copies the row, passing the columns the table marks as numbers (3, 4, 6 and 9 to 11) through
// chislo.
store::DishRow normalised(const store::DishRow& row)
{
    store::DishRow result = row;
    for (int i = 0; i < 12; ++i) {
        if (numberColumn[i])
            result[i] = numbers::chislo(row[i]);
    }
    return result;
}

// Column 0 is left out, so each dish keeps its own value there. Parameters 1 to 11 carry columns 1
// to 11, and parameter 12 carries the id.
void writeFields(store::Base& base, const QString& table, const QString& id, const store::DishRow& values)
{
    QStringList assignments;
    for (int i = 1; i < 12; ++i)
        assignments << QStringLiteral("%1 = ?").arg(store::quoteIdent(store::dishColumns()[i]));
    store::Statement update =
        base.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE [id] = ?")
                         .arg(store::quoteIdent(table), assignments.join(QLatin1String(", "))));
    for (int i = 1; i < 12; ++i)
        update.bind(i, values[i]);
    update.bind(12, id.toLongLong());
    update.run();
}

// Swaps the weight columns of two dishes for every product.
void exchangeWeights(store::Base& base, const QString& table, const QString& id1, const QString& id2)
{
    const QStringList columns{store::onePortionColumn(id1), store::onePortionColumn(id2),
                              store::allPortionsColumn(id1), store::allPortionsColumn(id2)};
    QStringList quoted;
    for (const QString& column : columns)
        quoted << store::quoteIdent(column);

    struct WeightRow
    {
        qint64 id;
        std::array<QString, 4> weights;
    };
    // All rows are read first; the braces end the query object's scope before any update runs on
    // the same table.
    QList<WeightRow> rows;
    {
        store::Statement query =
            base.prepare(QStringLiteral("SELECT [id], %1 FROM %2")
                             .arg(quoted.join(QLatin1String(", ")), store::quoteIdent(table)));
        while (query.next()) {
            WeightRow row{query.integer(0), {}};
            for (int i = 0; i < 4; ++i)
                row.weights[i] = numbers::chislo(query.text(i + 1));
            rows << row;
        }
    }
    store::Statement update =
        base.prepare(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ?, %5 = ? WHERE [id] = ?")
                         .arg(store::quoteIdent(table), quoted[0], quoted[1], quoted[2], quoted[3]));
    // The binding is crossed: dish 1's columns get dish 2's values and back, for the one-portion
    // pair and for the all-portions pair.
    for (const WeightRow& row : rows) {
        update.bind(1, row.weights[1]);
        update.bind(2, row.weights[0]);
        update.bind(3, row.weights[3]);
        update.bind(4, row.weights[2]);
        update.bind(5, row.id);
        update.run();
    }
}

} // namespace

void exchangeDishes(store::Base& base, const QString& kind, const QString& section, const QString& dishId1,
                    const QString& dishId2)
{
    const QString id1 = checkedId(dishId1);
    const QString id2 = checkedId(dishId2);
    if (id1 == id2)
        return;
    const std::optional<store::DishRow> first = readDish(base, kind, section, id1);
    const std::optional<store::DishRow> second = readDish(base, kind, section, id2);
    // Names the missing id: id1 when the first dish is missing, else id2.
    if (!first || !second)
        throw EngineError(QStringLiteral("Нет блюда с номером %1").arg(first ? id2 : id1));

    const QString table = store::dishTable(kind, section);
    store::Transaction transaction(base);
    writeFields(base, table, id1, normalised(*second));
    writeFields(base, table, id2, normalised(*first));
    exchangeWeights(base, store::weightTable(kind, section), id1, id2);
    transaction.commit();
}

} // namespace dishes
