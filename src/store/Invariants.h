#pragma once

#include <QStringList>

namespace store {

class Base;

// What is wrong with the structure of a base: each text names one broken rule.
// An empty list means every kind, section, dish and product is complete everywhere.
QStringList checkInvariants(Base& base);

} // namespace store
