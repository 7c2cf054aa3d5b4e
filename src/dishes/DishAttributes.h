#pragma once

#include <QString>

namespace store {
class Base;
}

// Editing the shown dish: its attribute fields and the weight of one portion of a product.
// Each edit is stored and followed, in the same transaction, by the recalculations that
// depend on it.
namespace dishes {

// Why a typed attribute cannot be stored (a negative or too large number of portions), "" when
// it can. The weight of one portion is checked with numbers::amountRefusal.
QString dishAttributeRefusal(int column, const QString& typed);

// Stores the typed text of the attribute in dish column `column` (the dish grid's index:
// 4 "Порций", 5 "Выход", 6 "Калорийность", 7 "Раздел", 8 "Номер блюда", 9 "Б", 10 "Ж",
// 11 "У"; any other index throws EngineError) in its stored form: numbers normalised,
// portions with 0 decimals, an empty text as a single space. A new number of portions
// recomputes the dish's weights for all portions and, when the dish is chosen, the
// section's totals. Returns the stored text, or an empty text when there is no such dish.
// A refused value throws EngineError and stores nothing.
QString setDishAttribute(store::Base& base, const QString& kind, const QString& section,
                         const QString& dishId, int column, const QString& typed);

// Stores the typed weight of one portion of product `productId` in dish `dishId`, then
// recomputes that product's weight for all portions, the dish's price of one portion and,
// when the dish is chosen, the section's totals. Returns the stored (normalised) text.
QString setOnePortionWeight(store::Base& base, const QString& kind, const QString& section,
                            const QString& dishId, const QString& productId, const QString& typed);

} // namespace dishes
