/*
 * Tests menuDocument on the DocumentSeed base: the heading order, escaping of the organisation
 * name, an optional logo line first, and the signature table at the end. With no sections, only
 * the heading and the signatures remain.
 */
#include "documents/DocumentSeed.h"
#include "documents/MenuDocument.h"

using namespace documents;

namespace {

using MenuDocument = DocumentSeed;

// The closing block expected at the end of every menu. It uses signatures 4, 5, 10, 11, 13 and 12,
// and two rows carry fixed labels instead of a signature.
const QString signatures = QStringLiteral(
    "\r<br><br><br><table class=\"tip4\">\r"
    "<tr><td>п4:<br><br></td><td>п5<br><br></td></tr>\r"
    "<tr><td>п10:<br><br></td><td>п11<br><br></td></tr>\r"
    "<tr><td>Медицинский работник:<br><br></td><td>п13<br><br></td></tr>\r"
    "<tr><td>Калькулятор:<br><br></td><td>п12<br><br></td></tr>\r"
    "</table></body></html>");

TEST_F(MenuDocument, WithoutLogoStartsWithTheOrganisation)
{
    day.insertLogo = false;
    const QString text = menuDocument(base(), day);
    // The organisation's angle brackets are escaped, and the last heading line prints
    // signatures[13].
    EXPECT_TRUE(body(text).startsWith(QStringLiteral("<div id=\"tip5\">Школа № 5 &lt;Заря&gt;</div><br>\r"
                                                     "<div id=\"tip6\">Меню на</div>\r"
                                                     "<div id=\"tip8\">01.09.2026</div><br>\r"
                                                     "<div id=\"tip7\">п14</div><br>\r")))
        << qPrintable(text);
    EXPECT_TRUE(text.endsWith(QStringLiteral("</table></center><br>") + signatures)) << qPrintable(text);
    EXPECT_FALSE(text.contains(QStringLiteral("<img")));
}

TEST_F(MenuDocument, LogoComesFirstWhenSwitchedOn)
{
    // The logo path is relative, four levels up from the document.
    day.insertLogo = true; // there is no logo.jpg: the document is written all the same
    EXPECT_TRUE(body(menuDocument(base(), day))
                    .startsWith(QStringLiteral("<div class=\"img-wrap\"><img src=\"../../../../logo.jpg\" alt=\"\">"
                                               "</div>\r<div id=\"tip5\">")));
}

TEST_F(MenuDocument, NoPricedSectionsLeaveTitleAndSignatures)
{
    // With no sections there are no section tables, so the heading runs straight into the
    // signatures.
    day.sections.clear();
    EXPECT_TRUE(menuDocument(base(), day).endsWith(QStringLiteral("<div id=\"tip7\">п14</div><br>\r") + signatures));
}

} // namespace
