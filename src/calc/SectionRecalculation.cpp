/*
 * Recomputes a section's derived columns in memory and writes them back. recalculateSection reads
 * the dish table once and decides which dishes a run touches and which are chosen. It gathers
 * every column the switched-on steps need into one weight sheet, then runs the steps in this
 * order: mark-up prices, dish prices, portion weights, totals, sums. Each step sees the values the
 * earlier ones just set, and both sheets are saved at the end.
 */
#include "calc/SectionRecalculation.h"

#include "calc/NumberBytes.h"
#include "calc/TableSheet.h"
#include "store/Naming.h"

#include <QStringList>

namespace calc {

namespace {

const QString priceWithMarkup = QStringLiteral("Цена с наценкой");
const QString quantityColumn = QStringLiteral("Кол-во продуктов");
const QString sumColumnName = QStringLiteral("Сумма");
const QString scratchColumn = QStringLiteral("Доп");

// Dish table columns read here, in this order.
enum DishColumn { chosenColumn, portionsColumn, portionPriceColumn };

struct Dish
{
    int row;
    QString id;
};

// The weight-table columns a run reads, by their place in the sheet (-1 when not read).
class WeightColumns
{
public:
    // Returns the sheet place of a column, reusing the existing place when a name is asked for
    // twice. This happens when a dish both runs and is chosen, so both steps share one column.
    int add(const QString& name)
    {
        const int existing = int(m_names.indexOf(name));
        if (existing >= 0)
            return existing;
        m_names << name;
        return int(m_names.size()) - 1;
    }
    const QStringList& names() const { return m_names; }

private:
    QStringList m_names;
};

void applyMarkupPrices(TableSheet& weights, int price, const KindPrices& prices)
{
    std::size_t p = 0;
    for (int row = 0; row < weights.rowCount(); ++row) {
        const long long id = weights.id(row);
        // One forward walk serves all rows, so a product is found only when the sheet's rows come
        // in ascending id, as prices.ids does. Example: with ids 2, 5, 9, row 5 moves p to 5 and
        // matches, while row 7 stops at 9 and is skipped.
        while (p < prices.ids.size() && prices.ids[p] < id)
            ++p;
        if (p == prices.ids.size() || prices.ids[p] != id)
            continue;
        const double base = prices.prices[p];
        // A price of 100 with a mark-up of 20 gives 100 + 100 × 20 / 100 = 120.
        weights.set(row, price, base + base * prices.markups[p] / 100);
    }
}

void applyDishPrices(TableSheet& dishes, TableSheet& weights, const std::vector<Dish>& stepDishes,
                     const std::vector<int>& onePortion, int price, int scratch)
{
    // Each dish overwrites the scratch column; only the last one's values remain stored.
    std::vector<double> scratchValues(weights.rowCount());
    for (std::size_t i = 0; i < stepDishes.size(); ++i) {
        double total = 0;
        for (int row = 0; row < weights.rowCount(); ++row) {
            // Each term is rounded to its stored value before adding, so the total sums the values
            // exactly as a stored scratch column holds them.
            scratchValues[row] = storedValue(weights.value(row, price) * weights.value(row, onePortion[i]));
            total += scratchValues[row];
        }
        dishes.set(stepDishes[i].row, portionPriceColumn, total);
    }
    // With no dish to price, the scratch column keeps its stored values.
    if (stepDishes.empty())
        return;
    for (int row = 0; row < weights.rowCount(); ++row)
        weights.set(row, scratch, scratchValues[row]);
}

void applyPortionWeights(const TableSheet& dishes, TableSheet& weights, const std::vector<Dish>& stepDishes,
                         const std::vector<int>& onePortion, const std::vector<int>& allPortions)
{
    for (std::size_t i = 0; i < stepDishes.size(); ++i) {
        const double portions = dishes.value(stepDishes[i].row, portionsColumn);
        // A W1 of 0,15 and 20 portions give WN = 3.
        for (int row = 0; row < weights.rowCount(); ++row)
            weights.set(row, allPortions[i], weights.value(row, onePortion[i]) * portions);
    }
}

void applyTotals(TableSheet& weights, const std::vector<int>& chosenAllPortions, int quantity)
{
    for (int row = 0; row < weights.rowCount(); ++row) {
        double total = 0;
        // Only the chosen dishes' WN columns count; with no dish chosen, every total is 0.
        for (int column : chosenAllPortions)
            total += weights.value(row, column);
        weights.set(row, quantity, total);
    }
}

void applySums(TableSheet& weights, int quantity, int price, int sum)
{
    for (int row = 0; row < weights.rowCount(); ++row)
        weights.set(row, sum, weights.value(row, quantity) * weights.value(row, price));
}

} // namespace

KindPrices KindPrices::load(store::Base& base, const QString& kindId)
{
    // Rows follow the sheet's order, and the walk in applyMarkupPrices depends on that order being
    // ascending id.
    TableSheet sheet(base, QStringLiteral("Nakladnaya"), {store::priceColumn(kindId), store::markupColumn(kindId)});
    KindPrices result;
    for (int row = 0; row < sheet.rowCount(); ++row) {
        result.ids.push_back(sheet.id(row));
        result.prices.push_back(sheet.value(row, 0));
        result.markups.push_back(sheet.value(row, 1));
    }
    return result;
}

void recalculateSection(store::Base& base, const QString& kind, const QString& section, const SectionWork& work)
{
    TableSheet dishes(base, store::dishTable(kind, section),
                      {QStringLiteral("Выбор"), QStringLiteral("Порций"), QStringLiteral("Цена 1 п")});
    std::vector<Dish> stepDishes;
    std::vector<Dish> chosenDishes;
    for (int row = 0; row < dishes.rowCount(); ++row) {
        // The id as decimal text, to compare with dishId; an id that no dish has leaves stepDishes
        // empty, so the per-dish steps change nothing.
        const Dish dish{row, QString::number(dishes.id(row))};
        if (work.dishId.isEmpty() || work.dishId == dish.id)
            stepDishes.push_back(dish);
        if (dishes.text(row, chosenColumn) == "1")
            chosenDishes.push_back(dish);
    }

    WeightColumns columns;
    // Each column is read only for the steps that use it, and the order of the add calls fixes the
    // sheet places.
    const bool needsPrice = work.markupPrices || work.dishPrices || work.totals || work.sums;
    const int price = needsPrice ? columns.add(priceWithMarkup) : -1;
    const int scratch = work.dishPrices ? columns.add(scratchColumn) : -1;
    const int quantity = (work.totals || work.sums) ? columns.add(quantityColumn) : -1;
    const int sum = (work.totals || work.sums) ? columns.add(sumColumnName) : -1;
    std::vector<int> onePortion;
    std::vector<int> allPortions;
    std::vector<int> chosenAllPortions;
    for (const Dish& dish : stepDishes) {
        if (work.dishPrices || work.portionWeights)
            onePortion.push_back(columns.add(store::onePortionColumn(dish.id)));
        if (work.portionWeights)
            allPortions.push_back(columns.add(store::allPortionsColumn(dish.id)));
    }
    if (work.totals) {
        for (const Dish& dish : chosenDishes)
            chosenAllPortions.push_back(columns.add(store::allPortionsColumn(dish.id)));
    }

    TableSheet weights(base, store::weightTable(kind, section), columns.names(), work.productId);
    const auto announce = [&work](SectionStep step) {
        if (work.beforeStep)
            work.beforeStep(step);
    };
    if (work.markupPrices) {
        announce(SectionStep::markupPrices);
        // markupPrices requires work.prices to point at loaded prices.
        applyMarkupPrices(weights, price, *work.prices);
    }
    if (work.dishPrices) {
        announce(SectionStep::dishPrices);
        applyDishPrices(dishes, weights, stepDishes, onePortion, price, scratch);
    }
    // Runs after dish prices, which read W1 but not WN, and before totals, which sum the WN just
    // written.
    if (work.portionWeights) {
        announce(SectionStep::portionWeights);
        applyPortionWeights(dishes, weights, stepDishes, onePortion, allPortions);
    }
    if (work.totals) {
        announce(SectionStep::totals);
        applyTotals(weights, chosenAllPortions, quantity);
        applySums(weights, quantity, price, sum);
    }
    if (work.sums) {
        announce(SectionStep::sums);
        applySums(weights, quantity, price, sum);
    }
    weights.save();
    dishes.save();
}

} // namespace calc
