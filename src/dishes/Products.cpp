/*
 * Keeps product rows in step across the requisition table "Nakladnaya", the template "GB_obr" and
 * every section's weight table. Adding a product first inserts into "Nakladnaya" to get a fresh
 * id. Rows with that same id are then written into the other tables through insertRow, which puts
 * "0" in every column it is not given. Deleting removes the row with that id from each table,
 * optionally followed by a full recalculation of dish prices. Each call runs inside a single
 * transaction.
 */
#include "dishes/Products.h"

#include "dishes/DishId.h"
#include "menu/MenuStructure.h"
#include "store/Base.h"
#include "store/Naming.h"
#include "store/Schema.h"
#include "store/TableOps.h"
#include "store/Transaction.h"

#include <algorithm>

namespace dishes {

namespace {

const QString requisitionTable = QStringLiteral("Nakladnaya");
const QString productTemplate = QStringLiteral("GB_obr");

// The list is rebuilt from menu::allSections on each call, so sections added since the last call
// are included.
QStringList weightTables(store::Base& base)
{
    QStringList tables;
    for (const menu::SectionRef& ref : menu::allSections(base))
        tables << store::weightTable(ref.kind, ref.section);
    return tables;
}

// One row with an explicit id (0: the table numbers it): `texts` in the named columns,
// "0" in every other column. Returns the row's id. Only the named texts are parameters, so
// a table with many kinds' or dishes' columns takes a row as well as a small one.
qint64 insertRow(store::Base& base, const QString& table, qint64 id,
                 const QList<std::pair<QString, QString>>& texts)
{
    QStringList columns;
    QStringList values;
    QStringList bound;
    // Columns are read from the table at call time, so dish or kind columns added later also get
    // "0" here.
    for (const QString& column : store::columnNames(base, table)) {
        // The id column is left out of the list and only added back when an explicit id is given.
        if (column == QLatin1String("id"))
            continue;
        columns << store::quoteIdent(column);
        // A named column gets a placeholder and its text is queued in column order, which keeps
        // the bind positions matching the placeholders.
        const auto named = std::find_if(texts.begin(), texts.end(), [&](const auto& text) { return text.first == column; });
        if (named == texts.end()) {
            values << QStringLiteral("'0'");
        } else {
            values << QStringLiteral("?");
            bound << named->second;
        }
    }
    // Example: id 42 appends [id] with the literal value 42, while id 0 lets the table number the
    // row itself.
    if (id > 0) {
        columns << QStringLiteral("[id]");
        values << QString::number(id);
    }
    store::Statement insert =
        base.prepareOnce(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(store::quoteIdent(table), columns.join(QLatin1String(", ")),
                                  values.join(QLatin1String(", "))));
    for (int i = 0; i < bound.size(); ++i)
        insert.bind(i + 1, bound[i]);
    insert.run();
    return id > 0 ? id : base.lastInsertId();
}

// Appends product `dan` with its id to the weight table `nm`.
void Dob(store::Base& base, const QString& nm, qint64 id, const QString& dan)
{
    insertRow(base, nm, id, {{QStringLiteral("Продукт"), dan}});
}

void deleteEverywhere(store::Base& base, const QStringList& tables, const QString& id)
{
    for (const QString& table : tables)
        store::DelStrokTable(base, table, id);
}

} // namespace

QString DobPoduct(store::Base& base, const QString& typedName)
{
    const QString name = typedName.trimmed();
    if (name.isEmpty())
        return QStringLiteral("Поле материальные ценности не может быть пустым");
    store::Transaction transaction(base);
    // The "№" and unit columns are named with empty texts so that they get no "0". The returned id
    // is the one the later rows copy.
    const qint64 id = insertRow(base, requisitionTable, 0,
                                {{QStringLiteral("№"), QString()},
                                 {QStringLiteral("Материальные ценности"), name},
                                 {QStringLiteral("Единицы измерения"), QString()}});
    Dob(base, productTemplate, id, name);
    for (const QString& table : weightTables(base))
        Dob(base, table, id, name);
    transaction.commit();
    return QString();
}

void DelProd(store::Base& base, const QString& id, bool pereschet,
             const calc::RecalculationProgress& progress)
{
    const QString product = checkedId(id);
    store::Transaction transaction(base);
    QStringList tables{requisitionTable, productTemplate};
    tables << weightTables(base);
    deleteEverywhere(base, tables, product);
    // The recalculation runs before the commit, so the deletion and the new prices are stored
    // together.
    if (pereschet)
        calc::PereschetBas(base, calc::recalculation::dishPrices, QString(), QString(), progress);
    transaction.commit();
}

void deleteProducts(store::Base& base, const QStringList& ids)
{
    store::Transaction transaction(base);
    QStringList tables{requisitionTable, productTemplate};
    tables << weightTables(base);
    // Each id is checked as it comes, so a bad one throws part-way through, before the commit.
    for (const QString& id : ids)
        deleteEverywhere(base, tables, checkedId(id));
    transaction.commit();
}

} // namespace dishes
