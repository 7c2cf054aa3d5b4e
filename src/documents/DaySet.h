#pragma once

#include "documents/MenuText.h"

#include <QStringList>

namespace store {
class Base;
}

namespace documents {

struct DayDocuments;

// Writes the day's documents of the kind into its menu folder: the requisition form, one
// menu-requisition per section and the menu document with the menu spreadsheet. The older
// spreadsheet is deleted first. `progress` gets the wait-panel text before each document.
// A folder or file that cannot be made throws EngineError naming it; the documents written
// before stay.
void writeDaySet(store::Base& base, const DayDocuments& day, const QStringList& productIds,
                 const DocumentProgress& progress = {});

} // namespace documents
