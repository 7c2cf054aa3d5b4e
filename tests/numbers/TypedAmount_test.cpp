/*
 * Checks the refusal texts for typed numbers. amountRefusal accepts 0 up to just under 1 000 000
 * 000 and refuses anything negative. markupRefusal has the same upper bound and accepts down to
 * -100 but not below. Both accept an empty or non-numeric text, as well as a point as the decimal
 * separator.
 */
#include "numbers/TypedAmount.h"

#include <gtest/gtest.h>

namespace {

const QString negative = "Число не может быть отрицательным. Введите число от 0 до 999 999 999.";
const QString tooLarge = "Слишком большое число. Введите число меньше 1 000 000 000.";
const QString markupTooLow = "Наценка не может быть меньше -100 %. Введите число от -100 до 999 999 999.";

// One typed text and what each function must return for it; an empty QString means accepted.
struct Case {
    const char* typed;
    QString amount;
    QString markup;
};

TEST(TypedAmount, RefusesNegativeAndHugeAmountsAndMarkupsBelowTheWholePrice)
{
    // "-100" is a refused amount but an allowed markup, while "-100,5" is refused by both with
    // different texts.
    const Case cases[] = {
        {"0", "", ""},
        {"", "", ""},
        {"абв", "", ""},               // not a number: stored as 0, as always
        {"12,50", "", ""},
        {"12.50", "", ""},
        {"999999999,99", "", ""},
        {"1000000000", tooLarge, tooLarge},
        {"1e20", tooLarge, tooLarge},
        {"1e308", tooLarge, tooLarge},
        {"-0,01", negative, ""},
        {"-100", negative, ""},
        {"-100,5", negative, markupTooLow},
        {"-1e308", negative, markupTooLow},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(numbers::amountRefusal(c.typed), c.amount) << c.typed;
        EXPECT_EQ(numbers::markupRefusal(c.typed), c.markup) << c.typed;
    }
}

} // namespace
