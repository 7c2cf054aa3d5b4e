/*
 * Fills an empty common base with the demo data using the program's own operations, all inside one
 * transaction. Kinds come first, each with its signature fields and sections, then products with a
 * unit and a price for every kind, then dishes with their attributes, per-portion weights and
 * selection. Settings, a full recalculation and the requisition sums for each kind follow. Only
 * then is the transaction committed, so any thrown EngineError leaves commit unreached.
 */
#include "DemoBase.h"

#include "DemoData.h"
#include "calc/Recalculation.h"
#include "calc/RequisitionCalc.h"
#include "dishes/DishAttributes.h"
#include "dishes/DishList.h"
#include "dishes/Products.h"
#include "dishes/Selection.h"
#include "menu/Kinds.h"
#include "menu/Sections.h"
#include "settings/Organisation.h"
#include "settings/SettingRows.h"
#include "settings/Signatures.h"
#include "store/Base.h"
#include "store/Error.h"
#include "store/Naming.h"
#include "store/TableOps.h"
#include "store/Transaction.h"

namespace demo {

namespace {

// The operations return a refusal text, where empty means accepted; turning it into an exception
// stops the whole fill.
void check(const QString& refusal)
{
    if (!refusal.isEmpty())
        throw EngineError(refusal);
}

// Needs the complete kindIds, since every product gets a price column for each kind; it must also
// run before addDish, which looks products up by name.
void addProducts(store::Base& base, const QStringList& kindIds)
{
    for (const demo::Product& product : demo::products()) {
        check(dishes::DobPoduct(base, product.name));
        const QString id = store::ShitId(base, "Nakladnaya", "Материальные ценности", product.name);
        store::ZapisDan(base, "Nakladnaya", "Единицы измерения", product.unit, id);
        for (const QString& k : kindIds)
            store::ZapisDan(base, "Nakladnaya", store::priceColumn(k), product.price, id);
    }
}

void addDish(store::Base& base, const QString& kind, const QString& section, const demo::Dish& dish)
{
    check(dishes::addDish(base, kind, section, dish.name));
    const QString id = store::ShitId(base, store::dishTable(kind, section), "Название", dish.name);
    // Pairs of dish attribute column number and the text to write there.
    const QList<std::pair<int, QString>> attributes{{4, dish.portions}, {5, dish.yield},   {6, dish.calories},
                                                    {8, dish.recipe},   {9, dish.proteins}, {10, dish.fats},
                                                    {11, dish.carbohydrates}};
    for (const auto& [column, text] : attributes)
        dishes::setDishAttribute(base, kind, section, id, column, text);
    for (const demo::Ingredient& ingredient : dish.ingredients) {
        const QString productId = store::ShitId(base, "Nakladnaya", "Материальные ценности", ingredient.product);
        // An empty id means the product is not in the invoice table, so the weight cannot be
        // attached.
        if (productId.isEmpty())
            throw EngineError("Нет продукта " + ingredient.product);
        dishes::setOnePortionWeight(base, kind, section, id, productId, ingredient.onePortion);
    }
    if (dish.chosen)
        dishes::Mas_chbx_Change(base, kind, section, id, true);
}

} // namespace

void fillDemoBase(store::Base& base)
{
    store::Transaction transaction(base);
    QStringList kindIds;
    for (const demo::Kind& kind : demo::kinds()) {
        check(menu::addKind(base, kind.name));
        const qint64 kindId = store::ShitId(base, "Razdel", "Вид меню", kind.name).toLongLong();
        kindIds << QString::number(kindId);
        // Reads signatures() by field - 1, so that list needs at least signatureFieldCount
        // entries.
        for (int field = 1; field <= settings::signatureFieldCount; ++field)
            settings::writeSignature(base, kindId, field, demo::signatures()[field - 1]);
        // Overwrites the last signature field with the kind name; if the count were 14, fields 1
        // to 13 keep the shared texts and field 14 holds, say, Завтрак.
        settings::writeSignature(base, kindId, settings::signatureFieldCount, kind.name);
        for (const demo::Section& section : kind.sections)
            check(menu::addSection(base, kindId, section.name));
    }
    addProducts(base, kindIds);
    for (const demo::Kind& kind : demo::kinds()) {
        for (const demo::Section& section : kind.sections) {
            for (const demo::Dish& dish : section.dishes)
                addDish(base, kind.name, section.name, dish);
        }
    }
    settings::setOrganisationName(base, demo::organisation());
    settings::writeSetting(base, settings::set1::okudRequisition, QStringLiteral("0315006"));
    settings::writeSetting(base, settings::set1::okudCard, QStringLiteral("0330501"));
    settings::writeSetting(base, settings::set1::okpo, QStringLiteral("41238759"));
    // Runs only after all dishes, weights and selections exist, so the computed columns see the
    // full data.
    calc::PereschetBas(base, "111101", QString(), QString());
    // kindIds was filled in the same order as kinds(), so index i names the same kind in both.
    for (int i = 0; i < kindIds.size(); ++i)
        calc::RaschetZatrebovanoSumm(base, demo::kinds()[i].name, kindIds[i]);
    transaction.commit();
}

} // namespace demo
