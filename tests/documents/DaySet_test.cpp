/*
 * Tests writeDaySet, which writes a kind's day documents into its menu folder. These are the
 * requisition form, one menu requisition per section, the menu page and a spreadsheet. It reports
 * each step through an optional callback. readDayDocuments is tested as well. DocumentSeed
 * supplies the base, the day setting, the product ids and the seeded sections. Written files are
 * windows-1251 with a trailing CRLF. The tests compare decoded files with the generator functions'
 * own text and check reruns, failed saves, write errors and the longest names.
 */
#include "documents/DaySet.h"
#include "documents/DocumentSeed.h"
#include "documents/DocumentFile.h"
#include "documents/MenuRequisition.h"
#include "documents/Paths.h"
#include "documents/RequisitionForm.h"
#include "store/Error.h"

#include <QStringDecoder>

using namespace documents;

namespace {

class DaySet : public DocumentSeed
{
protected:
    // Path of a file in the day's menu folder for the current kind.
    QString menuFile(const QString& name) const
    {
        return QDir(menuFolder(day.workFolder, day.date, day.kind)).filePath(name);
    }
    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        // A missing file reads as empty bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QString decoded(const QString& path)
    {
        // Turns the written bytes back into text, so files can be compared with what the
        // generators return.
        QStringDecoder decoder("windows-1251");
        return decoder.decode(bytes(path));
    }
};

TEST_F(DaySet, EveryDocumentOfTheKindIsWritten)
{
    QStringList shown;
    // Step texts arrive in writing order, with a bare CR between lines. There is one requisition
    // per section in the seed's section order.
    writeDaySet(base(), day, productIds(), [&](const QString& text) { shown << text; });
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Создаем Требование-накладную"),
                                  QStringLiteral("Создаем Меню-требование\rРаздел: Обед\rПодраздел: Супы"),
                                  QStringLiteral("Создаем Меню-требование\rРаздел: Обед\rПодраздел: Вторые блюда"),
                                  QStringLiteral("Создаем Меню-требование\rРаздел: Обед\rПодраздел: Пустой"),
                                  QStringLiteral("Создаем Меню-требование\rРаздел: Обед\rПодраздел: Бесплатный"),
                                  QStringLiteral("Создаем Меню\rФормируем форму Excel"),
                                  QStringLiteral("Создаем печатную форму меню")}));
    QDir folder(menuFolder(day.workFolder, day.date, day.kind));
    // Even the empty section and the free section get a file. Hidden entries are listed too, so a
    // leftover temporary file would fail this check.
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("Бесплатный.html"), QStringLiteral("Вторые блюда.html"),
                           QStringLiteral("Меню.html"), QStringLiteral("Пустой.html"), QStringLiteral("Супы.html"),
                           QStringLiteral("Требование-накладная.html")}));
    // Each file holds the generator's text plus one CRLF.
    EXPECT_EQ(decoded(menuFile(QStringLiteral("Требование-накладная.html"))),
              requisitionForm(base(), day, productIds()) + QStringLiteral("\r\n"));
    EXPECT_EQ(decoded(menuFile(QStringLiteral("Супы.html"))),
              menuRequisition(base(), day, soups, productIds()) + QStringLiteral("\r\n"));
    // Characters the code page lacks survive as references.
    const QByteArray menu = bytes(menuFile(QStringLiteral("Меню.html")));
    EXPECT_TRUE(menu.contains(QByteArray("\xCA\xEE\xF2\xEB\xE5\xF2\xE0 &#453;\x88\xB8")));
    EXPECT_TRUE(menu.endsWith("</body></html>\r\n"));
    EXPECT_TRUE(QFile::exists(spreadsheetPath(day.workFolder, day.date, day.kind)));
    // Exactly one file is in the spreadsheet folder, so no partial workbook is left behind.
    EXPECT_EQ(QDir(spreadsheetFolder(day.workFolder, day.date)).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST_F(DaySet, RunningAgainReplacesTheFilesAndKeepsOthers)
{
    writeDaySet(base(), day, productIds());
    writeDocument(menuFile(QStringLiteral("Старый раздел.html")), QStringLiteral("old"));
    // The product is renamed in Nakladnaya between runs, so the second run must read the base
    // again.
    calcseed::put(base(), QStringLiteral("Nakladnaya"), QStringLiteral("Материальные ценности"), potato,
                  QStringLiteral("Картофель молодой"));
    writeDaySet(base(), day, productIds());
    EXPECT_TRUE(decoded(menuFile(QStringLiteral("Требование-накладная.html"))).contains(QStringLiteral("Картофель молодой")));
    // A file writeDaySet does not produce stays byte for byte as it was.
    EXPECT_EQ(bytes(menuFile(QStringLiteral("Старый раздел.html"))), QByteArray("old\r\n"));
}

TEST_F(DaySet, UnsavedSpreadsheetIsSkippedAndTheOlderOneDeleted)
{
    writeDaySet(base(), day, productIds());
    const QString sheet = spreadsheetPath(day.workFolder, day.date, day.kind);
    ASSERT_TRUE(QFile::exists(sheet));
    // A folder where the partial workbook would go makes the save fail.
    ASSERT_TRUE(QDir().mkpath(sheet + QStringLiteral(".part/x")));
    writeDaySet(base(), day, productIds());
    EXPECT_FALSE(QFile::exists(sheet));
    EXPECT_TRUE(QFile::exists(menuFile(QStringLiteral("Меню.html"))));
}

TEST_F(DaySet, FailureNamesTheFileAndKeepsWhatWasWritten)
{
    // A folder in place of the second section's document.
    ASSERT_TRUE(QDir().mkpath(menuFile(QStringLiteral("Вторые блюда.html"))));
    try {
        // The write error is thrown as EngineError with a text naming the blocked path.
        writeDaySet(base(), day, productIds());
        ADD_FAILURE() << "no error";
    } catch (const EngineError& e) {
        EXPECT_TRUE(e.text().startsWith(QStringLiteral("Не удалось записать файл ") + menuFile(QStringLiteral("Вторые блюда.html"))))
            << e.what();
    }
    // Files written before the failure stay. The menu page comes later in the order, so it is
    // never written.
    EXPECT_TRUE(QFile::exists(menuFile(QStringLiteral("Требование-накладная.html"))));
    EXPECT_TRUE(QFile::exists(menuFile(QStringLiteral("Супы.html"))));
    EXPECT_FALSE(QFile::exists(menuFile(QStringLiteral("Меню.html"))));
}

TEST_F(DaySet, LongestNamesSurviveInEveryDocument)
{
    // The kind and section names are each 30 characters. The dish name is 255 characters, and one
    // of them has no code-page byte.
    const QString longKind = QString(29, QChar(u'Я')) + QStringLiteral("-");
    const QString longSection = QStringLiteral("Ж") + QString(29, QChar(u'ж'));
    const QString longDish = QString(250, QChar(u'щ')) + QStringLiteral("ǅ€«»ё");
    const QString id = calcseed::kind(base(), longKind);
    calcseed::section(base(), longKind, longSection);
    const QString dish = calcseed::dish(base(), longKind, longSection, longDish, QStringLiteral("1"), true);
    calcseed::put(base(), store::dishTable(longKind, longSection), QStringLiteral("Цена 1 п"), dish, QStringLiteral("5"));
    calcseed::put(base(), store::weightTable(longKind, longSection), QStringLiteral("Кол-во продуктов"), potato,
                  QStringLiteral("1"));
    day.kind = longKind;
    day.kindId = id;
    day.sections = QStringList{longSection};
    writeDaySet(base(), day, productIds());
    // Only ǅ turns into a numeric reference. The other added characters are in the code page, so
    // they decode back unchanged.
    EXPECT_TRUE(decoded(menuFile(longSection + QStringLiteral(".html"))).contains(QString(longDish).replace(
        QStringLiteral("ǅ"), QStringLiteral("&#453;"))));
    EXPECT_TRUE(decoded(menuFile(QStringLiteral("Меню.html"))).contains(QString(longDish).replace(
        QStringLiteral("ǅ"), QStringLiteral("&#453;"))));
    EXPECT_TRUE(QFile::exists(spreadsheetPath(day.workFolder, day.date, longKind)));
}

TEST_F(DaySet, ReadsWhatTheBasePrints)
{
    // Reads the seeded kind: its sections in seed order, its id, an empty fourteenth signature
    // slot and no logo.
    const DayDocuments read = readDayDocuments(base(), day.workFolder, day.date, kind, kindId);
    EXPECT_EQ(read.sections, (QStringList{soups, mains, empty, free}));
    EXPECT_EQ(read.kindId, kindId);
    EXPECT_EQ(read.pol(14), QString());
    EXPECT_FALSE(read.insertLogo);
}

} // namespace
