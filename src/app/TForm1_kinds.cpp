/*
 * Fills the menu kind list and reacts to the choice. The choice sets m_state.razd and id_rzd and
 * leads into the section list, or clears them and hides the page's parts when there is no kind.
 */
#include "app/TForm1.h"
#include "app/panels/BusyScope.h"
#include "app/canteen/CanteenPage.h"
#include "app/canteen/DishBaseArea.h"
#include "app/canteen/RequisitionArea.h"
#include "store/TableOps.h"

#include <QComboBox>
#include <QGroupBox>
#include <QSignalBlocker>

void TForm1::ZapolnComboBoxRazdel()
{
    showKinds(store::SpisRecord(m_base, QStringLiteral("Вид меню"), QStringLiteral("Razdel")));
}

void TForm1::showKinds(const QStringList& kinds)
{
    CanteenPage* page = Rct_stolovaya;
    {
        // The list is filled with signals blocked, and ComboBoxRazdelChange is called once
        // directly afterwards, so it runs exactly once even for an empty list.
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

void TForm1::ComboBoxRazdelChange()
{
    CanteenPage* page = Rct_stolovaya;
    // With no kind, the kind, id and section are cleared and every part of the page is hidden.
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
    const BusyScope busy(*m_panels, BusyScope::Wait::None);
    m_state.razd = page->ComboBoxRazdel->currentText();
    // id_rzd is looked up by the kind's name; ObnovitTabl appends it to the requisition's column
    // prefixes.
    m_state.id_rzd =
        store::ShitId(m_base, QStringLiteral("Razdel"), QStringLiteral("Вид меню"), m_state.razd);
    ZapolnComboBoxPodRazdel();
}
