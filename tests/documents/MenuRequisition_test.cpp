/*
 * Tests menuRequisition for one section at a time. Each chosen dish adds one-portion and
 * all-portions columns, product rows follow productIds() with numbers formatted at the day's
 * precisions, and a last row holds the total of the sum column. The expected text is built from
 * the DocumentSeed values.
 */
#include "documents/DocumentSeed.h"
#include "documents/Frame.h"
#include "documents/MenuRequisition.h"

using namespace documents;

namespace {

using MenuRequisition = DocumentSeed;

TEST_F(MenuRequisition, ChosenDishesAndProductsOfTheSection)
{
    // Only Борщ is chosen in soups. Only potato gets a row, because the other products' quantities
    // in this section are zero, empty or unset.
    const QString text = menuRequisition(base(), day, soups, productIds());
    EXPECT_TRUE(text.startsWith(frameOpening(StyleBlock::Menu)));
    // 21 underscores stand between the п4 and п5 signatures.
    const QString line21 = QString(21, QLatin1Char('_'));
    // The potato row reads price 30,00, 0,150 per portion, 1,500 across portions, quantity 1,500
    // and sum 45,00. The total row prints 45 without trailing zeros.
    EXPECT_EQ(body(text),
              QStringLiteral("<b>Меню-требование Школа № 5 &lt;Заря&gt; п14 (Супы)</b><br><br>\r"
                             "Утвердить                  01.09.2026<br><br>\r"
                             "п4:%1п5<br><br>\r"
                             "<table class=\"tip3\">\r"
                             "<tr><td colspan=\"2\">цена одной порции</td><td colspan=\"2\">25,50</td>"
                             "<td colspan=\"2\" rowspan=\"2\">Итого:</td></tr>\r"
                             "<tr><td colspan=\"2\" rowspan=\"2\">Продукты питания</td><td colspan=\"2\">Борщ</td></tr>\r"
                             "<tr><td>1п</td><td>10</td><td rowspan=\"2\">кол-во продуктов</td>"
                             "<td rowspan=\"2\">сумма</td></tr>\r"
                             "<tr><td>наименование</td><td>цена</td><td colspan=\"2\">250</td></tr>\r"
                             "<tr><td>Картофель</td><td>30,00</td><td>0,150</td><td>1,500</td><td>1,500</td>"
                             "<td>45,00</td></tr>\r"
                             "<tr><td colspan=\"5\"></td><td>45</td></tr>\r</table>\r"
                             "<br><br><br><table class=\"tip4\">\r"
                             "<tr><td>п10: п11</td><td>Калькулятор: п12</td><td>п8: п9</td></tr>\r</table>\r")
                  .arg(line21));
}

TEST_F(MenuRequisition, ZeroWeightsAreBlankAndNamesEscaped)
{
    // Two chosen dishes give four weight columns, and cells a dish does not use are blank rather
    // than zero. 25,125 rounds to 25,13, and the total 30 + 10,05 prints as 40,05.
    const QString text = menuRequisition(base(), day, mains, productIds());
    EXPECT_TRUE(text.contains(QStringLiteral("<td colspan=\"2\">&lt;b&gt;Суп&lt;/b&gt; &amp; &quot;компот&quot;</td>"
                                             "<td colspan=\"2\">Котлета ǅ€ё</td>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<tr><td>Картофель</td><td>30,00</td><td>0,200</td><td>1,000</td>"
                                             "<td></td><td></td><td>1,000</td><td>30,00</td></tr>\r"
                                             "<tr><td>Морковь</td><td>25,13</td><td></td><td></td><td>0,080</td>"
                                             "<td>0,400</td><td>0,400</td><td>10,05</td></tr>\r"
                                             "<tr><td colspan=\"7\"></td><td>40,05</td></tr>\r")))
        << qPrintable(text);
}

TEST_F(MenuRequisition, SectionWithoutChosenDishesHasFourColumns)
{
    // With no chosen dish the table has only name, price, quantity and sum. The spans grow by two
    // per dish: colspan 3 here, 5 for soups and 7 for mains.
    const QString text = body(menuRequisition(base(), day, empty, productIds()));
    EXPECT_TRUE(text.contains(QStringLiteral("<table class=\"tip3\">\r"
                                             "<tr><td colspan=\"2\">цена одной порции</td>"
                                             "<td colspan=\"2\" rowspan=\"2\">Итого:</td></tr>\r"
                                             "<tr><td colspan=\"2\" rowspan=\"2\">Продукты питания</td></tr>\r"
                                             "<tr><td rowspan=\"2\">кол-во продуктов</td><td rowspan=\"2\">сумма</td>"
                                             "</tr>\r<tr><td>наименование</td><td>цена</td></tr>\r"
                                             "<tr><td colspan=\"3\"></td><td>0</td></tr>\r</table>\r")))
        << qPrintable(text);
}

TEST_F(MenuRequisition, EmptyMenuTitleLeavesTwoSpaces)
{
    // An empty 14th signature leaves the two spaces around it in the title.
    day.signatures[13].clear();
    EXPECT_TRUE(body(menuRequisition(base(), day, soups, productIds()))
                    .startsWith(QStringLiteral("<b>Меню-требование Школа № 5 &lt;Заря&gt;  (Супы)</b>")));
}

TEST_F(MenuRequisition, WeightsAtEachPrecision)
{
    // Each case sets money, per-portion and all-portions precision. At 0 decimals, 1,5 rounds to
    // 2, and the per-portion 0,15 is expected as 0,2, the same as at precision 1.
    const struct
    {
        int deng, ves1p, vesNp;
        QString row;
    } cases[] = {
        {0, 0, 0, QStringLiteral("<td>30</td><td>0,2</td><td>2</td><td>2</td><td>45</td>")},
        {1, 5, 2, QStringLiteral("<td>30,0</td><td>0,15000</td><td>1,50</td><td>1,50</td><td>45,0</td>")},
        {2, 1, 8, QStringLiteral("<td>30,00</td><td>0,2</td><td>1,50000000</td><td>1,50000000</td><td>45,00</td>")},
    };
    // All three precisions are overwritten each pass, so no case inherits settings from the
    // previous one.
    for (const auto& c : cases) {
        day.tochDeng = c.deng;
        day.tochVes1p = c.ves1p;
        day.tochVesNp = c.vesNp;
        const QString text = menuRequisition(base(), day, soups, productIds());
        EXPECT_TRUE(text.contains(QStringLiteral("<td>Картофель</td>") + c.row)) << c.deng << c.ves1p << c.vesNp
                                                                                 << qPrintable(text);
    }
}

} // namespace
