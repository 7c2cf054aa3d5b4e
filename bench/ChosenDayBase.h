#pragma once

#include "documents/DayDocuments.h"
#include "store/Base.h"

#include <QStringList>
#include <QTemporaryDir>

namespace bench {

// A private copy of the large base with ten dishes chosen per section of every kind, every
// derived column current, and what the day's documents of its first kind are built from.
struct ChosenDayBase
{
    ChosenDayBase();

    QTemporaryDir dir;
    store::Base base;
    documents::DayDocuments day;
    QStringList productIds;
};

} // namespace bench
