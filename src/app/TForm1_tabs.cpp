#include "app/TForm1.h"
#include "app/canteen/CanteenPage.h"
#include "app/canteen/DishBaseArea.h"
#include "app/canteen/RequisitionArea.h"
#include "app/grids/GridModel.h"
#include "app/settings/SettingsPage.h"
#include "app/tabs/LogoLabel.h"
#include "app/tabs/TabButton.h"
#include "store/TableOps.h"

#include <QHBoxLayout>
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
    if (Rct_Tab_1->isActive())
        return;
    Rct_Tab_1->setActive(true);
    Rct_Tab_5->setActive(false);
    Rct_stolovaya->show();
    Rct_Nastrojki->hide();
    if (store::KolStrokTabl(m_base, QStringLiteral("Razdel")) == 0) {
        ZapolnComboBoxRazdel();
        return;
    }
    if (m_state.izmenSet) {
        ZapolnComboBoxRazdel();
        recalculate(calc::recalculation::full, QString());
    }
    m_state.izmenSet = false;
    Zagruz_tabl_stolov();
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
    for (GridModel* model : {naklModel(), bludModel(), gramModel()})
        model->clear();
    loadKindsList();
}

void TForm1::SpeedButton2Click()
{
    if (Rct_stolovaya->Rectangle9->isActive())
        return;
    Rct_stolovaya->Rectangle9->setActive(true);
    Rct_stolovaya->Rectangle10->setActive(false);
    showActiveArea();
    Zagruz_tabl_stolov();
}

void TForm1::SpeedButton3Click()
{
    if (Rct_stolovaya->Rectangle10->isActive())
        return;
    Rct_stolovaya->Rct_Basa_blud->clearDishFields();
    Rct_stolovaya->Rectangle10->setActive(true);
    Rct_stolovaya->Rectangle9->setActive(false);
    showActiveArea();
    Zagruz_tabl_stolov();
}

void TForm1::showActiveArea()
{
    const bool requisition = Rct_stolovaya->Rectangle9->isActive();
    Rct_stolovaya->Rct_Treb_nakl->setVisible(requisition);
    Rct_stolovaya->Rct_Basa_blud->setVisible(!requisition);
}
