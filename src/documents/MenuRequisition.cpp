/*
 * Builds a section's menu-requisition inside the menu frame. It has a header with approval and
 * signature lines and a table whose column pairs are the section's chosen dishes. The table has
 * one row per product with a non-zero quantity, then a totals row, followed by a signature table.
 * Values come from the section's weight table through TableValues. Its column list is built in the
 * order the Column enum indexes: four fixed columns, then a one-portion and an all-portions column
 * per dish.
 */
#include "documents/MenuRequisition.h"

#include "documents/DayDocuments.h"
#include "documents/Frame.h"
#include "documents/Html.h"
#include "documents/TableValues.h"
#include "numbers/NumberText.h"
#include "store/Naming.h"

namespace documents {

using namespace html;

namespace {

const QString cr = QStringLiteral("\r");

QString row(const QString& cells)
{
    return QStringLiteral("<tr>") + cells + QStringLiteral("</tr>") + cr;
}

// Dish d's one-portion column is FirstWeight + 2 * d and its all-portions column the next; e.g.
// the second dish (d = 1) reads columns 6 and 7.
enum Column { Product, Price, Quantity, Sum, FirstWeight };
// Positions in a chosen-dish row; position 0 holds the dish id that names its weight columns.
enum DishField { Name = 2, PortionPrice = 3, Portions = 4, Yield = 5 };

QString header(const DayDocuments& day, const QString& section)
{
    // The approval line and the signature line are spaced by runs of 18 spaces and 21 underscores.
    return QStringLiteral("<b>Меню-требование ") + esc(day.organisation) + QLatin1Char(' ') + esc(day.pol(14))
        + QStringLiteral(" (") + esc(section) + QStringLiteral(")</b>") + br2() + cr
        + QStringLiteral("Утвердить") + QString(18, QLatin1Char(' ')) + esc(day.date) + br2() + cr
        + esc(day.pol(4)) + QLatin1Char(':') + QString(21, QLatin1Char('_')) + esc(day.pol(5)) + br2() + cr;
}

// The head has four rows and 2 + 2n + 2 columns for n dishes. "Итого:" covers the last two columns
// of rows one and two. "Продукты питания" covers the first two of rows two and three. "кол-во
// продуктов" and "сумма" each span rows three and four, so every row fills the same width.
QString tableHead(const DayDocuments& day, const store::TMasRecord2& dishes)
{
    QString prices, names, portions, yields;
    for (const store::DishRow& dish : dishes) {
        prices += td(numbers::VivodDan(dish[PortionPrice], day.tochDeng, 0), span(2));
        names += td(esc(dish[Name]), span(2));
        portions += td(QStringLiteral("1п")) + td(esc(dish[Portions]));
        yields += td(esc(dish[Yield]), span(2));
    }
    return QStringLiteral("<table class=\"tip3\">") + cr
        + row(td(QStringLiteral("цена одной порции"), span(2)) + prices + td(QStringLiteral("Итого:"), span(2, 2)))
        + row(td(QStringLiteral("Продукты питания"), span(2, 2)) + names)
        + row(portions + td(QStringLiteral("кол-во продуктов"), span(1, 2)) + td(QStringLiteral("сумма"), span(1, 2)))
        + row(td(QStringLiteral("наименование")) + td(QStringLiteral("цена")) + yields);
}

} // namespace

QString menuRequisition(store::Base& base, const DayDocuments& day, const QString& section,
                        const QStringList& productIds)
{
    const store::TMasRecord2 dishes = chosenDishes(base, day.kind, section);
    QStringList columns{QStringLiteral("Продукт"), QStringLiteral("Цена с наценкой"), QStringLiteral("Кол-во продуктов"),
                        QStringLiteral("Сумма")};
    for (const store::DishRow& dish : dishes)
        columns << store::onePortionColumn(dish[0]) << store::allPortionsColumn(dish[0]);
    const QString weightTable = store::weightTable(day.kind, section);
    const TableValues values(base, weightTable, columns);

    QString text = header(day, section) + tableHead(day, dishes);
    // Rows follow the order of productIds; a product whose quantity in this section is zero is
    // left out.
    for (const QString& id : productIds) {
        const QString quantity = values.text(id, Quantity);
        if (numbers::numberValue(quantity) == 0)
            continue;
        QString cells = td(esc(values.text(id, Product))) + td(numbers::VivodDan(values.text(id, Price), day.tochDeng, 0));
        // For each dish, the one-portion weight uses tochVes1p and the all-portions weight uses
        // tochVesNp.
        for (int d = 0; d < dishes.size(); ++d)
            cells += td(numbers::VivodDan(values.text(id, FirstWeight + 2 * d), day.tochVes1p, 1))
                + td(numbers::VivodDan(values.text(id, FirstWeight + 2 * d + 1), day.tochVesNp, 1));
        text += row(cells + td(numbers::VivodDan(quantity, day.tochVesNp, 0))
                    + td(numbers::VivodDan(values.text(id, Sum), day.tochDeng, 0)));
    }
    // The total is read from the table's "Сумма" column, not summed from the printed rows.
    const QString total = readTotal(base, weightTable, QStringLiteral("Сумма"), 0, day.tochDeng);
    // The blank cell spans product, price, the dish pairs and quantity, so the total falls under
    // the sum column. With 2 dishes it spans 7 columns and the total is the 8th of 8.
    text += row(td(QString(), span(3 + 2 * int(dishes.size()))) + td(total)) + QStringLiteral("</table>") + cr;
    text += QStringLiteral("<br><br><br><table class=\"tip4\">") + cr
        + row(td(esc(day.pol(10)) + QStringLiteral(": ") + esc(day.pol(11)))
              + td(QStringLiteral("Калькулятор: ") + esc(day.pol(12)))
              + td(esc(day.pol(8)) + QStringLiteral(": ") + esc(day.pol(9))))
        + QStringLiteral("</table>") + cr;
    return framed(StyleBlock::Menu, text);
}

} // namespace documents
