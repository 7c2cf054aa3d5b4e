/*
 * Reads chosen columns of one table with a single query and answers cell lookups as if each cell
 * had been read separately. Missing columns, rows or tables give empty text. chosenDishes and
 * readTotal turn an EngineError into no dishes or "0", so one unreadable table does not stop a
 * document.
 */
#include "documents/TableValues.h"

#include "calc/DishCalc.h"
#include "numbers/NumberText.h"
#include "store/Error.h"
#include "store/GridQuery.h"
#include "store/Naming.h"
#include "store/Schema.h"

namespace documents {

TableValues::TableValues(store::Base& base, const QString& table, const QStringList& columns)
{
    try {
        const QStringList present = store::columnNames(base, table);
        QStringList selected{QStringLiteral("id")};
        // For example, if the table has columns A and C and A, B, C are asked for, then selected
        // is id, A, C and where is 1, -1, 2.
        QList<int> where; // position of each asked column in `selected`, -1 when absent
        for (const QString& column : columns) {
            where << (present.contains(column) ? int(selected.size()) : -1);
            if (present.contains(column))
                selected << column;
        }
        const store::GridRows rows = store::selectRows(base, table, selected);
        m_rows.reserve(rows.rows.size());
        for (const QStringList& row : rows.rows) {
            QStringList values;
            values.reserve(where.size());
            for (int at : std::as_const(where))
                values << (at < 0 ? QString() : row[at]);
            // Rows are keyed by their numeric id. If an id repeats, the later row replaces the
            // earlier one.
            m_rows.insert(row[0].toLongLong(), values);
        }
    } catch (const EngineError&) {
        m_rows.clear(); // an unreadable table gives what a failed read of each cell gives
    }
}

QString TableValues::text(const QString& id, int column) const
{
    bool ok = false;
    // Surrounding spaces are ignored, and an id that is not an integer finds nothing.
    const qint64 rowId = id.trimmed().toLongLong(&ok);
    if (!ok)
        return QString();
    const auto row = m_rows.constFind(rowId);
    // column indexes the asked-for list, not the table's own columns.
    return row == m_rows.constEnd() ? QString() : row->at(column);
}

QString TableValues::number(const QString& id, int column) const
{
    return numbers::chislo(text(id, column));
}

store::TMasRecord2 chosenDishes(store::Base& base, const QString& kind, const QString& section)
{
    store::TMasRecord2 chosen;
    try {
        for (const store::DishRow& dish : store::SpisBlud(base, store::dishTable(kind, section)))
            if (dish[1] == QLatin1String("1"))
                chosen << dish;
    } catch (const EngineError&) {
    }
    return chosen;
}

QString readTotal(store::Base& base, const QString& table, const QString& column, int chosenOnly, int toch)
{
    try {
        return calc::Itogo(base, table, column, chosenOnly, toch);
    } catch (const EngineError&) {
        return QStringLiteral("0");
    }
}

} // namespace documents
