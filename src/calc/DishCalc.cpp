/*
 * Entry points that recalculate one section's derived columns, plus a column total. Each procedure
 * fills a SectionWork with the steps it needs and hands it to recalculateSection inside a
 * store::Transaction, so the section's tables change together or not at all. recalculateKindPrices
 * does the same for every section of a kind, under one transaction and a BulkCache. Itogo only
 * reads.
 */
#include "calc/DishCalc.h"

#include "calc/BulkCache.h"
#include "menu/MenuStructure.h"
#include "numbers/NumberText.h"
#include "calc/SectionRecalculation.h"
#include "store/Base.h"
#include "store/Naming.h"
#include "store/Transaction.h"

namespace calc {

namespace {

// Commit is reached only when recalculateSection returns, so a thrown error leaves the transaction
// uncommitted.
void runInTransaction(store::Base& base, const QString& r, const QString& pr, const SectionWork& work)
{
    store::Transaction transaction(base);
    recalculateSection(base, r, pr, work);
    transaction.commit();
}

} // namespace

void RaschetCenSNac(store::Base& base, const QString& r, const QString& pr, const QString& id_r)
{
    store::Transaction transaction(base);
    // prices must live until recalculateSection returns, since work.prices only points at it.
    const KindPrices prices = KindPrices::load(base, id_r);
    SectionWork work;
    work.markupPrices = true;
    work.prices = &prices;
    recalculateSection(base, r, pr, work);
    transaction.commit();
}

void RaschetCenBlud(store::Base& base, const QString& r, const QString& pr, const QString& id_bl)
{
    SectionWork work;
    work.dishPrices = true;
    work.dishId = id_bl;
    runInTransaction(base, r, pr, work);
}

void RaschetKolGram(store::Base& base, const QString& r, const QString& pr, const QString& id_bl, const QString& id)
{
    SectionWork work;
    work.portionWeights = true;
    work.dishId = id_bl;
    if (!id.isEmpty()) {
        bool ok = false;
        // A product restriction goes through productId: "12" keeps only that row, while "abc" or
        // "-3" returns before any transaction starts.
        work.productId = id.toLongLong(&ok);
        // No product has such an id: there is no row to change.
        if (!ok || work.productId < 0)
            return;
    }
    runInTransaction(base, r, pr, work);
}

void RaschetGramSumObs(store::Base& base, const QString& r, const QString& pr)
{
    SectionWork work;
    work.totals = true;
    runInTransaction(base, r, pr, work);
}

void RaschetSumObs_v_Gram(store::Base& base, const QString& r, const QString& pr)
{
    SectionWork work;
    work.sums = true;
    runInTransaction(base, r, pr, work);
}

void recalculateKindPrices(store::Base& base, const QString& r, const QString& id_r)
{
    // Declared before the transaction, so it is destroyed after the commit or rollback and
    // restores the cache size only once the writes are over.
    const BulkCache cache(base);
    store::Transaction transaction(base);
    const KindPrices prices = KindPrices::load(base, id_r);
    SectionWork work;
    work.markupPrices = true;
    work.sums = true;
    work.prices = &prices;
    for (const QString& section : menu::sectionNames(base, r))
        recalculateSection(base, r, section, work);
    transaction.commit();
}

QString Itogo(store::Base& base, const QString& tbl, const QString& sltb, int blud_itogo, int toch_deng)
{
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(store::quoteIdent(sltb), store::quoteIdent(tbl));
    if (blud_itogo == 1)
        sql += QStringLiteral(" WHERE [Выбор] = '1'");
    // Ordered by id, so the floating-point sum is added in the same order every time.
    sql += QStringLiteral(" ORDER BY [id]");
    store::Statement query = base.prepare(sql);
    double sum = 0;
    while (query.next())
        sum += numbers::numberValue(query.text(0));
    return numbers::roundedTotal(sum, toch_deng);
}

} // namespace calc
