/*
 * Builds the strip of two tab buttons with the logo on its right, and switches between the canteen
 * page and the settings page. Leaving for settings clears izmenSet and empties the canteen grids.
 * Coming back reloads the grids; if izmenSet was set in the meantime, the kinds are relisted and a
 * full recalculation runs first.
 */
#include "app/TForm1.h"
#include "app/canteen/CanteenController.h"
#include "app/canteen/CanteenPage.h"
#include "app/settings/SettingsController.h"
#include "app/settings/SettingsPage.h"
#include "app/tabs/LogoLabel.h"
#include "app/tabs/TabButton.h"
#include "calc/Recalculation.h"
#include "store/TableOps.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QUrl>

QWidget* TForm1::buildTabBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Rct_Osn_menu"));
    bar->setFixedHeight(25);
    Rct_Tab_1 = new TabButton(QStringLiteral("Rct_Tab_1"), QStringLiteral("SpeedB1"),
                              QStringLiteral("Столовая"), 100, bar);
    Rct_Tab_5 = new TabButton(QStringLiteral("Rct_Tab_5"), QStringLiteral("SpeedB5"),
                              QStringLiteral("Настройка"), 100, bar);
    Rct_Tab_1->setActive(true);
    ImageLogo = new LogoLabel(QUrl(m_deployment.url), bar);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Rct_Tab_1);
    layout->addWidget(Rct_Tab_5);
    layout->addStretch();
    layout->addWidget(ImageLogo);
    return bar;
}

void TForm1::SpeedB1Click()
{
    // A click on the tab already active does nothing.
    if (Rct_Tab_1->isActive())
        return;
    Rct_Tab_1->setActive(true);
    Rct_Tab_5->setActive(false);
    Rct_stolovaya->show();
    Rct_Nastrojki->hide();
    // With no rows in Razdel, only the kinds list is refilled and no grid is loaded.
    if (store::KolStrokTabl(m_base, QStringLiteral("Razdel")) == 0) {
        m_canteen->ZapolnComboBoxRazdel();
        return;
    }
    if (m_state.izmenSet) {
        m_canteen->ZapolnComboBoxRazdel();
        // The timer's pending recalculation is stopped, since a full one runs here directly.
        Timer2->stop();
        m_canteen->recalculate(calc::recalculation::full, QString());
    }
    m_state.izmenSet = false;
    m_canteen->Zagruz_tabl_stolov();
}

void TForm1::SpeedB5Click()
{
    if (Rct_Tab_5->isActive())
        return;
    m_state.izmenSet = false;
    Rct_stolovaya->hide();
    Rct_Nastrojki->show();
    Rct_Tab_5->setActive(true);
    Rct_Tab_1->setActive(false);
    m_canteen->clearGrids();
    m_settings->loadKindsList();
}
