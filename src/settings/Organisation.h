#pragma once

#include <QString>

namespace store {
class Base;
}

// The organisation name shown on the settings page, printed on documents and sent to the
// menu server. It is kept in the base, in set_1 of its own settings row.
namespace settings {

// The name, or "" when the base has none (an older base lacks the row).
QString organisationName(store::Base& base);

// Stores the name, adding the settings row first when the base lacks it.
void setOrganisationName(store::Base& base, const QString& name);

} // namespace settings
