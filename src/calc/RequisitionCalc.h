#pragma once

#include <QString>

namespace store {
class Base;
}

// Requested and issued quantities and sums of one kind in "Nakladnaya". `razd` is the
// kind name, `id_rzd` its number (the id of its "Razdel" row) as decimal text.
namespace calc {

// Q := the sum of "Кол-во продуктов" over the kind's sections, for every product present
// in every section's weight table (others keep Q); then I := Q and S := Q × P in every
// row. A kind without sections is left unchanged. One transaction.
void RaschetZatrebovanoSumm(store::Base& base, const QString& razd, const QString& id_rzd);

// S := Q × P in the row `id` (every row when `id` is empty).
void RaschetSumNakl(store::Base& base, const QString& id_rzd, const QString& id = QString());

} // namespace calc
