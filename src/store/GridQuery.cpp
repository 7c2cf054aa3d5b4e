/*
 * Builds one SELECT over the named table from bracket-quoted column names and a sort clause, then
 * reads every row as texts, one per column. quoteIdent refuses a bad table or column name before
 * any SQL runs.
 */
#include "store/GridQuery.h"

#include "store/Base.h"
#include "store/Naming.h"
#include "store/Schema.h"

namespace store {

GridRows selectRows(Base& base, const QString& table, const QStringList& columns, const SortOrder& order)
{
    GridRows result;
    // Reading the schema when no columns are given keeps result.columns and the selected columns
    // in the same order, so row[i] belongs to columns[i].
    result.columns = columns.isEmpty() ? columnNames(base, table) : columns;
    QStringList quoted;
    for (const QString& column : std::as_const(result.columns))
        quoted << quoteIdent(column);
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(quoted.join(QLatin1String(", ")), quoteIdent(table));
    // In the numeric order "12,5" becomes 12.5 and sorts after "9"; text that is no number casts
    // to 0 and sorts with the zeros.
    if (order.column.isEmpty())
        sql += QStringLiteral(" ORDER BY [id] ASC");
    else if (order.numeric)
        // A number text has a decimal comma; SQLite reads the value once it is a point.
        sql += QStringLiteral(" ORDER BY CAST(REPLACE(%1, ',', '.') AS REAL) %2, [id] ASC")
                   .arg(quoteIdent(order.column), order.descending ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    else
        sql += QStringLiteral(" ORDER BY %1 %2").arg(quoteIdent(order.column),
                                                     order.descending ? QStringLiteral("DESC") : QStringLiteral("ASC"));
    Statement query = base.prepare(sql);
    const int count = int(result.columns.size());
    while (query.next()) {
        QStringList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i)
            row << query.text(i);
        result.rows << row;
    }
    return result;
}

} // namespace store
