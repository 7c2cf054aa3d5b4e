/*
 * Builds the body of the day's menu document and wraps it in the menu frame. The body holds an
 * optional logo, the organisation, the title and date, the menu from Menu, and a signature table.
 * Lines end in a bare CR to match the menu style block.
 */
#include "documents/MenuDocument.h"

#include "documents/DayDocuments.h"
#include "documents/Frame.h"
#include "documents/Html.h"

namespace documents {

using namespace html;

namespace {

const QString cr = QStringLiteral("\r");

QString cells(const QString& first, const QString& second)
{
    // Each cell ends in two line breaks, leaving room for a handwritten signature.
    return QStringLiteral("<tr>") + td(first + br2()) + td(second + br2()) + QStringLiteral("</tr>") + cr;
}

} // namespace

QString menuDocument(store::Base& base, const DayDocuments& day, const DocumentProgress& progress)
{
    QString text;
    // The logo lies in the work folder, four levels above the menu folder.
    if (day.insertLogo)
        text += QStringLiteral("<div class=\"img-wrap\"><img src=\"../../../../logo.jpg\" alt=\"\"></div>") + cr;
    text += div("tip5", esc(day.organisation)) + QStringLiteral("<br>") + cr;
    text += div("tip6", QStringLiteral("Меню на")) + cr;
    text += div("tip8", esc(day.date)) + QStringLiteral("<br>") + cr;
    // Menu builds the menu body with the same CR break and passes progress on; building it also
    // writes the menu spreadsheet.
    text += Menu(base, day, cr, 0, progress) + cr;
    // The signature rows pair pol 4 with 5 and pol 10 with 11, then put fixed titles beside pol 13
    // and pol 12.
    text += QStringLiteral("<br><br><br><table class=\"tip4\">") + cr
        + cells(esc(day.pol(4)) + QLatin1Char(':'), esc(day.pol(5)))
        + cells(esc(day.pol(10)) + QLatin1Char(':'), esc(day.pol(11)))
        + cells(QStringLiteral("Медицинский работник:"), esc(day.pol(13)))
        + cells(QStringLiteral("Калькулятор:"), esc(day.pol(12))) + QStringLiteral("</table>");
    return framed(StyleBlock::Menu, text);
}

} // namespace documents
