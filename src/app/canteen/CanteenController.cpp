/*
 * Wires the canteen page and switches between its two areas, the requisition and the dish base.
 * The constructor connects the kind, section and sort selectors, then the dish base's grid,
 * search, attribute fields, menus and drag filter, and then builds the requisition editing over
 * the window. Each handler runs through m_panels' slot or guarded wrapper. The two tab handlers
 * set Rectangle9 and Rectangle10 to opposite states, and showActiveArea shows the area that
 * matches Rectangle9. resetCanteenPage and clearGrids empty the page, for a newly opened base and
 * for the settings page.
 */
#include "app/canteen/CanteenController.h"

#include "app/AppState.h"
#include "app/canteen/CanteenPage.h"
#include "app/canteen/DishBaseArea.h"
#include "app/canteen/DishDragFilter.h"
#include "app/canteen/RequisitionArea.h"
#include "app/grids/GridModel.h"
#include "app/panels/Panels.h"
#include "app/tabs/TabButton.h"
#include "settings/SettingRows.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>

CanteenController::CanteenController(store::Base& base, AppState& state, Panels& panels, CanteenPage* page,
                                     QWidget* window)
    : QObject(page), m_base(base), m_state(state), m_panels(panels), m_page(page)
{
    connectSelectors();
    connectDishBase();
    buildRequisitionEditing(window);
}

void CanteenController::connectSelectors()
{
    CanteenPage* page = m_page;
    connect(page->Rectangle9, &TabButton::clicked, this, m_panels.slot(this, &CanteenController::SpeedButton2Click));
    connect(page->Rectangle10, &TabButton::clicked, this, m_panels.slot(this, &CanteenController::SpeedButton3Click));
    connect(page->ComboBoxRazdel, &QComboBox::currentIndexChanged, this,
            m_panels.slot(this, &CanteenController::ComboBoxRazdelChange));
    connect(page->ComboBoxPodRazdel, &QComboBox::currentIndexChanged, this,
            m_panels.slot(this, &CanteenController::ComboBoxPodRazdelChange));
    connect(page->ComboBSortNakl, &QComboBox::currentIndexChanged, this, m_panels.slot(this, &CanteenController::ComboBSortNaklChange));
    connect(page->ComboBSortGram, &QComboBox::currentIndexChanged, this, m_panels.slot(this, &CanteenController::ComboBSortGramChange));
    // Both buttons of a pair write the same set2 row, with "1" or "2" as the direction. toggled
    // also fires for the button being switched off, so RBSortChange receives checked false as
    // well.
    const auto direction = [this](QRadioButton* button, int row, const QString& value) {
        connect(button, &QRadioButton::toggled, this,
                [this, row, value](bool checked) { m_panels.guarded([=, this] { RBSortChange(row, value, checked); }); });
    };
    using namespace settings::set2;
    direction(page->RBSortNakl1, sortNaklDirection, QStringLiteral("1"));
    direction(page->RBSortNakl2, sortNaklDirection, QStringLiteral("2"));
    direction(page->RBSortGram1, sortGramDirection, QStringLiteral("1"));
    direction(page->RBSortGram2, sortGramDirection, QStringLiteral("2"));
}

void CanteenController::connectDishBase()
{
    DishBaseArea* area = m_page->Rct_Basa_blud;
    connect(area->bludModel, &GridModel::toggled, this,
            [this](int row, bool checked) { m_panels.guarded([=, this] { Mas_chbx_Change(row, checked); }); });
    connect(area->SGBludSpis, &QTableView::clicked, this,
            [this](const QModelIndex& index) { m_panels.guarded([=, this] { SGBludSpisCellClick(index.row()); }); });
    // textChanged, unlike the attribute fields' textEdited, also fires for text set from code;
    // resetCanteenPage blocks it while clearing.
    connect(area->EditPoisk, &QLineEdit::textChanged, this, m_panels.slot(this, &CanteenController::FiltrBlud));
    const QList<QLineEdit*> fields = area->attributeFields();
    // `field` is the index within attributeFields, so 0 is Edit1.
    for (int field = 0; field < fields.size(); ++field)
        connect(fields.at(field), &QLineEdit::textEdited, this,
                [this, field] { m_panels.guarded([=, this] { EditKeyUp(field); }); });
    connect(area->MenuItem15, &QAction::triggered, this,
            [this] { m_panels.guarded([this] { ViborBlud(QStringLiteral("0")); }); });
    connect(area->MenuItem16, &QAction::triggered, this,
            [this] { m_panels.guarded([this] { ViborBlud(QStringLiteral("1")); }); });
    connect(area->MenuItem6, &QAction::triggered, this, m_panels.slot(this, &CanteenController::MenuItem6Click));
    connect(area->MenuItem4, &QAction::triggered, this, m_panels.slot(this, &CanteenController::MenuItem4Click));
    connect(area->MenuItem5, &QAction::triggered, this, m_panels.slot(this, &CanteenController::MenuItem5Click));

    // The three drag handlers get the pointer's position through this filter, each call inside
    // guarded.
    new DishDragFilter(
        area->SGBludSpis,
        [this](double y, Qt::MouseButton button) { m_panels.guarded([=, this] { SGBludSpisMouseDown(y, button); }); },
        [this](double y) { m_panels.guarded([=, this] { SGBludSpisMouseMove(y); }); },
        [this](double y) { m_panels.guarded([=, this] { SGBludSpisMouseUp(y); }); });
}

void CanteenController::SpeedButton2Click()
{
    // A click on the active tab does nothing; otherwise the requisition area is shown and loaded.
    if (m_page->Rectangle9->isActive())
        return;
    m_page->Rectangle9->setActive(true);
    m_page->Rectangle10->setActive(false);
    showActiveArea();
    Zagruz_tabl_stolov();
}

void CanteenController::SpeedButton3Click()
{
    if (m_page->Rectangle10->isActive())
        return;
    // The dish fields are emptied before the dish base is shown, so no dish from before stays on
    // it.
    clearDish();
    m_page->Rectangle10->setActive(true);
    m_page->Rectangle9->setActive(false);
    showActiveArea();
    Zagruz_tabl_stolov();
}

void CanteenController::showActiveArea()
{
    // Rectangle9 alone decides which area is shown, since the tab handlers keep Rectangle10 its
    // opposite.
    const bool requisition = m_page->Rectangle9->isActive();
    m_page->Rct_Treb_nakl->setVisible(requisition);
    m_page->Rct_Basa_blud->setVisible(!requisition);
}

void CanteenController::resetCanteenPage()
{
    DishBaseArea* area = m_page->Rct_Basa_blud;
    clearDish();
    area->Rct_podsk_blud->hide();
    {
        // Blocked so that clearing the search does not run FiltrBlud on the new base.
        const QSignalBlocker blocker(area->EditPoisk);
        area->EditPoisk->clear();
    }
    // A drag begun on the old base is dropped, because mov is the flag the mouse handlers check.
    m_state.mov = false;
}

void CanteenController::clearGrids()
{
    // The three models are emptied, so the views show no rows while the settings page is open.
    for (GridModel* model : {naklModel(), bludModel(), gramModel()})
        model->clear();
}

void CanteenController::clearDish()
{
    m_page->Rct_Basa_blud->clearDishFields();
    m_dishId.clear();
}
