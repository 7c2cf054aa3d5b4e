/*
 * Creates the weight grid's popup menu with its single action MenuItem26. The action is named so
 * it can be found by object name, and the menu connects nothing.
 */
#include "app/canteen/WeightMenu.h"

WeightMenu::WeightMenu(QWidget* parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("PMGramBlud"));
    MenuItem26 = addAction(QStringLiteral("Целое кол-во продуктов"));
    MenuItem26->setObjectName(QStringLiteral("MenuItem26"));
}
