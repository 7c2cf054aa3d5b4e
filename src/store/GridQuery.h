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
};

struct GridRows
{
    QStringList columns;
    QList<QStringList> rows; // one text per column; a missing value is ""
};

// Empty `columns` selects all columns. Text columns are ordered by their stored texts.
GridRows selectRows(Base& base, const QString& table, const QStringList& columns = {},
                    const SortOrder& order = {});

} // namespace store
