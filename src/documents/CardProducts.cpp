/*
 * Builds the card's product list by reading, for each grid row, its requisition code, marked-up
 * price and one-portion weight, keeping the grid's names and order.
 */
#include "documents/CardProducts.h"

#include "store/Naming.h"
#include "store/TableOps.h"

namespace documents {

QList<CardProduct> readCardProducts(store::Base& base, const QString& kind, const QString& section,
                                    const QString& dishId, const QList<CardProductRow>& rows)
{
    // The weight table is named from kind and section, and the weight column from the dish id, so
    // each dish reads its own column of the section's shared table.
    const QString weights = store::weightTable(kind, section);
    const QString onePortion = store::onePortionColumn(dishId);
    QList<CardProduct> products;
    products.reserve(rows.size());
    for (const CardProductRow& row : rows)
        products.append({row.name, store::SchitDan(base, QStringLiteral("№"), QStringLiteral("Nakladnaya"), row.id, 1),
                         store::SchitDan(base, QStringLiteral("Цена с наценкой"), weights, row.id, 1),
                         store::SchitDan(base, onePortion, weights, row.id, 1)});
    return products;
}

} // namespace documents
