#pragma once

#include <QString>
#include <functional>

namespace store {
class Base;
}

namespace documents {

struct DayDocuments;

// Receives each wait-panel text before the step it names.
using DocumentProgress = std::function<void(const QString&)>;

// The day's menu of the kind: `ind` 0 gives the fragment of the menu document and writes the
// menu spreadsheet (a spreadsheet that cannot be saved is skipped), `ind` 1 the table sent to
// the menu server. `razdelit` follows every row and block.
QString Menu(store::Base& base, const DayDocuments& day, const QString& razdelit, int ind,
             const DocumentProgress& progress = {});

} // namespace documents
