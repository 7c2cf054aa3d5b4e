#pragma once

#include <QString>
#include <QStringList>

namespace store {
class Base;
}

namespace calc {

// The kind names of "Razdel" in table order.
QStringList kindNames(store::Base& base);

// The section names of a kind, in table order (EngineError when its table is missing).
QStringList kindSections(store::Base& base, const QString& kind);

} // namespace calc
