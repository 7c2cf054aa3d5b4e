/*
 * Tests for the table helpers: SchitDan reads one cell, ShitId finds a row id by value, ZapisDan
 * writes one cell, and other helpers list, count, copy, drop and change columns of whole tables.
 * The fixture adds three Nakladnaya rows, ids 1 to 3, whose Доп values are a number with a point,
 * a word and NULL, so each reading rule can be checked. Further tests show that ids are not reused
 * after deletion, copying or a column drop, and that a Transaction undoes every step when one of
 * them fails.
 */
#include "store/Error.h"
#include "store/Naming.h"
#include "store/Schema.h"
#include "store/TableOps.h"
#include "store/Transaction.h"
#include "support/TempBase.h"

#include <gtest/gtest.h>

using namespace store;

namespace {

class TableOps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        base().exec(QStringLiteral("INSERT INTO \"Nakladnaya\" (\"Материальные ценности\", \"Доп\") "
                                   "VALUES ('Мука', '2.5'), ('Сахар', 'много'), ('Соль', NULL)"));
    }
    Base& base() { return m_temp.base(); }
    TempBase m_temp;
};

TEST_F(TableOps, SchitDanReturnsItsConventionsForMissingValues)
{
    const QString t = QStringLiteral("Nakladnaya");
    const QString name = QStringLiteral("Материальные ценности");
    const QString extra = QStringLiteral("Доп");
    // chis 1 reads the cell as a number, written with a decimal comma, and gives "0" when the cell
    // is missing or not a number; chis 0 gives the text as stored, or empty when anything is
    // missing or refused.
    struct Case
    {
        QString column, table, id;
        int chis;
        QString expected;
    } cases[] = {
        {name, t, "1", 0, "Мука"},
        {extra, t, "1", 1, "2,5"},        // a stored point reads as the normalised number
        {extra, t, "2", 1, "0"},          // words read as a number give 0
        {extra, t, "3", 1, "0"},          // no value
        {extra, t, "3", 0, ""},
        {name, t, "99", 0, ""},           // no such row
        {name, t, "99", 1, "0"},
        {name, t, "", 0, ""},             // id that is not a number
        {name, t, "", 1, "0"},
        {name, t, "1 OR 1=1", 0, ""},
        {"Нет столбца", t, "1", 0, ""},   // missing column
        {name, "Нет таблицы", "1", 1, "0"},
        {"x\" FROM Razdel --", t, "1", 0, ""}, // refused identifier
    };
    for (const Case& c : cases)
        EXPECT_EQ(SchitDan(base(), c.column, c.table, c.id, c.chis), c.expected) << c.column.toStdString() << " " << c.id.toStdString();
}

TEST_F(TableOps, ShitIdFindsTheFirstMatchingRowOrNothing)
{
    // The match is exact and case sensitive; no match, or a missing table, gives an empty string.
    EXPECT_EQ(ShitId(base(), "Nakladnaya", "Материальные ценности", "Сахар"), "2");
    EXPECT_EQ(ShitId(base(), "Nakladnaya", "Материальные ценности", "сахар"), "");
    EXPECT_EQ(ShitId(base(), "Nakladnaya", "Материальные ценности", "Перец"), "");
    EXPECT_EQ(ShitId(base(), "Нет таблицы", "Материальные ценности", "Сахар"), "");
}

TEST_F(TableOps, ZapisDanStoresAnyTextAndReportsErrors)
{
    // The text with quotes and a statement end is stored and read back unchanged, and Razdel still
    // exists afterwards.
    const QString tricky = QStringLiteral("Д'Артаньян \"; DROP TABLE Razdel; --");
    ZapisDan(base(), "Nakladnaya", "Материальные ценности", tricky, "1");
    EXPECT_EQ(SchitDan(base(), "Материальные ценности", "Nakladnaya", "1", 0), tricky);
    EXPECT_TRUE(tableExists(base(), "Razdel"));
    // Unlike SchitDan, ZapisDan throws for a missing column or table, an id that is not a number,
    // and a table name holding ']'.
    EXPECT_THROW(ZapisDan(base(), "Nakladnaya", "Нет столбца", "1", "1"), EngineError);
    EXPECT_THROW(ZapisDan(base(), "Нет таблицы", "Доп", "1", "1"), EngineError);
    EXPECT_THROW(ZapisDan(base(), "Nakladnaya", "Доп", "1", "x"), EngineError);
    EXPECT_THROW(ZapisDan(base(), "Nakladnaya]", "Доп", "1", "1"), EngineError);
}

TEST_F(TableOps, ListsAndCounts)
{
    EXPECT_EQ(SpisRecord(base(), "Материальные ценности", "Nakladnaya"), QStringList({"Мука", "Сахар", "Соль"}));
    // SpisRecord throws for a missing table; KolStrokTabl gives 0 for an empty table and throws
    // for a missing one.
    EXPECT_THROW(SpisRecord(base(), "id", "PodRazdel_Нет"), EngineError);
    EXPECT_EQ(KolStrokTabl(base(), "Nakladnaya"), 3);
    EXPECT_EQ(KolStrokTabl(base(), "BS_obr"), 0);
    EXPECT_THROW(KolStrokTabl(base(), "Нет таблицы"), EngineError);

    base().exec("INSERT INTO \"BS_obr\" (\"Выбор\", \"Название\", \"Цена 1 п\", \"Порций\", \"Выход\", "
                "\"Калорийность\", \"Раздел\", \"Номер блюда\", \"Б\", \"Ж\", \"У\") "
                "VALUES ('1', 'Каша', '12,5', '20', '200', '150', 'гарнир', '17', '1', '2', '3')");
    const TMasRecord2 dishes = SpisBlud(base(), "BS_obr");
    ASSERT_EQ(dishes.size(), 1);
    // A DishRow starts with the row id, followed by the columns in their insert order.
    const DishRow expected{"1", "1", "Каша", "12,5", "20", "200", "150", "гарнир", "17", "1", "2", "3"};
    EXPECT_EQ(dishes[0], expected);
}

TEST_F(TableOps, DeletedHighestIdIsNeverReused)
{
    // After the highest id, 3, is deleted, the next insert gets 4, not 3.
    DelStrokTable(base(), "Nakladnaya", "3");
    DelStrokTable(base(), "Nakladnaya", "3"); // a missing row is no error
    base().exec("INSERT INTO \"Nakladnaya\" (\"Материальные ценности\") VALUES ('Перец')");
    EXPECT_EQ(ShitId(base(), "Nakladnaya", "Материальные ценности", "Перец"), "4");
}

TEST_F(TableOps, CopyKeepsRowsIdsAndSequence)
{
    DelStrokTable(base(), "Nakladnaya", "3");
    // The copy keeps ids 1 and 2, the text "2.5" exactly as stored, and the sequence, so a new row
    // in the copy also gets 4.
    KopirTabl(base(), "Копия", "Nakladnaya");
    EXPECT_EQ(SpisRecord(base(), "id", "Копия"), QStringList({"1", "2"}));
    EXPECT_EQ(SchitDan(base(), "Доп", "Копия", "1", 0), "2.5");
    base().exec("INSERT INTO \"Копия\" (\"Материальные ценности\") VALUES ('Перец')");
    EXPECT_EQ(ShitId(base(), "Копия", "Материальные ценности", "Перец"), "4");

    // Onto an existing name: refused, both tables as they were.
    EXPECT_THROW(KopirTabl(base(), "Копия", "Nakladnaya"), EngineError);
    EXPECT_EQ(KolStrokTabl(base(), "Копия"), 3);
    EXPECT_EQ(KolStrokTabl(base(), "Nakladnaya"), 2);
    EXPECT_THROW(KopirTabl(base(), "Другая", "Нет таблицы"), EngineError);

    DelTbl(base(), "Копия");
    EXPECT_FALSE(tableExists(base(), "Копия"));
    EXPECT_THROW(DelTbl(base(), "Копия"), EngineError);
}

TEST_F(TableOps, LongestTableNamesWork)
{
    // 30 Cyrillic letters and 30 Latin ones give a 72-character dish table name: 30 + 30, plus 12
    // for "BS_R_", "^PodR_" and the final "^".
    const QString kind(30, QChar(0x0416));    // Ж × 30
    const QString section(30, QChar('z'));
    const QString dishes = dishTable(kind, section);
    ASSERT_EQ(dishes.size(), 72);
    KopirTabl(base(), dishes, "BS_obr");
    KopirTabl(base(), weightTable(kind, section), "GB_obr");
    EXPECT_EQ(KolStrokTabl(base(), dishes), 0);
    const QString renamed = dishTable(kind, QString(30, QChar('y')));
    KopirTabl(base(), renamed, dishes);
    DelTbl(base(), dishes);
    EXPECT_TRUE(tableExists(base(), renamed));
}

TEST_F(TableOps, DroppingColumnsRebuildsTheTableWithItsIdsAndSequence)
{
    // After row 3 is deleted and 7_num_2 is dropped, the rebuilt table keeps row 2's values and
    // the sequence, so the next insert gets 4.
    addTextColumn(base(), "Nakladnaya", "7_num_1", "0");
    addTextColumn(base(), "Nakladnaya", "7_num_2", "0");
    ZapisDan(base(), "Nakladnaya", "7_num_1", "0,5", "2");
    DelStrokTable(base(), "Nakladnaya", "3");
    dropColumns(base(), "Nakladnaya", {"7_num_2"});
    EXPECT_FALSE(columnNames(base(), "Nakladnaya").contains("7_num_2"));
    EXPECT_EQ(SchitDan(base(), "7_num_1", "Nakladnaya", "2", 1), "0,5");
    EXPECT_EQ(SchitDan(base(), "Материальные ценности", "Nakladnaya", "2", 0), "Сахар");
    base().exec("INSERT INTO \"Nakladnaya\" (\"Материальные ценности\") VALUES ('Перец')");
    EXPECT_EQ(ShitId(base(), "Nakladnaya", "Материальные ценности", "Перец"), "4");
}

TEST_F(TableOps, TransactionRollsBackAWholeCascade)
{
    try {
        // The third step names a missing column and throws before commit, so leaving the scope
        // without commit must undo both the table copy and the added column.
        Transaction transaction(base());
        KopirTabl(base(), "PodRazdel_Обед", "PodRazdel_obr");
        addTextColumn(base(), "Nakladnaya", "Цена_num_1", "0");
        ZapisDan(base(), "Nakladnaya", "Нет столбца", "1", "1");
        transaction.commit();
    } catch (const EngineError&) {
    }
    EXPECT_FALSE(tableExists(base(), "PodRazdel_Обед"));
    EXPECT_FALSE(columnNames(base(), "Nakladnaya").contains("Цена_num_1"));
}

TEST(Naming, RefusesIdentifiersThatCouldChangeAStatement)
{
    // Quotes, square brackets, semicolons, dots, newlines and empty text are refused; other names
    // come back wrapped in square brackets, and the table name helpers join kind and section with
    // fixed prefixes and '^'.
    for (const char* bad : {"a\"b", "a]b", "a;b", "a.b", "", "a'b", "a\nb"})
        EXPECT_THROW(quoteIdent(QString::fromUtf8(bad)), EngineError) << bad;
    EXPECT_EQ(quoteIdent("BS_R_Завтрак^PodR_Горячее^"), "[BS_R_Завтрак^PodR_Горячее^]");
    EXPECT_EQ(dishTable("Завтрак", "Горячее"), "BS_R_Завтрак^PodR_Горячее^");
    EXPECT_EQ(weightTable("Завтрак", "Горячее"), "GB_R_Завтрак^PodR_Горячее^");
    EXPECT_EQ(sectionTable("Завтрак"), "PodRazdel_Завтрак");
}

} // namespace
