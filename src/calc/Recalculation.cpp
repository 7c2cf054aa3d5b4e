/*
 * Runs a whole-base recalculation driven by a six-position code. It picks the kinds, turns
 * positions 1 to 5 into one SectionWork applied to each section, then optionally recomputes the
 * current kind's requisition, and finally may clear the pending flag. All of it happens in one
 * transaction under a BulkCache, and the progress callback receives a text before each step.
 */
#include "calc/Recalculation.h"

#include "calc/BulkCache.h"
#include "menu/MenuStructure.h"
#include "calc/RequisitionCalc.h"
#include "calc/SectionRecalculation.h"
#include "store/TableOps.h"
#include "store/Transaction.h"

namespace calc {

namespace {

bool stepOn(const QString& ur, int position)
{
    // Positions count from 1, and a code too short for a position leaves that step off: "11" runs
    // only steps 1 and 2.
    return ur.size() >= position && ur[position - 1] == QLatin1Char('1');
}

QString stepName(SectionStep step)
{
    switch (step) {
    case SectionStep::markupPrices:
        return QStringLiteral("Цена с наценкой");
    case SectionStep::dishPrices:
        return QStringLiteral("Цена блюда");
    case SectionStep::portionWeights:
        return QStringLiteral("Вес нескольких порций");
    case SectionStep::totals:
        return QStringLiteral("Общие количество подуктов и сумму");
    case SectionStep::sums:
        return QStringLiteral("Общая сумма блюд");
    }
    return QString();
}

QString kindId(store::Base& base, const QString& kind)
{
    return store::ShitId(base, QStringLiteral("Razdel"), QStringLiteral("Вид меню"), kind);
}

} // namespace

QString recalculationProgressText(const QString& kind, const QString& section, const QString& step)
{
    return QStringLiteral("Пересчет базы данных\nРаздел: ") + kind + QStringLiteral("\nПодраздел: ") + section
           + QStringLiteral("\n\n") + step;
}

void PereschetBas(store::Base& base, const QString& ur, const QString& konkret_razd, const QString& razd,
                  const RecalculationProgress& progress)
{
    // Created before the transaction, so the cache size returns only after the commit or rollback.
    const BulkCache cache(base);
    store::Transaction transaction(base);
    QStringList kinds = menu::kindNames(base);
    // A kind name that is not among the kinds leaves an empty list, so no section is recalculated.
    if (!konkret_razd.isEmpty())
        kinds = kinds.contains(konkret_razd) ? QStringList{konkret_razd} : QStringList();

    SectionWork work;
    work.markupPrices = stepOn(ur, 1);
    work.dishPrices = stepOn(ur, 2);
    work.portionWeights = stepOn(ur, 3);
    work.totals = stepOn(ur, 4);
    work.sums = stepOn(ur, 5);
    const bool sectionSteps = work.markupPrices || work.dishPrices || work.portionWeights || work.totals || work.sums;

    QString lastKind;
    QString lastSection;
    for (const QString& kind : kinds) {
        const QStringList sections = menu::sectionNames(base, kind);
        KindPrices prices;
        // Loaded once per kind, and only when step 1 needs it; work.prices points at this local,
        // so it is reassigned for each kind.
        if (work.markupPrices && !sections.isEmpty())
            prices = KindPrices::load(base, kindId(base, kind));
        work.prices = &prices;
        for (const QString& section : sections) {
            lastKind = kind;
            // Recorded even when no section step runs, so step 6's progress text names the last
            // section visited.
            lastSection = section;
            if (!sectionSteps)
                continue;
            // Captures kind and section by reference; it is replaced for every section before
            // recalculateSection runs.
            work.beforeStep = [&](SectionStep step) {
                if (progress)
                    progress(recalculationProgressText(kind, section, stepName(step)));
            };
            recalculateSection(base, kind, section, work);
        }
    }

    if (stepOn(ur, 6)) {
        if (progress)
            progress(recalculationProgressText(lastKind, lastSection, QStringLiteral("Затребовано и сумма в накладной")));
        const QString currentId = razd.isEmpty() ? QString() : kindId(base, razd);
        if (!currentId.isEmpty())
            RaschetZatrebovanoSumm(base, razd, currentId);
    }

    // Only a recalculation of every kind through the totals repairs what a structure change
    // left: a partial one clearing the mark would leave it stale for good after a crash.
    const bool whole = konkret_razd.isEmpty() && stepOn(ur, 1) && stepOn(ur, 2) && stepOn(ur, 3) && stepOn(ur, 4);
    if (whole)
        store::ZapisDan(base, QStringLiteral("Setting"), QStringLiteral("set_1"), QStringLiteral("0"), QStringLiteral("1"));
    transaction.commit();
}

} // namespace calc
