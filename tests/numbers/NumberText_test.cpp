/*
 * Pins the text form of numbers used across the program. chislo and parseNumberText read a decimal
 * comma, a sign and an exponent. formatNumber writes at most 15 significant digits with a comma
 * and an E exponent. VivodDan turns a stored text into display text with a given number of
 * decimals. roundedTotal, multiplyTexts and addTexts compute on texts and return the normalised
 * form. Unreadable text counts as zero, and a process locale with a decimal comma must change none
 * of these results.
 */
#include "numbers/NumberText.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using namespace numbers;

namespace {

// Converts to std::string for comparison with the char expectations and for gtest output.
std::string str(const QString& s)
{
    return s.toStdString();
}

struct TextCase
{
    const char* input;
    const char* expected;
};

// chislo also accepts a point as the separator. Thousands separators, repeated separators, unit
// suffixes, hex, non-ASCII digits, inf, nan and exponents out of double range all give "0". Output
// switches to E form below 1E-5 and from 1E15 up: "0,0000099" becomes "9,9E-6", while "1e-5" stays
// "0,00001". Digits beyond 15 significant are rounded, so 0,30000000000000004 becomes "0,3".
TEST(NumberText, chisloNormalisesTypedAndReadNumbers)
{
    const std::vector<TextCase> cases = {
        {"2.5", "2,5"},
        {"1,50", "1,5"},
        {"007", "7"},
        {" 3 ", "3"},
        {"+4", "4"},
        {"", "0"},
        {"abc", "0"},
        {"1e3", "1000"},
        {"1 000", "0"},
        {"1.234,5", "0"},
        {"-12,5", "-12,5"},
        {"12.5", "12,5"},
        {"6,000", "6"},
        {"\t7\n", "7"},
        {",5", "0,5"},
        {"5,", "5"},
        {"1E+3", "1000"},
        {"1e-0003", "0,001"},
        {"-0", "0"},
        {"-0,000", "0"},
        {"0,30000000000000004", "0,3"},
        {"0,1234567890123456789", "0,123456789012346"},
        {"0.0000015", "1,5E-6"},
        {"-1,5e-6", "-1,5E-6"},
        {"1,2e-7", "1,2E-7"},
        {"1e-5", "0,00001"},
        {"0,0000099", "9,9E-6"},
        {"999999999999999", "999999999999999"},
        {"1e15", "1E15"},
        {"1234567890123456", "1,23456789012346E15"},
        {"1,5e20", "1,5E20"},
        {"-", "0"},
        {",", "0"},
        {"1,2,3", "0"},
        {"1e", "0"},
        {"1e+", "0"},
        {"e5", "0"},
        {"++1", "0"},
        {"12кг", "0"},
        {"1e400", "0"},
        {"1e-400", "0"},
        {"inf", "0"},
        {"nan", "0"},
        {"0x10", "0"},
        {"\u0663", "0"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(str(chislo(QString::fromUtf8(c.input))), c.expected) << "input: " << c.input;
}

// parseNumberText is stricter than chislo: "2.5" is unreadable. Surrounding spaces are allowed. An
// underflowing "1e-400" reads as 0, but an overflowing "1e400" is refused.
TEST(NumberText, parseAcceptsOnlyReadableNumberTexts)
{
    struct ParseCase
    {
        const char* input;
        bool readable;
        double value;
    };
    const std::vector<ParseCase> cases = {
        {"6,000", true, 6},    {" -1,5e-6 ", true, -1.5e-6},
        {"+0,25", true, 0.25}, {"1E15", true, 1e15},
        {"1e-400", true, 0},   {"2.5", false, 0},
        {"", false, 0},        {"   ", false, 0},
        {"+", false, 0},       {"1e400", false, 0},
        {"1 000", false, 0},   {"1,5 кг", false, 0},
    };
    for (const ParseCase& c : cases) {
        // Starts at -7 so that a readable case leaving the value untouched fails the comparison.
        double value = -7;
        EXPECT_EQ(parseNumberText(QString::fromUtf8(c.input), &value), c.readable) << "input: " << c.input;
        if (c.readable) {
            EXPECT_DOUBLE_EQ(value, c.value) << "input: " << c.input;
        }
    }
}

// numberValue follows the parse rules, so "2.5" is 0 here even though chislo reads it as 2,5.
TEST(NumberText, numberValueCountsEmptyAndUnreadableAsZero)
{
    EXPECT_EQ(numberValue(QString()), 0);
    EXPECT_EQ(numberValue("abc"), 0);
    EXPECT_EQ(numberValue("2.5"), 0);
    EXPECT_DOUBLE_EQ(numberValue("12,5"), 12.5);
    EXPECT_DOUBLE_EQ(numberValue("1,5E-6"), 1.5e-6);
}

// Negative zero and non-finite values are written as "0". For example, 999999999999999,9 rounds to
// 15 digits, reaches 1E15 and so takes the E form.
TEST(NumberText, formatNumberWritesTheNormalisedForm)
{
    struct FormatCase
    {
        double value;
        const char* expected;
    };
    const std::vector<FormatCase> cases = {
        {0.1 * 3, "0,3"},
        {0.1 + 0.1 + 0.1, "0,3"},
        {0.0, "0"},
        {-0.0, "0"},
        {1234.5, "1234,5"},
        {-0.125, "-0,125"},
        {100, "100"},
        {1.0 / 3, "0,333333333333333"},
        {2.0 / 3, "0,666666666666667"},
        {0.00001, "0,00001"},
        {0.000012345, "0,000012345"},
        {1.5e-6, "1,5E-6"},
        {1.2e-7, "1,2E-7"},
        {-1e-10, "-1E-10"},
        {123456789012345.0, "123456789012345"},
        {999999999999999.9, "1E15"},
        {1e15, "1E15"},
        {1e21, "1E21"},
        {-1.5e300, "-1,5E300"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {std::numeric_limits<double>::infinity(), "0"},
        {-std::numeric_limits<double>::infinity(), "0"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(str(formatNumber(c.value)), c.expected) << "value: " << c.value;
}

// Formatting then parsing stays within a relative 1e-14. Formatting the parsed value again, or
// passing the text through chislo, gives the same text, so the normalised form is stable.
TEST(NumberText, formattedNumbersReadBackWithinFifteenDigits)
{
    const std::vector<double> values = {1.0 / 3,    -2.0 / 7,         1e-7 / 3,
                                        123456.789, 98765432109876.5, 3.14159265358979e200,
                                        -2.5e-300,  0.00001,          1e15};
    for (double v : values) {
        const QString text = formatNumber(v);
        double back = 0;
        ASSERT_TRUE(parseNumberText(text, &back)) << str(text);
        EXPECT_NEAR(back, v, std::abs(v) * 1e-14) << str(text);
        EXPECT_EQ(str(formatNumber(back)), str(text));
        EXPECT_EQ(str(chislo(text)), str(text));
    }
}

// nevivodNol 1 shows zero as an empty string; with 0, zero gets toch decimals. Halves round away
// from zero: "1,005" gives "1,01", and "-2,5" at 0 decimals gives "-3". A nonzero value that would
// round to zero keeps its own digits instead, so "0,004" at 2 decimals stays "0,004" while "0,006"
// becomes "0,01". E forms are expanded into plain digits.
TEST(NumberText, VivodDanShowsTheWantedDecimals)
{
    struct DisplayCase
    {
        const char* dan;
        int toch;
        int nevivodNol;
        const char* expected;
    };
    const std::vector<DisplayCase> cases = {
        {"0", 2, 1, ""},
        {"0", 2, 0, "0,00"},
        {"", 2, 0, "0,00"},
        {"", 2, 1, ""},
        {"1234567", 0, 1, "1234567"},
        {"12,5", 3, 1, "12,500"},
        {"2,5", 0, 0, "3"},
        {"-12,345", 2, 1, "-12,35"},
        {"0,125", 2, 1, "0,13"},
        {"0,004", 2, 1, "0,004"},
        {"0,4", 0, 0, "0,4"},
        {"0,5", 0, 0, "1"},
        {"-0,001", 2, 1, "-0,001"},
        {"-0", 2, 0, "0,00"},
        {"-0,000", 0, 1, ""},
        {"-2,5", 0, 0, "-3"},
        {"6,000", 3, 0, "6,000"},
        {"0,006", 2, 1, "0,01"},
        {"0,0004", 2, 1, "0,0004"},
        {"0,995", 2, 0, "1,00"},
        {"9,9999", 2, 0, "10,00"},
        {"-9,9999", 0, 0, "-10"},
        {"2,675", 2, 0, "2,68"},
        {"1,005", 2, 0, "1,01"},
        {"1,5E-6", 2, 0, "0,000002"},
        {"5,55111512312578E-17", 2, 0, "0,0000000000000001"},
        {"1E15", 0, 0, "1000000000000000"},
        {"1,23456789012346E15", 2, 0, "1234567890123460,00"},
        {"123456789012345678", 0, 0, "123456789012345678"},
        {"12,5", 0, 1, "13"},
        {"12,5", 8, 1, "12,50000000"},
    };
    for (const DisplayCase& c : cases) {
        EXPECT_EQ(str(VivodDan(QString::fromUtf8(c.dan), c.toch, c.nevivodNol)), c.expected)
            << "dan: " << c.dan << " toch: " << c.toch << " nevivod_nol: " << c.nevivodNol;
    }
}

// 1E-30 shows as "0,00" even with nevivodNol 1, where a true zero would be blank, and never with a
// minus sign. 1E-20 is still written out in full, so the cutoff lies between those two sizes.
TEST(NumberText, VivodDanBoundsTheDecimalsOfVanishinglySmallValues)
{
    // Far below any weight or price: the requested form, never a minus before zero.
    EXPECT_EQ(str(VivodDan("1E-30", 2, 1)), "0,00");
    EXPECT_EQ(str(VivodDan("-1E-30", 2, 0)), "0,00");
    EXPECT_EQ(str(VivodDan("1E-20", 0, 1)), "0,00000000000000000001");
}

// The sum is rounded to toch decimals first and then normalised, so trailing zeros go. 1234.5 at 2
// gives "1234,5", -0.001 rounds to zero and loses its sign, and 999.995 becomes "1000".
TEST(NumberText, roundedTotalRoundsThenNormalises)
{
    struct TotalCase
    {
        double sum;
        int toch;
        const char* expected;
    };
    const std::vector<TotalCase> cases = {
        {1234.5, 2, "1234,5"},  {0, 2, "0"},           {-0.001, 2, "0"},  {1.005, 2, "1,01"},
        {2.675, 2, "2,68"},     {0.1 + 0.2, 2, "0,3"}, {12.345, 0, "12"}, {12.5, 0, "13"},
        {-12.345, 2, "-12,35"}, {999.995, 2, "1000"},  {1e-7, 2, "0"},    {1e15 + 0.5, 1, "1E15"},
    };
    for (const TotalCase& c : cases)
        EXPECT_EQ(str(roundedTotal(c.sum, c.toch)), c.expected) << "sum: " << c.sum;
}

// Each operand is read as numberValue reads it, so empty or unreadable texts count as 0 and a sum
// of no texts is "0". Results are normalised: 0,1 times 3 is "0,3", and "0,001" squared is "1E-6".
TEST(NumberText, arithmeticOnTextsStoresTheNormalisedForm)
{
    EXPECT_EQ(str(multiplyTexts("0,1", "3")), "0,3");
    EXPECT_EQ(str(multiplyTexts("6,000", "0,5")), "3");
    EXPECT_EQ(str(multiplyTexts("", "5")), "0");
    EXPECT_EQ(str(multiplyTexts("0,001", "0,001")), "1E-6");
    EXPECT_EQ(str(addTexts({"0,1", "0,1", "0,1"})), "0,3");
    EXPECT_EQ(str(addTexts({})), "0");
    EXPECT_EQ(str(addTexts({"", "abc", "2"})), "2");
    EXPECT_EQ(str(addTexts({"1,5", "-1,5"})), "0");
    EXPECT_EQ(str(roundedTotal(numberValue(addTexts({"", QString()})), 2)), "0");
}

// tochdvoetoch removes every '.' and ':' and leaves all other characters as they are.
TEST(NumberText, tochdvoetochDropsPointsAndColons)
{
    const std::vector<TextCase> cases = {
        {"12:30", "1230"},
        {"", ""},
        {"05.03.2024"
         "14:07:09",
         "05032024140709"},
        {"..::", ""},
        {"№ 1/2", "№ 1/2"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(str(tochdvoetoch(QString::fromUtf8(c.input))), c.expected) << c.input;
}

// The first comma locale that can be set is used, and the test is skipped when none is installed.
// The old locale is restored before the checks, so later tests run under it.
TEST(NumberText, readingAndWritingIgnoreTheProcessLocale)
{
    const char* commaLocales[] = {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"};
    // Copied because the text setlocale returns can be overwritten by its next call.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    bool switched = false;
    for (const char* name : commaLocales)
        switched = switched || std::setlocale(LC_ALL, name) != nullptr;
    if (!switched)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    const std::string chisloResult = str(chislo("2.5"));
    const std::string displayResult = str(VivodDan("1234,5", 2, 0));
    const std::string formatResult = str(formatNumber(1.5e-6));
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(chisloResult, "2,5");
    EXPECT_EQ(displayResult, "1234,50");
    EXPECT_EQ(formatResult, "1,5E-6");
}

} // namespace
