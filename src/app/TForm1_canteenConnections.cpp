/*
 * Wires the canteen page's controls to window methods. Each handler runs inside m_panels->guarded
 * or a guarded slot, so its failures go through the panels. Sort lists and direction buttons lead
 * to the sort handlers, and the dish list's ticks, clicks and mouse drags reach their own
 * handlers. The search and attribute fields and the dish menu items are connected as well.
 */
#include "app/TForm1.h"
#include "app/canteen/CanteenPage.h"
#include "app/canteen/DishBaseArea.h"
#include "app/canteen/DishDragFilter.h"
#include "app/grids/GridModel.h"
#include "settings/SettingRows.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

void TForm1::connectCanteen()
{
    CanteenPage* page = Rct_stolovaya;
    DishBaseArea* area = page->Rct_Basa_blud;
    connect(page->ComboBoxPodRazdel, &QComboBox::currentIndexChanged, this,
            guardedSlot(&TForm1::ComboBoxPodRazdelChange));
    connect(page->ComboBSortNakl, &QComboBox::currentIndexChanged, this, guardedSlot(&TForm1::ComboBSortNaklChange));
    connect(page->ComboBSortGram, &QComboBox::currentIndexChanged, this, guardedSlot(&TForm1::ComboBSortGramChange));
    // Connects one sort radio button. On each toggle, RBSortChange gets the settings row, the
    // button's value and the new checked state, so it runs both when a button is unchecked and
    // when one is checked.
    const auto direction = [this](QRadioButton* button, int row, const QString& value) {
        connect(button, &QRadioButton::toggled, this,
                [this, row, value](bool checked) { m_panels->guarded([=, this] { RBSortChange(row, value, checked); }); });
    };
    using namespace settings::set2;
    // Each pair passes "1" and "2" to the same settings row.
    direction(page->RBSortNakl1, sortNaklDirection, QStringLiteral("1"));
    direction(page->RBSortNakl2, sortNaklDirection, QStringLiteral("2"));
    direction(page->RBSortGram1, sortGramDirection, QStringLiteral("1"));
    direction(page->RBSortGram2, sortGramDirection, QStringLiteral("2"));

    // A tick in the dish list gives Mas_chbx_Change the row and its new state.
    connect(area->bludModel, &GridModel::toggled, this,
            [this](int row, bool checked) { m_panels->guarded([=, this] { Mas_chbx_Change(row, checked); }); });
    connect(area->SGBludSpis, &QTableView::clicked, this,
            [this](const QModelIndex& index) { m_panels->guarded([=, this] { SGBludSpisCellClick(index.row()); }); });
    connect(area->EditPoisk, &QLineEdit::textChanged, this, guardedSlot(&TForm1::FiltrBlud));
    const QList<QLineEdit*> fields = area->attributeFields();
    // Each attribute field passes its index in attributeFields() to EditKeyUp. textEdited fires
    // only on user edits, not on setText.
    for (int field = 0; field < fields.size(); ++field)
        connect(fields.at(field), &QLineEdit::textEdited, this,
                [this, field] { m_panels->guarded([=, this] { EditKeyUp(field); }); });
    // MenuItem15 and MenuItem16 both run ViborBlud, with "0" and "1" respectively.
    connect(area->MenuItem15, &QAction::triggered, this,
            [this] { m_panels->guarded([this] { ViborBlud(QStringLiteral("0")); }); });
    connect(area->MenuItem16, &QAction::triggered, this,
            [this] { m_panels->guarded([this] { ViborBlud(QStringLiteral("1")); }); });
    connect(area->MenuItem6, &QAction::triggered, this, guardedSlot(&TForm1::MenuItem6Click));
    connect(area->MenuItem4, &QAction::triggered, this, guardedSlot(&TForm1::MenuItem4Click));
    connect(area->MenuItem5, &QAction::triggered, this, guardedSlot(&TForm1::MenuItem5Click));

    // Press, move and release on the dish list reach the window with the y position; the press
    // also carries the mouse button.
    new DishDragFilter(
        area->SGBludSpis,
        [this](double y, Qt::MouseButton button) { m_panels->guarded([=, this] { SGBludSpisMouseDown(y, button); }); },
        [this](double y) { m_panels->guarded([=, this] { SGBludSpisMouseMove(y); }); },
        [this](double y) { m_panels->guarded([=, this] { SGBludSpisMouseUp(y); }); });
}
