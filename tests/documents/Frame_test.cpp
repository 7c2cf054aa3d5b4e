/*
 * Pins the HTML opening of both style blocks byte for byte. The Menu block breaks lines with a
 * bare \r and the Card block with \r\n. The blocks also differ in their rules: only Card has
 * #tip3, while Menu alone gives #tip9 full width and has the table.tip10 rule. framed() puts
 * content between the opening and the closing with no line break before the closing tags.
 */
#include "documents/Frame.h"

#include <gtest/gtest.h>

using namespace documents;

namespace {

// Ends right after "<body>\r", the exact text DocumentSeed's body() skips.
const char* const menuFrame =
    "<!DOCTYPE html>\r<html>\r<head>\r<meta charset=\"windows-1251\">\r<style>\r"
    "html {font-size: 13px}\r"
    "#tip1 {text-align: right}\r"
    "#tip2 {text-align: left}\r"
    "#tip5 {font-size: 15px; text-align: center; font-weight: bold}\r"
    "#tip6 {font-size: 30px; text-align: center; font-weight: bold}\r"
    "#tip8 {font-size: 22px; text-align: center; font-weight: bold}\r"
    "#tip7 {font-size: 24px; text-align: center; font-weight: bold}\r"
    "#tip9 {font-size: 20px; text-align: left; font-weight: normal; width:100%}\r"
    "table.tip3 {border: 1px solid black; border-collapse: collapse; width:100%; text-align: center}\r"
    "table.tip3 tr {border: 1px solid black; border-collapse: collapse}\r"
    "table.tip3 td {border: 1px solid black; border-collapse: collapse}\r"
    "table.tip4 {border: 0px solid black; border-collapse: collapse; width:100%}\r"
    "table.tip4 tr {border: 0px solid black; border-collapse: collapse}\r"
    "table.tip4 td {border: 0px solid black; border-collapse: collapse}\r"
    "table.tip6 {border: 0px solid black; border-collapse: collapse; width:100%; text-align: center}\r"
    "table.tip6 tr {border: 0px solid black; border-collapse: collapse}\r"
    "table.tip6 td {border: 0px solid black; border-collapse: collapse}\r"
    ".img-wrap {position: relative}\r"
    ".img-wrap img {position: absolute}\r"
    "table.tip10 td {vertical-align: top}\r"
    "</style>\r</head>\r<body>\r";

// Same structure as the Menu block, but with \r\n breaks and the rule differences noted above.
const char* const cardFrame =
    "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"windows-1251\">\r\n<style>\r\n"
    "html {font-size: 13px}\r\n"
    "#tip1 {text-align: right}\r\n"
    "#tip2 {text-align: left}\r\n"
    "#tip3 {text-align: center}\r\n"
    "#tip5 {font-size: 15px; text-align: center; font-weight: bold}\r\n"
    "#tip6 {font-size: 30px; text-align: center; font-weight: bold}\r\n"
    "#tip8 {font-size: 22px; text-align: center; font-weight: bold}\r\n"
    "#tip7 {font-size: 24px; text-align: center; font-weight: bold}\r\n"
    "#tip9 {font-size: 20px; text-align: left; font-weight: normal}\r\n"
    "table.tip3 {border: 1px solid black; border-collapse: collapse; width:100%; text-align: center}\r\n"
    "table.tip3 tr {border: 1px solid black; border-collapse: collapse}\r\n"
    "table.tip3 td {border: 1px solid black; border-collapse: collapse}\r\n"
    "table.tip4 {border: 0px solid black; border-collapse: collapse; width:100%}\r\n"
    "table.tip4 tr {border: 0px solid black; border-collapse: collapse}\r\n"
    "table.tip4 td {border: 0px solid black; border-collapse: collapse}\r\n"
    "table.tip6 {border: 0px solid black; border-collapse: collapse; width:100%; text-align: center}\r\n"
    "table.tip6 tr {border: 0px solid black; border-collapse: collapse}\r\n"
    "table.tip6 td {border: 0px solid black; border-collapse: collapse}\r\n"
    ".img-wrap {position: relative}\r\n"
    ".img-wrap img {position: absolute}\r\n"
    "</style>\r\n</head>\r\n<body>\r\n";

TEST(Frame, MenuBlockByteForByte)
{
    // fromLatin1 is enough because the expected text is ASCII only.
    EXPECT_EQ(frameOpening(StyleBlock::Menu), QString::fromLatin1(menuFrame));
    // The separator the documents of this block put between their lines.
    EXPECT_EQ(lineBreak(StyleBlock::Menu), QStringLiteral("\r"));
}

TEST(Frame, CardBlockByteForByte)
{
    EXPECT_EQ(frameOpening(StyleBlock::Card), QString::fromLatin1(cardFrame));
    EXPECT_EQ(lineBreak(StyleBlock::Card), QStringLiteral("\r\n"));
}

TEST(Frame, ContentSitsBetweenBodyTags)
{
    EXPECT_EQ(framed(StyleBlock::Menu, QStringLiteral("<p>x</p>")),
              QString::fromLatin1(menuFrame) + QStringLiteral("<p>x</p></body></html>"));
    // The closing takes no block argument and is the same for both blocks.
    EXPECT_EQ(frameClosing(), QStringLiteral("</body></html>"));
}

} // namespace
