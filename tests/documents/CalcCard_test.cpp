/*
 * Tests cardText, which turns a CardDish, its CardProduct list, a CardHeading and a CardPrecision
 * into the HTML of a calculation card. The checks cover which products get rows and how rows are
 * numbered, comma-decimal formatting to the set digits, and totals that round halves away from
 * zero. They also cover escaping of user texts, CRLF-only line ends, the surrounding frame, and
 * where heading values and signatures land. productRow and totalsCell build the exact expected
 * fragments, so each check is a substring match on the whole text.
 */
#include "documents/CalcCard.h"
#include "documents/Frame.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <ostream>

// Lets gtest print QString values as quoted text in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using documents::CardDish;
using documents::CardHeading;
using documents::CardPrecision;
using documents::CardProduct;

// Every line of the card ends with CRLF, so expected fragments are joined with it.
const QString br = QStringLiteral("\r\n");

// The fields are id 3, choice "1", a name holding characters that HTML must escape, sale price
// 25,5, 10 portions and recipe number 112.
CardDish soup()
{
    return {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("Суп <овощной> & «домашний»"),
            QStringLiteral("25,5"), QStringLiteral("10"), QStringLiteral("112")};
}

CardHeading heading()
{
    // The signatures array starts empty and is then filled with numbered texts, so the tests can
    // tell which slot lands where.
    CardHeading h{QStringLiteral("Школа № 5 \"Солнышко\""), QStringLiteral("0330501"), {},
                  QStringLiteral("15.12.2026"), QStringLiteral("09:05:07")};
    for (int i = 0; i < 14; ++i)
        h.signatures[i] = QStringLiteral("подпись %1").arg(i + 1);
    return h;
}

// One product row: the number, name, code, weight, price and cost, each in its own cell on its own
// line.
QString productRow(int i, const QString& name, const QString& code, const QString& weight, const QString& price,
                   const QString& cost)
{
    QString row = QStringLiteral("<tr>") + br;
    for (const QString& value : {QString::number(i), name, code, weight, price, cost})
        row += QStringLiteral("<td>") + value + QStringLiteral("</td>") + br;
    return row + QStringLiteral("</tr>") + br;
}

// A totals row starts with a caption spanning three columns, followed by the given cells.
QString totalsCell(const QString& caption, const QString& rest)
{
    return QStringLiteral("<tr>") + br + QStringLiteral("<td colspan=\"3\">") + caption + QStringLiteral("</td>")
        + br + rest;
}

TEST(CalcCard, ProductsWithPriceAndWeightGetNumberedRowsAndTheTotals)
{
    // Each product is given as name, code, price and weight. Carrot has no price and onion has no
    // weight, so both are left out.
    const QList<CardProduct> products{
        {QStringLiteral("Картофель"), QStringLiteral("12"), QStringLiteral("30"), QStringLiteral("0,15")},
        {QStringLiteral("Морковь"), QStringLiteral("7"), QStringLiteral("0"), QStringLiteral("0,02")},
        {QStringLiteral("Лук"), QStringLiteral("8"), QStringLiteral("20,125"), QStringLiteral("0")},
        {QStringLiteral("Масло <сливочное>"), QStringLiteral("3"), QStringLiteral("150,333"),
         QStringLiteral("0,005")}};
    // The precision gives 2 digits for money, 3 for weights and 3 for the yield.
    const QString text = documents::cardText(soup(), products, heading(), CardPrecision{2, 3, 3});

    // Cost is weight × price: 0,15 × 30 = 4,50.
    EXPECT_TRUE(text.contains(productRow(1, QStringLiteral("Картофель"), QStringLiteral("12"),
                                         QStringLiteral("0,150"), QStringLiteral("30,00"), QStringLiteral("4,50"))));
    // Only rows that are shown are numbered, so butter is row 2. Its price 150,333 shows as 150,33
    // and its cost 0,751665 as 0,75. That rounding is for display only.
    EXPECT_TRUE(text.contains(productRow(2, QStringLiteral("Масло &lt;сливочное&gt;"), QStringLiteral("3"),
                                         QStringLiteral("0,005"), QStringLiteral("150,33"),
                                         QStringLiteral("0,75"))));
    EXPECT_FALSE(text.contains(QStringLiteral("Морковь")));
    EXPECT_FALSE(text.contains(QStringLiteral("Лук")));
    // 10 × (4,5 + 0,751665) = 52,51665; the yield is 0,15 + 0,005.
    EXPECT_TRUE(text.contains(
        totalsCell(QStringLiteral("Общая стоимость сырьевого набора на 10 блюд"),
                   QStringLiteral("<td>X</td>\r\n<td>X</td>\r\n<td>52,52</td>\r\n</tr>\r\n"))));
    // The markup row has an empty three-column cell.
    EXPECT_TRUE(text.contains(totalsCell(QStringLiteral("Наценка ______%,  руб.коп."),
                                         QStringLiteral("<td colspan=\"3\"></td>\r\n</tr>"))));
    // The sale price 25,5 is padded to the two money digits.
    EXPECT_TRUE(text.contains(totalsCell(QStringLiteral("Цена продажи блюда,  руб.коп."),
                                         QStringLiteral("<td colspan=\"3\">25,50</td>\r\n</tr>"))));
    EXPECT_TRUE(text.contains(totalsCell(QStringLiteral("Выход одного блюда в готовом виде, кг "),
                                         QStringLiteral("<td colspan=\"3\">0,155</td>\r\n</tr>"))));
}

// Each case gives one product's weight and price, the portion count, the sale price and the money
// digits, with the expected total and shown price.
TEST(CalcCard, TotalsRoundHalvesAwayFromZero)
{
    struct Case
    {
        const char* weight;
        const char* price;
        const char* portions;
        const char* salePrice;
        int money;
        const char* cost;
        const char* shownPrice;
    };
    // Case 1 gives 0,1 × 1,25 × 1 = 0,125, which is 0,13 at 2 digits and 0,1 at 1. Case 3 gives
    // 0,5 × 0,09 × 100 = 4,5, which is 5 at 0 digits, and sale price 2,5 becomes 3. In case 4,
    // 1,005 must become 1,01 even though no binary double holds it exactly, so the rounding has to
    // treat the written digits as exact.
    const Case cases[] = {
        {"0,1", "1,25", "1", "0,125", 2, "0,13", "0,13"},
        {"0,1", "1,25", "1", "0,125", 1, "0,1", "0,1"},
        {"0,5", "0,09", "100", "2,5", 0, "5", "3"},
        {"1", "0,005", "1", "1,005", 2, "0,01", "1,01"},
    };
    for (const Case& c : cases) {
        CardDish dish = soup();
        dish.portions = QString::fromUtf8(c.portions);
        dish.price = QString::fromUtf8(c.salePrice);
        const QString text = documents::cardText(
            dish, {{QStringLiteral("Соль"), QStringLiteral("1"), QString::fromUtf8(c.price), QString::fromUtf8(c.weight)}},
            heading(), CardPrecision{c.money, 3, 3});
        const QString number = QStringLiteral("<td>X</td>\r\n<td>X</td>\r\n<td>%1</td>").arg(QString::fromUtf8(c.cost));
        EXPECT_TRUE(text.contains(number)) << c.weight << " × " << c.price << " × " << c.portions;
        EXPECT_TRUE(text.contains(
            totalsCell(QStringLiteral("Цена продажи блюда,  руб.коп."),
                       QStringLiteral("<td colspan=\"3\">%1</td>").arg(QString::fromUtf8(c.shownPrice)))))
            << c.salePrice;
    }
}

TEST(CalcCard, ADishWithoutCountedProductsShowsZeroTotals)
{
    // The only product has no price, so the product table has no rows.
    const QString text = documents::cardText(
        soup(), {{QStringLiteral("Морковь"), QStringLiteral("7"), QStringLiteral("0"), QStringLiteral("0,02")}},
        heading(), CardPrecision{2, 3, 1});
    const QString columnNumbers = QStringLiteral("<td>6</td>\r\n</tr>\r\n");
    // The text just after the header's column-number row must be the totals row, which shows that
    // no product row comes between them.
    const qsizetype after = text.indexOf(columnNumbers) + columnNumbers.size();
    EXPECT_TRUE(text.mid(after).startsWith(
        totalsCell(QStringLiteral("Общая стоимость сырьевого набора на 10 блюд"),
                   QStringLiteral("<td>X</td>\r\n<td>X</td>\r\n<td>0,00</td>"))));
    // With 1 yield digit, a zero yield is written as 0,0.
    EXPECT_TRUE(text.contains(totalsCell(QStringLiteral("Выход одного блюда в готовом виде, кг "),
                                         QStringLiteral("<td colspan=\"3\">0,0</td>"))));
}

TEST(CalcCard, HeadingNumberAndSignaturesAreInPlaceAndUserTextsEscaped)
{
    // No products and a default precision are enough to check the frame and the heading.
    const QString text = documents::cardText(soup(), {}, heading(), CardPrecision{});
    EXPECT_TRUE(text.startsWith(documents::frameOpening(documents::StyleBlock::Card)));
    EXPECT_TRUE(text.endsWith(documents::frameClosing()));
    // Fails if any CR is not followed by LF or any LF is not preceded by CR.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\r(?!\n)|(?<!\r)\n"))));

    EXPECT_TRUE(text.contains(QStringLiteral("<div id=\"tip1\">Унифицированная  форма  № ОП-1<br>"
                                             "Утверждена  постановлением  Госкомстата<br>"
                                             "России  от 25.12.1998  № 132</div>")));
    // Double quotes in the organisation are escaped as &quot;.
    EXPECT_TRUE(text.contains(QStringLiteral("<div id=\"tip5\"><b>Школа № 5 &quot;Солнышко&quot;</b></div>\r\n"
                                             "<div id=\"tip3\">(организация)</div>")));
    // The first signature slot fills the structural subdivision line.
    EXPECT_TRUE(text.contains(QStringLiteral("<b>подпись 1</b></div>\r\n<div id=\"tip3\">(структурное подразделение)")));
    // Angle brackets and the ampersand in the dish name are escaped, and guillemets pass through
    // unchanged.
    EXPECT_TRUE(text.contains(QStringLiteral("<b>Суп &lt;овощной&gt; &amp; «домашний»</b></div>\r\n"
                                             "<div id=\"tip3\">(наименование блюда)")));
    EXPECT_FALSE(text.contains(QStringLiteral("<овощной>")));
    // The code beside "Форма по ОКУД", the recipe number beside the recipe line.
    EXPECT_TRUE(text.contains(QStringLiteral("<td><div id=\"tip1\"><br>Форма по ОКУД<br>по ОКПО<br><br>"
                                             "Вид деятельности по ОКДП<br>Номер блюда по сборнику рецептур,ТТК,СТП"
                                             "<br>Вид операции</div></td>\r\n"
                                             "<td>Код<br>0330501<br><br><br><br>112<br></td>")));
    // The document number: the date and time digits.
    EXPECT_TRUE(text.contains(QStringLiteral("<tr>\r\n<td>15122026090507</td>\r\n<td>15.12.2026</td>\r\n</tr>")));

    // A line of 23 underscores sits between each role or name cell and the signature cell beside
    // it.
    const QString line(23, u'_');
    EXPECT_TRUE(text.contains(QStringLiteral("<td>подпись 10<br><br></td>\r\n<td>%1<br><br></td>\r\n"
                                             "<td>подпись 11<br><br></td>").arg(line)));
    EXPECT_TRUE(text.contains(QStringLiteral("<td>Калькулятор<br><br></td>\r\n<td>%1<br><br></td>\r\n"
                                             "<td>подпись 12<br><br></td>").arg(line)));
    EXPECT_TRUE(text.contains(QStringLiteral("<td>УТВЕРЖДАЮ<br>подпись 4<br><br></td>\r\n<td>%1<br><br></td>\r\n"
                                             "<td>подпись 5<br><br></td>").arg(line)));
}

// Checks the full header of the product table: three header rows with spans, then a row numbering
// the six columns 1 to 6.
TEST(CalcCard, TheHeaderOfTheProductTableHasSixColumns)
{
    const QString text = documents::cardText(soup(), {}, heading(), CardPrecision{});
    EXPECT_TRUE(text.contains(QStringLiteral(
        "<table class=\"tip3\">\r\n<tr>\r\n"
        "<td colspan=\"3\">Порядковый номер калькуляции,<br>дата утверждения</td>\r\n"
        "<td rowspan=\"3\">норма,<br>кг.</td>\r\n<td rowspan=\"3\">цена,<br>руб.<br>коп.</td>\r\n"
        "<td rowspan=\"3\">сумма,<br>руб.<br>коп.</td>\r\n</tr>\r\n"
        "<tr>\r\n<td rowspan=\"2\">№<br>п/п</td>\r\n<td colspan=\"2\">Продукты</td>\r\n</tr>\r\n"
        "<tr>\r\n<td>наименование</td>\r\n<td>код</td>\r\n</tr>\r\n"
        "<tr>\r\n<td>1</td>\r\n<td>2</td>\r\n<td>3</td>\r\n<td>4</td>\r\n<td>5</td>\r\n<td>6</td>\r\n</tr>\r\n")));
}

} // namespace
