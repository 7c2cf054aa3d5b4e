/*
 * Finds the products no dish uses. For each section it collects the ids of weight-table rows that
 * hold a non-zero number in the one-portion column of any dish. It then lists the "Nakladnaya"
 * rows whose id is not among them. Only the one-portion columns are read; the all-portions columns
 * play no part.
 */
#include "dishes/UnusedProducts.h"

#include "numbers/NumberText.h"
#include "menu/MenuStructure.h"
#include "store/Base.h"
#include "store/Naming.h"
#include "store/TableOps.h"

#include <QSet>

namespace dishes {

namespace {

// Adds to `used` every product with a non-zero one-portion weight in the section.
void collectUsed(store::Base& base, const menu::SectionRef& ref, QSet<qint64>& used)
{
    QStringList weights;
    for (const QString& dish :
         store::SpisRecord(base, QStringLiteral("id"), store::dishTable(ref.kind, ref.section)))
        weights << store::quoteIdent(store::onePortionColumn(dish));
    // A section with no dishes has no columns to select, so it adds nothing.
    if (weights.isEmpty())
        return;
    store::Statement query =
        base.prepare(QStringLiteral("SELECT [id], %1 FROM %2")
                         .arg(weights.join(QLatin1String(", ")),
                              store::quoteIdent(store::weightTable(ref.kind, ref.section))));
    while (query.next()) {
        // Column 0 holds the id, so the weights start at index 1; the first non-zero weight is
        // enough to mark the product as used.
        for (int i = 1; i <= weights.size(); ++i) {
            if (numbers::numberValue(query.text(i)) != 0) {
                used.insert(query.integer(0));
                break;
            }
        }
    }
}

} // namespace

QList<UnusedProduct> NeispolsProd(store::Base& base)
{
    QSet<qint64> used;
    for (const menu::SectionRef& ref : menu::allSections(base))
        collectUsed(base, ref, used);

    QList<UnusedProduct> unused;
    store::Statement query =
        base.prepare(QStringLiteral("SELECT [id], [Материальные ценности] FROM [Nakladnaya] ORDER BY [id]"));
    while (query.next()) {
        // Ids are compared as integers, so the id in "Nakladnaya" must match the weight row's id
        // exactly.
        if (!used.contains(query.integer(0)))
            unused.append({QString::number(query.integer(0)), query.text(1)});
    }
    return unused;
}

} // namespace dishes
