#pragma once

#include "publishing/Requests.h"

#include <QString>

namespace store {
class Base;
}

namespace publishing {

// The server group of the settings page, as stored in the open base at this moment.
struct ServerSettings
{
    bool useServer = false;
    QString address;
    QString portText;
    Credentials credentials;
};

// Reads the rows of the server group; the password comes clear out of its protected store.
ServerSettings readServerSettings(store::Base& base);

// Why no connection may be tried with these settings: "" when it may. An empty field, or a
// port outside 0 to 65535 (a base can hold one from before the check), is refused.
QString settingsRefusal(const ServerSettings& settings);

// The port to connect to: 0 for a text that is not a number.
quint16 serverPort(const ServerSettings& settings);

// The request fields that come from the base: the organisation and the kind's position in
// the list of kinds, which is the order of the kind selector.
MenuOfDay menuOfDay(store::Base& base, const QString& kindName, const QString& dateText);

} // namespace publishing
