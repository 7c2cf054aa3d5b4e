#pragma once

#include <QString>

namespace store {
class Base;
}

namespace days {

// Copies the base file `source` whole to `target`, making the target's folder when it is
// missing. Committed changes still in the source's write-ahead log are first written into
// the source file (through `connection`, which must have no operation in progress). The
// copy is written under a temporary name beside the target and then renamed over it, so a
// failure leaves neither a partial base nor a lost old one. Throws EngineError on failure.
void copyBaseFile(store::Base& connection, const QString& source, const QString& target);

// Whether two paths name the same file or folder.
bool samePath(const QString& a, const QString& b);

} // namespace days
