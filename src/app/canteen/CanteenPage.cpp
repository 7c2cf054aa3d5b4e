/*
 * Builds the canteen page: the top bar, the sub-tab bar with its two tabs, and the requisition and
 * dish-base areas stacked in one vertical layout. The dish-base area starts hidden and the
 * requisition tab starts active, matching the state loadRequisitionArea shows.
 */
#include "app/canteen/CanteenPage.h"

#include "app/canteen/DishBaseArea.h"
#include "app/canteen/RequisitionArea.h"
#include "app/tabs/TabButton.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The sub-tabs keep their given widths; a caption wider than its tab gets a smaller font.
void fitCaption(TabButton* tab)
{
    QPushButton* button = tab->button();
    QFont font = button->font();
    // Steps down by half a point until the caption fits the tab width less 6 pixels or the size
    // reaches 6 points. For example, a 10-point caption that is too wide tries 9.5, then 9, and so
    // on.
    while (font.pointSizeF() > 6 &&
           QFontMetrics(font).horizontalAdvance(button->text()) > tab->width() - 6)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    button->setFont(font);
}

} // namespace

CanteenPage::CanteenPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Rct_stolovaya"));
    Rct_Top_menu = buildTopBar();
    Rct_Dop_menu = buildSubTabBar();
    Rct_Treb_nakl = new RequisitionArea(this);
    Rct_Basa_blud = new DishBaseArea(this);
    Rct_Basa_blud->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Rct_Top_menu);
    layout->addWidget(Rct_Dop_menu);
    // Both areas take the stretch. The controller shows only one of them at a time.
    layout->addWidget(Rct_Treb_nakl, 1);
    layout->addWidget(Rct_Basa_blud, 1);
}

QWidget* CanteenPage::buildSubTabBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("Rct_Dop_menu"));
    bar->setFixedHeight(25);
    // The tabs keep fixed widths of 147 and 148 in a 25-high bar, so only their fonts shrink to
    // fit.
    Rectangle9 = new TabButton(QStringLiteral("Rectangle9"), QStringLiteral("SpeedButton2"),
                               QStringLiteral("Требование-накладная"), 147, bar);
    Rectangle10 = new TabButton(QStringLiteral("Rectangle10"), QStringLiteral("SpeedButton3"),
                                QStringLiteral("База блюд"), 148, bar);
    Rectangle9->setActive(true);
    for (TabButton* tab : {Rectangle9, Rectangle10})
        fitCaption(tab);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Rectangle9);
    layout->addWidget(Rectangle10);
    layout->addStretch();
    return bar;
}
