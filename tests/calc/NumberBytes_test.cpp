/*
 * Checks the byte-level number reader and formatter against the QString rules in
 * numbers::NumberText, which serve as the reference. Reading must match numberValue on odd inputs,
 * including the sign of zero. Formatting must produce the same text as formatNumber, both for
 * fixed edge values and for a seeded random spread, and storedValue must equal the value read back
 * from that text.
 */
#include "calc/NumberBytes.h"

#include "numbers/NumberText.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace {

// formatNumberBytes writes into a buffer of numberBytesCapacity bytes and returns the length used,
// so the string is built from that length without a terminator.
std::string formatted(double value)
{
    char text[calc::numberBytesCapacity];
    return std::string(text, calc::formatNumberBytes(value, text));
}

TEST(NumberBytes, readsStoredTextsLikeTheNumberRules)
{
    const std::vector<const char*> texts = {
        "0",     "",         "2,5",    "1,50",     "007",      " 3 ",    "+4",       "abc",       "1e3",
        "1 000", "1.234,5",  "6,000",  "\t7\n",    ",5",       "5,",     "1E+3",     "-0",        "1,5E-6",
        "1e400", "1e-400",   "inf",    "nan",      "-",        ",",      "1,2,3",    "1e",        "12кг",
        "\u00a05", "0,1234567890123456789", "99999999999999999999999999999999999999999999999999999999999999999",
    };
    for (const char* text : texts) {
        const double expected = numbers::numberValue(QString::fromUtf8(text));
        const double actual = calc::bytesValue(text, std::strlen(text));
        EXPECT_EQ(actual, expected) << text;
        // EXPECT_EQ treats -0 and 0 as equal, so the sign bit is compared separately.
        EXPECT_EQ(std::signbit(actual), std::signbit(expected)) << text;
    }
}

TEST(NumberBytes, formatsLikeTheNormalisedForm)
{
    std::vector<double> values = {0.0,    -0.0,   1.0,     -1.0,   0.1 + 0.2, 1e15,  999999999999999.0,
                                  1e-5,   9.9e-6, 1.5e-6,  123.456, -12.5,    1e300, 5e-324,
                                  2.5e-7, 100.0,  1234567.0, std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    // The fixed seed keeps the 20000 values of mixed magnitude, and the 2000 values with at most
    // three decimals, the same on every run.
    std::mt19937_64 random(42);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-12, 18);
    for (int i = 0; i < 20000; ++i)
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    for (int i = 0; i < 2000; ++i)
        values.push_back(std::round(mantissa(random) * 1e5) / 1e3);
    for (double value : values) {
        const QString expected = numbers::formatNumber(value);
        // ASSERT stops at the first mismatch, so one formatting fault does not produce thousands
        // of failures.
        ASSERT_EQ(formatted(value), expected.toStdString()) << value;
        EXPECT_EQ(calc::storedValue(value), numbers::numberValue(expected)) << value;
    }
}

} // namespace
