#pragma once

#include "store/GridQuery.h"

#include <QAbstractTableModel>
#include <QList>
#include <QVector>

// The rows of one database-bound grid: the stored texts plus, per column, how they are shown
// (number of decimals and zero suppression through VivodDan, centring). The raw text stays
// available for the code that reads the grid (ids, values to edit).
class GridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct ColumnFormat
    {
        int decimals = -1;    // -1: shown as stored
        int hideZero = 0;     // VivodDan's nevivod_nol
        bool centred = false;
    };

    explicit GridModel(QObject* parent = nullptr);

    void setRows(store::GridRows rows);
    void clear();
    void setColumnFormat(int column, const ColumnFormat& format);
    // A column shown as a check box (checked when the text is "1"); toggling emits `toggled`.
    void setCheckColumn(int column) { m_checkColumn = column; }

    const store::GridRows& rows() const { return m_rows; }
    QString raw(int row, int column) const;
    void setRaw(int row, int column, const QString& text);
    int findRow(int column, const QString& text) const;
    // The index of the column of that table name, -1 when the grid has none.
    int columnOf(const QString& name) const { return int(m_rows.columns.indexOf(name)); }

    // Rows drawn over a translucent red band (the dish search marks); a reload clears them.
    void setMarkedRows(const QList<bool>& marked);
    bool isMarked(int row) const { return row >= 0 && row < m_marked.size() && m_marked[row]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // The horizontal headers are the table's column names (the grids hide them).
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void toggled(int row, bool checked);

private:
    store::GridRows m_rows;
    QVector<ColumnFormat> m_formats;
    QList<bool> m_marked;
    int m_checkColumn = -1;
};
