#pragma once

#include <QString>

// The three requests of the menu server protocol. Each is one line: a nine-character
// command word directly followed by the first field. Fields are not escaped: the server
// splits them at the separators as they stand, and relies on that.
namespace publishing {

// The separator between login, password and organisation: the vertical tab.
inline const QString simv = QStringLiteral("\x0B");

struct Credentials
{
    QString login;
    QString password;
};

// Which day's menu of which kind a request is about.
struct MenuOfDay
{
    QString organisation;
    // The kind's 1-based place in the list of kinds; the server knows kinds by it.
    int kindPosition = 0;
    QString dateText;
};

QString loginRequest(const Credentials& credentials);
QString publishRequest(const Credentials& credentials, const MenuOfDay& menu, const QString& menuText);
QString withdrawRequest(const Credentials& credentials, const MenuOfDay& menu);

} // namespace publishing
