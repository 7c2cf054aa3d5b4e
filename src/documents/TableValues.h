#pragma once

#include "store/TableOps.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace store {
class Base;
}

namespace documents {

// Cells of one table read at once and looked up by row id, with the outcome of reading each
// cell alone: a missing table, column, row or value reads as "" (text) or "0" (number).
class TableValues
{
public:
    TableValues(store::Base& base, const QString& table, const QStringList& columns);

    // The stored text.
    QString text(const QString& id, int column) const;
    // The normalised number text; a text that is not a number gives "0".
    QString number(const QString& id, int column) const;

private:
    QHash<qint64, QStringList> m_rows;
};

// The dishes of the section whose "Выбор" is exactly "1", in table order; none when the
// dish table cannot be read.
store::TMasRecord2 chosenDishes(store::Base& base, const QString& kind, const QString& section);

// calc::Itogo, with "0" when the table or column cannot be read.
QString readTotal(store::Base& base, const QString& table, const QString& column, int chosenOnly, int toch);

} // namespace documents
