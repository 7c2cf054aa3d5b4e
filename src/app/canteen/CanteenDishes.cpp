/*
 * Drives the dish-base area of the canteen page. Clicking a dish row copies that row's stored
 * fields into the detail labels and edits and reloads the weight grid. The choice boxes, the
 * search box, the attribute edits and the add, rename and delete menu items write through the
 * dishes functions and then refresh what is shown. Every write names its table by the current kind
 * and section in m_state.razd and m_state.podrazd. The dish id picked by a click is kept in
 * m_dishId.
 */
#include "app/canteen/CanteenController.h"

#include "app/AppState.h"
#include "app/panels/Panels.h"
#include "app/panels/BusyScope.h"
#include "app/canteen/CanteenPage.h"
#include "app/canteen/DishBaseArea.h"
#include "app/canteen/LoadingFlag.h"
#include "app/grids/GridModel.h"
#include "app/panels/NameDialog.h"
#include "numbers/NumberText.h"
#include "dishes/DishAttributes.h"
#include "dishes/DishList.h"
#include "dishes/DishSearch.h"
#include "dishes/Selection.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

// Column positions in the dish grid's raw rows: the row id, the choice flag ("0" or "1"), the dish
// name and the portion count. SGBludSpisCellClick reads the other columns by bare number.
constexpr int idColumn = 0;
constexpr int choiceColumn = 1;
constexpr int nameColumn = 2;
constexpr int portionsColumn = 4;

} // namespace

// Out-of-range rows, such as 0 on an empty grid, are ignored, so callers may pass any row.
// Otherwise the row becomes current and each stored column is formatted into its field. Column 3
// uses m_state.toch_deng decimals, and columns 9 to 11 use 2. m_dishId takes the row's id just
// before the weight grid is reloaded.
void CanteenController::SGBludSpisCellClick(int row)
{
    DishBaseArea* area = m_page->Rct_Basa_blud;
    GridModel* model = area->bludModel;
    if (row < 0 || row >= model->rowCount())
        return;
    area->SGBludSpis->setCurrentIndex(model->index(row, nameColumn));
    // raw gives the unformatted stored text of this row, so each field below picks its own
    // formatting.
    const auto raw = [model, row](int column) { return model->raw(row, column); };
    area->Lab_chek_blud->setText(raw(choiceColumn));
    area->LabelBludNam->setText(raw(nameColumn));
    area->Label31->setText(numbers::VivodDan(numbers::chislo(raw(3)), m_state.toch_deng, 0));
    area->Edit2->setText(numbers::VivodDan(raw(portionsColumn), 0, 1));
    area->Edit3->setText(raw(5));
    area->Edit1->setText(numbers::VivodDan(raw(6), 0, 0));
    area->Edit4->setText(raw(7));
    area->Edit5->setText(raw(8));
    area->Edit6->setText(numbers::VivodDan(raw(9), 2, 0));
    area->Edit7->setText(numbers::VivodDan(raw(10), 2, 0));
    area->Edit8->setText(numbers::VivodDan(raw(11), 2, 0));
    m_dishId = raw(idColumn);
    loadWeightGrid();
}

void CanteenController::Mas_chbx_Change(int row, bool checked)
{
    // Returns at once while m_state.zagruz is set, the flag ViborBlud hands to a LoadingFlag while
    // it rewrites every row's choice.
    if (m_state.zagruz)
        return;
    GridModel* model = bludModel();
    // If storing fails, the choice column is set back to the opposite of checked, and the
    // exception still reaches the caller. For example, ticking a box whose write throws leaves "0"
    // in that row.
    try {
        dishes::Mas_chbx_Change(m_base, m_state.razd, m_state.podrazd, model->raw(row, idColumn), checked);
    } catch (...) {
        // The box shows what is stored.
        model->setRaw(row, choiceColumn, checked ? QStringLiteral("0") : QStringLiteral("1"));
        throw;
    }
    // The day's cost is recomputed from storage, and the row is shown again with its stored values
    // and weights.
    showDayCost(false);
    SGBludSpisCellClick(row);
}

// Sets every dish of the current section to chosen (any znach but "0") or not chosen with one
// dishes::ViborBlud call, then writes znach into each row's choice column. When nothing is chosen,
// the cost is shown as a formatted zero without reading storage. For example, znach "0" gives
// chosen false and showDayCost(true).
void CanteenController::ViborBlud(const QString& znach)
{
    GridModel* model = bludModel();
    // An empty list has nothing to choose, so storage is left alone.
    if (model->rowCount() == 0)
        return;
    const BusyScope busy(m_panels, BusyScope::Wait::None);
    // Held for the whole body, so Mas_chbx_Change, which returns on m_state.zagruz, stores nothing
    // while the rows are rewritten.
    const LoadingFlag loading(m_state.zagruz);
    const bool chosen = znach != QLatin1String("0");
    dishes::ViborBlud(m_base, m_state.razd, m_state.podrazd, chosen);
    for (int row = 0; row < model->rowCount(); ++row)
        model->setRaw(row, choiceColumn, znach);
    m_page->Rct_Basa_blud->Lab_chek_blud->setText(znach);
    loadWeightGrid();
    showDayCost(!chosen);
}

// Gathers the dish names in row order and passes dishes::FiltrBlud's result for the search text
// straight to setMarkedRows.
void CanteenController::FiltrBlud()
{
    GridModel* model = bludModel();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->raw(row, nameColumn);
    model->setMarkedRows(dishes::FiltrBlud(names, m_page->Rct_Basa_blud->EditPoisk->text()));
}

// field picks both the edit from attributeFields() and the model column from attributeColumn, so
// the two must stay in the same order. Nothing happens without a current dish, when no grid row
// holds its id, or when setDishAttribute returns an empty string. In any of those cases the model
// keeps its old value.
void CanteenController::EditKeyUp(int field)
{
    DishBaseArea* area = m_page->Rct_Basa_blud;
    const QString id = currentDishId();
    const int row = area->bludModel->findRow(idColumn, id);
    if (id.isEmpty() || row < 0)
        return;
    const int column = DishBaseArea::attributeColumn(field);
    QLineEdit* edit = area->attributeFields().at(field);
    const QString stored =
        dishes::setDishAttribute(m_base, m_state.razd, m_state.podrazd, id, column, edit->text());
    if (stored.isEmpty())
        return;
    area->bludModel->setRaw(row, column, stored);
    // The portion edit is rewritten with the same formatting SGBludSpisCellClick gives it.
    if (column == portionsColumn) {
        // The weights for all portions (and, for a chosen dish, the totals) follow.
        loadWeightGrid();
        edit->setText(numbers::VivodDan(stored, 0, 1));
    }
}

// Refuses to add once the list holds dishes::maxDishesPerSection rows. Otherwise it opens the name
// dialog, whose callback returns addDish's refusal text. An empty refusal means the dish was
// added, and the list is reloaded at the previously current row.
void CanteenController::MenuItem6Click()
{
    if (bludModel()->rowCount() >= dishes::maxDishesPerSection) {
        m_panels.Rct_SoobPokaz(QStringLiteral("Количество блюд не может быть больше 120"));
        return;
    }
    const QModelIndex current = m_page->Rct_Basa_blud->SGBludSpis->currentIndex();
    // With no current row the reload starts at row 0. showDishList clamps the row, so it always
    // lands on an existing dish.
    const int previous = current.isValid() ? current.row() : 0;
    m_panels.Rct_DobBludo->open(QStringLiteral("Добавить блюдо"), QString(), [this, previous](const QString& name) {
        const QString refusal = dishes::addDish(m_base, m_state.razd, m_state.podrazd, name);
        if (refusal.isEmpty())
            showDishList(previous);
        return refusal;
    });
}

// The dialog starts with the present name. row and id are captured when the dialog opens, so the
// rename goes to that dish even if the selection moves before the name is confirmed.
void CanteenController::MenuItem4Click()
{
    const QModelIndex current = m_page->Rct_Basa_blud->SGBludSpis->currentIndex();
    if (!current.isValid())
        return;
    const int row = current.row();
    const QString id = bludModel()->raw(row, idColumn);
    m_panels.Rct_DobBludo->open(QStringLiteral("Новое название блюда"), bludModel()->raw(row, nameColumn),
                       [this, row, id](const QString& name) {
                           const QString refusal =
                               dishes::renameDish(m_base, m_state.razd, m_state.podrazd, id, name);
                           if (refusal.isEmpty())
                               showDishList(row);
                           return refusal;
                       });
}

// Reads the dish's id and name before asking, deletes only when the dialog answers yes, and then
// reloads the list at its first row.
void CanteenController::MenuItem5Click()
{
    const QModelIndex current = m_page->Rct_Basa_blud->SGBludSpis->currentIndex();
    if (!current.isValid())
        return;
    const QString id = bludModel()->raw(current.row(), idColumn);
    const QString name = bludModel()->raw(current.row(), nameColumn);
    if (m_panels.Dial(QStringLiteral("Удалить блюдо \n") + name + QStringLiteral("?")) != QStringLiteral("Да"))
        return;
    dishes::deleteDish(m_base, m_state.razd, m_state.podrazd, id);
    showDishList(0);
}
