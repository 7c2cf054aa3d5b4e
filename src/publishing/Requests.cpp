/*
 * Builds the three request lines of the menu server protocol as plain text. Publish and withdraw
 * share the identity fields, and nothing here escapes or encodes a field.
 */
#include "publishing/Requests.h"

namespace publishing {

namespace {

// Example: login "a", password "b", organisation "X", position 2 and date "d" give "a", a vertical
// tab, "b", a vertical tab, then "X;2;d".
QString identity(const Credentials& credentials, const MenuOfDay& menu)
{
    return credentials.login + simv + credentials.password + simv + menu.organisation + QLatin1Char(';') +
           QString::number(menu.kindPosition) + QLatin1Char(';') + menu.dateText;
}

} // namespace

QString loginRequest(const Credentials& credentials)
{
    return QStringLiteral("conecStol") + credentials.login + QLatin1Char(';') + credentials.password;
}

QString publishRequest(const Credentials& credentials, const MenuOfDay& menu, const QString& menuText)
{
    return QStringLiteral("publlStol") + identity(credentials, menu) + QLatin1Char(';') + menuText;
}

QString withdrawRequest(const Credentials& credentials, const MenuOfDay& menu)
{
    return QStringLiteral("pubdeStol") + identity(credentials, menu);
}

} // namespace publishing
