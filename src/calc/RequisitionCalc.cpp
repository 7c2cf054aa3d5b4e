/*
 * Rebuilds a kind's columns in the requisition table from its weight tables.
 * RaschetZatrebovanoSumm sums each product's quantity across all sections, then rewrites the
 * requested, issued and sum values of every requisition row. RaschetSumNakl only recomputes sums.
 * Both read through TableSheet, change values in memory, save once and commit.
 */
#include "calc/RequisitionCalc.h"

#include "menu/MenuStructure.h"
#include "calc/TableSheet.h"
#include "store/Naming.h"
#include "store/Transaction.h"

#include <QHash>

namespace calc {

namespace {

const QString requisitionTable = QStringLiteral("Nakladnaya");

struct SectionTotal
{
    double quantity = 0;
    // How many weight tables held the product; it is compared with the section count to tell
    // whether the product is in every one.
    int sections = 0;
};

} // namespace

void RaschetZatrebovanoSumm(store::Base& base, const QString& razd, const QString& id_rzd)
{
    const QStringList sections = menu::sectionNames(base, razd);
    if (sections.isEmpty())
        return;
    store::Transaction transaction(base);
    // Summed section by section, in the sections' order.
    QHash<long long, SectionTotal> totals;
    for (const QString& section : sections) {
        const TableSheet weights(base, store::weightTable(razd, section), {QStringLiteral("Кол-во продуктов")});
        for (int row = 0; row < weights.rowCount(); ++row) {
            SectionTotal& total = totals[weights.id(row)];
            total.quantity += weights.value(row, 0);
            ++total.sections;
        }
    }
    enum { requested, issued, price, sum };
    TableSheet requisition(base, requisitionTable,
                           {store::requestedColumn(id_rzd), store::issuedColumn(id_rzd), store::priceColumn(id_rzd),
                            store::sumColumn(id_rzd)});
    for (int row = 0; row < requisition.rowCount(); ++row) {
        const auto total = totals.constFind(requisition.id(row));
        // A product missing from one of the weight tables keeps its requested quantity.
        if (total != totals.constEnd() && total->sections == sections.size())
            requisition.set(row, requested, total->quantity);
        requisition.copy(row, issued, requested);
        // Reads requested after the possible update, so S uses the new Q.
        requisition.set(row, sum, requisition.value(row, requested) * requisition.value(row, price));
    }
    requisition.save();
    transaction.commit();
}

void RaschetSumNakl(store::Base& base, const QString& id_rzd, const QString& id)
{
    long long onlyId = -1;
    if (!id.isEmpty()) {
        bool ok = false;
        onlyId = id.toLongLong(&ok);
        // A non-numeric or negative id changes nothing and opens no transaction.
        if (!ok || onlyId < 0)
            return;
    }
    store::Transaction transaction(base);
    enum { requested, price, sum };
    TableSheet requisition(base, requisitionTable,
                           {store::requestedColumn(id_rzd), store::priceColumn(id_rzd), store::sumColumn(id_rzd)},
                           onlyId);
    for (int row = 0; row < requisition.rowCount(); ++row)
        requisition.set(row, sum, requisition.value(row, requested) * requisition.value(row, price));
    requisition.save();
    transaction.commit();
}

} // namespace calc
