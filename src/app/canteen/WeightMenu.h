#pragma once

#include <QMenu>

// The popup menu PMGramBlud of the weight grid. It only holds the item: the window
// connects it.
class WeightMenu : public QMenu
{
    Q_OBJECT
public:
    explicit WeightMenu(QWidget* parent);

    QAction* MenuItem26; // "Целое кол-во продуктов"
};
