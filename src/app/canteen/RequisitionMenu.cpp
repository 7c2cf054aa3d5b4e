/*
 * Fills the requisition popup menu with seven actions, with a separator before "Добавить" and
 * "Удалить". Each action gets an object name equal to its field's name. The menu only creates the
 * actions and connects none of them.
 */
#include "app/canteen/RequisitionMenu.h"

RequisitionMenu::RequisitionMenu(QWidget* parent) : QMenu(parent)
{
    setObjectName(QStringLiteral("PMNakl"));
    // Adds an action with the given text and sets its object name from the Latin-1 name, so it can
    // be found by name.
    const auto item = [this](const char* name, const QString& text) {
        QAction* action = addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    MenuItem13 = item("MenuItem13", QStringLiteral("Счёт по порядку"));
    MenuItem14 = item("MenuItem14", QStringLiteral("Отменить выбор блюд"));
    MenuItem17 = item("MenuItem17", QStringLiteral("Неиспользуемые продукты"));
    MenuItem12 = item("MenuItem12", QStringLiteral("Убрать наценку"));
    MenuItem28 = item("MenuItem28", QStringLiteral("Пересчитать базу"));
    addSeparator();
    MenuItem7 = item("MenuItem7", QStringLiteral("Добавить"));
    MenuItem3 = item("MenuItem3", QStringLiteral("Удалить"));
}
