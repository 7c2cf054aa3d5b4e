/*
 * Checks FiltrBlud, which returns one flag per name, true where the name contains the text in any
 * letter case, across Cyrillic, Latin, quotes and emoji.
 */
#include "dishes/DishSearch.h"

#include <gtest/gtest.h>

using dishes::FiltrBlud;

namespace {

TEST(DishSearch, MarksTheNamesHoldingTheTextInAnyLetterCase)
{
    const QStringList names{
        QStringLiteral("Борщ"),          QStringLiteral("БОРЩ со сметаной"), QStringLiteral("Каша"),
        QStringLiteral("Salad OLIVIER"), QStringLiteral("Чай \"Бодрость\""), QStringLiteral("Торт 🎂")};
    struct Case
    {
        QString text;
        QList<bool> marks;
    } cases[] = {
        {"борщ", {true, true, false, false, false, false}},
        {"ОРЩ С", {false, true, false, false, false, false}},
        {"olivier", {false, false, false, true, false, false}},
        {"\"бод", {false, false, false, false, true, false}},
        {"🎂", {false, false, false, false, false, true}},
        {"а", {false, true, true, false, true, false}},
        {"", {false, false, false, false, false, false}},
        {"пицца", {false, false, false, false, false, false}},
    };
    // The Cyrillic "а" matches Каша, Чай and сметаной but not the Latin a of Salad, and an empty
    // text marks nothing.
    for (const Case& c : cases)
        EXPECT_EQ(FiltrBlud(names, c.text), c.marks) << c.text.toStdString();
    // An empty list of names gives an empty result.
    EXPECT_TRUE(FiltrBlud({}, QStringLiteral("борщ")).isEmpty());
}

} // namespace
