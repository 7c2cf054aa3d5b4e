/*
 * Checks the requisition form (form M-11) that requisitionForm() builds from the seeded base, the
 * day and a list of product ids. The text opens with the menu frame and ends by closing the table
 * and the page. The body holds headings with codes, a numbered column row, one row per product
 * with a nonzero amount in the order of the given ids, a money total and signature blocks. The
 * day's precision fields and signature texts drive the cell contents, and every user text is
 * escaped.
 */
#include "documents/DocumentSeed.h"
#include "documents/Frame.h"
#include "documents/RequisitionForm.h"

using namespace documents;

namespace {

// The test fixture reuses the document seed and adds a helper that builds the form from the seeded
// grid's product ids.
class RequisitionForm : public DocumentSeed
{
protected:
    QString build() { return requisitionForm(base(), day, productIds()); }
};

TEST_F(RequisitionForm, OneRowPerRequestedProductInGridOrder)
{
    const QString text = build();
    EXPECT_TRUE(text.startsWith(frameOpening(StyleBlock::Menu)));
    EXPECT_TRUE(text.endsWith(QStringLiteral("</table>\r</body></html>")));
    // A product row holds its number, name, unit, requested and released amounts, price, sum and
    // card number. Potato: 2,500 × 30,00 = 75,00.
    const QString potatoRow = QStringLiteral("<tr><td>1</td><td colspan=\"3\">Картофель</td><td>кг</td><td>2,500</td>"
                                             "<td>2,500</td><td>30,00</td><td>75,00</td><td>К-1</td></tr>\r");
    // The sum is taken from the requested amount and not the released one: 0,400 × 25,13 = 10,052,
    // shown as 10,05. This carrot row has no card number.
    const QString carrotRow = QStringLiteral("<tr><td>2</td><td colspan=\"3\">Морковь</td><td>кг</td><td>0,400</td>"
                                             "<td>0,300</td><td>25,13</td><td>10,05</td><td></td></tr>\r");
    // This row numbers the eight columns and comes directly before the first product.
    const QString numbersRow = QStringLiteral("<tr><td>1</td><td colspan=\"3\">2</td><td>3</td><td>4</td><td>5</td>"
                                              "<td>6</td><td>7</td><td>8</td></tr>\r");
    // The total spans eight cells: 75,00 + 10,05 = 85,05.
    const QString total = QStringLiteral("<tr><td colspan=\"8\"></td><td>85,05</td><td></td></tr>\r</table>");
    EXPECT_TRUE(text.contains(numbersRow + potatoRow + carrotRow + total)) << qPrintable(text);
    // Zero and a text that is no number ask for nothing.
    EXPECT_FALSE(text.contains(QStringLiteral("Соль")));
    EXPECT_FALSE(text.contains(QStringLiteral("Пряность")));

    // The grid's order decides.
    EXPECT_TRUE(requisitionForm(base(), day, {carrot, potato}).contains(numbersRow + carrotRow + potatoRow + total));
}

TEST_F(RequisitionForm, NumbersAtEachPrecision)
{
    const struct
    {
        int deng, ves1p, vesNp;
        QString row;
    } cases[] = {
        {0, 0, 0, QStringLiteral("<td>3</td><td>3</td><td>30</td><td>75</td>")},
        {1, 0, 8, QStringLiteral("<td>2,50000000</td><td>2,50000000</td><td>30,0</td><td>75,0</td>")},
        {2, 8, 1, QStringLiteral("<td>2,5</td><td>2,5</td><td>30,00</td><td>75,00</td>")},
    };
    for (const auto& c : cases) {
        day.tochDeng = c.deng;
        day.tochVes1p = c.ves1p;
        day.tochVesNp = c.vesNp;
        EXPECT_TRUE(build().contains(QStringLiteral("<td>кг</td>") + c.row + QStringLiteral("<td>К-1</td>")))
            << c.deng << c.ves1p << c.vesNp;
    }
}

TEST_F(RequisitionForm, HeadingsCodesAndSignatures)
{
    // body() takes away the frame, so what follows can check the start and the end of the content.
    const QString text = body(build());
    // The organisation's name shows its angle brackets as entities.
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "<div id=\"tip1\">Типовая межотраслевая форма № м-11<br>Утверждена постановлением госкомстата россии<br>"
        "от 30.10.97 № 71а</div>\r<table class=\"tip3\">\r"
        "<tr><td colspan=\"8\" rowspan=\"2\"><div id=\"tip2\"><b>ТРЕБОВАНИЕ-НАКЛАДНАЯ</b> от 01.09.2026</div></td>"
        "<td rowspan=\"2\"><div id=\"tip1\"><br>форма по окуд</div></td><td>коды</td></tr>\r"
        "<tr><td>0315006</td></tr>\r"
        "<tr><td colspan=\"8\"><div id=\"tip2\">Организация: Школа № 5 &lt;Заря&gt;</div></td>"
        "<td><div id=\"tip1\">по окпо</div></td><td>12345678</td></tr>\r</table>\r")))
        << qPrintable(text);
    // The date row puts signature texts п2, п3 and п1 into its cells. The next row carries the
    // menu title п14 in the fifth cell.
    EXPECT_TRUE(text.contains(QStringLiteral("<tr><td>01.09.2026</td><td colspan=\"2\">п2</td><td>п3</td><td>п1</td>"
                                             "<td></td><td></td><td></td><td></td><td></td></tr>\r"
                                             "<tr><td colspan=\"4\"></td><td>п14</td><td colspan=\"5\"></td></tr>\r")));
    // The requester and the approver are signatures 6 and 7.
    EXPECT_TRUE(text.contains(QStringLiteral("<tr><td>Затребовал: п6</td><td>Разрешил: п7</td></tr>")));
    // A line of 23 underscores gives the space for a handwritten signature between each name and
    // its position.
    const QString line = QString(23, QLatin1Char('_'));
    EXPECT_TRUE(text.endsWith(QStringLiteral("<br><br><table class=\"tip4\">\r"
                                             "<tr><td>Отпустил:<br><br></td><td>п8<br><br></td><td>%1<br><br></td>"
                                             "<td>п9<br><br></td></tr>\r"
                                             "<tr><td>Получил:<br><br></td><td>п10<br><br></td><td>%1<br><br></td>"
                                             "<td>п11<br><br></td></tr>\r</table>\r")
                                  .arg(line)));
}

TEST_F(RequisitionForm, EmptyMenuTitleLeavesOutItsRow)
{
    // Index 13 holds the menu title, so clearing it should remove the whole title row.
    day.signatures[13].clear();
    const QString text = build();
    // The date row now ends the table directly, and the signature table follows.
    EXPECT_TRUE(text.contains(QStringLiteral("<td></td><td></td></tr>\r</table>\r<br><br><table class=\"tip4\">")));
    EXPECT_FALSE(text.contains(QStringLiteral("<td colspan=\"4\"></td>")));
}

TEST_F(RequisitionForm, UserTextsAreEscaped)
{
    day.signatures[5] = QStringLiteral("<script>x</script> & \"Иванов\"");
    // The product's name is overwritten in the requisition table, so the escaping of a stored
    // product name is tested as well.
    calcseed::put(base(), QStringLiteral("Nakladnaya"), QStringLiteral("Материальные ценности"), potato,
                  QStringLiteral("Сыр <Российский> & \"Голландский\""));
    const QString text = build();
    EXPECT_TRUE(text.contains(QStringLiteral("Затребовал: &lt;script&gt;x&lt;/script&gt; &amp; &quot;Иванов&quot;")));
    EXPECT_TRUE(text.contains(QStringLiteral("Сыр &lt;Российский&gt; &amp; &quot;Голландский&quot;")));
    EXPECT_FALSE(text.contains(QStringLiteral("<script>")));
}

} // namespace
