/*
 * Fills and refreshes the canteen page for the chosen kind (m_state.razd) and section
 * (m_state.podrazd). ZapolnComboBoxPodRazdel fills the section list, and choosing a section leads
 * through ComboBoxPodRazdelChange to Zagruz_tabl_stolov. That function shows either the
 * requisition area or the dish base area, depending on whether Rectangle9 is active. ObnovitTabl
 * loads every grid, choosing columns and a width layout from the table name. runRecalculation
 * recalculates the base, then reloads whichever grid is on screen.
 */
#include "app/TForm1.h"
#include "app/panels/BusyScope.h"
#include "app/canteen/CanteenPage.h"
#include "app/canteen/DishBaseArea.h"
#include "app/canteen/RequisitionArea.h"
#include "app/grids/GridModel.h"
#include "app/tabs/TabButton.h"
#include "calc/DishCalc.h"
#include "calc/Recalculation.h"
#include "calc/RequisitionCalc.h"
#include "menu/MenuStructure.h"
#include "store/Naming.h"
#include "store/Schema.h"
#include "store/TableOps.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableView>
#include <QTimer>
#include <algorithm>

// These three accessors reach the grid models held by the page's areas.
GridModel* TForm1::naklModel() const
{
    return Rct_stolovaya->Rct_Treb_nakl->naklModel;
}

GridModel* TForm1::bludModel() const
{
    return Rct_stolovaya->Rct_Basa_blud->bludModel;
}

GridModel* TForm1::gramModel() const
{
    return Rct_stolovaya->Rct_Basa_blud->gramModel;
}

void TForm1::ZapolnComboBoxPodRazdel()
{
    CanteenPage* page = Rct_stolovaya;
    // A kind whose section table is missing offers no sections and no pages.
    const QString table = store::sectionTable(m_state.razd);
    if (!store::tableExists(m_base, table)) {
        // Empty print items are still announced, so listeners drop the previous kind's pages.
        m_printItems.clear();
        emit printItemsChanged();
        hideSectionContent();
        return;
    }
    const QStringList sections = menu::sectionNames(m_base, m_state.razd);
    // Print items are the requisition first, one per section, then the menu. For example, sections
    // A and B give four items.
    m_printItems = QStringList{QStringLiteral("Требование-накладная")} + sections + QStringList{QStringLiteral("Меню")};
    emit printItemsChanged();
    {
        // The list is refilled with signals blocked, so clearing and adding do not fire
        // ComboBoxPodRazdelChange. It is called explicitly below, and only when sections exist.
        const QSignalBlocker blocker(page->ComboBoxPodRazdel);
        page->ComboBoxPodRazdel->clear();
        page->ComboBoxPodRazdel->addItems(sections);
        page->ComboBoxPodRazdel->setCurrentIndex(sections.isEmpty() ? -1 : 0);
    }
    if (sections.isEmpty()) {
        hideSectionContent();
        return;
    }
    ComboBoxPodRazdelChange();
    for (QWidget* part : {static_cast<QWidget*>(page->ComboBoxPodRazdel), static_cast<QWidget*>(page->GroupBox1),
                          static_cast<QWidget*>(page->GroupBox2), page->Rct_Dop_menu})
        part->show();
}

void TForm1::hideSectionContent()
{
    CanteenPage* page = Rct_stolovaya;
    // The section is cleared so nothing later reads the previous kind's section.
    m_state.podrazd.clear();
    {
        const QSignalBlocker blocker(page->ComboBoxPodRazdel);
        page->ComboBoxPodRazdel->clear();
    }
    for (QWidget* part : std::initializer_list<QWidget*>{page->ComboBoxPodRazdel, page->Rct_Basa_blud,
                                                         page->Rct_Treb_nakl, page->Rct_Dop_menu, page->GroupBox1,
                                                         page->GroupBox2, page->GroupBSortNakl, page->GroupBSortGram})
        part->hide();
}

void TForm1::ComboBoxPodRazdelChange()
{
    // Index -1 means the list is empty; m_state.podrazd then keeps its value.
    if (Rct_stolovaya->ComboBoxPodRazdel->currentIndex() < 0)
        return;
    m_state.podrazd = Rct_stolovaya->ComboBoxPodRazdel->currentText();
    Zagruz_tabl_stolov();
}

void TForm1::Zagruz_tabl_stolov()
{
    CanteenPage* page = Rct_stolovaya;
    // Nothing loads until both a kind and a section are chosen.
    if (page->ComboBoxRazdel->currentIndex() < 0 || page->ComboBoxPodRazdel->currentIndex() < 0)
        return;
    // The busy scope is held until this function returns or throws.
    const BusyScope busy(*m_panels);
    {
        // The search field is cleared without running FiltrBlud, since the dish list below is
        // loaded in full.
        const QSignalBlocker blocker(page->Rct_Basa_blud->EditPoisk);
        page->Rct_Basa_blud->EditPoisk->clear();
    }
    if (page->Rectangle9->isActive())
        loadRequisitionArea();
    else
        loadDishBaseArea();
}

void TForm1::loadRequisitionArea()
{
    CanteenPage* page = Rct_stolovaya;
    page->Rct_Basa_blud->hide();
    page->Rct_Treb_nakl->show();
    // Runs before the grid loads, so the grid shows what the calculation has just stored.
    calc::RaschetZatrebovanoSumm(m_base, m_state.razd, m_state.id_rzd);
    page->GroupBSortNakl->show();
    page->GroupBSortGram->hide();
    restoreSort(1, 2, true);
    // Picking the stored choice runs the list's own handling, which loads the grid.
    ComboBSortNaklChange();
}

void TForm1::loadDishBaseArea()
{
    CanteenPage* page = Rct_stolovaya;
    DishBaseArea* area = page->Rct_Basa_blud;
    area->show();
    page->Rct_Treb_nakl->hide();
    for (QAction* item : {area->MenuItem6, area->MenuItem15, area->MenuItem16})
        item->setEnabled(true);
    // The requisition's sort group has nothing to sort here.
    page->GroupBSortNakl->hide();
    const QString table = store::dishTable(m_state.razd, m_state.podrazd);
    // Prices are recalculated and sorting is offered only when the section's dish table has rows.
    if (store::KolStrokTabl(m_base, table) > 0) {
        calc::RaschetCenBlud(m_base, m_state.razd, m_state.podrazd);
        page->GroupBSortGram->show();
        restoreSort(3, 4, false);
    }
    // The list always starts at its first dish.
    showDishList(0);
}

void TForm1::showDishList(int row)
{
    DishBaseArea* area = Rct_stolovaya->Rct_Basa_blud;
    const QString table = store::dishTable(m_state.razd, m_state.podrazd);
    ObnovitTabl(area->bludModel, table);
    const int rows = area->bludModel->rowCount();
    // With an empty list, the weights and sort group are hidden, the dish fields and weight grid
    // are cleared, and the day cost is shown.
    if (rows == 0) {
        area->Rct_Gram->hide();
        Rct_stolovaya->GroupBSortGram->hide();
        area->clearDishFields();
        gramModel()->clear();
        showDayCost(true);
        return;
    }
    area->Rct_Gram->show();
    // The row is clamped into range before the click handler loads that dish. For example, row 7
    // of 5 rows selects row 4.
    SGBludSpisCellClick(std::clamp(row, 0, rows - 1));
}

void TForm1::ObnovitTabl(GridModel* model, const QString& tbl, const store::SortOrder& sort)
{
    QStringList columns;
    QString layout;
    // Columns and layout depend on the table. Nakladnaya gets fixed columns plus one per kind
    // prefix. GB_R_ tables get the current dish's portion columns. BS_R_ tables get only a layout.
    // Any other table passes an empty column list and gets no layout.
    if (tbl == QLatin1String("Nakladnaya")) {
        columns = QStringList{QStringLiteral("id"), QStringLiteral("№"), QStringLiteral("Материальные ценности"),
                              QStringLiteral("Единицы измерения")};
        // Each prefix gets m_state.id_rzd appended. For example, prefixes P and Q with id 3 add
        // columns P3 and Q3.
        for (const QString& prefix : store::kindColumnPrefixes())
            columns << prefix + m_state.id_rzd;
        layout = QStringLiteral("SGNakl");
    } else if (tbl.startsWith(QLatin1String("GB_R_"))) {
        const QString dish = currentDishId();
        columns = QStringList{QStringLiteral("id"), QStringLiteral("Продукт"), QStringLiteral("Цена с наценкой"),
                              store::onePortionColumn(dish), store::allPortionsColumn(dish),
                              QStringLiteral("Кол-во продуктов"), QStringLiteral("Сумма")};
        layout = QStringLiteral("SGGramBlud");
    } else if (tbl.startsWith(QLatin1String("BS_R_"))) {
        layout = QStringLiteral("SGSpisBlud");
    }
    try {
        model->setRows(store::selectRows(m_base, tbl, columns, sort));
    } catch (...) {
        // The grid is laid out empty before the error goes on.
        model->clear();
        if (!layout.isEmpty())
            ShirColonok(layout);
        // After the grid is reset, the same failure goes on to the caller.
        throw;
    }
    if (!layout.isEmpty())
        ShirColonok(layout);
}

void TForm1::loadRequisitionGrid()
{
    ObnovitTabl(naklModel(), QStringLiteral("Nakladnaya"), Param_Sort(QStringLiteral("Nakladnaya")));
}

void TForm1::loadWeightGrid()
{
    const QString table = store::weightTable(m_state.razd, m_state.podrazd);
    // With no current dish or an empty weight table, the grid is laid out empty instead of being
    // queried.
    if (currentDishId().isEmpty() || store::KolStrokTabl(m_base, table) == 0) {
        gramModel()->clear();
        ShirColonok(QStringLiteral("SGGramBlud"));
        return;
    }
    ObnovitTabl(gramModel(), table, Param_Sort(QStringLiteral("Gram")));
}

void TForm1::recalculate(const QString& code, const QString& kind)
{
    // Stopped first, so Timer2 does not tick again once a recalculation has been started here.
    Timer2->stop();
    m_panels->runWithProgress([this, &code, &kind](const calc::RecalculationProgress& progress) {
        calc::PereschetBas(m_base, code, kind, m_state.razd, progress);
    });
}

void TForm1::runRecalculation(const QString& code, const QString& kind)
{
    recalculate(code, kind);
    CanteenPage* page = Rct_stolovaya;
    // The settings page shows none of these grids; returning to the canteen reloads them.
    if (!Rct_Tab_1->isActive() || page->ComboBoxRazdel->currentIndex() < 0 ||
        page->ComboBoxPodRazdel->currentIndex() < 0)
        return;
    // In the requisition view, only the requisition grid reloads.
    if (page->Rectangle9->isActive()) {
        loadRequisitionGrid();
        return;
    }
    // Prices and totals of the shown section may have changed: show them again in place.
    const QModelIndex current = page->Rct_Basa_blud->SGBludSpis->currentIndex();
    // With nothing selected, the list reopens at row 0.
    showDishList(current.isValid() ? current.row() : 0);
}
