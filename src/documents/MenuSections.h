#pragma once

#include "store/TableOps.h"

#include <QList>
#include <QString>

namespace store {
class Base;
}

namespace documents {

struct DayDocuments;

// A section as the menu shows it: its chosen dishes and the total of their prices.
struct MenuSection
{
    QString name;
    store::TMasRecord2 dishes;
    QString total; // rounded to the money precision, normalised number text
};

// The sections that take part in the menu, in list order: those whose total is not zero.
QList<MenuSection> menuSections(store::Base& base, const DayDocuments& day);

} // namespace documents
