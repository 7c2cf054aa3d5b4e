#pragma once

#include <QString>
#include <QStringList>

namespace store {
class Base;
}

namespace documents {

struct DayDocuments;

// The requisition-invoice in form M-11 ("Требование-накладная.html"), whole with its frame:
// one row per product of `productIds` (the requisition grid's rows, in its order) whose
// requested quantity of the kind is not zero.
QString requisitionForm(store::Base& base, const DayDocuments& day, const QStringList& productIds);

} // namespace documents
