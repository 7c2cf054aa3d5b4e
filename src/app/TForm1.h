#pragma once

#include "app/AppState.h"
#include "settings/Deployment.h"
#include "store/Base.h"

#include <QWidget>
#include <functional>

class CanteenPage;
class DialogPanel;
class InfoPanel;
class LogoLabel;
class QEventLoop;
class QTimer;
class SettingsPage;
class TabButton;
class WaitPanel;

// The main window. It owns the one base connection, the shared run-time state, the pages
// and the message panels; its handlers are split by subsystem over the TForm1_*.cpp files.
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

    // Runs a handler. An unexpected error ends it: the wait panel is hidden, the working
    // areas are enabled and the error box shows the engine's text.
    void guarded(const std::function<void()>& action);
    // A slot running a method of the window through guarded().
    auto guardedSlot(void (TForm1::*method)())
    {
        return [this, method] { guarded([this, method] { (this->*method)(); }); };
    }

    // Working modes.
    void NachUsl(const QString& dat);
    void KnopPokaz(int reg);
    void SB3Click();
    void SB8Click();
    void DateEdit1Change();
    bool isDayMode() const;

    // Tabs.
    void SpeedB1Click();
    void SpeedB5Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

    // The kind selector of the canteen page.
    void ZapolnComboBoxRazdel();
    void ComboBoxRazdelChange();

    // The full recalculation a base asks for when it is opened.
    void Timer2Timer();
    void runPendingRecalculation();

    // Message panels.
    void Rct_SoobPokaz(const QString& s);
    QString Dial(const QString& s);
    void Rct_inf_Pokaz(bool reg);
    void FormEnable(bool stat);
    void ButtonSoobClick();
    void ButtonSoob1Click();
    void ButtonSoob2Click();
    // Whether a floating panel of that name exists and is shown.
    bool panelVisible(const QString& name) const;

    QWidget* Rct_Osn_menu;
    TabButton* Rct_Tab_1; // "Столовая"
    TabButton* Rct_Tab_5; // "Настройка"
    LogoLabel* ImageLogo;
    CanteenPage* Rct_stolovaya;
    SettingsPage* Rct_Nastrojki;
    InfoPanel* Rct_soob;
    DialogPanel* Rct_soobDlg;
    WaitPanel* Rct_inf;
    QTimer* Timer2;

signals:
    // NachUsl has read the settings rows of the base it opened into state(): the settings
    // page shows them from there.
    void settingsLoaded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWindow();
    QWidget* buildTabBar();
    void connectControls();
    void centreOnScreen();
    void FormCreate();
    QString openBase();
    void loadSettings(bool opened);
    void resetCanteenPage();
    void showKinds(const QStringList& kinds);
    void showActiveArea();
    void showError(const QString& text);

    Deployment m_deployment;
    store::Base m_base;
    AppState m_state;
    QEventLoop* m_dialLoop = nullptr;
    bool m_closing = false;
};
