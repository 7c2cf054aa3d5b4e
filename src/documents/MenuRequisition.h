#pragma once

#include <QString>
#include <QStringList>

namespace store {
class Base;
}

namespace documents {

struct DayDocuments;

// The menu-requisition of a section (section name + ".html"), whole with its frame: the
// chosen dishes as column pairs, one row per product of `productIds` whose quantity in the
// section is not zero.
QString menuRequisition(store::Base& base, const DayDocuments& day, const QString& section,
                        const QStringList& productIds);

} // namespace documents
