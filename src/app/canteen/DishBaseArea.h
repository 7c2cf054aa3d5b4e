#pragma once

#include <QWidget>

class GridModel;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QTableView;

// The dish-base area Rct_Basa_blud of the canteen page: at the left the dish list of the
// current section with its check-box cells, search field and totals; at the right the
// weight area Rct_Gram with the shown dish's fields over the weight grid.
class DishBaseArea : public QWidget
{
    Q_OBJECT
public:
    explicit DishBaseArea(QWidget* parent);

    // Dish list.
    QTableView* SGBludSpis;
    GridModel* bludModel;
    QLineEdit* EditPoisk; // "Найти:"
    QLabel* Label78;      // number of dishes
    QLabel* Label79;      // the day's cost
    QMenu* PMBludSpis;
    QAction* MenuItem15; // "Снять выбор блюд"
    QAction* MenuItem16; // "Выбрать все блюда"
    QMenu* MenuItem22;   // "Калькуляционная карточка"
    QAction* MenuItem23; // "Выделенного блюда"
    QAction* MenuItem24; // "Всех отмеченных"
    QAction* MenuItem25; // "Всех блюд"
    QAction* MenuItem6;  // "Добавить"
    QAction* MenuItem4;  // "Переименовать"
    QAction* MenuItem5;  // "Удалить"
    QFrame* Rct_podsk_blud; // drag hint
    QLabel* Label35;        // its text

    // The shown dish and its weights.
    QWidget* Rct_Gram;
    QTableView* SGGramBlud;
    GridModel* gramModel;
    QLabel* Label31;      // price of one portion
    QLabel* LabelBludNam; // name
    QLineEdit* Edit1;     // calories
    QLineEdit* Edit2;     // portions
    QLineEdit* Edit3;     // yield
    QLineEdit* Edit4;     // "Раздел"
    QLineEdit* Edit5;     // "Номер блюда"
    QLineEdit* Edit6;     // "Б"
    QLineEdit* Edit7;     // "Ж"
    QLineEdit* Edit8;     // "У"
    QLabel* Lab_chek_blud; // its choice (hidden)

    // Edit1 .. Edit8.
    QList<QLineEdit*> attributeFields() const;
    // The dish column (the dish grid's index) that field `field` (0 for Edit1) stores into.
    static int attributeColumn(int field);
    // Empties the shown dish's fields.
    void clearDishFields();

private:
    QWidget* buildDishList();
    QWidget* buildDishFooter(QWidget* parent);
    void buildDishMenu();
    void buildDragHint();
    QWidget* buildWeights();
    QWidget* buildWeightCaptions(QWidget* parent);
    QWidget* buildDishBlock(int width, int height, QWidget* parent);
    QWidget* buildBottomBar(QWidget* parent);
};
