#pragma once

#include <QList>
#include <QString>

namespace store {
class Base;
}

namespace dishes {

struct UnusedProduct
{
    QString id;
    QString name;
};

// The products that no dish of any section of any kind uses: no non-zero weight of one
// portion anywhere. Listed in the order of "Nakladnaya". Reads only.
QList<UnusedProduct> NeispolsProd(store::Base& base);

} // namespace dishes
