#pragma once

#include <QObject>

class CanteenPage;
class CopyMenuPanel;
class Panels;
class QWidget;
struct AppState;

namespace store {
class Base;
}

// The day menus: creating the day base of the chosen date from the common base, and the
// copy panel copying one day's menu to another date. The action buttons stand on the
// canteen page's top bar; the copy panel floats over the window.
class DaysController : public QObject
{
    Q_OBJECT
public:
    DaysController(store::Base& base, AppState& state, Panels& panels, CanteenPage* page, QWidget* window);

    void SB1Click();          // "Создать новое меню на день"
    void SB2Click();          // "Копировать меню указанного дня"
    void SpeedButton7Click(); // the copy panel's close button
    void Button9Click();      // "Выполнить" (copy)

    CopyMenuPanel* Rct_Copy_Menu;

signals:
    // A day base was made or replaced: the actions offered for the date may change.
    void dayCreated();
    // A date of the copy panel changed; it shares the date handler of the main date.
    void copyDateChanged();

private:
    store::Base& m_base;
    AppState& m_state;
    Panels& m_panels;
    CanteenPage* m_page;
};
