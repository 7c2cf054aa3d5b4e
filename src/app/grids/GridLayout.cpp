/*
 * Applies one common look to the table views of the canteen grids and sets their column widths and
 * number formats. configureGrid is called once per view. layOutColumns then pushes each column's
 * format into the GridModel and hides or sizes the view's column. gridViewWidth gives the outer
 * width the view needs.
 */
#include "app/grids/GridLayout.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

void configureGrid(QTableView* view)
{
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->verticalHeader()->setMinimumSectionSize(0);
    view->verticalHeader()->setDefaultSectionSize(gridRowHeight);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setMinimumSectionSize(0);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setWordWrap(false);
    view->setTextElideMode(Qt::ElideRight);
    view->setAlternatingRowColors(false);
}

void layOutColumns(QTableView* view, GridModel* model, const QList<GridColumn>& columns)
{
    for (int c = 0; c < model->columnCount(); ++c) {
        // A column past the end of the list gets a default GridColumn: width 0, so it is hidden,
        // and decimals -1, so it is shown as stored.
        const GridColumn column = c < columns.size() ? columns.at(c) : GridColumn{};
        model->setColumnFormat(c, {column.decimals, column.hideZero, column.centred});
        // Hidden columns stay in the model, so code can still read their raw values, such as ids.
        view->setColumnHidden(c, column.width == 0);
        if (column.width > 0)
            view->setColumnWidth(c, column.width);
    }
}

// Both sides of the frame plus the vertical scroll bar, which is counted even when it is not
// shown. For example, 300 of columns with a frame of 1 and a bar of 16 gives 318.
int gridViewWidth(const QTableView* view, int columnsWidth)
{
    return columnsWidth + 2 * view->frameWidth() + view->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}
