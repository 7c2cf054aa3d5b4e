#pragma once

#include <QWidget>

class QTableView;

// The dish-base area Rct_Basa_blud of the canteen page: the dish list at the left, the
// weights of the current dish (Rct_Gram) at the right.
class DishBaseArea : public QWidget
{
    Q_OBJECT
public:
    explicit DishBaseArea(QWidget* parent);

    QWidget* Rct_Gram;
    QTableView* SGBludSpis;
    QTableView* SGGramBlud;
};
