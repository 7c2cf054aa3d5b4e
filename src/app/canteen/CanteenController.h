#pragma once

#include "store/GridQuery.h"

#include <QObject>
#include <QStringList>

class CanteenPage;
class CellEditor;
class GridModel;
class Panels;
class RequisitionMenu;
class UnusedProductsPanel;
class WeightMenu;
struct AppState;

namespace store {
class Base;
}

// The canteen page: the choice of kind and section, the requisition of the kind with its
// cell editor and menus, the dish base of the section with its dishes, their weights and
// their drag exchange, and the sorting of the grids. It connects the page's controls to
// its handlers, which keep their given names; the window only shows the page, asks it to
// list the kinds of the open base and runs the recalculation a base asks for.
class CanteenController : public QObject
{
    Q_OBJECT
public:
    // The cell editor, the popup menus and the unused products panel float over `window`.
    CanteenController(store::Base& base, AppState& state, Panels& panels, CanteenPage* page, QWidget* window);

    // The kinds and sections (CanteenKinds.cpp).
    void ZapolnComboBoxRazdel();
    // Lists these kinds; without kinds only the settings page is of use.
    void showKinds(const QStringList& kinds);
    void ComboBoxRazdelChange();
    void ZapolnComboBoxPodRazdel();
    void ComboBoxPodRazdelChange();
    // "Требование-накладная", one item per section of the current kind, "Меню".
    const QStringList& printItems() const { return m_printItems; }

    // Loading the shown area (CanteenLoading.cpp).
    void Zagruz_tabl_stolov();
    void SpeedButton2Click(); // "Требование-накладная"
    void SpeedButton3Click(); // "База блюд"
    // Empties the dish fields and the drag state of a newly opened base.
    void resetCanteenPage();
    // Empties the grids while the settings page is shown.
    void clearGrids();
    // PereschetBas under the wait panel.
    void recalculate(const QString& code, const QString& kind);
    // recalculate(), then the shown grids reloaded.
    void runRecalculation(const QString& code, const QString& kind);
    void ObnovitTabl(GridModel* model, const QString& tbl, const store::SortOrder& sort = {});
    void loadRequisitionGrid();
    void loadWeightGrid();
    void ShirColonok(const QString& s); // the layout and totals of a grid (CanteenLayout.cpp)
    GridModel* naklModel() const;
    GridModel* bludModel() const;
    GridModel* gramModel() const;

    // Sorting (CanteenSort.cpp).
    store::SortOrder Param_Sort(const QString& tbl) const;
    void ComboBSortNaklChange(); // the requisition's "Сортировка"
    void ComboBSortGramChange(); // the weights' "Сортировка"

    // The dish base (CanteenDishes.cpp, CanteenDishDrag.cpp).
    void SGBludSpisCellClick(int row);
    // The id of the dish shown beside the weight grid, "" when none is.
    const QString& currentDishId() const { return m_dishId; }
    void Mas_chbx_Change(int row, bool checked);
    void ViborBlud(const QString& znach); // "Снять выбор блюд" ("0"), "Выбрать все блюда" ("1")
    void FiltrBlud();                     // "Найти:"
    void EditKeyUp(int field);            // Edit1KeyUp .. Edit8KeyUp, field 0 for Edit1
    void MenuItem6Click();                // "Добавить"
    void MenuItem4Click();                // "Переименовать"
    void MenuItem5Click();                // "Удалить"
    // `y` is the pointer's vertical position within the dish grid's rows.
    void SGBludSpisMouseDown(double y, Qt::MouseButton button);
    void SGBludSpisMouseMove(double y);
    void SGBludSpisMouseUp(double y);

    // Requisition and weight editing (CanteenRequisition.cpp).
    void StringGridCellClick();
    void EditNaklRedaktKeyDown(int key);
    void MenuItem13Click(); // "Счёт по порядку"
    void MenuItem14Click(); // "Отменить выбор блюд"
    void MenuItem17Click(); // "Неиспользуемые продукты"
    void MenuItem12Click(); // "Убрать наценку"
    void MenuItem28Click(); // "Пересчитать базу"
    void MenuItem7Click();  // "Добавить"
    void MenuItem3Click();  // "Удалить"
    void MenuItem26Click(); // "Целое кол-во продуктов"
    // Asks, deletes the product everywhere and reloads the requisition grid; true when deleted.
    bool DelProd(bool fromRequisition, const QString& prod, const QString& id);
    void Button10Click();     // "Удалить выделенное"
    void Button11Click();     // "Удалить всё"
    void SpeedButton4Click(); // the unused products panel's close button

    CellEditor* EditNaklRedakt;
    RequisitionMenu* PMNakl;
    WeightMenu* PMGramBlud;
    UnusedProductsPanel* Rct_NeispolzProd;

signals:
    // The print items changed with the current kind.
    void printItemsChanged();

private:
    void connectSelectors();
    void connectDishBase();
    void buildRequisitionEditing(QWidget* window);
    void showActiveArea();
    void hideSectionContent();
    void loadRequisitionArea();
    void loadDishBaseArea();
    void showDishList(int row);
    void clearDish();
    void showDayCost(bool zero);
    void restoreSort(int choiceRow, int directionRow, bool requisition);
    void RBSortChange(int row, const QString& direction, bool checked);
    void saveRequisitionCell();
    void saveWeightCell();
    void showStoredRow(GridModel* model, const QString& table, int row);
    void showWeightChange(int row);
    void ZapisMasBludPeretask(int y, int num);
    int dishRowAt(double y) const;
    void placeDragHint(double y);

    store::Base& m_base;
    AppState& m_state;
    Panels& m_panels;
    CanteenPage* m_page;
    QStringList m_printItems;
    QString m_dishId;
};
