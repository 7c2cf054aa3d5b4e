#pragma once

#include "documents/MenuText.h"

#include <QString>

namespace store {
class Base;
}

namespace documents {

struct DayDocuments;

// The menu document ("Меню.html"), whole with its frame; building it writes the menu
// spreadsheet too.
QString menuDocument(store::Base& base, const DayDocuments& day, const DocumentProgress& progress = {});

} // namespace documents
