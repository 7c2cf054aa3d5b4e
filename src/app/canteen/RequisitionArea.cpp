#include "app/canteen/RequisitionArea.h"

#include <QTableView>
#include <QVBoxLayout>

RequisitionArea::RequisitionArea(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Rct_Treb_nakl"));
    SGNakl = new QTableView(this);
    SGNakl->setObjectName(QStringLiteral("SGNakl"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(SGNakl);
}
