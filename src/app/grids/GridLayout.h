#pragma once

#include "app/grids/GridModel.h"

#include <QList>

class QTableView;

// How one column of a database-bound grid is shown: its width (0 hides it; the value stays
// readable in the model), centring and number format.
struct GridColumn
{
    int width = 0;
    bool centred = false;
    int decimals = -1; // -1: shown as stored
    int hideZero = 0;
};

// The row pitch of every canteen grid.
inline constexpr int gridRowHeight = 23;

// Makes a view look like the canteen grids: no header rows, fixed 23-high rows, whole-row
// selection of one row, no editing by the view itself, per-pixel scrolling.
void configureGrid(QTableView* view);

// Sets widths and formats of the model's columns; columns beyond the list are hidden.
void layOutColumns(QTableView* view, GridModel* model, const QList<GridColumn>& columns);

// The width a view needs to show `columnsWidth` of columns with its frame and scroll bar.
int gridViewWidth(const QTableView* view, int columnsWidth);
