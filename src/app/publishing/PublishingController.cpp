/*
 * Connects the publish and withdraw buttons to the menu client and turns each click into a request
 * to the menu server. Both clicks first check that the server is switched on in the stored
 * settings, then ask the user to confirm for the date in the date field. Withdrawing sends its
 * request at once. Publishing recalculates dish prices for the current kind and sends only a login
 * request; the publish request itself goes out when the client reports loginAccepted. Every
 * message the client emits is shown through the panels.
 */
#include "app/publishing/PublishingController.h"

#include "app/AppState.h"
#include "app/panels/Panels.h"
#include "calc/Recalculation.h"
#include "documents/DayDocuments.h"
#include "publishing/DayRequests.h"
#include "publishing/ServerSettings.h"
#include "store/Files.h"

#include <QAbstractButton>
#include <QDateEdit>

PublishingController::PublishingController(store::Base& base, AppState& state, Panels& panels,
                                           QDateEdit* DateEdit1, QAbstractButton* SB6, QAbstractButton* SB7,
                                           Recalculate recalculate, QObject* parent)
    : QObject(parent), m_base(base), m_state(state), m_panels(panels), m_date(DateEdit1),
      m_recalculate(std::move(recalculate))
{
    connect(SB6, &QAbstractButton::clicked, this, m_panels.slot(this, &PublishingController::SB6Click));
    connect(SB7, &QAbstractButton::clicked, this, m_panels.slot(this, &PublishingController::SB7Click));
    connect(&m_client, &publishing::MenuClient::message, this,
            [this](const QString& text) { m_panels.Rct_SoobPokaz(text); });
    // Publishing takes two exchanges: the click sends the login, and only its acceptance sends the
    // menu, which sendPublishRequest builds at that later moment.
    connect(&m_client, &publishing::MenuClient::loginAccepted, this,
            [this] { m_panels.guarded([this] { sendPublishRequest(); }); });
}

void PublishingController::SB6Click()
{
    if (!serverInUse() || !confirmed(QStringLiteral("Опубликовать меню на")))
        return;
    // The recalculation runs before the login goes out, so the day that sendPublishRequest reads
    // later is read after it.
    m_recalculate(calc::recalculation::dishPrices, m_state.razd);
    const publishing::ServerSettings server = publishing::readServerSettings(m_base);
    m_client.SoobsenPubl(server, publishing::loginRequest(server.credentials));
}

void PublishingController::SB7Click()
{
    if (!serverInUse() || !confirmed(QStringLiteral("Отменить публикацию меню на")))
        return;
    const publishing::ServerSettings server = publishing::readServerSettings(m_base);
    // Withdrawal has no login round: the kind's menu for the date goes with the credentials in a
    // single request.
    const publishing::MenuOfDay menu = publishing::menuOfDay(m_base, m_state.razd, dateText());
    m_client.SoobsenPubl(server, publishing::withdrawRequest(server.credentials, menu));
}

bool PublishingController::serverInUse()
{
    if (publishing::readServerSettings(m_base).useServer)
        return true;
    // When the server is off, the user is told which setting is missing, and the caller stops.
    m_panels.Rct_SoobPokaz(
        QStringLiteral("Для использования этой функции необходимо указать данные сервера в Настройках программы"));
    return false;
}

bool PublishingController::confirmed(const QString& question)
{
    // The question and the date are joined by a carriage return and closed with a question mark,
    // e.g. "Опубликовать меню на\r<date>?"; only the answer "Да" counts as consent.
    return m_panels.Dial(question + QLatin1Char('\r') + dateText() + QLatin1Char('?')) == QStringLiteral("Да");
}

QString PublishingController::dateText() const
{
    return store::dateText(m_date->date());
}

void PublishingController::sendPublishRequest()
{
    // Built now, from the day, kind, settings and dishes as they are at this moment.
    const publishing::ServerSettings server = publishing::readServerSettings(m_base);
    const documents::DayDocuments day =
        documents::readDayDocuments(m_base, m_state.adr, dateText(), m_state.razd, m_state.id_rzd);
    m_client.SoobsenPubl(server, publishing::publishRequestForDay(m_base, server.credentials, day));
}
