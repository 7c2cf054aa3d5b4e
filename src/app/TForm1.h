#pragma once

#include "app/AppState.h"
#include "app/panels/Panels.h"
#include "settings/Deployment.h"
#include "store/Base.h"
#include "store/BaseCheck.h"

#include <QWidget>

class CanteenController;
class CanteenPage;
class DaysController;
class EngineError;
class LogoLabel;
class QTimer;
class SettingsController;
class SettingsPage;
class TabButton;

// The main window, a shell: it owns the one base connection, the shared run-time state and
// the panels service, runs the start-up, switches the working modes (the common base or a
// day's base) and the tabs. Each page's behaviour lives in its controller, which gets the
// base, the state and the panels and knows nothing of the window.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    // Runs the start-up sequence in the given work folder (the common base must be there).
    TForm1(const Deployment& deployment, const QString& workFolder, QWidget* parent = nullptr);
    ~TForm1() override;

    store::Base& base() { return m_base; }
    AppState& state() { return m_state; }
    const Deployment& deployment() const { return m_deployment; }
    Panels& panels() { return *m_panels; }
    CanteenController& canteenController() { return *m_canteen; }
    SettingsController& settingsController() { return *m_settings; }
    DaysController& daysController() { return *m_days; }

    // Working modes (TForm1_startup.cpp, TForm1_modes.cpp).
    void NachUsl(const QString& dat);
    void KnopPokaz(int reg);
    void SB3Click(); // "Редактировать данные на указанный день"
    void SB8Click(); // "Выйти из режима редактирования"
    void DateEdit1Change();
    bool isDayMode() const;
    // The full recalculation a base asks for when it is opened.
    void Timer2Timer();
    void runPendingRecalculation();

    // Tabs (TForm1_tabs.cpp).
    void SpeedB1Click(); // "Столовая"
    void SpeedB5Click(); // "Настройка"

    QWidget* Rct_Osn_menu;
    TabButton* Rct_Tab_1; // "Столовая"
    TabButton* Rct_Tab_5; // "Настройка"
    LogoLabel* ImageLogo;
    CanteenPage* Rct_stolovaya;
    SettingsPage* Rct_Nastrojki;
    QTimer* Timer2;

signals:
    // NachUsl has loaded the settings of the base it opened into state(): the settings
    // page shows them from there.
    void settingsLoaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    QWidget* buildTabBar();
    void buildControllers();
    void connectControls();
    void centreOnScreen();
    void FormCreate();
    // Opens the common base at start, making it on a first start; a missing or unusable
    // one is asked about once the window shows.
    void openCommonBaseAtStart();
    void askAboutCommonBase(const store::BaseCheck& check);
    void offerInsteadOfDamaged(const store::BaseCheck& check);
    // The first start of a day keeps a copy of the common base.
    void keepDailyBackup();
    QString openBase();
    // Points the connection at a base, for reading only when it cannot be written; returns
    // the error text when it does not open.
    QString openForWork(const QString& path);
    void loadSettings(bool opened);
    // A slot running a method of the window through the panels' guard.
    auto guardedSlot(void (TForm1::*method)()) { return m_panels->slot(this, method); }
    // An engine failure in the user's words, naming the base; the engine's text below.
    QString errorText(const EngineError& error) const;

    Deployment m_deployment;
    store::Base m_base;
    AppState m_state;
    Panels* m_panels = nullptr;
    CanteenController* m_canteen = nullptr;
    SettingsController* m_settings = nullptr;
    DaysController* m_days = nullptr;
    // Why the open base is read only (usable when it is not).
    store::BaseCondition m_readOnlyCondition = store::BaseCondition::usable;
};
