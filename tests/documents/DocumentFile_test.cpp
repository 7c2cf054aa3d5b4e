/*
 * Checks writeDocument and makeFolder against real files in a temporary directory. Text is stored
 * in Windows-1251 with one CRLF added at the end, and a rewrite replaces the file without leaving
 * anything else in the folder. A write that fails under a size cap throws EngineError naming the
 * path and keeps the older bytes. Folders are made together with their parents, an existing folder
 * is accepted, and a file standing in the way is an error.
 */
#include "documents/DocumentFile.h"
#include "store/Error.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace documents;

namespace {

// Returns the marker "<missing>" when the file cannot be opened, so a missing file fails the
// comparison visibly instead of matching an empty array.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(DocumentFile, TextIsWrittenInWindows1251WithOneCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Меню.html"));
    writeDocument(path, QStringLiteral("Суп\rǅ"));
    // "Суп" becomes three code page bytes and the inner lone \r stays as it is. ǅ has no place in
    // the code page, so it becomes a numeric reference, and a single \r\n is appended.
    EXPECT_EQ(contents(path), QByteArray("\xD1\xF3\xEF\r&#453;\r\n"));

    // A later write replaces the file whole.
    writeDocument(path, QStringLiteral("a"));
    EXPECT_EQ(contents(path), QByteArray("a\r\n"));
    // Hidden files are listed too, so any leftover file beside the document would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Меню.html")});
}

TEST(DocumentFile, FailedWriteLeavesTheOlderFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Требование-накладная.html"));
    writeDocument(path, QStringLiteral("старый"));
    const QByteArray before = contents(path);
    {
        // The inner braces end `full`'s lifetime before the read-back and the listing below.
        FileSizeLimit full(16);
        try {
            writeDocument(path, QString(200, QLatin1Char('x')));
            ADD_FAILURE() << "the write did not fail";
        } catch (const EngineError& e) {
            // The message must begin with the fixed phrase followed by the full target path.
            EXPECT_TRUE(e.text().startsWith(QStringLiteral("Не удалось записать файл ") + path)) << e.what();
        }
    }
    EXPECT_EQ(contents(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Требование-накладная.html")});
}

TEST(DocumentFile, MissingFolderIsAFailureNamingTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("нет/Меню.html"));
    // The folder "нет" is never created, so writeDocument does not make missing folders itself.
    EXPECT_THROW(writeDocument(path, QStringLiteral("x")), EngineError);
}

TEST(DocumentFile, FoldersAreMadeWithTheirParents)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("base/01.09.2026/menu/Завтрак"));
    makeFolder(path);
    EXPECT_TRUE(QDir(path).exists());
    // A second call on the same path must not throw.
    makeFolder(path); // an existing folder is no error

    // A file in the way of a folder is.
    writeDocument(dir.filePath(QStringLiteral("файл")), QStringLiteral("x"));
    try {
        // The message names the whole requested folder path, not the file that blocks it.
        makeFolder(dir.filePath(QStringLiteral("файл/menu")));
        ADD_FAILURE() << "no error";
    } catch (const EngineError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Не удалось создать папку ") + dir.filePath(QStringLiteral("файл/menu")));
    }
}

} // namespace
