/*
 * Validates one typed requisition cell, stores it and triggers the recalculations its column calls
 * for. setRequisitionCell first checks that the column is one of the kind's typed columns and that
 * requisitionCellRefusal accepts the value. It then normalises numbers through numbers::chislo and
 * routes the write: a name goes through renameProduct, a card number into every kind's card
 * column, and anything else into its own column of "Nakladnaya". A price change recomputes the
 * product's sum, and a price or mark-up change recomputes the kind's prices. Bulk edits number the
 * products in a given order or reset a kind's mark-up.
 */
#include "dishes/RequisitionEdit.h"

#include "calc/DishCalc.h"
#include "numbers/NumberText.h"
#include "numbers/TypedAmount.h"
#include "calc/RequisitionCalc.h"
#include "dishes/DishId.h"
#include "dishes/ProductRename.h"
#include "store/Base.h"
#include "store/Error.h"
#include "store/Naming.h"
#include "store/Statement.h"
#include "store/TableOps.h"
#include "store/Transaction.h"

namespace dishes {

namespace {

const QString requisitionTable = QStringLiteral("Nakladnaya");
const QString nameColumn = QStringLiteral("Материальные ценности");

// Every card-number column: a product has one card number whatever the kind.
void setCardEverywhere(store::Base& base, const QString& id, const QString& value)
{
    // Kind ids come from the id column of "Razdel", and each one gives one card column name.
    for (const QString& kindId : store::SpisRecord(base, QStringLiteral("id"), QStringLiteral("Razdel")))
        store::ZapisDan(base, requisitionTable, store::cardColumn(kindId), value, id);
}

} // namespace

bool isTypedRequisitionColumn(const QString& column, const QString& id_rzd)
{
    return column == QStringLiteral("№") || column == nameColumn || column == QStringLiteral("Единицы измерения")
           || column == store::priceColumn(id_rzd) || column == store::cardColumn(id_rzd)
           || column == store::markupColumn(id_rzd);
}

QString requisitionCellRefusal(const QString& column, const QString& id_rzd, const QString& typed)
{
    // Only the price and mark-up columns have limits; every other typed column is accepted as it
    // is.
    if (column == store::priceColumn(id_rzd))
        return numbers::amountRefusal(typed);
    if (column == store::markupColumn(id_rzd))
        return numbers::markupRefusal(typed);
    return QString();
}

QString setRequisitionCell(store::Base& base, const QString& razd, const QString& id_rzd, const QString& column,
                           const QString& productId, const QString& typed)
{
    // An empty kind id is refused in the same way as a column that is not typed into.
    if (id_rzd.isEmpty() || !isTypedRequisitionColumn(column, id_rzd))
        throw EngineError(QStringLiteral("Столбец \"%1\" не редактируется").arg(column));
    if (const QString refusal = requisitionCellRefusal(column, id_rzd, typed); !refusal.isEmpty())
        throw EngineError(refusal);
    const QString id = checkedId(productId);
    const bool price = column == store::priceColumn(id_rzd);
    const bool card = column == store::cardColumn(id_rzd);
    const bool markup = column == store::markupColumn(id_rzd);
    // Numbers are normalised and the name is trimmed, while the line number and the unit are kept
    // verbatim; e.g. "  Молоко " is stored as "Молоко".
    const QString value = price || card || markup ? numbers::chislo(typed)
                          : column == nameColumn  ? typed.trimmed()
                                                  : typed;

    store::Transaction transaction(base);
    // The name goes through renameProduct so that the weight tables and the template carry it too.
    if (column == nameColumn)
        renameProduct(base, id, value);
    else if (card)
        setCardEverywhere(base, id, value);
    else
        store::ZapisDan(base, requisitionTable, column, value, id);
    // Both recalculations run after the value is written, so they read the new price or mark-up;
    // the product sum is recomputed for a price only.
    if (price)
        calc::RaschetSumNakl(base, id_rzd, id);
    if (price || markup)
        calc::recalculateKindPrices(base, razd, id_rzd);
    transaction.commit();
    // The caller gets back the normalised text that was actually stored.
    return value;
}

void numberProducts(store::Base& base, const QStringList& productIds)
{
    store::Transaction transaction(base);
    // Position i gets the number i + 1; e.g. the third id in the list gets "3".
    for (int i = 0; i < productIds.size(); ++i)
        store::ZapisDan(base, requisitionTable, QStringLiteral("№"), QString::number(i + 1),
                        checkedId(productIds[i]));
    transaction.commit();
}

void removeMarkup(store::Base& base, const QString& razd, const QString& id_rzd,
                  const calc::RecalculationProgress& progress)
{
    store::Transaction transaction(base);
    // The UPDATE has no WHERE clause, so it sets the kind's mark-up column of every product row.
    store::Statement reset = base.prepare(QStringLiteral("UPDATE %1 SET %2 = ?")
                                              .arg(store::quoteIdent(requisitionTable),
                                                   store::quoteIdent(store::markupColumn(id_rzd))));
    reset.bind(1, QStringLiteral("0"));
    reset.run();
    // The recalculation runs only after every mark-up of the kind has become "0".
    calc::PereschetBas(base, calc::recalculation::markup, razd, razd, progress);
    transaction.commit();
}

} // namespace dishes
