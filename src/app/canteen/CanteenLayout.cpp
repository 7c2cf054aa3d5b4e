/*
 * Lays out the canteen grids. ShirColonok picks a column set by grid name, starting from the
 * widths in gridcolumns, and sets alignment and decimals by index. It hands the columns to
 * layOutColumns and refreshes the counts and totals shown with that grid. showDayCost shows the
 * current section's day cost, either computed from storage or as a formatted zero.
 */
#include "app/canteen/CanteenController.h"

#include "app/AppState.h"
#include "app/panels/Panels.h"
#include "app/canteen/CanteenPage.h"
#include "app/canteen/DishBaseArea.h"
#include "app/canteen/GridColumns.h"
#include "app/canteen/RequisitionArea.h"
#include "app/grids/GridLayout.h"
#include "calc/DishCalc.h"
#include "numbers/NumberText.h"
#include "store/Naming.h"

#include <QLabel>
#include <QScrollBar>
#include <QTableView>

namespace {

// Turns a fixed table of widths into default columns, one per width, which ShirColonok then
// adjusts by index.
template <std::size_t N>
QList<GridColumn> withWidths(const std::array<int, N>& widths)
{
    QList<GridColumn> columns;
    for (int width : widths)
        columns.append(GridColumn{width});
    return columns;
}

} // namespace

// s names the grid, and an unknown name does nothing. The gridcolumns tables need at least as many
// entries as the highest index set below.
void CanteenController::ShirColonok(const QString& s)
{
    const int money = m_state.toch_deng;
    if (s == QLatin1String("SGNakl")) {
        RequisitionArea* area = m_page->Rct_Treb_nakl;
        QList<GridColumn> columns = withWidths(gridcolumns::nakl);
        columns[3].centred = true;
        const int decimals[] = {m_state.toch_vesNp, m_state.toch_vesNp, money, money, 0, 0};
        // Columns 4 to 9 take their decimals from the array in order. For example, column 6 gets
        // decimals[2], which is m_state.toch_deng.
        for (int c = 4; c <= 9; ++c)
            columns[c] = GridColumn{columns[c].width, true, decimals[c - 4], 1};
        layOutColumns(area->SGNakl, area->naklModel, columns);
        // LabVsego shows the row count, and LabItogo shows the total of the kind's sum column in
        // Nakladnaya.
        area->LabVsego->setText(QString::number(area->naklModel->rowCount()));
        area->LabItogo->setText(calc::Itogo(m_base, QStringLiteral("Nakladnaya"), store::sumColumn(m_state.id_rzd),
                                            0, money));
    } else if (s == QLatin1String("SGSpisBlud")) {
        DishBaseArea* area = m_page->Rct_Basa_blud;
        QList<GridColumn> columns = withWidths(gridcolumns::dish);
        columns[3] = GridColumn{columns[3].width, true, money, 1};
        columns[4].centred = true;
        columns[5].centred = true;
        layOutColumns(area->SGBludSpis, area->bludModel, columns);
        area->Label78->setText(QString::number(area->bludModel->rowCount()));
        // An empty dish list shows a zero cost without reading storage. The list is scrolled back
        // to the top after each layout.
        showDayCost(area->bludModel->rowCount() == 0);
        area->SGBludSpis->verticalScrollBar()->setValue(0);
    } else if (s == QLatin1String("SGGramBlud")) {
        DishBaseArea* area = m_page->Rct_Basa_blud;
        QList<GridColumn> columns = withWidths(gridcolumns::gram);
        columns[2] = GridColumn{columns[2].width, false, money, 1};
        columns[3] = GridColumn{columns[3].width, true, m_state.toch_ves1p, 1};
        columns[4] = GridColumn{columns[4].width, true, m_state.toch_vesNp, 1};
        columns[5] = GridColumn{columns[5].width, false, m_state.toch_vesNp, 0};
        columns[6] = GridColumn{columns[6].width, false, money, 0};
        layOutColumns(area->SGGramBlud, area->gramModel, columns);
    }
}

// zero gives "0" formatted with m_state.toch_deng decimals. Otherwise calc::Itogo totals the
// one-portion price column of the section's dish table. Either way the rouble suffix is appended.
void CanteenController::showDayCost(bool zero)
{
    const QString cost = zero ? numbers::VivodDan(QStringLiteral("0"), m_state.toch_deng, 0)
                              : calc::Itogo(m_base, store::dishTable(m_state.razd, m_state.podrazd),
                                            QStringLiteral("Цена 1 п"), 1, m_state.toch_deng);
    m_page->Rct_Basa_blud->Label79->setText(cost + QStringLiteral(" руб."));
}
