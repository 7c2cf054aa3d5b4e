/*
 * Checks the menu text built by Menu() for one day against exact HTML. Mode 0 with a "\r"
 * separator gives the printed form: a title div, then one centred table per section with headings,
 * dishes and a price total. Mode 1 with no separator gives the published form: one bordered table
 * on a single line, with no calories column and no spreadsheet written. The tests share the
 * DocumentSeed fixture's base and day and change only the fields each case needs.
 */
#include "documents/DocumentSeed.h"
#include "documents/MenuText.h"
#include "documents/Paths.h"

using namespace documents;

namespace {

using MenuText = DocumentSeed;

// The expected printed table for the soups section, reused by two tests. Its last row is the
// section total, which here equals the single dish's price of 25,50.
const QString soupsBlock = QStringLiteral(
    "<center><table id=\"tip9\" class=\"tip10\">\r"
    "<tr><td colspan=\"4\"><div id=\"tip8\">Супы</div></td></tr>\r"
    "<tr><td><b>Блюдо</b></td><td width=\"120\"><b>&emsp;&emsp;Выход</b></td>"
    "<td width=\"120\"><b>&emsp;&emsp;Цена</b></td><td width=\"120\"><b>&emsp;&emsp;Калории</b></td></tr>\r"
    "<tr><td>Борщ</td><td>&emsp;&emsp;250</td><td>&emsp;&emsp;25,50</td><td>&emsp;&emsp;120</td></tr>\r"
    "<tr><td colspan=\"2\"></td><td>&emsp;&emsp;25,50</td><td></td></tr>\r"
    "</table></center><br>");

TEST_F(MenuText, PrintedFormHoldsSectionsWithAPrice)
{
    QStringList shown;
    // The callback collects each progress message, so the test can check which steps were
    // reported.
    const QString text = Menu(base(), day, QStringLiteral("\r"), 0, [&](const QString& s) { shown << s; });
    // In the second section, 40,00 + 0,00 gives a total of 40,00. The dish name's markup
    // characters come out as entities, and an empty calorie value leaves its cell holding only the
    // indent.
    EXPECT_EQ(text,
              QStringLiteral("<div id=\"tip7\">п14</div><br>\r") + soupsBlock
                  + QStringLiteral(
                      "<center><table id=\"tip9\" class=\"tip10\">\r"
                      "<tr><td colspan=\"4\"><div id=\"tip8\">Вторые блюда</div></td></tr>\r"
                      "<tr><td><b>Блюдо</b></td><td width=\"120\"><b>&emsp;&emsp;Выход</b></td>"
                      "<td width=\"120\"><b>&emsp;&emsp;Цена</b></td><td width=\"120\"><b>&emsp;&emsp;Калории</b></td>"
                      "</tr>\r"
                      "<tr><td>&lt;b&gt;Суп&lt;/b&gt; &amp; &quot;компот&quot;</td><td>&emsp;&emsp;200/5</td>"
                      "<td>&emsp;&emsp;40,00</td><td>&emsp;&emsp;310,5</td></tr>\r"
                      "<tr><td>Котлета ǅ€ё</td><td>&emsp;&emsp;90</td><td>&emsp;&emsp;0,00</td><td>&emsp;&emsp;</td>"
                      "</tr>\r"
                      "<tr><td colspan=\"2\"></td><td>&emsp;&emsp;40,00</td><td></td></tr>\r"
                      "</table></center><br>"));
    // The printed form reports two steps, and the first of them mentions the Excel form.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Создаем Меню\rФормируем форму Excel"),
                                  QStringLiteral("Создаем печатную форму меню")}));
}

TEST_F(MenuText, PublishedFormIsOneLine)
{
    QStringList shown;
    // In the published form each row keeps three cells, so the total row spans two columns and
    // then gives the sum.
    const QString text = Menu(base(), day, QString(), 1, [&](const QString& s) { shown << s; });
    EXPECT_EQ(text,
              QStringLiteral("<table  class=\"cwdtable\" cellspacing=\"0\" cellpadding=\"1\" border=\"1\">"
                             "<tr><th  colspan=\"3\">п14</th></tr>"
                             "<tr><td colspan=\"3\"><div id=\"tip5\">Супы</div></td></tr>"
                             "<tr><td>Борщ</td><td>250</td><td>25,50</td></tr>"
                             "<tr><td colspan=\"2\"></td><td>25,50</td></tr>"
                             "<tr><td colspan=\"3\"><div id=\"tip5\">Вторые блюда</div></td></tr>"
                             "<tr><td>&lt;b&gt;Суп&lt;/b&gt; &amp; &quot;компот&quot;</td><td>200/5</td>"
                             "<td>40,00</td></tr>"
                             "<tr><td>Котлета ǅ€ё</td><td>90</td><td>0,00</td></tr>"
                             "<tr><td colspan=\"2\"></td><td>40,00</td></tr>"
                             "</table><br><br>"));
    // The published text must fit on one line, with neither kind of line break anywhere in it.
    EXPECT_FALSE(text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')));
    // Only the print step is reported here, with no Excel step.
    EXPECT_EQ(shown, QStringList{QStringLiteral("Создаем печатную форму меню")});
    // Publishing writes no spreadsheet.
    EXPECT_FALSE(QFile::exists(spreadsheetPath(day.workFolder, day.date, day.kind)));
}

TEST_F(MenuText, PricesAtEachMoneyPrecision)
{
    // The borscht price of 25,5 is shown at 0, 1 and 2 decimals as "26", "25,5" and "25,50", with
    // a decimal comma. The total row must show the same text as the price cell.
    for (const auto& [deng, price] : {std::pair{0, QStringLiteral("26")}, std::pair{1, QStringLiteral("25,5")},
                                      std::pair{2, QStringLiteral("25,50")}}) {
        day.tochDeng = deng;
        EXPECT_TRUE(Menu(base(), day, QString(), 1).contains(
            QStringLiteral("<tr><td>Борщ</td><td>250</td><td>%1</td></tr><tr><td colspan=\"2\"></td><td>%1</td></tr>")
                .arg(price)))
            << deng;
    }
}

TEST_F(MenuText, KindWithoutPricedDishesGivesTheTitleOnly)
{
    // Both sections that remain have nothing priced to show.
    day.sections = QStringList{empty, free};
    // Index 13 holds the title text that appears as "п14" in the other tests. Clearing it leaves
    // the title element empty.
    day.signatures[13].clear();
    EXPECT_EQ(Menu(base(), day, QStringLiteral("\r"), 0), QStringLiteral("<div id=\"tip7\"></div><br>\r"));
    EXPECT_EQ(Menu(base(), day, QString(), 1),
              QStringLiteral("<table  class=\"cwdtable\" cellspacing=\"0\" cellpadding=\"1\" border=\"1\">"
                             "<tr><th  colspan=\"3\"></th></tr></table><br><br>"));
}

// A section name with no table behind it is skipped without an error. The sections after it are
// still printed.
TEST_F(MenuText, MissingSectionTableIsLeftOut)
{
    day.sections = QStringList{QStringLiteral("Нет такого"), soups};
    EXPECT_EQ(Menu(base(), day, QStringLiteral("\r"), 0), QStringLiteral("<div id=\"tip7\">п14</div><br>\r") + soupsBlock);
}

} // namespace
