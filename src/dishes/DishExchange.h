#pragma once

#include <QString>

namespace store {
class Base;
}

namespace dishes {

// Exchanges two dishes of a section in place: each keeps its id (and so its row in the
// list) while every other field, its choice and its recipe weights move to the other.
// Numeric fields and weights come back normalised.
void exchangeDishes(store::Base& base, const QString& kind, const QString& section, const QString& dishId1,
                    const QString& dishId2);

} // namespace dishes
