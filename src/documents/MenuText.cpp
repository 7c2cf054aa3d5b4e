/*
 * Builds the day's menu as HTML text in two layouts from the same section list. printedMenu gives
 * one centred table per section with a title row, column titles, dish rows and a total row.
 * publishedMenu gives a single bordered table with a heading row and, for each section, its name,
 * dishes and total. Menu reads the sections once, reports progress through the optional callback
 * and, for ind 0 only, writes the spreadsheet before building the printed layout. The razdelit
 * text is appended after every row and block.
 */
#include "documents/MenuText.h"

#include "documents/DayDocuments.h"
#include "documents/Html.h"
#include "documents/MenuSections.h"
#include "documents/MenuSpreadsheet.h"
#include "numbers/NumberText.h"

namespace documents {

using namespace html;

namespace {

// The same DishRow positions as the spreadsheet uses. Only the four shown in the menu are named
// here.
enum DishField { Name = 2, PortionPrice = 3, Yield = 5, Calories = 6 };

// The two em spaces are markup entities, so they are prepended to cells and never passed through
// esc.
const QString emsp2 = QStringLiteral("&emsp;&emsp;");

QString row(const QString& cells)
{
    return QStringLiteral("<tr>") + cells + QStringLiteral("</tr>");
}

QString printedMenu(const DayDocuments& day, const QList<MenuSection>& sections, const QString& razdelit)
{
    const QString wide = QStringLiteral(" width=\"120\"");
    // The heading comes from day.pol(14) and is escaped like every stored text.
    QString text = div("tip7", esc(day.pol(14))) + QStringLiteral("<br>") + razdelit;
    for (const MenuSection& section : sections) {
        text += QStringLiteral("<center><table id=\"tip9\" class=\"tip10\">") + razdelit;
        // The section name cell spans the four columns: dish, yield, price and calories.
        text += row(td(div("tip8", esc(section.name)), span(4))) + razdelit;
        text += row(td(QStringLiteral("<b>Блюдо</b>")) + td(QStringLiteral("<b>") + emsp2 + QStringLiteral("Выход</b>"), wide)
                    + td(QStringLiteral("<b>") + emsp2 + QStringLiteral("Цена</b>"), wide)
                    + td(QStringLiteral("<b>") + emsp2 + QStringLiteral("Калории</b>"), wide))
            + razdelit;
        for (const store::DishRow& dish : section.dishes)
            text += row(td(esc(dish[Name])) + td(emsp2 + esc(dish[Yield]))
                        + td(emsp2 + numbers::VivodDan(dish[PortionPrice], day.tochDeng, 0))
                        + td(emsp2 + esc(dish[Calories])))
                + razdelit;
        // The total sits under the price column. The empty cell spanning two columns and the
        // trailing empty cell keep the row four columns wide.
        text += row(td(QString(), span(2)) + td(emsp2 + numbers::VivodDan(section.total, day.tochDeng, 0)) + td(QString()))
            + razdelit;
        text += QStringLiteral("</table></center><br>");
    }
    return text;
}

QString publishedMenu(const DayDocuments& day, const QList<MenuSection>& sections, const QString& razdelit)
{
    // The published table has three columns (name, yield, price) and no calories.
    QString text = QStringLiteral("<table  class=\"cwdtable\" cellspacing=\"0\" cellpadding=\"1\" border=\"1\"><tr><th  "
                                  "colspan=\"3\">")
        + esc(day.pol(14)) + QStringLiteral("</th></tr>") + razdelit;
    for (const MenuSection& section : sections) {
        text += row(td(div("tip5", esc(section.name)), span(3))) + razdelit;
        for (const store::DishRow& dish : section.dishes)
            text += row(td(esc(dish[Name])) + td(esc(dish[Yield])) + td(numbers::VivodDan(dish[PortionPrice], day.tochDeng, 0)))
                + razdelit;
        // The section total again falls under the price column.
        text += row(td(QString(), span(2)) + td(numbers::VivodDan(section.total, day.tochDeng, 0))) + razdelit;
    }
    return text + QStringLiteral("</table><br><br>");
}

} // namespace

QString Menu(store::Base& base, const DayDocuments& day, const QString& razdelit, int ind,
             const DocumentProgress& progress)
{
    const QList<MenuSection> sections = menuSections(base, day);
    // The spreadsheet is written only for ind 0, and its result is ignored, so a failed save does
    // not stop the text. Any ind other than 0 gives the published layout.
    if (ind == 0) {
        if (progress)
            progress(QStringLiteral("Создаем Меню\rФормируем форму Excel"));
        writeMenuSpreadsheet(day, sections);
    }
    if (progress)
        progress(QStringLiteral("Создаем печатную форму меню"));
    return ind == 0 ? printedMenu(day, sections, razdelit) : publishedMenu(day, sections, razdelit);
}

} // namespace documents
