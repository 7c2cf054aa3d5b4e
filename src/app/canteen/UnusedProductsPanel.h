#pragma once

#include "app/panels/FloatingPanel.h"

#include <QList>

class QPushButton;
class QTableWidget;
class QToolButton;

// The panel Rct_NeispolzProd listing the products no dish uses, with their deletion. It
// only holds the list and the buttons: CanteenController connects them.
class UnusedProductsPanel : public FloatingPanel
{
    Q_OBJECT
public:
    struct Product
    {
        QString id;
        QString name;
    };

    explicit UnusedProductsPanel(QWidget* parent);

    void setProducts(const QList<Product>& products);
    QList<Product> products() const;
    // The selected row, -1 when none is.
    int selectedRow() const;
    Product product(int row) const;
    void removeRow(int row);

    QTableWidget* SGNeisp;
    QPushButton* Button10; // "Удалить выделенное"
    QPushButton* Button11; // "Удалить всё"
    QToolButton* Image1;   // close
};
