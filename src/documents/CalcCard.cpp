#include "documents/CalcCard.h"

#include "documents/Frame.h"
#include "numbers/NumberText.h"

#include <QStringList>

namespace documents {

namespace {

// Names, signatures and codes are printed as typed, never read as markup.
QString escaped(const QString& value)
{
    return value.toHtmlEscaped();
}

const QString br = lineBreak(StyleBlock::Card);

QString lines(const QStringList& texts)
{
    return texts.join(QStringLiteral("<br>"));
}

QString cell(const QString& content, const QString& span = QString())
{
    return QStringLiteral("<td%1>%2</td>").arg(span.isEmpty() ? QString() : u' ' + span, content) + br;
}

QString row(const QString& cells)
{
    return QStringLiteral("<tr>") + br + cells + QStringLiteral("</tr>") + br;
}

QString colspan(int n)
{
    return QStringLiteral("colspan=\"%1\"").arg(n);
}

QString rowspan(int n)
{
    return QStringLiteral("rowspan=\"%1\"").arg(n);
}

QString twoBreaks()
{
    return QStringLiteral("<br><br>") + br;
}

// A bold value over its caption.
QString namedValue(const QString& value, const QString& caption)
{
    return QStringLiteral("<div id=\"tip5\"><b>%1</b></div>").arg(escaped(value)) + br
        + QStringLiteral("<div id=\"tip3\">%1</div><br>").arg(caption) + br;
}

QString formHeading()
{
    return QStringLiteral("<div id=\"tip1\">")
        + lines({QStringLiteral("Унифицированная  форма  № ОП-1"),
                 QStringLiteral("Утверждена  постановлением  Госкомстата"),
                 QStringLiteral("России  от 25.12.1998  № 132")})
        + QStringLiteral("</div>") + br + twoBreaks();
}

QString organisationTable(const CardDish& dish, const CardHeading& heading)
{
    const QString names = namedValue(heading.organisation, QStringLiteral("(организация)"))
        + namedValue(heading.signatures[0], QStringLiteral("(структурное подразделение)"))
        + namedValue(dish.name, QStringLiteral("(наименование блюда)"));
    const QString captions = QStringLiteral("<div id=\"tip1\">")
        + lines({QString(), QStringLiteral("Форма по ОКУД"), QStringLiteral("по ОКПО"), QString(),
                 QStringLiteral("Вид деятельности по ОКДП"),
                 QStringLiteral("Номер блюда по сборнику рецептур,ТТК,СТП"), QStringLiteral("Вид операции")})
        + QStringLiteral("</div>");
    // Each code stands on the line of its caption in the cell before.
    const QString codes = lines({QStringLiteral("Код"), escaped(heading.okud), QString(), QString(), QString(),
                                 escaped(dish.recipeNumber), QString()});
    return QStringLiteral("<table class=\"tip4\">") + br + row(cell(names) + cell(captions) + cell(codes))
        + QStringLiteral("</table>") + br;
}

QString titleTable(const CardHeading& heading)
{
    const QString number = numbers::tochdvoetoch(heading.date + heading.time);
    return QStringLiteral("<table class=\"tip6\">") + br
        + row(cell(QStringLiteral("<div id=\"tip5\"><b>КАЛЬКУЛЯЦИОННАЯ КАРТОЧКА</b></div>"), rowspan(2))
              + cell(lines({QStringLiteral("Номер"), QStringLiteral("документа")}))
              + cell(lines({QStringLiteral("Дата"), QStringLiteral("составления")})))
        + row(cell(escaped(number)) + cell(escaped(heading.date))) + QStringLiteral("</table>") + br
        + twoBreaks();
}

QString productsHeader()
{
    return row(cell(lines({QStringLiteral("Порядковый номер калькуляции,"), QStringLiteral("дата утверждения")}),
                    colspan(3))
               + cell(lines({QStringLiteral("норма,"), QStringLiteral("кг.")}), rowspan(3))
               + cell(lines({QStringLiteral("цена,"), QStringLiteral("руб."), QStringLiteral("коп.")}), rowspan(3))
               + cell(lines({QStringLiteral("сумма,"), QStringLiteral("руб."), QStringLiteral("коп.")}),
                      rowspan(3)))
        + row(cell(lines({QStringLiteral("№"), QStringLiteral("п/п")}), rowspan(2))
              + cell(QStringLiteral("Продукты"), colspan(2)))
        + row(cell(QStringLiteral("наименование")) + cell(QStringLiteral("код")))
        + row(cell(QStringLiteral("1")) + cell(QStringLiteral("2")) + cell(QStringLiteral("3"))
              + cell(QStringLiteral("4")) + cell(QStringLiteral("5")) + cell(QStringLiteral("6")));
}

QString signaturesTable(const CardHeading& heading)
{
    const settings::SignatureTexts& pol = heading.signatures;
    const QString line = QString(23, u'_');
    auto signature = [](const QString& content) { return cell(content + QStringLiteral("<br><br>")); };
    return QStringLiteral("<table class=\"tip4\">") + br
        + row(signature(escaped(pol[9])) + signature(line) + signature(escaped(pol[10])))
        + row(signature(QStringLiteral("Калькулятор")) + signature(line) + signature(escaped(pol[11])))
        + row(signature(QStringLiteral("УТВЕРЖДАЮ<br>") + escaped(pol[3])) + signature(line)
              + signature(escaped(pol[4])))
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
        if (price == 0 || weight == 0)
            continue;
        ++i;
        rawSet += weight * price;
        yield += weight;
        rows += row(cell(QString::number(i)) + cell(escaped(product.name)) + cell(escaped(product.code))
                    + cell(VivodDan(product.weight, precision.onePortion, 1))
                    + cell(VivodDan(product.price, precision.money, 1))
                    + cell(VivodDan(numbers::multiplyTexts(product.weight, product.price), precision.money, 1)));
    }

    const double portions = numbers::numberValue(numbers::chislo(dish.portions));
    const QString cost = VivodDan(numbers::roundedTotal(portions * rawSet, precision.money), precision.money, 0);
    const QString salePrice = VivodDan(
        numbers::roundedTotal(numbers::numberValue(numbers::chislo(dish.price)), precision.money), precision.money, 0);
    const QString totals =
        row(cell(QStringLiteral("Общая стоимость сырьевого набора на %1 блюд").arg(escaped(dish.portions)), colspan(3))
            + cell(QStringLiteral("X")) + cell(QStringLiteral("X")) + cell(cost))
        + row(cell(QStringLiteral("Наценка ______%,  руб.коп."), colspan(3)) + cell(QString(), colspan(3)))
        + row(cell(QStringLiteral("Цена продажи блюда,  руб.коп."), colspan(3)) + cell(salePrice, colspan(3)))
        + row(cell(QStringLiteral("Выход одного блюда в готовом виде, кг "), colspan(3))
              + cell(VivodDan(numbers::formatNumber(yield), precision.portions, 0), colspan(3)));

    const QString content = formHeading() + organisationTable(dish, heading) + titleTable(heading)
        + QStringLiteral("<table class=\"tip3\">") + br + productsHeader() + rows + totals
        + QStringLiteral("</table>") + br + twoBreaks() + signaturesTable(heading);
    return framed(StyleBlock::Card, content);
}

} // namespace documents
