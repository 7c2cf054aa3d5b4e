/*
 * Checks the folder and file paths built for a day's documents, and how a dish name is turned into
 * a card file name. Every folder sits under work/base/<date>, with menu, excel and calc branches.
 * A card file name drops characters that cannot appear in file names, keeps everything else as
 * given, including spaces and dots, and ends in ".html".
 */
#include "documents/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace documents;

namespace {

TEST(Paths, FoldersOfADay)
{
    const QString work = QStringLiteral("/w");
    const QString date = QStringLiteral("01.09.2026");
    EXPECT_EQ(menuFolder(work, date, QStringLiteral("Обед 1")), QStringLiteral("/w/base/01.09.2026/menu/Обед 1"));
    EXPECT_EQ(spreadsheetFolder(work, date), QStringLiteral("/w/base/01.09.2026/excel"));
    // The spreadsheet's file name repeats the date, joined to the kind by an underscore.
    EXPECT_EQ(spreadsheetPath(work, date, QStringLiteral("Обед")),
              QStringLiteral("/w/base/01.09.2026/excel/01.09.2026_Обед.xlsx"));
    EXPECT_EQ(cardFolder(work, date, QStringLiteral("Обед"), QStringLiteral("Супы")),
              QStringLiteral("/w/base/01.09.2026/calc/Обед/Супы"));
}

TEST(Paths, CardFileNames)
{
    const struct
    {
        QString dish;
        QString file;
    } cases[] = {
        {QStringLiteral("Суп «Харчо»"), QStringLiteral("Суп Харчо».html")},
        {QStringLiteral("a<b>c:d/e\\f|g?h*i\"j"), QStringLiteral("abcdefghij.html")},
        {QStringLiteral("  Чай  с лимоном. "), QStringLiteral("  Чай  с лимоном. .html")},
        {QStringLiteral("<>:«/\\|?*\""), QStringLiteral(".html")},
        {QStringLiteral("."), QStringLiteral("..html")},
        {QStringLiteral("/../"), QStringLiteral("...html")},
        {QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"), QStringLiteral("ab.html")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cardFileName(c.dish), c.file) << qPrintable(c.dish);
}

TEST(Paths, LongestDishNameStillMakesAFile)
{
    QTemporaryDir dir;
    // Each 'щ' takes two bytes in UTF-8, so the dish name is far longer than the 255-byte limit.
    // Without ".html", at most 250 bytes are left, which is at most 125 of these letters.
    const QString dish = QString(254, QChar(u'щ')) + QStringLiteral("😀");
    const QString name = cardFileName(dish);
    EXPECT_TRUE(name.endsWith(QStringLiteral(".html")));
    EXPECT_LE(name.toUtf8().size(), 255);
    // The name is cut down rather than changed: what stays before ".html" must be a prefix of the
    // dish name.
    EXPECT_TRUE(dish.startsWith(name.chopped(5)));
    QFile file(dir.filePath(name));
    // Actually creating the file checks that the filesystem accepts the length.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(file.errorString());
}

} // namespace
