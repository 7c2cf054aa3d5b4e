#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <string_view>
#include <vector>

namespace store {
class Base;
}

namespace calc {

// Some columns of a table held in memory: read once (rows in id order), computed on, and
// written back in one pass that touches only the rows whose texts changed. A computed value
// is kept as the stored text would read back, so later steps see exactly what is stored.
class TableSheet
{
public:
    // Reads `id` and `columns` of `table`; with `onlyId` >= 0 only that row.
    TableSheet(store::Base& base, const QString& table, const QStringList& columns, long long onlyId = -1);
    ~TableSheet();
    TableSheet(const TableSheet&) = delete;
    TableSheet& operator=(const TableSheet&) = delete;

    int rowCount() const { return int(m_ids.size()); }
    int columnCount() const { return m_columnCount; }
    long long id(int row) const { return m_ids[row]; }

    double value(int row, int column) const { return cell(row, column).value; }
    std::string_view text(int row, int column) const;
    bool isNull(int row, int column) const { return cell(row, column).null; }

    // Stores `value` in its normalised text.
    void set(int row, int column, double value);
    // Copies the text (or the empty value) of another column of the row unchanged.
    void copy(int row, int column, int fromColumn);

    // Writes back every changed row (only the columns that changed somewhere).
    void save();

private:
    struct Cell
    {
        double value = 0;
        unsigned offset = 0;
        unsigned length = 0;
        bool null = true;
    };

    struct Buffers
    {
        std::vector<Cell> cells;
        std::vector<char> texts;
    };
    static std::vector<Buffers>& spareBuffers();

    Cell& cell(int row, int column) { return m_cells[std::size_t(row) * m_columnCount + column]; }
    const Cell& cell(int row, int column) const { return m_cells[std::size_t(row) * m_columnCount + column]; }
    void assign(int row, int column, const char* text, std::size_t length, bool null, double value);
    void saveColumns(const std::vector<int>& columns);

    store::Base& m_base;
    QString m_table;
    QStringList m_columns;
    int m_columnCount;
    std::vector<long long> m_ids;
    std::vector<Cell> m_cells;
    std::vector<char> m_texts;
    std::vector<char> m_changedRows;
    std::vector<char> m_changedColumns;
};

} // namespace calc
