#pragma once

#include "store/TableOps.h"

#include <QString>
#include <optional>

namespace store {
class Base;
}

// The dishes of one section: adding, renaming and deleting them together with their
// weight columns. Refusals come back as the message to show; an empty text means done.
namespace dishes {

inline constexpr int maxDishesPerSection = 120;

// Dish names are checked and stored without the spaces around them.

// Appends a dish with the stored defaults (not chosen, all numbers "0", texts " ") and
// its two weight columns holding "0" for every product.
QString addDish(store::Base& base, const QString& kind, const QString& section, const QString& name);
// Gives the dish a new name; the same name as now counts as a duplicate.
QString renameDish(store::Base& base, const QString& kind, const QString& section, const QString& dishId,
                   const QString& name);
// Deletes the dish and its two weight columns, then brings the section's product totals
// up to date with the dishes still chosen.
void deleteDish(store::Base& base, const QString& kind, const QString& section, const QString& dishId);

// Adds the two weight columns of dish `nam` (its id) to the section's weight table.
void DobStolb(store::Base& base, const QString& r, const QString& pr, const QString& nam);

// The dish's twelve fields as stored, or nothing when there is no such dish.
std::optional<store::DishRow> readDish(store::Base& base, const QString& kind, const QString& section,
                                       const QString& dishId);

} // namespace dishes
