#pragma once

#include <QString>
#include <QStringList>

// Structure of a base: the tables of a new base and the column changes the program makes.
namespace store {

class Base;

// Makes the fixed tables, the templates and the settings rows 1 to 10 in an empty base.
void createSchema(Base& base);

bool tableExists(Base& base, const QString& table);
QStringList tableNames(Base& base);
QStringList columnNames(Base& base, const QString& table);

// Adds a text column; every existing row gets `initial` (NULL when it is a null string).
void addTextColumn(Base& base, const QString& table, const QString& column, const QString& initial);
// Removes columns by rebuilding the table, keeping rows, ids and the id sequence.
void dropColumns(Base& base, const QString& table, const QStringList& columns);
// The table's id sequence (the highest id ever handed out), 0 if none.
qint64 idSequence(Base& base, const QString& table);
void setIdSequence(Base& base, const QString& table, qint64 sequence);

} // namespace store
