#include "calc/TableSheet.h"

#include "calc/NumberBytes.h"
#include "store/Base.h"
#include "store/Naming.h"

#include <algorithm>
#include <cstring>

namespace calc {

namespace {

// SQLite allows 999 parameters in one statement; wider writes are split.
constexpr int maxColumnsPerUpdate = 900;

// Buffers kept for reuse; a few sheets are alive at once at most.
constexpr std::size_t maxSpareBuffers = 4;

} // namespace

// Sheets come and go section by section: their buffers are handed on, so a recalculation
// of many sections does not fault in fresh memory for each one.
std::vector<TableSheet::Buffers>& TableSheet::spareBuffers()
{
    thread_local std::vector<Buffers> spare;
    return spare;
}

TableSheet::TableSheet(store::Base& base, const QString& table, const QStringList& columns, long long onlyId)
    : m_base(base), m_table(table), m_columns(columns), m_columnCount(int(columns.size())),
      m_changedColumns(columns.size(), 0)
{
    if (!spareBuffers().empty()) {
        m_cells = std::move(spareBuffers().back().cells);
        m_texts = std::move(spareBuffers().back().texts);
        spareBuffers().pop_back();
        m_cells.clear();
        m_texts.clear();
    }
    QString sql = QStringLiteral("SELECT [id]");
    for (const QString& column : columns)
        sql += QStringLiteral(", ") + store::quoteIdent(column);
    sql += QStringLiteral(" FROM ") + store::quoteIdent(table);
    if (onlyId >= 0)
        sql += QStringLiteral(" WHERE [id] = ?");
    sql += QStringLiteral(" ORDER BY [id]");
    store::Statement query = base.prepareOnce(sql);
    if (onlyId >= 0)
        query.bind(1, qint64(onlyId));
    while (query.next()) {
        m_ids.push_back(query.integer(0));
        for (int c = 1; c <= m_columnCount; ++c) {
            Cell stored;
            // A null text pointer is the empty value: one call less per cell than asking its type.
            if (const char* bytes = query.textOrNull(c)) {
                // Texts are NUL-terminated and never hold a NUL: cheaper than asking their size.
                stored.length = unsigned(std::strlen(bytes));
                stored.offset = unsigned(m_texts.size());
                stored.null = false;
                stored.value = bytesValue(bytes, stored.length);
                m_texts.insert(m_texts.end(), bytes, bytes + stored.length);
            }
            m_cells.push_back(stored);
        }
    }
    m_changedRows.assign(m_ids.size(), 0);
}

TableSheet::~TableSheet()
{
    if (spareBuffers().size() < maxSpareBuffers)
        spareBuffers().push_back({std::move(m_cells), std::move(m_texts)});
}

std::string_view TableSheet::text(int row, int column) const
{
    const Cell& c = cell(row, column);
    return std::string_view(m_texts.data() + c.offset, c.length);
}

void TableSheet::assign(int row, int column, const char* text, std::size_t length, bool null, double value)
{
    Cell& c = cell(row, column);
    if (c.null == null && c.length == length && std::equal(text, text + length, m_texts.data() + c.offset))
        return;
    c.offset = unsigned(m_texts.size());
    c.length = unsigned(length);
    c.null = null;
    c.value = value;
    m_texts.insert(m_texts.end(), text, text + length);
    m_changedRows[row] = 1;
    m_changedColumns[column] = 1;
}

void TableSheet::set(int row, int column, double value)
{
    char text[numberBytesCapacity];
    const std::size_t length = formatNumberBytes(value, text);
    // Zero is the common case; skip re-reading its text.
    const double stored = (length == 1 && text[0] == '0') ? 0.0 : bytesValue(text, length);
    assign(row, column, text, length, false, stored);
}

void TableSheet::copy(int row, int column, int fromColumn)
{
    const Cell from = cell(row, fromColumn);
    // The source text may move when the arena grows: take a copy first.
    const std::string source(m_texts.data() + from.offset, from.length);
    assign(row, column, source.data(), source.size(), from.null, from.value);
}

void TableSheet::save()
{
    std::vector<int> columns;
    for (int c = 0; c < m_columnCount; ++c) {
        if (m_changedColumns[c])
            columns.push_back(c);
    }
    for (std::size_t first = 0; first < columns.size(); first += maxColumnsPerUpdate) {
        const std::size_t last = std::min(columns.size(), first + maxColumnsPerUpdate);
        saveColumns(std::vector<int>(columns.begin() + first, columns.begin() + last));
    }
    std::fill(m_changedRows.begin(), m_changedRows.end(), 0);
    std::fill(m_changedColumns.begin(), m_changedColumns.end(), 0);
}

void TableSheet::saveColumns(const std::vector<int>& columns)
{
    QString sql = QStringLiteral("UPDATE ") + store::quoteIdent(m_table) + QStringLiteral(" SET ");
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            sql += QStringLiteral(", ");
        sql += store::quoteIdent(m_columns[columns[i]]) + QStringLiteral(" = ?");
    }
    sql += QStringLiteral(" WHERE [id] = ?");
    store::Statement update = m_base.prepareOnce(sql);
    const int idIndex = int(columns.size()) + 1;
    for (int row = 0; row < rowCount(); ++row) {
        if (!m_changedRows[row])
            continue;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const Cell& c = cell(row, columns[i]);
            if (c.null)
                update.bindNull(int(i) + 1);
            else
                update.bindBytes(int(i) + 1, m_texts.data() + c.offset, c.length);
        }
        update.bind(idIndex, qint64(m_ids[row]));
        update.run();
    }
}

} // namespace calc
