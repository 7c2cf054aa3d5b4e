/*
 * Fills the kind list from storage and reacts to a kind being picked. With no kinds the whole page
 * is hidden. Otherwise the picked kind goes to m_state.razd, its id to m_state.id_rzd, and the
 * section list is filled next.
 */
#include "app/canteen/CanteenController.h"

#include "app/AppState.h"
#include "app/panels/Panels.h"
#include "app/panels/BusyScope.h"
#include "app/canteen/CanteenPage.h"
#include "app/canteen/DishBaseArea.h"
#include "app/canteen/RequisitionArea.h"
#include "menu/MenuStructure.h"
#include "store/TableOps.h"

#include <QComboBox>
#include <QGroupBox>
#include <QSignalBlocker>

void CanteenController::ZapolnComboBoxRazdel()
{
    showKinds(menu::kindNames(m_base));
}

// The list is refilled with signals blocked, and ComboBoxRazdelChange is then called once by hand.
// It runs even when kinds is empty, so the cleared state is applied too.
void CanteenController::showKinds(const QStringList& kinds)
{
    CanteenPage* page = m_page;
    {
        const QSignalBlocker blocker(page->ComboBoxRazdel);
        page->ComboBoxRazdel->clear();
        page->ComboBoxRazdel->addItems(kinds);
        page->ComboBoxRazdel->setCurrentIndex(kinds.isEmpty() ? -1 : 0);
    }
    ComboBoxRazdelChange();
    if (!kinds.isEmpty()) {
        page->ComboBoxRazdel->show();
        page->show();
    } else {
        // Without kinds only the settings page is of use.
        page->ComboBoxRazdel->hide();
        page->ComboBoxPodRazdel->hide();
        page->hide();
    }
}

void CanteenController::ComboBoxRazdelChange()
{
    CanteenPage* page = m_page;
    // With no kind picked, the kind, its id and the section are cleared and every section part is
    // hidden. Zagruz_tabl_stolov checks these indexes and then does nothing.
    if (page->ComboBoxRazdel->currentIndex() < 0) {
        m_state.razd.clear();
        m_state.id_rzd.clear();
        m_state.podrazd.clear();
        for (QWidget* part : std::initializer_list<QWidget*>{
                 page->ComboBoxPodRazdel, page->Rct_Treb_nakl, page->Rct_Basa_blud, page->Rct_Dop_menu,
                 page->GroupBox1, page->GroupBox2, page->GroupBSortNakl, page->GroupBSortGram})
            part->hide();
        return;
    }
    const BusyScope busy(m_panels, BusyScope::Wait::None);
    m_state.razd = page->ComboBoxRazdel->currentText();
    // The id is looked up in the Razdel table by the kind's name.
    m_state.id_rzd =
        store::ShitId(m_base, QStringLiteral("Razdel"), QStringLiteral("Вид меню"), m_state.razd);
    ZapolnComboBoxPodRazdel();
}
