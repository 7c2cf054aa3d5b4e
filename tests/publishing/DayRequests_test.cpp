/*
 * Builds the publish request for the seeded day and checks its wire form. The login, password and
 * organisation are joined by the vertical-tab separator. The day's menu follows as one HTML table
 * line, with markup characters escaped and each character Windows-1251 lacks sent as "?".
 */
#include "documents/DocumentSeed.h"
#include "publishing/DayRequests.h"
#include "publishing/WireText.h"
#include "settings/Organisation.h"

using namespace publishing;

namespace {

using DayRequests = DocumentSeed;

TEST_F(DayRequests, PublishTheServersOneLineMenuAsCode1251HoldsIt)
{
    settings::setOrganisationName(base(), QStringLiteral("Школа № 5"));
    const QByteArray line = wireLine(publishRequestForDay(base(), {"повар", "пароль"}, day));

    EXPECT_TRUE(
        line.startsWith("publlStolповар\x0Bпароль\x0BШкола № 5;1;01.09.2026;<table  class=\"cwdtable\""))
        << line.toStdString();
    EXPECT_TRUE(line.contains("<td>Котлета ?€ё</td>")) << line.toStdString();
    // Markup and quotes in dish names arrive escaped, so the server receives them as text inside
    // the cell, not as tags.
    EXPECT_TRUE(line.contains("&lt;b&gt;Суп&lt;/b&gt; &amp; &quot;компот&quot;")) << line.toStdString();
    EXPECT_TRUE(line.endsWith("</table><br><br>\r\n"));
    // One line: the only line break is the one that ends it.
    EXPECT_EQ(line.count('\r') + line.count('\n'), 2);
}

} // namespace
