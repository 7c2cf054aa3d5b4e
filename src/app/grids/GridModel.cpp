/*
 * Holds a grid's query result as raw texts and formats each cell only when a view asks for it.
 * Per-column ColumnFormat sets the decimals and zero suppression passed to VivodDan, and the
 * alignment. One optional check column shows "1" or "0" as a check box and reports toggles through
 * `toggled`. A marked-row list paints a translucent background. setRows resets all three kinds of
 * state except the formats of columns that still exist, so layOutColumns is meant to run after
 * each load. Lookups out of range return an empty string instead of failing.
 */
#include "app/grids/GridModel.h"

#include "numbers/NumberText.h"

#include <QColor>

GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent) {}

void GridModel::setRows(store::GridRows rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    // Formats for columns beyond the new count are dropped, and surviving indices keep their old
    // formats.
    m_formats.resize(m_rows.columns.size());
    // Marks refer to the old rows, so a reload clears them.
    m_marked.clear();
    endResetModel();
}

void GridModel::clear()
{
    setRows({});
}

void GridModel::setColumnFormat(int column, const ColumnFormat& format)
{
    // A format may be set before its column exists; the list grows to hold it.
    if (column >= m_formats.size())
        m_formats.resize(column + 1);
    m_formats[column] = format;
    // Repaints only the affected column, and only when there are rows to repaint.
    if (!m_rows.rows.isEmpty())
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

QString GridModel::raw(int row, int column) const
{
    if (row < 0 || row >= m_rows.rows.size() || column < 0 || column >= m_rows.columns.size())
        return QString();
    return m_rows.rows[row][column];
}

void GridModel::setRaw(int row, int column, const QString& text)
{
    if (row < 0 || row >= m_rows.rows.size() || column < 0 || column >= m_rows.columns.size())
        return;
    m_rows.rows[row][column] = text;
    emit dataChanged(index(row, column), index(row, column));
}

// Compares raw texts, so a formatted display value never matches. The first match wins, and -1
// means no row.
int GridModel::findRow(int column, const QString& text) const
{
    for (int row = 0; row < m_rows.rows.size(); ++row) {
        if (raw(row, column) == text)
            return row;
    }
    return -1;
}

void GridModel::setMarkedRows(const QList<bool>& marked)
{
    // An unchanged list causes no repaint, which matters when marks are reapplied often.
    if (marked == m_marked)
        return;
    m_marked = marked;
    if (!m_rows.rows.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::BackgroundRole});
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.rows.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const QString text = raw(index.row(), index.column());
    const ColumnFormat format = index.column() < m_formats.size() ? m_formats[index.column()] : ColumnFormat{};
    // The background is answered before the check-column branch, so a marked row is tinted across
    // its check box too.
    if (role == Qt::BackgroundRole)
        return isMarked(index.row()) ? QVariant(QColor(0xE8, 0x00, 0x00, 0x37)) : QVariant();
    // The check column shows only the box, never its "1" or "0" text.
    if (index.column() == m_checkColumn) {
        if (role == Qt::CheckStateRole)
            return text == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        // A stored "1.5" shown with 2 decimals is formatted by VivodDan from its parsed number,
        // while the edit role below still gives the exact stored "1.5".
        return format.decimals < 0 ? text : numbers::VivodDan(numbers::chislo(text), format.decimals, format.hideZero);
    case Qt::EditRole:
        return text;
    case Qt::TextAlignmentRole:
        return int(format.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // The check state of the check column is the only value a view may change; any other edit is
    // refused.
    if (role != Qt::CheckStateRole || index.column() != m_checkColumn)
        return false;
    const bool checked = value.toInt() == Qt::Checked;
    setRaw(index.row(), index.column(), checked ? QStringLiteral("1") : QStringLiteral("0"));
    // Emitted after the raw text is updated, so a slot reading raw() sees the new "1" or "0".
    emit toggled(index.row(), checked);
    return true;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < m_rows.columns.size())
        return m_rows.columns.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.column() == m_checkColumn)
        result |= Qt::ItemIsUserCheckable;
    // Editable is removed even for the check column; toggling works through the user-checkable
    // flag alone.
    return result & ~Qt::ItemIsEditable;
}
