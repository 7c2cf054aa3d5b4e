#pragma once

#include <QWidget>

class GridModel;
class QLabel;
class QTableView;

// The requisition-invoice area Rct_Treb_nakl of the canteen page: the caption blocks of the
// form M-11, the grid SGNakl and the footer with the count and the total.
class RequisitionArea : public QWidget
{
    Q_OBJECT
public:
    explicit RequisitionArea(QWidget* parent);

    QTableView* SGNakl;
    GridModel* naklModel;
    QLabel* LabVsego; // number of products
    QLabel* LabItogo; // total sum of the kind

private:
    QWidget* buildCaptions();
    QWidget* buildFooter();
};
