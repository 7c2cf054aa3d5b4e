#pragma once

#include "publishing/MenuClient.h"

#include <QObject>
#include <functional>

class Panels;
class QAbstractButton;
class QDateEdit;
struct AppState;

namespace store {
class Base;
}

// Publishing the day's menu of the current kind to the menu server, and withdrawing it. The
// exchange itself (SoobsenPubl, soobsen, TCPDis, Timer3Timer) is the menu client's: it never
// holds the window, and this controller shows what it reports. The server's address and
// port are read from the base at each request, so they follow the settings fields at once.
class PublishingController : public QObject
{
    Q_OBJECT
public:
    // Runs PereschetBas with a code and a kind name, then refreshes what the window shows.
    using Recalculate = std::function<void(const QString& code, const QString& kind)>;

    PublishingController(store::Base& base, AppState& state, Panels& panels, QDateEdit* DateEdit1,
                         QAbstractButton* SB6, QAbstractButton* SB7, Recalculate recalculate,
                         QObject* parent = nullptr);

    void SB6Click(); // "Опубликовать"
    void SB7Click(); // "Отменить публикацию"

    publishing::MenuClient& client() { return m_client; }

private:
    // "Использовать сервер", as the settings page has stored it.
    bool serverInUse();
    bool confirmed(const QString& question);
    QString dateText() const;
    void sendPublishRequest();

    store::Base& m_base;
    AppState& m_state;
    Panels& m_panels;
    QDateEdit* m_date;
    Recalculate m_recalculate;
    publishing::MenuClient m_client;
};
