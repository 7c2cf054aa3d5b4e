#pragma once

#include <QString>
#include <QStringList>

// Table and column names of a base, and the one way an identifier enters SQL text.
namespace store {

// The identifier quoted for SQL. Refuses (EngineError) anything that is not made of the
// characters of checked names, fixed prefixes and ids, so no text can change a statement.
QString quoteIdent(const QString& name);

// Tables of a kind and of a section.
QString sectionTable(const QString& kind);
QString dishTable(const QString& kind, const QString& section);
QString weightTable(const QString& kind, const QString& section);

// The six requisition column families, each followed by the kind number.
const QStringList& kindColumnPrefixes();
QString requestedColumn(const QString& kindId);
QString issuedColumn(const QString& kindId);
QString priceColumn(const QString& kindId);
QString sumColumn(const QString& kindId);
QString cardColumn(const QString& kindId);
QString markupColumn(const QString& kindId);

// The two weight columns of a dish: one portion and the dish's number of portions.
QString onePortionColumn(const QString& dishId);
QString allPortionsColumn(const QString& dishId);

// The dish table's twelve columns in their order.
const QStringList& dishColumns();

} // namespace store
