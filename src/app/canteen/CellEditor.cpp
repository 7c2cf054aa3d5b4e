#include "app/canteen/CellEditor.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>

namespace {
constexpr int maxTextLength = 255;
}

CellEditor::CellEditor(QWidget* parent) : QLineEdit(parent)
{
    setObjectName(QStringLiteral("EditNaklRedakt"));
    setMaxLength(maxTextLength);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { emit menuWanted(mapToGlobal(pos)); });
    hide();
}

void CellEditor::watch(QTableView* grid)
{
    grid->viewport()->installEventFilter(this);
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this, &QWidget::hide);
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &QWidget::hide);
    connect(grid, &QAbstractItemView::pressed, this, &QWidget::hide);
    // A reload of the rows moves them under the editor.
    if (QAbstractItemModel* model = grid->model()) {
        connect(model, &QAbstractItemModel::modelReset, this, &QWidget::hide);
        connect(model, &QAbstractItemModel::layoutChanged, this, &QWidget::hide);
    }
}

void CellEditor::openOn(QTableView* grid, int column, int row, Qt::Alignment alignment)
{
    VibrSG = grid;
    NaklRed_x = column;
    NaklRed_y = row;
    const QModelIndex index = grid->model()->index(row, column);
    // Over the cell and its grid lines, so the cell's frame does not show around the field.
    const QRect cell = grid->visualRect(index).adjusted(-1, -1, 1, 1);
    setParent(grid->viewport());
    setGeometry(cell);
    setAlignment(alignment | Qt::AlignVCenter);
    setText(cellText());
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

QString CellEditor::cellText() const
{
    if (!VibrSG || !VibrSG->model())
        return QString();
    return VibrSG->model()->index(NaklRed_y, NaklRed_x).data(Qt::DisplayRole).toString();
}

void CellEditor::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Escape:
        event->accept();
        emit keyDown(event->key());
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void CellEditor::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Another control of the window took the focus: the edit is abandoned. Switching to
    // another window or opening the popup menu keeps it.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        hide();
}

bool CellEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Wheel)
        hide();
    return QLineEdit::eventFilter(watched, event);
}
