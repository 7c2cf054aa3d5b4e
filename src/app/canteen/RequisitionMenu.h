#pragma once

#include <QMenu>

// The popup menu PMNakl of the requisition grid and of the cell editor over it. It only
// holds the items: CanteenController connects them.
class RequisitionMenu : public QMenu
{
    Q_OBJECT
public:
    explicit RequisitionMenu(QWidget* parent);

    QAction* MenuItem13; // "Счёт по порядку"
    QAction* MenuItem14; // "Отменить выбор блюд"
    QAction* MenuItem17; // "Неиспользуемые продукты"
    QAction* MenuItem12; // "Убрать наценку"
    QAction* MenuItem28; // "Пересчитать базу"
    QAction* MenuItem7;  // "Добавить"
    QAction* MenuItem3;  // "Удалить"
};
