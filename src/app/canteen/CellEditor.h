#pragma once

#include <QLineEdit>
#include <QPointer>

class QTableView;

// The cell editor EditNaklRedakt shared by the requisition grid and the weight grid: a line
// laid over one cell of the grid it serves. It remembers that cell (VibrSG, NaklRed_x,
// NaklRed_y) and reports Enter, Up, Down and Escape through keyDown; what they do is the
// canteen controller's business. A click, a wheel turn or a scroll in a watched grid, a reload of its
// rows and the focus going elsewhere in the window hide it, discarding the typed text.
class CellEditor : public QLineEdit
{
    Q_OBJECT
public:
    explicit CellEditor(QWidget* parent);

    // Hides the editor on the grid's clicks, wheel turns, scrolling and reloads.
    void watch(QTableView* grid);
    // Lays the editor over cell (column, row) of `grid` with the cell's shown text, all of
    // it selected, and gives it the focus.
    void openOn(QTableView* grid, int column, int row, Qt::Alignment alignment);
    // The text the edited cell shows.
    QString cellText() const;

    QPointer<QTableView> VibrSG; // the grid the editor serves
    int NaklRed_x = -1;          // column of the edited cell
    int NaklRed_y = -1;          // row of the edited cell

signals:
    // Enter (either key), Up, Down or Escape pressed in the open editor.
    void keyDown(int key);
    // The secondary button was pressed over the editor, at this global position.
    void menuWanted(const QPoint& globalPos);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
