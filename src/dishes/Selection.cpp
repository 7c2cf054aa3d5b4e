/*
 * Writes the choice flags "1" or "0" into a section's dish table and then recomputes the totals,
 * so that the choice and the totals change in one transaction. Changes to one dish or to a whole
 * section recompute that section through calc::RaschetGramSumObs. Unchoosing a whole kind clears
 * the flags of every section, then runs the kind-wide recalculation once.
 */
#include "dishes/Selection.h"

#include "calc/DishCalc.h"
#include "dishes/DishId.h"
#include "menu/MenuStructure.h"
#include "store/Base.h"
#include "store/Naming.h"
#include "store/TableOps.h"
#include "store/Transaction.h"

namespace dishes {

namespace {

QString flag(bool chosen)
{
    return chosen ? QStringLiteral("1") : QStringLiteral("0");
}

// A single UPDATE without a WHERE clause sets the flag of every row in the table.
void setAllChoices(store::Base& base, const QString& table, bool chosen)
{
    store::Statement update =
        base.prepare(QStringLiteral("UPDATE %1 SET [Выбор] = ?").arg(store::quoteIdent(table)));
    update.bind(1, flag(chosen));
    update.run();
}

} // namespace

void Mas_chbx_Change(store::Base& base, const QString& kind, const QString& section, const QString& dishId,
                     bool chosen)
{
    store::Transaction transaction(base);
    store::ZapisDan(base, store::dishTable(kind, section), QStringLiteral("Выбор"), flag(chosen),
                    checkedId(dishId));
    calc::RaschetGramSumObs(base, kind, section);
    transaction.commit();
}

void ViborBlud(store::Base& base, const QString& kind, const QString& section, bool chosen)
{
    const QString table = store::dishTable(kind, section);
    if (store::KolStrokTabl(base, table) == 0)
        return;
    store::Transaction transaction(base);
    setAllChoices(base, table, chosen);
    calc::RaschetGramSumObs(base, kind, section);
    transaction.commit();
}

void unchooseKindDishes(store::Base& base, const QString& kind, const calc::RecalculationProgress& progress)
{
    store::Transaction transaction(base);
    // Every flag is cleared first, so the single recalculation that follows sees the whole kind
    // unchosen.
    for (const QString& section : menu::sectionNames(base, kind))
        setAllChoices(base, store::dishTable(kind, section), false);
    calc::PereschetBas(base, calc::recalculation::totals, kind, kind, progress);
    transaction.commit();
}

} // namespace dishes
