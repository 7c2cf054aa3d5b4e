/*
 * Checks toWindows1251 against a table of UTF-8 inputs. Characters in the code page become single
 * bytes, the rest become decimal numeric references, markup and line breaks pass through
 * unchanged, and no byte order mark is added.
 */
#include "documents/Encoding.h"

#include <gtest/gtest.h>

using namespace documents;

namespace {

struct Case
{
    // Converted with QString::fromUtf8 before the call.
    const char* text; // UTF-8
    QByteArray bytes;
};

TEST(Encoding, Windows1251WithReferencesForMissingCharacters)
{
    // A character outside the Basic Multilingual Plane yields one reference for the whole code
    // point, not one per UTF-16 half.
    const Case cases[] = {
        {"", QByteArray()},
        {"<b>a & \"b\"</b>\r\n", QByteArray("<b>a & \"b\"</b>\r\n")},
        {"АЯая", QByteArray("\xC0\xDF\xE0\xFF")},
        {"Ёё№«»", QByteArray("\xA8\xB8\xB9\xAB\xBB")},
        // The euro sign has its place in the code page (0x88); the others do not.
        {"€", QByteArray("\x88")},
        {"ǅ", QByteArray("&#453;")},
        {"Суп ǅ€ 😀", QByteArray("\xD1\xF3\xEF &#453;\x88 &#128512;")},
        {"ä中", QByteArray("&#228;&#20013;")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toWindows1251(QString::fromUtf8(c.text)), c.bytes) << c.text;
}

TEST(Encoding, NoByteOrderMark)
{
    // Comparing as hex means a leading byte order mark would show up as extra bytes.
    EXPECT_EQ(toWindows1251(QStringLiteral("Меню")).toHex(), QByteArray("cce5edfe"));
}

} // namespace
