#pragma once

#include "store/GridQuery.h"

#include <QAbstractTableModel>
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

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void toggled(int row, bool checked);

private:
    store::GridRows m_rows;
    QVector<ColumnFormat> m_formats;
    int m_checkColumn = -1;
};
