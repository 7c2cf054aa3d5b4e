#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace store {
class Base;
}

namespace calc {

// The price and mark-up of every product for one kind, in id order.
struct KindPrices
{
    std::vector<long long> ids;
    std::vector<double> prices;
    std::vector<double> markups;

    static KindPrices load(store::Base& base, const QString& kindId);
};

// The derived columns of one section, numbered as the recalculation code numbers them.
enum class SectionStep { markupPrices = 1, dishPrices, portionWeights, totals, sums };

struct SectionWork
{
    bool markupPrices = false;   // needs `prices`
    bool dishPrices = false;     // for `dishId`, or every dish when empty
    bool portionWeights = false; // for `dishId` and `productId`, or every one
    bool totals = false;
    bool sums = false;
    const KindPrices* prices = nullptr;
    QString dishId;
    // Restricts the rows read and written; only meaningful with portionWeights alone.
    long long productId = -1;
    // Told before each step that runs.
    std::function<void(SectionStep)> beforeStep;
};

// Runs the switched-on steps in their order over the section's dish and weight tables,
// reading each table once and writing back only what changed. No transaction of its own.
void recalculateSection(store::Base& base, const QString& kind, const QString& section, const SectionWork& work);

} // namespace calc
