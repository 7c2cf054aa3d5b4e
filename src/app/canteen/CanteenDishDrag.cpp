/*
 * Lets the user drag one dish onto another row of the dish list to exchange the two. A press
 * records the start row in y1_mov and the dish there in buffer 0, a move places a hint label at
 * the pointer, and a release records y2_mov, reads the target dish into buffer 1, exchanges the
 * pair and shows the list again. m_state.mov ties the three together: only a press sets it, and a
 * release or resetCanteenPage clears it.
 */
#include "app/canteen/CanteenController.h"

#include "app/AppState.h"
#include "app/panels/Panels.h"
#include "app/panels/BusyScope.h"
#include "app/canteen/CanteenPage.h"
#include "app/canteen/DishBaseArea.h"
#include "app/grids/GridLayout.h"
#include "app/grids/GridModel.h"
#include "numbers/NumberText.h"
#include "dishes/DishExchange.h"
#include "dishes/DishList.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <cmath>

int CanteenController::dishRowAt(double y) const
{
    // Halves round to even, then the division cuts toward zero: a pointer up to 22.5
    // pixels above the first row still counts as row 0.
    return int(std::nearbyint(y)) / gridRowHeight;
}

void CanteenController::ZapisMasBludPeretask(int y, int num)
{
    // `num` picks the buffer: 0 for the dragged dish, 1 for the target. Row 3 holds flags set at
    // startup, with "1" marking the columns passed through numbers::chislo.
    store::DishRow& buffer = m_state.mas_blud_peretask[num];
    const std::optional<store::DishRow> dish =
        dishes::readDish(m_base, m_state.razd, m_state.podrazd, bludModel()->raw(y, 0));
    const store::DishRow& numberFlags = m_state.mas_blud_peretask[3];
    for (std::size_t c = 0; c < buffer.size(); ++c) {
        // A dish that cannot be read fills the buffer with empty texts.
        const QString value = dish ? (*dish)[c] : QString();
        buffer[c] = numberFlags[c] == QLatin1String("1") ? numbers::chislo(value) : value;
    }
}

void CanteenController::SGBludSpisMouseDown(double y, Qt::MouseButton button)
{
    const int rows = bludModel()->rowCount();
    // A list of fewer than two dishes has nothing to exchange; only the left button starts a drag,
    // and not while one is already on.
    if (rows < 2 || m_state.mov || button != Qt::LeftButton)
        return;
    const int row = dishRowAt(y);
    // The view is taller than its rows: a press below the last row starts nothing.
    if (row < 0 || row >= rows)
        return;
    m_state.mov = true;
    m_state.y1_mov = row;
    ZapisMasBludPeretask(row, 0);
    // The hint label shows column 2 of the dragged dish.
    m_page->Rct_Basa_blud->Label35->setText(m_state.mas_blud_peretask[0][2]);
}

void CanteenController::placeDragHint(double y)
{
    DishBaseArea* area = m_page->Rct_Basa_blud;
    QWidget* viewport = area->SGBludSpis->viewport();
    // `y` is measured in the grid's content, so the scroll bar's value is subtracted to get the
    // viewport position; the hint then sits 10 above it, at x 40 within the area.
    const int viewportY = int(std::lround(y)) - area->SGBludSpis->verticalScrollBar()->value();
    const int top = viewport->mapTo(area, QPoint(0, viewportY)).y() - 10;
    area->Rct_podsk_blud->move(40, top);
    area->Rct_podsk_blud->show();
    area->Rct_podsk_blud->raise();
}

void CanteenController::SGBludSpisMouseMove(double y)
{
    if (m_state.mov)
        placeDragHint(y);
}

void CanteenController::SGBludSpisMouseUp(double y)
{
    if (!m_state.mov)
        return;
    // mov is cleared first, so the drag ends whether or not the drop leads to an exchange.
    m_state.mov = false;
    m_state.y2_mov = dishRowAt(y);
    m_page->Rct_Basa_blud->Rct_podsk_blud->hide();
    const int rows = bludModel()->rowCount();
    // A drop outside the rows, or on the start row, exchanges nothing; the filter is applied again
    // in every case.
    if (m_state.y2_mov >= 0 && m_state.y2_mov < rows && m_state.y2_mov != m_state.y1_mov) {
        const BusyScope busy(m_panels);
        ZapisMasBludPeretask(m_state.y2_mov, 1);
        // The exchange takes column 0 of both buffers.
        dishes::exchangeDishes(m_base, m_state.razd, m_state.podrazd, m_state.mas_blud_peretask[0][0],
                               m_state.mas_blud_peretask[1][0]);
        showDishList(m_state.y2_mov);
    }
    FiltrBlud();
}
