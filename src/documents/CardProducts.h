#pragma once

#include "documents/CalcCard.h"

#include <QList>
#include <QString>

namespace store {
class Base;
}

namespace documents {

// A row of the product grid of the dish base: the product id and its name as shown.
struct CardProductRow
{
    QString id;
    QString name;
};

// The dish's products for its card, one per grid row in grid order: the price with mark-up
// and the dish's weight of one portion from the section's weight table, the code from the
// requisition table. A value that is missing or not a number reads as 0.
QList<CardProduct> readCardProducts(store::Base& base, const QString& kind, const QString& section,
                                    const QString& dishId, const QList<CardProductRow>& rows);

} // namespace documents
