/*
 * Loads the canteen page's content in stages. First the section list of the current kind is
 * filled. On a section change, either the requisition area or the dish-base area is loaded,
 * depending on whether the Rectangle9 tab is active. The grids themselves come through
 * ObnovitTabl, which picks columns and a layout by table name. m_state.razd, m_state.podrazd and
 * m_state.id_rzd name every table read. The print items are rebuilt with each kind, and
 * runRecalculation reloads whatever is shown after a base recalculation.
 */
#include "app/canteen/CanteenController.h"

#include "app/AppState.h"
#include "app/panels/Panels.h"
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
#include "settings/SettingRows.h"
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

// Shortcuts to the grid models that the page's two areas own.
GridModel* CanteenController::naklModel() const
{
    return m_page->Rct_Treb_nakl->naklModel;
}

GridModel* CanteenController::bludModel() const
{
    return m_page->Rct_Basa_blud->bludModel;
}

GridModel* CanteenController::gramModel() const
{
    return m_page->Rct_Basa_blud->gramModel;
}

// A missing section table or an empty section list clears the section and hides its parts.
// Otherwise the list is filled with signals blocked, ComboBoxPodRazdelChange is called by hand
// once, and only then are the section controls shown.
void CanteenController::ZapolnComboBoxPodRazdel()
{
    CanteenPage* page = m_page;
    // A kind whose section table is missing offers no sections and no pages.
    const QString table = store::sectionTable(m_state.razd);
    if (!store::tableExists(m_base, table)) {
        m_printItems.clear();
        emit printItemsChanged();
        hideSectionContent();
        return;
    }
    const QStringList sections = menu::sectionNames(m_base, m_state.razd);
    // The print items are the requisition first, then each section in list order, then the menu.
    m_printItems = QStringList{QStringLiteral("Требование-накладная")} + sections + QStringList{QStringLiteral("Меню")};
    emit printItemsChanged();
    {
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

// Clears the section and empties its list with signals blocked, so the clear does not run
// ComboBoxPodRazdelChange. Every part that needs a section is then hidden.
void CanteenController::hideSectionContent()
{
    CanteenPage* page = m_page;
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

// A cleared list (index -1) keeps the old section. Otherwise the section name is stored and the
// areas are reloaded.
void CanteenController::ComboBoxPodRazdelChange()
{
    if (m_page->ComboBoxPodRazdel->currentIndex() < 0)
        return;
    m_state.podrazd = m_page->ComboBoxPodRazdel->currentText();
    Zagruz_tabl_stolov();
}

// Needs both a kind and a section to be picked. The search text is cleared with signals blocked
// before the reload. The active sub-tab then decides which area loads.
void CanteenController::Zagruz_tabl_stolov()
{
    CanteenPage* page = m_page;
    if (page->ComboBoxRazdel->currentIndex() < 0 || page->ComboBoxPodRazdel->currentIndex() < 0)
        return;
    const BusyScope busy(m_panels);
    {
        const QSignalBlocker blocker(page->Rct_Basa_blud->EditPoisk);
        page->Rct_Basa_blud->EditPoisk->clear();
    }
    if (page->Rectangle9->isActive())
        loadRequisitionArea();
    else
        loadDishBaseArea();
}

void CanteenController::loadRequisitionArea()
{
    CanteenPage* page = m_page;
    page->Rct_Basa_blud->hide();
    page->Rct_Treb_nakl->show();
    // The kind's sums are recalculated in storage before the grid is read.
    calc::RaschetZatrebovanoSumm(m_base, m_state.razd, m_state.id_rzd);
    page->GroupBSortNakl->show();
    page->GroupBSortGram->hide();
    restoreSort(settings::set2::sortNaklColumn, settings::set2::sortNaklDirection, true);
    // Picking the stored choice runs the list's own handling, which loads the grid.
    ComboBSortNaklChange();
}

// Prices are recalculated and the weight sort restored only when the section's dish table has
// rows. The list is then shown from row 0 either way.
void CanteenController::loadDishBaseArea()
{
    CanteenPage* page = m_page;
    DishBaseArea* area = page->Rct_Basa_blud;
    area->show();
    page->Rct_Treb_nakl->hide();
    for (QAction* item : {area->MenuItem6, area->MenuItem15, area->MenuItem16})
        item->setEnabled(true);
    // The requisition's sort group has nothing to sort here.
    page->GroupBSortNakl->hide();
    const QString table = store::dishTable(m_state.razd, m_state.podrazd);
    if (store::KolStrokTabl(m_base, table) > 0) {
        calc::RaschetCenBlud(m_base, m_state.razd, m_state.podrazd);
        page->GroupBSortGram->show();
        restoreSort(settings::set2::sortGramColumn, settings::set2::sortGramDirection, false);
    }
    showDishList(0);
}

// Reloads the dish list and selects row clamped into range. For example, row 7 with 5 rows selects
// row 4, and -1 selects row 0. With no rows, the weight panel and its sort are hidden, the dish
// fields and weights are cleared, and the cost shows zero.
void CanteenController::showDishList(int row)
{
    DishBaseArea* area = m_page->Rct_Basa_blud;
    const QString table = store::dishTable(m_state.razd, m_state.podrazd);
    ObnovitTabl(area->bludModel, table);
    const int rows = area->bludModel->rowCount();
    if (rows == 0) {
        area->Rct_Gram->hide();
        m_page->GroupBSortGram->hide();
        clearDish();
        gramModel()->clear();
        showDayCost(true);
        return;
    }
    area->Rct_Gram->show();
    SGBludSpisCellClick(std::clamp(row, 0, rows - 1));
}

// Nakladnaya gets fixed columns plus one column per kind prefix joined with m_state.id_rzd. A
// GB_R_ table gets the product columns plus the current dish's one-portion and all-portion
// columns. A BS_R_ table passes an empty column list. Other names get no layout.
void CanteenController::ObnovitTabl(GridModel* model, const QString& tbl, const store::SortOrder& sort)
{
    QStringList columns;
    QString layout;
    if (tbl == QLatin1String("Nakladnaya")) {
        columns = QStringList{QStringLiteral("id"), QStringLiteral("№"), QStringLiteral("Материальные ценности"),
                              QStringLiteral("Единицы измерения")};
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
    // If the select throws, the grid is cleared and still laid out before the exception passes on.
    try {
        model->setRows(store::selectRows(m_base, tbl, columns, sort));
    } catch (...) {
        // The grid is laid out empty before the error goes on.
        model->clear();
        if (!layout.isEmpty())
            ShirColonok(layout);
        throw;
    }
    if (!layout.isEmpty())
        ShirColonok(layout);
}

void CanteenController::loadRequisitionGrid()
{
    ObnovitTabl(naklModel(), QStringLiteral("Nakladnaya"), Param_Sort(QStringLiteral("Nakladnaya")));
}

// With no current dish or an empty weight table, the weight grid is emptied and laid out, so no
// earlier dish's weights stay shown.
void CanteenController::loadWeightGrid()
{
    const QString table = store::weightTable(m_state.razd, m_state.podrazd);
    if (currentDishId().isEmpty() || store::KolStrokTabl(m_base, table) == 0) {
        gramModel()->clear();
        ShirColonok(QStringLiteral("SGGramBlud"));
        return;
    }
    ObnovitTabl(gramModel(), table, Param_Sort(QStringLiteral("Gram")));
}

// Runs calc::PereschetBas for the current kind inside m_panels.runWithProgress, which supplies the
// progress object.
void CanteenController::recalculate(const QString& code, const QString& kind)
{
    m_panels.runWithProgress([this, &code, &kind](const calc::RecalculationProgress& progress) {
        calc::PereschetBas(m_base, code, kind, m_state.razd, progress);
    });
}

void CanteenController::runRecalculation(const QString& code, const QString& kind)
{
    recalculate(code, kind);
    CanteenPage* page = m_page;
    // The settings page shows none of these grids; returning to the canteen reloads them.
    if (page->isHidden() || page->ComboBoxRazdel->currentIndex() < 0 ||
        page->ComboBoxPodRazdel->currentIndex() < 0)
        return;
    // Only the grid on screen is reloaded: the requisition grid when its tab is active, otherwise
    // the dish list at the current row.
    if (page->Rectangle9->isActive()) {
        loadRequisitionGrid();
        return;
    }
    // Prices and totals of the shown section may have changed: show them again in place.
    const QModelIndex current = page->Rct_Basa_blud->SGBludSpis->currentIndex();
    showDishList(current.isValid() ? current.row() : 0);
}
