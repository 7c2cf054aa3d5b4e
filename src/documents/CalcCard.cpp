/*
 * Builds the HTML of a calculation card for one dish and wraps it with framed. The card has a form
 * heading, an organisation table, a title table with the document number and date, a product table
 * and a signature table. Helpers build rows and cells as strings, each followed by the card's line
 * break. cardText walks the products, skips any with a zero price or weight, and numbers the rest
 * from 1. Along the way it adds up the cost of the raw set for one dish and the yield, then
 * multiplies the cost by the number of portions for the totals rows.
 */
#include "documents/CalcCard.h"

#include "documents/Frame.h"
#include "documents/Html.h"
#include "numbers/NumberText.h"

#include <QStringList>

namespace documents {

namespace {

using html::esc;
using html::span;

// Computed once from the card style and appended after every cell, row and table the helpers emit.
const QString br = lineBreak(StyleBlock::Card);

QString lines(const QStringList& texts)
{
    return texts.join(QStringLiteral("<br>"));
}

QString cell(const QString& content, const QString& attributes = QString())
{
    return html::td(content, attributes) + br;
}

QString row(const QString& cells)
{
    return QStringLiteral("<tr>") + br + cells + QStringLiteral("</tr>") + br;
}

QString twoBreaks()
{
    return html::br2() + br;
}

// A bold value over its caption.
QString namedValue(const QString& value, const QString& caption)
{
    // The value is escaped, but the caption is inserted as given, so only fixed literal captions
    // are passed here.
    return html::div("tip5", QStringLiteral("<b>") + esc(value) + QStringLiteral("</b>")) + br
        + html::div("tip3", caption) + QStringLiteral("<br>") + br;
}

QString formHeading()
{
    return html::div("tip1", lines({QStringLiteral("Унифицированная  форма  № ОП-1"),
                                    QStringLiteral("Утверждена  постановлением  Госкомстата"),
                                    QStringLiteral("России  от 25.12.1998  № 132")}))
        + br + twoBreaks();
}

QString organisationTable(const CardDish& dish, const CardHeading& heading)
{
    // signatures[0] fills the structural-unit line; entries 3, 4 and 9 to 11 go to the signature
    // table.
    const QString names = namedValue(heading.organisation, QStringLiteral("(организация)"))
        + namedValue(heading.signatures[0], QStringLiteral("(структурное подразделение)"))
        + namedValue(dish.name, QStringLiteral("(наименование блюда)"));
    const QString captions =
        html::div("tip1", lines({QString(), QStringLiteral("Форма по ОКУД"), QStringLiteral("по ОКПО"), QString(),
                                 QStringLiteral("Вид деятельности по ОКДП"),
                                 QStringLiteral("Номер блюда по сборнику рецептур,ТТК,СТП"),
                                 QStringLiteral("Вид операции")}));
    // Each code stands on the line of its caption in the cell before.
    const QString codes = lines({QStringLiteral("Код"), esc(heading.okud), QString(), QString(), QString(),
                                 esc(dish.recipeNumber), QString()});
    return QStringLiteral("<table class=\"tip4\">") + br + row(cell(names) + cell(captions) + cell(codes))
        + QStringLiteral("</table>") + br;
}

QString titleTable(const CardHeading& heading)
{
    // The document number is the date and the time joined, passed through numbers::tochdvoetoch,
    // and escaped when it is placed in the cell.
    const QString number = numbers::tochdvoetoch(heading.date + heading.time);
    return QStringLiteral("<table class=\"tip6\">") + br
        + row(cell(html::div("tip5", QStringLiteral("<b>КАЛЬКУЛЯЦИОННАЯ КАРТОЧКА</b>")), span(1, 2))
              + cell(lines({QStringLiteral("Номер"), QStringLiteral("документа")}))
              + cell(lines({QStringLiteral("Дата"), QStringLiteral("составления")})))
        + row(cell(esc(number)) + cell(esc(heading.date))) + QStringLiteral("</table>") + br
        + twoBreaks();
}

QString productsHeader()
{
    // Four header rows cover six columns, and the last of them numbers the columns 1 to 6.
    return row(cell(lines({QStringLiteral("Порядковый номер калькуляции,"), QStringLiteral("дата утверждения")}),
                    span(3))
               + cell(lines({QStringLiteral("норма,"), QStringLiteral("кг.")}), span(1, 3))
               + cell(lines({QStringLiteral("цена,"), QStringLiteral("руб."), QStringLiteral("коп.")}), span(1, 3))
               + cell(lines({QStringLiteral("сумма,"), QStringLiteral("руб."), QStringLiteral("коп.")}),
                      span(1, 3)))
        + row(cell(lines({QStringLiteral("№"), QStringLiteral("п/п")}), span(1, 2))
              + cell(QStringLiteral("Продукты"), span(2)))
        + row(cell(QStringLiteral("наименование")) + cell(QStringLiteral("код")))
        + row(cell(QStringLiteral("1")) + cell(QStringLiteral("2")) + cell(QStringLiteral("3"))
              + cell(QStringLiteral("4")) + cell(QStringLiteral("5")) + cell(QStringLiteral("6")));
}

QString signaturesTable(const CardHeading& heading)
{
    const settings::SignatureTexts& pol = heading.signatures;
    // A line of 23 underscores stands in the middle of each signature row as the place to sign.
    const QString line = QString(23, u'_');
    auto signature = [](const QString& content) { return cell(content + QStringLiteral("<br><br>")); };
    return QStringLiteral("<table class=\"tip4\">") + br
        + row(signature(esc(pol[9])) + signature(line) + signature(esc(pol[10])))
        + row(signature(QStringLiteral("Калькулятор")) + signature(line) + signature(esc(pol[11])))
        + row(signature(QStringLiteral("УТВЕРЖДАЮ<br>") + esc(pol[3])) + signature(line)
              + signature(esc(pol[4])))
        + QStringLiteral("</table>") + br;
}

} // namespace

QString cardText(const CardDish& dish, const QList<CardProduct>& products, const CardHeading& heading,
                 const CardPrecision& precision)
{
    using numbers::VivodDan;
    QString rows;
    int i = 0;
    double rawSet = 0; // S: the cost of the raw set for one dish
    double yield = 0;  // Y
    for (const CardProduct& product : products) {
        const double price = numbers::numberValue(product.price);
        const double weight = numbers::numberValue(product.weight);
        // A product with no price or no weight gets no row and no number, so the numbering stays
        // continuous; e.g. weights 0.1, 0 and 0.2 give rows 1 and 2.
        if (price == 0 || weight == 0)
            continue;
        ++i;
        // Example: 0.1 kg at 50 and 0.2 kg at 30 give rawSet 5 + 6 = 11 and yield 0.3.
        rawSet += weight * price;
        yield += weight;
        // The row's sum comes from the texts through numbers::multiplyTexts, not from the doubles
        // that feed rawSet.
        rows += row(cell(QString::number(i)) + cell(esc(product.name)) + cell(esc(product.code))
                    + cell(VivodDan(product.weight, precision.onePortion, 1))
                    + cell(VivodDan(product.price, precision.money, 1))
                    + cell(VivodDan(numbers::multiplyTexts(product.weight, product.price), precision.money, 1)));
    }

    // The portions text is normalised with chislo before its value is read; with the example
    // above, 20 portions cost 20 × 11 = 220, rounded to the money precision.
    const double portions = numbers::numberValue(numbers::chislo(dish.portions));
    const QString cost = VivodDan(numbers::roundedTotal(portions * rawSet, precision.money), precision.money, 0);
    // The sale price is the dish's stored price, rounded in the same way; the mark-up row is left
    // empty.
    const QString salePrice = VivodDan(
        numbers::roundedTotal(numbers::numberValue(numbers::chislo(dish.price)), precision.money), precision.money, 0);
    // The yield counts only the products that got a row and is shown with the portion precision.
    const QString totals =
        row(cell(QStringLiteral("Общая стоимость сырьевого набора на %1 блюд").arg(esc(dish.portions)), span(3))
            + cell(QStringLiteral("X")) + cell(QStringLiteral("X")) + cell(cost))
        + row(cell(QStringLiteral("Наценка ______%,  руб.коп."), span(3)) + cell(QString(), span(3)))
        + row(cell(QStringLiteral("Цена продажи блюда,  руб.коп."), span(3)) + cell(salePrice, span(3)))
        + row(cell(QStringLiteral("Выход одного блюда в готовом виде, кг "), span(3))
              + cell(VivodDan(numbers::formatNumber(yield), precision.portions, 0), span(3)));

    // The parts are joined in a fixed order, and the product header, product rows and totals share
    // one table.
    const QString content = formHeading() + organisationTable(dish, heading) + titleTable(heading)
        + QStringLiteral("<table class=\"tip3\">") + br + productsHeader() + rows + totals
        + QStringLiteral("</table>") + br + twoBreaks() + signaturesTable(heading);
    return framed(StyleBlock::Card, content);
}

} // namespace documents
