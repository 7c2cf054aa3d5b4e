/*
 * Builds the fixed HTML frame around each document: doctype, a head with a charset line and a
 * style block, and the body tags. The style rules come from one table whose flags place each rule
 * in the menu block, the card block or both. Only #tip9 has its declarations chosen per block. The
 * block also picks the line break used between every frame line and rule: CR for menu documents,
 * CR LF for cards.
 */
#include "documents/Frame.h"

#include <QStringList>

namespace documents {

namespace {

// A null declarations pointer means tip9Declarations supplies them; inMenu and inCard choose the
// blocks the rule is written into.
struct Rule
{
    const char* selector;
    const char* declarations;
    bool inMenu;
    bool inCard;
};

// Table order is output order. #tip3 appears only in the card block and "table.tip10 td" only in
// the menu block; every other rule is in both.
constexpr Rule rules[] = {
    {"html", "font-size: 13px", true, true},
    {"#tip1", "text-align: right", true, true},
    {"#tip2", "text-align: left", true, true},
    {"#tip3", "text-align: center", false, true},
    {"#tip5", "font-size: 15px; text-align: center; font-weight: bold", true, true},
    {"#tip6", "font-size: 30px; text-align: center; font-weight: bold", true, true},
    {"#tip8", "font-size: 22px; text-align: center; font-weight: bold", true, true},
    {"#tip7", "font-size: 24px; text-align: center; font-weight: bold", true, true},
    {"#tip9", nullptr, true, true},
    {"table.tip3", "border: 1px solid black; border-collapse: collapse; width:100%; text-align: center", true, true},
    {"table.tip3 tr", "border: 1px solid black; border-collapse: collapse", true, true},
    {"table.tip3 td", "border: 1px solid black; border-collapse: collapse", true, true},
    {"table.tip4", "border: 0px solid black; border-collapse: collapse; width:100%", true, true},
    {"table.tip4 tr", "border: 0px solid black; border-collapse: collapse", true, true},
    {"table.tip4 td", "border: 0px solid black; border-collapse: collapse", true, true},
    {"table.tip6", "border: 0px solid black; border-collapse: collapse; width:100%; text-align: center", true, true},
    {"table.tip6 tr", "border: 0px solid black; border-collapse: collapse", true, true},
    {"table.tip6 td", "border: 0px solid black; border-collapse: collapse", true, true},
    {".img-wrap", "position: relative", true, true},
    {".img-wrap img", "position: absolute", true, true},
    {"table.tip10 td", "vertical-align: top", true, false},
};

// The menu table takes the full width only in the menu block.
QString tip9Declarations(StyleBlock block)
{
    const QString common = QStringLiteral("font-size: 20px; text-align: left; font-weight: normal");
    // Menu gives "font-size: 20px; text-align: left; font-weight: normal; width:100%"; Card gives
    // the same without the width.
    return block == StyleBlock::Menu ? common + QStringLiteral("; width:100%") : common;
}

} // namespace

QString lineBreak(StyleBlock block)
{
    return block == StyleBlock::Menu ? QStringLiteral("\r") : QStringLiteral("\r\n");
}

QString styleRules(StyleBlock block)
{
    const QString br = lineBreak(block);
    QString text;
    for (const Rule& rule : rules) {
        // The flag matching the block decides whether the rule is written.
        if (!(block == StyleBlock::Menu ? rule.inMenu : rule.inCard))
            continue;
        const QString declarations =
            rule.declarations ? QString::fromLatin1(rule.declarations) : tip9Declarations(block);
        // Each rule is one line, e.g. "#tip1 {text-align: right}" followed by CR in the menu
        // block.
        text += QString::fromLatin1(rule.selector) + QStringLiteral(" {") + declarations + QStringLiteral("}") + br;
    }
    return text;
}

QString frameOpening(StyleBlock block)
{
    // The head lines and closing tags are joined with the block's break, and the style rules
    // already end in it, so every line, "<body>" included, ends with one break.
    const QString br = lineBreak(block);
    // The charset line lets every browser read the Windows-1251 bytes as Cyrillic.
    return QStringList{QStringLiteral("<!DOCTYPE html>"), QStringLiteral("<html>"), QStringLiteral("<head>"),
                       QStringLiteral("<meta charset=\"windows-1251\">"), QStringLiteral("<style>")}
               .join(br)
        + br + styleRules(block)
        + QStringList{QStringLiteral("</style>"), QStringLiteral("</head>"), QStringLiteral("<body>")}.join(br) + br;
}

QString frameClosing()
{
    // No break follows the closing tags; writeDocument appends the final CR LF.
    return QStringLiteral("</body></html>");
}

QString framed(StyleBlock block, const QString& content)
{
    return frameOpening(block) + content + frameClosing();
}

} // namespace documents
