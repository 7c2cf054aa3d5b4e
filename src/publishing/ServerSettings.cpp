/*
 * Gathers the server settings of a base and judges them before a connection. readServerSettings
 * takes the rows, settingsRefusal says whether a connection may be tried, and serverPort gives the
 * number to dial. menuOfDay fills the request fields that come from the base.
 */
#include "publishing/ServerSettings.h"

#include "menu/MenuStructure.h"
#include "settings/Organisation.h"
#include "settings/ServerPassword.h"
#include "settings/ServerPort.h"
#include "settings/SettingRows.h"

namespace publishing {

ServerSettings readServerSettings(store::Base& base)
{
    using namespace settings;
    ServerSettings server;
    server.useServer = isOn(base, set1::useServer);
    server.address = readSetting(base, set1::serverAddress);
    server.portText = readSetting(base, set1::serverPort);
    server.credentials.login = readSetting(base, set1::serverLogin);
    server.credentials.password = serverPassword(base);
    return server;
}

QString settingsRefusal(const ServerSettings& settings)
{
    if (settings.address.isEmpty() || settings.portText.isEmpty() || settings.credentials.login.isEmpty() ||
        settings.credentials.password.isEmpty())
        return QStringLiteral("Вы не указали настройки сервера");
    // Reached only with all four fields filled. A port text that does not read as a number passes
    // here and later dials port 0.
    return settings::checkPort(settings.portText).refusal;
}

quint16 serverPort(const ServerSettings& settings)
{
    return quint16(settings::checkPort(settings.portText).port);
}

MenuOfDay menuOfDay(store::Base& base, const QString& kindName, const QString& dateText)
{
    const QStringList kinds = menu::kindNames(base);
    // indexOf gives -1 for an unknown kind, so its position becomes 0. With kinds A and B, kind B
    // gets 2.
    return {settings::organisationName(base), int(kinds.indexOf(kindName)) + 1, dateText};
}

} // namespace publishing
