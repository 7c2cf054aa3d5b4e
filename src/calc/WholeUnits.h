#pragma once

#include <QString>

namespace store {
class Base;
}

// Lowering the weight of one portion of a product so that the weight for all portions
// becomes the whole part of its current value ("Целое кол-во продуктов").
namespace calc {

// The scan adds at most this many steps over all its passes, so it can never hold the
// window for long; when it runs out the answer is the failure message.
constexpr long long wholeUnitStepBudget = 30'000'000;

struct WholeUnitSearch
{
    bool found = false;
    double onePortion = 0; // the weight of one portion found (valid when found)
    long long steps = 0;   // steps taken (for tests and tuning)
};

// The scan itself: from the whole part of w1 upwards with the steps 0,00001 to 0,00000001,
// stopping at the first weight whose n-fold, written with three decimals, equals `target`.
WholeUnitSearch findWholeUnitWeight(double w1, long long n, const QString& target,
                                    long long stepBudget = wholeUnitStepBudget);

struct WholeUnitOutcome
{
    // Empty when the weights were stored; otherwise the message to show (nothing stored).
    QString message;
    QString onePortion;  // stored W1: the weight found, normalised
    QString allPortions; // stored WN: the target, ending in ",000"
};

// The adjustment for product `id_prod` of dish `id_bl` in section `pr` of kind `r`, with
// `portionsText` as typed in the dish's portions field. On success stores W1 and WN,
// recomputes the dish's price of one portion and, when the dish is chosen, the section's
// totals, all in one transaction. A portions text that is not a whole number after
// rounding to 0 decimals throws EngineError before anything is changed.
WholeUnitOutcome adjustToWholeUnits(store::Base& base, const QString& r, const QString& pr, const QString& id_bl,
                                    const QString& id_prod, const QString& portionsText);

} // namespace calc
