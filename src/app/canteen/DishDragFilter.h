#pragma once

#include <QObject>
#include <functional>

class QTableView;

// Passes the mouse presses, moves and releases on the dish grid's rows to the window's drag
// handlers, as the pointer's vertical position within the rows. The view still handles
// every event itself (selection, check boxes).
class DishDragFilter : public QObject
{
    Q_OBJECT
public:
    using Press = std::function<void(double y, Qt::MouseButton button)>;
    using Position = std::function<void(double y)>;

    DishDragFilter(QTableView* view, Press press, Position move, Position release);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableView* m_view;
    Press m_press;
    Position m_move;
    Position m_release;
};
