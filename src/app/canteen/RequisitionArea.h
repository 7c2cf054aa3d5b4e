#pragma once

#include <QWidget>

class QTableView;

// The requisition-invoice area Rct_Treb_nakl of the canteen page.
class RequisitionArea : public QWidget
{
    Q_OBJECT
public:
    explicit RequisitionArea(QWidget* parent);

    QTableView* SGNakl;
};
