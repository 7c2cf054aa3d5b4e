#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rows a grid shows: the chosen columns of a table in a chosen order, as stored texts.
namespace store {

class Base;

struct SortOrder
{
    QString column;          // empty: table order (ascending id)
    bool descending = false;
    // Orders a column of number texts by value ("9" before "12,5"), rows of equal value by id.
    bool numeric = false;
};

struct GridRows
{
    QStringList columns;
    QList<QStringList> rows; // one text per column; a missing value is ""
};

// Empty `columns` selects all columns. Columns are ordered by their stored texts unless the
// order is numeric.
GridRows selectRows(Base& base, const QString& table, const QStringList& columns = {},
                    const SortOrder& order = {});

} // namespace store
