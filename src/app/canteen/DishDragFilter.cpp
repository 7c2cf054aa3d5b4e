/*
 * Forwards mouse presses, moves and releases on a table view's viewport to three callbacks. Each
 * callback gets the pointer's vertical position within the rows, not within the visible area. The
 * filter is parented to the view, so it lives as long as the view does. It never consumes an
 * event.
 */
#include "app/canteen/DishDragFilter.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>

DishDragFilter::DishDragFilter(QTableView* view, Press press, Position move, Position release)
    : QObject(view), m_view(view), m_press(std::move(press)), m_move(std::move(move)),
      m_release(std::move(release))
{
    // Mouse events on an item view arrive at its viewport, not at the view itself, so the filter
    // goes there.
    view->viewport()->installEventFilter(this);
}

bool DishDragFilter::eventFilter(QObject* watched, QEvent* event)
{
    // Events of any other object pass through untouched.
    if (watched != m_view->viewport())
        return false;
    const auto rowsY = [this](const QMouseEvent* mouse) {
        // The rows scroll per pixel: the scroll bar's value is the offset of the first row.
        return mouse->position().y() + m_view->verticalScrollBar()->value();
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_press(rowsY(mouse), mouse->button());
        break;
    }
    case QEvent::MouseMove:
        m_move(rowsY(static_cast<QMouseEvent*>(event)));
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A press is forwarded for any button, together with the button. A release is forwarded
        // only for the left button.
        if (mouse->button() == Qt::LeftButton)
            m_release(rowsY(mouse));
        break;
    }
    default:
        break;
    }
    // Returning false lets the view handle every event as usual.
    return false;
}
