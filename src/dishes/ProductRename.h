#pragma once

#include <QString>

namespace store {
class Base;
}

namespace dishes {

// Gives product `productId` the name `name` in "Nakladnaya" and, as "Продукт", in "GB_obr"
// and every weight table of every kind, as one operation. The name is a value only: any
// text is stored as typed, an empty one too.
void renameProduct(store::Base& base, const QString& productId, const QString& name);

} // namespace dishes
