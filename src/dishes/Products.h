#pragma once

#include "calc/Recalculation.h"

#include <QString>
#include <QStringList>

namespace store {
class Base;
}

// Products: one row with the same id in "Nakladnaya", "GB_obr" and every weight table of
// every kind, added and deleted everywhere as one operation.
namespace dishes {

// Appends the product with "0" in every number column (every kind's six requisition
// columns and every dish weight column) and returns "" or the refusal to show. The name loses the spaces around it. The id
// given by "Nakladnaya" is written into the other tables.
QString DobPoduct(store::Base& base, const QString& name);

// Deletes product `id` from every table. With `pereschet` (a delete from the requisition
// grid) the prices of one portion of every dish of every kind are recomputed afterwards,
// in the same transaction; `progress` gets the texts of the wait panel.
void DelProd(store::Base& base, const QString& id, bool pereschet,
             const calc::RecalculationProgress& progress = {});

// Deletes several products as one operation, without recalculation (products no dish uses).
void deleteProducts(store::Base& base, const QStringList& ids);

} // namespace dishes
