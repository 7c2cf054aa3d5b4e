#pragma once

#include <QString>
#include <functional>

namespace store {
class Base;
}

namespace calc {

// The codes of PereschetBas the program runs.
namespace recalculation {
// Everything, then the requisition of the current kind: a base asking for it when opened,
// a changed menu structure, the requisition menu's "Пересчитать базу".
inline const QString full = QStringLiteral("111101");
// Quantities and sums, then the requisition: after a kind's dishes are unchosen.
inline const QString totals = QStringLiteral("000101");
// Dish prices only: after a product is deleted everywhere.
inline const QString dishPrices = QStringLiteral("010000");
// Prices with mark-up, dish prices and sums: after a kind's mark-up is removed.
inline const QString markup = QStringLiteral("110010");
// Dish prices, quantities and sums, then the requisition: before the day's documents.
inline const QString documents = QStringLiteral("010101");
} // namespace recalculation

// Receives each wait-panel text before the step it names; the window shows it and repaints.
using RecalculationProgress = std::function<void(const QString&)>;

// Recomputes the derived columns of every section of kind `konkret_razd` (every kind of
// "Razdel" in table order when empty). Position i of the code `ur` (1 to 6) switches on
// when it is "1": 1 prices with mark-up, 2 dish prices, 3 weights for several portions,
// 4 total quantities and sums, 5 sums only (per section, in this order), 6 once at the end:
// RaschetZatrebovanoSumm for the current kind `razd` (nothing when `razd` is empty or
// unknown). At the end of a whole recalculation (every kind, steps 1 to 4 on) the pending
// flag (row 1 of set_1 in "Setting") becomes "0"; a partial one leaves it as it is.
// One transaction: a failure throws EngineError and leaves the base, flag included, as it was.
// The window reloads the requisition grid afterwards when position 6 was on.
void PereschetBas(store::Base& base, const QString& ur, const QString& konkret_razd, const QString& razd,
                  const RecalculationProgress& progress = {});

// The wait-panel text shown before a step.
QString recalculationProgressText(const QString& kind, const QString& section, const QString& step);

} // namespace calc
