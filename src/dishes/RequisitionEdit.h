#pragma once

#include "calc/Recalculation.h"

#include <QString>
#include <QStringList>

namespace store {
class Base;
}

// Typing into the requisition table of the current kind (`razd`, number `id_rzd`) and the
// requisition popup's bulk edits. Each operation stores and recalculates as one transaction.
namespace dishes {

// Whether column `column` of "Nakladnaya" is typed into for kind `id_rzd`: the line number,
// the product name, the unit, and the kind's price, card number and mark-up.
bool isTypedRequisitionColumn(const QString& column, const QString& id_rzd);

// Why a typed price or mark-up cannot be stored (negative, too large), "" when it can.
QString requisitionCellRefusal(const QString& column, const QString& id_rzd, const QString& typed);

// Stores the typed text in `column` of product `productId` and returns the stored text:
// numbers (price, card number, mark-up) normalised, the other columns as typed. A price
// recomputes the product's sum and the kind's prices with mark-up and section sums; a
// mark-up the latter; a card number is written for every kind; a name goes into every
// weight table too. A column that is not typed into, or a refused value, throws EngineError.
QString setRequisitionCell(store::Base& base, const QString& razd, const QString& id_rzd, const QString& column,
                           const QString& productId, const QString& typed);

// "Счёт по порядку": "№" of the products in the order given becomes 1, 2, 3, ...
void numberProducts(store::Base& base, const QStringList& productIds);

// "Убрать наценку": every product's mark-up of the kind becomes "0", then the kind's prices
// with mark-up, dish prices and section sums are recomputed.
void removeMarkup(store::Base& base, const QString& razd, const QString& id_rzd,
                  const calc::RecalculationProgress& progress = {});

} // namespace dishes
