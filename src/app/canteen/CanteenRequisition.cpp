/*
 * Handles cell editing and context menus for the requisition grid and the dish weight grid, plus
 * the unused-products panel. buildRequisitionEditing must run once before the rest. It creates the
 * shared CellEditor, both menus and the panel, and routes their signals through m_panels.guarded
 * or m_panels.slot. A double click makes a grid the editor's VibrSG, and StringGridCellClick opens
 * the editor only on editable columns. Enter saves through the dishes functions, rereads the
 * stored row and moves down, while Up and Down move without saving.
 */
#include "app/canteen/CanteenController.h"

#include "app/AppState.h"
#include "app/panels/Panels.h"
#include "app/panels/BusyScope.h"
#include "app/canteen/CanteenPage.h"
#include "app/canteen/CellEditor.h"
#include "app/canteen/DishBaseArea.h"
#include "app/canteen/RequisitionArea.h"
#include "app/canteen/RequisitionMenu.h"
#include "app/canteen/UnusedProductsPanel.h"
#include "app/canteen/WeightMenu.h"
#include "app/grids/GridModel.h"
#include "app/panels/NameDialog.h"
#include "numbers/NumberText.h"
#include "calc/WholeUnits.h"
#include "dishes/DishAttributes.h"
#include "dishes/Products.h"
#include "dishes/RequisitionEdit.h"
#include "dishes/Selection.h"
#include "dishes/UnusedProducts.h"
#include "store/Naming.h"
#include "store/TableOps.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Column 0 is the row id in every grid, and column 2 is the product name in the requisition grid.
// Column 3 is the one-portion weight in the weight grid and the one-portion price in the dish
// list.
constexpr int idColumn = 0;
constexpr int nameColumn = 2;
constexpr int weightOnePortionColumn = 3;
constexpr int dishPriceColumn = 3;
const QString requisitionTable = QStringLiteral("Nakladnaya");

// Both the main Return key and the keypad Enter count.
bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

// The editor watches all three grids, but only the requisition and weight grids open it on a
// double click. Each grid gets its own context menu at the clicked point, mapped from viewport to
// global coordinates.
void CanteenController::buildRequisitionEditing(QWidget* window)
{
    CanteenPage* page = m_page;
    QTableView* nakl = page->Rct_Treb_nakl->SGNakl;
    QTableView* gram = page->Rct_Basa_blud->SGGramBlud;

    EditNaklRedakt = new CellEditor(window);
    for (QTableView* grid : {nakl, gram, page->Rct_Basa_blud->SGBludSpis})
        EditNaklRedakt->watch(grid);
    for (QTableView* grid : {nakl, gram})
        connect(grid, &QAbstractItemView::doubleClicked, this, [this, grid](const QModelIndex& index) {
            m_panels.guarded([=, this] {
                // VibrSG is set before StringGridCellClick, which reads it to decide editability.
                EditNaklRedakt->VibrSG = grid;
                grid->setCurrentIndex(index);
                StringGridCellClick();
            });
        });
    connect(EditNaklRedakt, &CellEditor::keyDown, this,
            [this](int key) { m_panels.guarded([=, this] { EditNaklRedaktKeyDown(key); }); });

    PMNakl = new RequisitionMenu(window);
    PMGramBlud = new WeightMenu(window);
    for (auto [grid, menu] : {std::pair<QTableView*, QMenu*>{nakl, PMNakl}, {gram, PMGramBlud}}) {
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, this,
                [grid, menu](const QPoint& pos) { menu->popup(grid->viewport()->mapToGlobal(pos)); });
    }
    // The editor offers the menu of the grid it lies over.
    connect(EditNaklRedakt, &CellEditor::menuWanted, this, [this, gram](const QPoint& pos) {
        (EditNaklRedakt->VibrSG == gram ? static_cast<QMenu*>(PMGramBlud) : PMNakl)->popup(pos);
    });
    // Each menu item and panel button is connected through m_panels.slot rather than directly.
    connect(PMNakl->MenuItem13, &QAction::triggered, this, m_panels.slot(this, &CanteenController::MenuItem13Click));
    connect(PMNakl->MenuItem14, &QAction::triggered, this, m_panels.slot(this, &CanteenController::MenuItem14Click));
    connect(PMNakl->MenuItem17, &QAction::triggered, this, m_panels.slot(this, &CanteenController::MenuItem17Click));
    connect(PMNakl->MenuItem12, &QAction::triggered, this, m_panels.slot(this, &CanteenController::MenuItem12Click));
    connect(PMNakl->MenuItem28, &QAction::triggered, this, m_panels.slot(this, &CanteenController::MenuItem28Click));
    connect(PMNakl->MenuItem7, &QAction::triggered, this, m_panels.slot(this, &CanteenController::MenuItem7Click));
    connect(PMNakl->MenuItem3, &QAction::triggered, this, m_panels.slot(this, &CanteenController::MenuItem3Click));
    connect(PMGramBlud->MenuItem26, &QAction::triggered, this, m_panels.slot(this, &CanteenController::MenuItem26Click));

    Rct_NeispolzProd = new UnusedProductsPanel(window);
    connect(Rct_NeispolzProd->Button10, &QPushButton::clicked, this, m_panels.slot(this, &CanteenController::Button10Click));
    connect(Rct_NeispolzProd->Button11, &QPushButton::clicked, this, m_panels.slot(this, &CanteenController::Button11Click));
    connect(Rct_NeispolzProd->Image1, &QToolButton::clicked, this, m_panels.slot(this, &CanteenController::SpeedButton4Click));
}

// Opens the editor on VibrSG's current cell or hides it. In the requisition grid, a column is
// editable when isTypedRequisitionColumn accepts its stored column name for the current kind id,
// and columns 1 and 2 are left aligned. In the weight grid only column 3 is editable. Any other
// grid, or an invalid cell, hides the editor.
void CanteenController::StringGridCellClick()
{
    CellEditor* editor = EditNaklRedakt;
    QTableView* grid = editor->VibrSG;
    const QModelIndex cell = grid ? grid->currentIndex() : QModelIndex();
    if (!cell.isValid()) {
        editor->hide();
        return;
    }
    const int c = cell.column();
    bool editable = false;
    Qt::Alignment alignment = Qt::AlignHCenter;
    if (grid == m_page->Rct_Treb_nakl->SGNakl) {
        editable = dishes::isTypedRequisitionColumn(naklModel()->rows().columns.value(c), m_state.id_rzd);
        if (c == 1 || c == 2)
            alignment = Qt::AlignLeft;
    } else if (grid == m_page->Rct_Basa_blud->SGGramBlud) {
        editable = c == weightOnePortionColumn;
    }
    if (!editable) {
        editor->hide();
        return;
    }
    editor->openOn(grid, c, cell.row(), alignment);
}

// Does nothing unless the editor is shown over a grid. Escape only hides it. Enter first saves to
// whichever grid VibrSG is; if the save throws, the editor is hidden and the error passes on
// without moving.
void CanteenController::EditNaklRedaktKeyDown(int key)
{
    CellEditor* editor = EditNaklRedakt;
    QTableView* grid = editor->VibrSG;
    if (!grid || !editor->isVisible())
        return;
    if (key == Qt::Key_Escape) {
        editor->hide();
        return;
    }
    if (isEnter(key)) {
        try {
            if (grid == m_page->Rct_Treb_nakl->SGNakl)
                saveRequisitionCell();
            else
                saveWeightCell();
        } catch (...) {
            editor->hide();
            throw;
        }
    }
    // Moves from the cell the editor covered. Enter or Down go one row down unless on the last
    // row, and Up goes one row up unless on the first. For example, Enter on row 2 of 5 saves and
    // reopens the editor on row 3 in the same column. A one-row grid never moves.
    const int rows = grid->model()->rowCount();
    const int x = editor->NaklRed_x;
    const int y = editor->NaklRed_y;
    editor->hide();
    if (rows == 1)
        return;
    int next = -1;
    if ((isEnter(key) || key == Qt::Key_Down) && y < rows - 1)
        next = y + 1;
    else if (key == Qt::Key_Up && y >= 1)
        next = y - 1;
    if (next < 0)
        return;
    const QModelIndex target = grid->model()->index(next, x);
    grid->setCurrentIndex(target);
    grid->scrollTo(target);
    StringGridCellClick();
}

// Unchanged text saves nothing. The value is stored under the column's stored name for the row's
// id, then the whole row is reread so derived columns show their stored values.
void CanteenController::saveRequisitionCell()
{
    CellEditor* editor = EditNaklRedakt;
    const QString s = editor->text();
    if (s == editor->cellText())
        return;
    GridModel* model = naklModel();
    const int row = editor->NaklRed_y;
    const QString column = model->rows().columns.value(editor->NaklRed_x);
    dishes::setRequisitionCell(m_base, m_state.razd, m_state.id_rzd, column, model->raw(row, idColumn), s);
    showStoredRow(model, requisitionTable, row);
    if (column == store::priceColumn(m_state.id_rzd))
        ShirColonok(QStringLiteral("SGNakl")); // the total under the grid
}

// Unchanged text saves nothing. Otherwise the one-portion weight of this product in the current
// dish is stored, and the affected rows are reread.
void CanteenController::saveWeightCell()
{
    CellEditor* editor = EditNaklRedakt;
    const QString s = editor->text();
    if (s == editor->cellText())
        return;
    const int row = editor->NaklRed_y;
    dishes::setOnePortionWeight(m_base, m_state.razd, m_state.podrazd, currentDishId(),
                                gramModel()->raw(row, idColumn), s);
    showWeightChange(row);
}

// Rereads every column of one row from table by the row's id, using the model's own column names
// to pick the fields.
void CanteenController::showStoredRow(GridModel* model, const QString& table, int row)
{
    const QString id = model->raw(row, idColumn);
    const QStringList& columns = model->rows().columns;
    for (int c = 0; c < columns.size(); ++c)
        model->setRaw(row, c, store::SchitDan(m_base, columns[c], table, id, 0));
}

void CanteenController::showWeightChange(int row)
{
    DishBaseArea* area = m_page->Rct_Basa_blud;
    showStoredRow(gramModel(), store::weightTable(m_state.razd, m_state.podrazd), row);
    // The dish's price of one portion follows its weights, and with it the day's cost.
    const int dishRow = bludModel()->findRow(idColumn, currentDishId());
    // Without the dish's row in the list, only the weight row is refreshed. The day cost is
    // recomputed only when the dish is chosen, that is, when Lab_chek_blud shows "1".
    if (dishRow < 0)
        return;
    showStoredRow(bludModel(), store::dishTable(m_state.razd, m_state.podrazd), dishRow);
    area->Label31->setText(numbers::VivodDan(numbers::chislo(bludModel()->raw(dishRow, dishPriceColumn)),
                                          m_state.toch_deng, 0));
    if (area->Lab_chek_blud->text() == QLatin1String("1"))
        showDayCost(false);
}

// Numbers the products in the grid's current order. The ids go to numberProducts in that order,
// and the № column is set to 1, 2, 3 and so on in the model without rereading.
void CanteenController::MenuItem13Click()
{
    GridModel* model = naklModel();
    QStringList ids;
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->raw(row, idColumn);
    if (ids.isEmpty())
        return;
    dishes::numberProducts(m_base, ids);
    const int numberColumn = model->columnOf(QStringLiteral("№"));
    for (int row = 0; row < ids.size(); ++row)
        model->setRaw(row, numberColumn, QString::number(row + 1));
}

// Unchooses every dish of the kind under the progress panel, then reloads the requisition grid.
void CanteenController::MenuItem14Click()
{
    m_panels.runWithProgress([this](const calc::RecalculationProgress& progress) {
        dishes::unchooseKindDishes(m_base, m_state.razd, progress);
    });
    loadRequisitionGrid();
}

// Unused product ids are collected under a busy scope. The panel lists only those that appear in
// the grid, in grid order. If none match, a message is shown instead of the panel.
void CanteenController::MenuItem17Click()
{
    GridModel* model = naklModel();
    if (model->rowCount() == 0)
        return;
    QSet<QString> unused;
    {
        const BusyScope busy(m_panels);
        for (const dishes::UnusedProduct& product : dishes::NeispolsProd(m_base))
            unused.insert(product.id);
    }
    // Listed in the order the requisition grid shows.
    QList<UnusedProductsPanel::Product> list;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (unused.contains(model->raw(row, idColumn)))
            list.append({model->raw(row, idColumn), model->raw(row, nameColumn)});
    }
    if (list.isEmpty()) {
        m_panels.Rct_SoobPokaz(QStringLiteral("Неиспользуемых продуктов не найдено"));
        return;
    }
    Rct_NeispolzProd->setProducts(list);
    // The panel keeps the areas disabled until it closes.
    m_panels.FormEnable(false);
    Rct_NeispolzProd->popUp();
}

// Does nothing on an empty grid. Otherwise markup is removed in storage for the kind, and the
// model's markup column is set to "0" directly rather than reread.
void CanteenController::MenuItem12Click()
{
    GridModel* model = naklModel();
    if (model->rowCount() == 0)
        return;
    m_panels.runWithProgress([this](const calc::RecalculationProgress& progress) {
        dishes::removeMarkup(m_base, m_state.razd, m_state.id_rzd, progress);
    });
    const int markupColumn = model->columnOf(store::markupColumn(m_state.id_rzd));
    for (int row = 0; row < model->rowCount(); ++row)
        model->setRaw(row, markupColumn, QStringLiteral("0"));
}

// A full recalculation runs only when the grid has rows and the dialog answers yes.
// runRecalculation then reloads what is shown.
void CanteenController::MenuItem28Click()
{
    if (naklModel()->rowCount() == 0) {
        m_panels.Rct_SoobPokaz(QStringLiteral("Ваша база пуста\nЧто вы собрались пересчитывать?"));
        return;
    }
    if (m_panels.Dial(QStringLiteral("Произвести перерасчет базы?")) == QStringLiteral("Да"))
        runRecalculation(calc::recalculation::full, QString());
}

void CanteenController::MenuItem7Click()
{
    // Hides the editor before the dialog. When a product is added, the whole current area is
    // reloaded through Zagruz_tabl_stolov.
    EditNaklRedakt->hide();
    m_panels.Rct_DobBludo->open(QStringLiteral("Новый продукт"), QString(), [this](const QString& name) {
        const QString refusal = dishes::DobPoduct(m_base, name);
        if (refusal.isEmpty())
            Zagruz_tabl_stolov();
        return refusal;
    });
}

// Deletes the product of the current requisition row, with the recalculation path of DelProd.
void CanteenController::MenuItem3Click()
{
    const QModelIndex current = m_page->Rct_Treb_nakl->SGNakl->currentIndex();
    GridModel* model = naklModel();
    if (!current.isValid() || model->rowCount() == 0)
        return;
    EditNaklRedakt->hide();
    DelProd(true, model->raw(current.row(), nameColumn), model->raw(current.row(), idColumn));
}

// fromRequisition adds the recalculation note to the question and runs the delete with its flag
// true under the progress panel. From the unused-products panel the delete runs directly with
// false. Returns false when the user declines, so Button10Click keeps its row. The requisition
// grid is reloaded after either delete.
bool CanteenController::DelProd(bool fromRequisition, const QString& prod, const QString& id)
{
    QString question = QStringLiteral("Удалить продукт \n") + prod + QStringLiteral("?\nПродукт будет удален из всех разделов");
    if (fromRequisition)
        question += QStringLiteral(" и будет произведен перерасчет базы");
    if (m_panels.Dial(question) != QStringLiteral("Да"))
        return false;
    if (fromRequisition) {
        m_panels.runWithProgress([this, &id](const calc::RecalculationProgress& progress) {
            dishes::DelProd(m_base, id, true, progress);
        });
    } else {
        dishes::DelProd(m_base, id, false);
    }
    loadRequisitionGrid();
    return true;
}

void CanteenController::Button10Click()
{
    UnusedProductsPanel* panel = Rct_NeispolzProd;
    const int row = panel->selectedRow();
    if (row < 0) {
        m_panels.Rct_SoobPokaz(QStringLiteral("Укажите продукт"));
        return;
    }
    const UnusedProductsPanel::Product product = panel->product(row);
    if (!DelProd(false, product.name, product.id))
        return;
    // The row count is read before the row is removed, so deleting the last listed product closes
    // the panel and reports completion.
    const bool last = panel->SGNeisp->rowCount() == 1;
    panel->removeRow(row);
    if (last) {
        panel->hide();
        m_panels.Rct_SoobPokaz(QStringLiteral("Готово"));
    }
}

// After one confirmation, every product still listed in the panel is deleted in a single call. The
// grid is then reloaded and the panel closed.
void CanteenController::Button11Click()
{
    if (m_panels.Dial(QStringLiteral("Удалить все найденные продукты?\nПродукты будут удалены из всех разделов"))
        != QStringLiteral("Да"))
        return;
    QStringList ids;
    for (const UnusedProductsPanel::Product& product : Rct_NeispolzProd->products())
        ids << product.id;
    dishes::deleteProducts(m_base, ids);
    loadRequisitionGrid();
    Rct_NeispolzProd->hide();
    m_panels.Rct_SoobPokaz(QStringLiteral("Готово"));
}

// Closes the panel and re-enables the areas that MenuItem17Click disabled.
void CanteenController::SpeedButton4Click()
{
    Rct_NeispolzProd->hide();
    m_panels.FormEnable(true);
}

// Adjusts the current weight row of the current dish to whole units, passing Edit2, the portion
// count. A non-empty outcome message is shown and nothing is reread. Otherwise the weight row and
// dish row are refreshed.
void CanteenController::MenuItem26Click()
{
    DishBaseArea* area = m_page->Rct_Basa_blud;
    const QModelIndex current = area->SGGramBlud->currentIndex();
    const QString dish = currentDishId();
    if (!current.isValid() || dish.isEmpty())
        return;
    EditNaklRedakt->hide();
    const BusyScope busy(m_panels, BusyScope::Wait::None);
    const calc::WholeUnitOutcome outcome = calc::adjustToWholeUnits(
        m_base, m_state.razd, m_state.podrazd, dish, gramModel()->raw(current.row(), idColumn), area->Edit2->text());
    if (!outcome.message.isEmpty()) {
        m_panels.Rct_SoobPokaz(outcome.message);
        return;
    }
    showWeightChange(current.row());
}
