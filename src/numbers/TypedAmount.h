#pragma once

#include <QString>

// Limits of the numbers a user types: prices, weights, quantities and portions are never
// negative and stay below a billion, so no sum can overflow or turn negative; a mark-up may
// lower a price by at most its whole.
namespace numbers {

inline constexpr double amountLimit = 1e9;

// The refusal of a typed amount (price, weight, quantity, portions), "" when it may be stored.
// A text that is not a number is not refused here: it is stored as 0, as before.
QString amountRefusal(const QString& typed);

// The refusal of a typed mark-up in percent (from −100 up to the amount limit).
QString markupRefusal(const QString& typed);

} // namespace numbers
