/*
 * Assembles the M-11 requisition-invoice as HTML. The parts are the heading with the form codes,
 * the sender and receiver table, the item table's header and rows, and two signature rows, all
 * wrapped by framed with the menu style. Every row ends with a carriage return. Item values come
 * from the Nakladnaya table through one TableValues read of the kind's columns, named after
 * day.kindId. Only products with a nonzero requested quantity are listed. The total under the
 * items is read separately through readTotal rather than added up from the printed rows.
 */
#include "documents/RequisitionForm.h"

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
// The blank line the signer writes on.
const QString underscores23 = QString(23, QLatin1Char('_'));

QString row(const QString& cells)
{
    return QStringLiteral("<tr>") + cells + QStringLiteral("</tr>") + cr;
}

QString heading(const DayDocuments& day)
{
    // The heading block is a small table whose right-hand column carries the OKUD and OKPO codes
    // of the day.
    return div("tip1", QStringLiteral("Типовая межотраслевая форма № м-11<br>Утверждена постановлением госкомстата "
                                      "россии<br>от 30.10.97 № 71а"))
        + cr + QStringLiteral("<table class=\"tip3\">") + cr
        + row(td(div("tip2", QStringLiteral("<b>ТРЕБОВАНИЕ-НАКЛАДНАЯ</b> от ") + esc(day.date)), span(8, 2))
              + td(div("tip1", QStringLiteral("<br>форма по окуд")), span(1, 2)) + td(QStringLiteral("коды")))
        + row(td(esc(day.okud)))
        + row(td(div("tip2", QStringLiteral("Организация: ") + esc(day.organisation)), span(8))
              + td(div("tip1", QStringLiteral("по окпо"))) + td(esc(day.okpo)))
        + QStringLiteral("</table>") + cr;
}

QString parties(const DayDocuments& day)
{
    QString text = br2() + QStringLiteral("<table class=\"tip3\">") + cr
        + row(td(QStringLiteral("Дата<br>составления"), span(1, 2)) + td(QStringLiteral("Отправитель"), span(3))
              + td(QStringLiteral("Получатель"), span(3)) + td(QStringLiteral("Корреспонди<br>рующий счет"), span(2))
              + td(QStringLiteral("Учетная<br>единица<br>выпуска<br>продукции<br>(работ,услуг)"), span(1, 2)))
        + row(td(QStringLiteral("Структурное<br>подразделение"), span(2)) + td(QStringLiteral("Вид<br>деятельности"))
              + td(QStringLiteral("Структурное<br>подразделение")) + td(QStringLiteral("Вид деятельности"), span(2))
              + td(QStringLiteral("Cчет, субсчет")) + td(QStringLiteral("Код<br>аналитического<br>учета")))
        + row(td(esc(day.date)) + td(esc(day.pol(2)), span(2)) + td(esc(day.pol(3))) + td(esc(day.pol(1)))
              + td(QString()) + td(QString()) + td(QString()) + td(QString()) + td(QString()));
    // The extra row with day.pol(14) appears only when that value is not empty.
    if (!day.pol(14).isEmpty())
        text += row(td(QString(), span(4)) + td(esc(day.pol(14))) + td(QString(), span(5)));
    text += QStringLiteral("</table>") + cr;
    text += br2() + QStringLiteral("<table class=\"tip4\">") + cr
        + row(td(QStringLiteral("Затребовал: ") + esc(day.pol(6))) + td(QStringLiteral("Разрешил: ") + esc(day.pol(7))))
        + QStringLiteral("</table>") + cr;
    return text;
}

QString itemsHeader()
{
    // The numbering row mirrors the header below: 1 over the account, 2 over the three-column
    // name, then 3 to 8 over unit, requested, issued, price, sum and card number.
    QString numbersRow = td(QStringLiteral("1")) + td(QStringLiteral("2"), span(3));
    for (int n = 3; n <= 8; ++n)
        numbersRow += td(QString::number(n));
    return br2() + QStringLiteral("<table class=\"tip3\">") + cr
        + row(td(QStringLiteral("Корреспон<br>дирующий<br>счет")) + td(QStringLiteral("Материальные ценности"), span(3))
              + td(QStringLiteral("Единица<br>измерения")) + td(QStringLiteral("Количество"), span(2))
              + td(QStringLiteral("<div>Цена</div>")) + td(QStringLiteral("Сумма"))
              + td(QStringLiteral("Порядковый<br>номер по<br>складской<br>картотеке"), span(1, 2)))
        + row(td(QStringLiteral("счет, субсчет"))
              + td(QStringLiteral("<center>наименование</center>"), span(3) + QStringLiteral(" id=\"tip2\""))
              + td(QStringLiteral("наименова<br>ние")) + td(QStringLiteral("затре<br>бовано"))
              + td(QStringLiteral("отпущено")) + td(QStringLiteral("руб,коп")) + td(QStringLiteral("руб,коп")))
        + row(numbersRow);
}

// Indices into the column list given to TableValues in items. The two lists must keep the same
// order, or cells are read from the wrong column.
enum Column { Number, Name, Unit, Requested, Issued, Price, Sum, Card };

QString items(store::Base& base, const DayDocuments& day, const QStringList& productIds)
{
    const TableValues values(base, QStringLiteral("Nakladnaya"),
                             {QStringLiteral("№"), QStringLiteral("Материальные ценности"),
                              QStringLiteral("Единицы измерения"), store::requestedColumn(day.kindId),
                              store::issuedColumn(day.kindId), store::priceColumn(day.kindId),
                              store::sumColumn(day.kindId), store::cardColumn(day.kindId)});
    QString text;
    for (const QString& id : productIds) {
        // A product missing from the table, or one whose value is not a number, reads as "0" and
        // is skipped just like a zero request.
        const QString requested = values.number(id, Requested);
        if (numbers::numberValue(requested) == 0)
            continue;
        // Quantities use the weight precision tochVesNp and money uses tochDeng. Codes, names and
        // the card number are escaped text.
        text += row(td(esc(values.text(id, Number))) + td(esc(values.text(id, Name)), span(3))
                    + td(esc(values.text(id, Unit))) + td(numbers::VivodDan(requested, day.tochVesNp, 0))
                    + td(numbers::VivodDan(values.number(id, Issued), day.tochVesNp, 0))
                    + td(numbers::VivodDan(values.number(id, Price), day.tochDeng, 0))
                    + td(numbers::VivodDan(values.number(id, Sum), day.tochDeng, 0))
                    + td(esc(values.text(id, Card))));
    }
    // The total the requisition tab shows under the grid.
    const QString total = readTotal(base, QStringLiteral("Nakladnaya"), store::sumColumn(day.kindId), 0, day.tochDeng);
    // The empty cell covers the eight columns before "Сумма", so the total stands under the sum
    // column with an empty card cell after it.
    return text + row(td(QString(), span(8)) + td(total) + td(QString())) + QStringLiteral("</table>") + cr;
}

QString signatureRow(const QString& role, const QString& position, const QString& name)
{
    // The role is literal markup. The position and name come from the day's settings and are
    // escaped.
    return row(td(role + br2()) + td(esc(position) + br2()) + td(underscores23 + br2()) + td(esc(name) + br2()));
}

} // namespace

QString requisitionForm(store::Base& base, const DayDocuments& day, const QStringList& productIds)
{
    // The parts are joined in printed order, with the signature table last. Who released the goods
    // comes from pol(8) and pol(9), and who received them from pol(10) and pol(11).
    const QString content = heading(day) + parties(day) + itemsHeader() + items(base, day, productIds) + br2()
        + QStringLiteral("<table class=\"tip4\">") + cr
        + signatureRow(QStringLiteral("Отпустил:"), day.pol(8), day.pol(9))
        + signatureRow(QStringLiteral("Получил:"), day.pol(10), day.pol(11)) + QStringLiteral("</table>") + cr;
    return framed(StyleBlock::Menu, content);
}

} // namespace documents
