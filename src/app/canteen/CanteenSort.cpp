/*
 * Builds the two sort orders of the canteen page, one for the requisition grid and one for the
 * weight grid, from each one's column list and pair of direction buttons, and keeps those choices
 * in the settings base. Param_Sort turns the current list item into a column name, a descending
 * flag and a numeric flag. restoreSort fills the controls from stored settings without letting
 * their change handlers fire. The change handlers store the new choice and reload the grid it
 * belongs to.
 */
#include "app/canteen/CanteenController.h"

#include "app/AppState.h"
#include "app/panels/Panels.h"
#include "app/canteen/CanteenPage.h"
#include "app/canteen/LoadingFlag.h"
#include "settings/SettingRows.h"
#include "store/Naming.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

namespace {

// The list item that means "no sort". A list showing it disables the direction buttons, and
// Param_Sort orders by id.
const QString none = QStringLiteral("Нет");

struct SortControls
{
    QComboBox* list;
    QRadioButton* ascending;
    QRadioButton* descending;
};

// Chooses the requisition controls (Nakl) when `requisition` is true, and the weight ones (Gram)
// otherwise.
SortControls controls(CanteenPage* page, bool requisition)
{
    return requisition ? SortControls{page->ComboBSortNakl, page->RBSortNakl1, page->RBSortNakl2}
                       : SortControls{page->ComboBSortGram, page->RBSortGram1, page->RBSortGram2};
}

// Checks the button of the stored direction, or neither for any other text.
void showDirection(const SortControls& sort, const QString& direction)
{
    // Auto-exclusive radio buttons refuse to uncheck the checked one, so exclusivity is lifted
    // while both are set. This lets the buttons show "neither" for a stored value that is neither
    // "1" nor "2".
    for (QRadioButton* button : {sort.ascending, sort.descending})
        button->setAutoExclusive(false);
    sort.ascending->setChecked(direction == QLatin1String("1"));
    sort.descending->setChecked(direction == QLatin1String("2"));
    for (QRadioButton* button : {sort.ascending, sort.descending})
        button->setAutoExclusive(true);
}

void enableDirections(const SortControls& sort)
{
    const bool sorted = sort.list->currentText() != none;
    sort.ascending->setEnabled(sorted);
    sort.descending->setEnabled(sorted);
}

} // namespace

store::SortOrder CanteenController::Param_Sort(const QString& tbl) const
{
    // Only "Nakladnaya" and "Gram" name a grid. Any other table gets an empty order.
    const bool requisition = tbl == QLatin1String("Nakladnaya");
    if (!requisition && tbl != QLatin1String("Gram"))
        return {};
    const SortControls sort = controls(m_page, requisition);
    const QString item = sort.list->currentText();
    // An index of -1 means no item was ever chosen, which is the state buildSortGroup leaves the
    // list in.
    if (sort.list->currentIndex() < 0)
        return {};
    if (item == none)
        return {QStringLiteral("id"), false};
    // An item with no direction chosen gives no order, so the grid is not sorted in a direction
    // the user never picked.
    if (!sort.ascending->isChecked() && !sort.descending->isChecked())
        return {};

    // The item names the column; all but the names hold number texts, ordered by value.
    QString column;
    bool numeric = true;
    if (requisition) {
        if (item == QStringLiteral("Материальные ценности")) {
            column = item;
            numeric = false;
        } else if (item == QStringLiteral("Затребовано")) {
            // Requisition column names depend on the current m_state.id_rzd, so the same item can
            // map to a different column for each id_rzd.
            column = store::requestedColumn(m_state.id_rzd);
        } else if (item == QStringLiteral("Цена")) {
            column = store::priceColumn(m_state.id_rzd);
        } else if (item == QStringLiteral("Сумма")) {
            column = store::sumColumn(m_state.id_rzd);
        }
    } else {
        // Weight column names for portion weights depend on the dish currently shown.
        const QString dish = currentDishId();
        if (item == QStringLiteral("Продукт")) {
            column = item;
            numeric = false;
        } else if (item == QStringLiteral("Цена")) {
            column = QStringLiteral("Цена с наценкой");
        } else if (item == QStringLiteral("Вес 1 порции")) {
            column = store::onePortionColumn(dish);
        } else if (item == QStringLiteral("Вес нескольких порций")) {
            column = store::allPortionsColumn(dish);
        } else if (item == QStringLiteral("Кол-во продуктов") || item == QStringLiteral("Сумма")) {
            column = item;
        }
    }
    // An item matching no branch leaves `column` empty and yields no order.
    if (column.isEmpty())
        return {};
    return {column, sort.descending->isChecked(), numeric};
}

void CanteenController::restoreSort(int choiceRow, int directionRow, bool requisition)
{
    const SortControls sort = controls(m_page, requisition);
    // RBSortChange and ComboBSortGramChange return while m_state.zagruz is set. The restore runs
    // with `loading` holding that flag, so setting the buttons stores nothing and reloads nothing.
    const LoadingFlag loading(m_state.zagruz);
    showDirection(sort, settings::readSetting(m_base, directionRow, settings::SettingColumn::Set2));
    {
        const QSignalBlocker blocker(sort.list);
        // A stored choice that is no item of the list (an old or damaged base) counts as "Нет".
        const int index = sort.list->findText(settings::readSetting(m_base, choiceRow, settings::SettingColumn::Set2),
                                              Qt::MatchExactly);
        // The list's signals are blocked here, so the change handler that would enable the buttons
        // never runs. enableDirections is called after the block ends for that reason.
        sort.list->setCurrentIndex(std::max(index, 0));
    }
    enableDirections(sort);
}

void CanteenController::ComboBSortNaklChange()
{
    const SortControls sort = controls(m_page, true);
    // An empty choice (index -1) is neither stored nor sorted.
    if (sort.list->currentIndex() < 0)
        return;
    enableDirections(sort);
    settings::writeSetting(m_base, settings::set2::sortNaklColumn, sort.list->currentText(),
                           settings::SettingColumn::Set2);
    loadRequisitionGrid();
}

void CanteenController::ComboBSortGramChange()
{
    const SortControls sort = controls(m_page, false);
    // Unlike the requisition handler, this one also returns during a load.
    if (m_state.zagruz || sort.list->currentIndex() < 0)
        return;
    enableDirections(sort);
    settings::writeSetting(m_base, settings::set2::sortGramColumn, sort.list->currentText(),
                           settings::SettingColumn::Set2);
    loadWeightGrid();
}

void CanteenController::RBSortChange(int row, const QString& direction, bool checked)
{
    // Each switch of direction unchecks one button and checks the other: act once.
    if (m_state.zagruz || !checked)
        return;
    // `direction` is the text "1" or "2" that showDirection reads back. The row tells which grid's
    // setting changed and which grid to reload.
    settings::writeSetting(m_base, row, direction, settings::SettingColumn::Set2);
    if (row == settings::set2::sortNaklDirection)
        loadRequisitionGrid();
    else
        loadWeightGrid();
}
