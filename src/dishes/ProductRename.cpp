/*
 * Writes one product name, found by its checked id, into the requisition's name column, the
 * template's product column and the product column of each section's weight table. The sections
 * come from menu::allSections. All the writes share one transaction.
 */
#include "dishes/ProductRename.h"

#include "dishes/DishId.h"
#include "menu/MenuStructure.h"
#include "store/Naming.h"
#include "store/TableOps.h"
#include "store/Transaction.h"

namespace dishes {

void renameProduct(store::Base& base, const QString& productId, const QString& name)
{
    const QString id = checkedId(productId);
    const QString product = QStringLiteral("Продукт");
    store::Transaction transaction(base);
    store::ZapisDan(base, QStringLiteral("Nakladnaya"), QStringLiteral("Материальные ценности"), name, id);
    store::ZapisDan(base, QStringLiteral("GB_obr"), product, name, id);
    for (const menu::SectionRef& ref : menu::allSections(base))
        store::ZapisDan(base, store::weightTable(ref.kind, ref.section), product, name, id);
    transaction.commit();
}

} // namespace dishes
