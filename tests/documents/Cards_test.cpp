/*
 * Tests three writers of calculation cards: Calc for one dish, cardForSelectedDish for the dish
 * picked in a list, and cardsForDishes for a set of dishes. Cards are written as windows-1251 HTML
 * under workFolder/base/date/calc/kind/section. The fixture builds a temporary base with a kind
 * row, a signatures row keyed by the kind id, and a weight table copied from GB_obr with a
 * one-portion column for dish 1. Two products are added to both Nakladnaya and that table. The
 * tests cover the file contents, each message a writer returns, skipped dishes, write and folder
 * failures, and names that clean to the same file name.
 */
#include "documents/Cards.h"
#include "documents/Encoding.h"
#include "store/Naming.h"
#include "store/Schema.h"
#include "store/Statement.h"
#include "store/TableOps.h"
#include "support/TempBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <ostream>

// Lets gtest print QString values as quoted text in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using documents::CardDish;
using documents::CardProductRow;

const QString kind = QStringLiteral("Обед");
const QString section = QStringLiteral("Первое");
const QString date = QStringLiteral("15.12.2026");
const QString written = QStringLiteral("Калькуляционная карточка сфорирована");
// The skip note follows the success text after a CRLF. It is the message cardsForDishes returns
// when some dishes were left out.
const QString skippedMessage = written + QStringLiteral("\r\nТе блюда, у которых отсутствует цена за 1п или не "
                                                        "указано количество порций, не были расчитаны");

// A kind with one section whose weight table holds two products priced for dish 1.
class CardsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store::Base& base = temp.base();
        // The kind row's new id becomes setting.kindId, which keys the signatures row below.
        store::Statement kindRow = base.prepare(QStringLiteral("INSERT INTO [Razdel] ([Вид меню]) VALUES (?)"));
        kindRow.bind(1, kind);
        kindRow.run();
        setting.kindId = base.lastInsertId();
        // Only slots pol_1 and pol_12 are filled. CalcWritesTheCardOfTheDishInWindows1251 expects
        // the first in bold and the twelfth in a signature cell.
        store::Statement signatures =
            base.prepare(QStringLiteral("INSERT INTO [Podpisi] ([id], [pol_1], [pol_12]) VALUES (?, ?, ?)"));
        signatures.bind(1, setting.kindId);
        signatures.bind(2, QStringLiteral("Столовая"));
        signatures.bind(3, QStringLiteral("Петрова А. А."));
        signatures.run();
        // The weight table is copied from GB_obr, and then dish 1's one-portion column is added
        // with "0" as its default.
        store::KopirTabl(base, store::weightTable(kind, section), QStringLiteral("GB_obr"));
        store::addTextColumn(base, store::weightTable(kind, section), store::onePortionColumn(QStringLiteral("1")),
                             QStringLiteral("0"));
        // Potato is 0,2 at 30 and salt 0,002 at 12,5. These numbers give the totals expected
        // below.
        products = {addProduct(QStringLiteral("17"), QStringLiteral("Картофель"), QStringLiteral("30"),
                               QStringLiteral("0,2")),
                    addProduct(QStringLiteral("4"), QStringLiteral("Соль"), QStringLiteral("12,5"),
                               QStringLiteral("0,002"))};

        setting.workFolder = temp.workFolder();
        setting.date = date;
        setting.kind = kind;
        setting.section = section;
        setting.organisation = QStringLiteral("Школа № 1");
        setting.okud = QStringLiteral("0330501");
        // A fixed time makes the document number built from date and time the same on every run.
        setting.time = [] { return QStringLiteral("10:11:12"); };
    }

    // The Nakladnaya row's new id is also used as the weight table id, so both tables name the
    // product by the same id. The returned row holds only the id and name.
    CardProductRow addProduct(const QString& code, const QString& name, const QString& price, const QString& weight)
    {
        store::Base& base = temp.base();
        store::Statement requisition = base.prepare(
            QStringLiteral("INSERT INTO [Nakladnaya] ([№], [Материальные ценности]) VALUES (?, ?)"));
        requisition.bind(1, code);
        requisition.bind(2, name);
        requisition.run();
        const QString id = QString::number(base.lastInsertId());
        store::Statement weights =
            base.prepare(QStringLiteral("INSERT INTO %1 ([id], [Продукт], [Цена с наценкой], %2) VALUES (?, ?, ?, ?)")
                             .arg(store::quoteIdent(store::weightTable(kind, section)),
                                  store::quoteIdent(store::onePortionColumn(QStringLiteral("1")))));
        weights.bind(1, id);
        weights.bind(2, name);
        weights.bind(3, price);
        weights.bind(4, weight);
        weights.run();
        return {id, name};
    }

    // Id "1" matches the one-portion column made in SetUp. Defaults are price 45, 20 portions and
    // chosen, with recipe number 7.
    static CardDish dish(const QString& name, const QString& price = QStringLiteral("45"),
                         const QString& portions = QStringLiteral("20"), const QString& choice = QStringLiteral("1"))
    {
        return {QStringLiteral("1"), choice, name, price, portions, QStringLiteral("7")};
    }

    QString folder() const
    {
        // The folder cards are written to: workFolder/base/<date>/calc/<kind>/<section>.
        return temp.workFolder() + QStringLiteral("/base/") + date + QStringLiteral("/calc/") + kind + u'/' + section;
    }

    QByteArray cardBytes(const QString& fileName) const
    {
        QFile file(folder() + u'/' + fileName);
        // A missing file reads as empty bytes, which the tests take to mean nothing was written.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TempBase temp;
    documents::CardSetting setting;
    QList<CardProductRow> products;
};

TEST_F(CardsTest, CalcWritesTheCardOfTheDishInWindows1251)
{
    // The expected path shows the file name is made from the dish name with some characters
    // removed.
    const QString path = documents::Calc(temp.base(), setting, dish(QStringLiteral("Пюре «Нежное»")), products);
    EXPECT_EQ(path, folder() + QStringLiteral("/Пюре Нежное».html"));
    const QByteArray bytes = cardBytes(QStringLiteral("Пюре Нежное».html"));
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.endsWith("</body></html>\r\n"));
    // Codes, weights and prices come from the base; 20 × (0,2 × 30 + 0,002 × 12,5) = 120,5.
    EXPECT_TRUE(bytes.contains(documents::toWindows1251(QStringLiteral(
        "<td>1</td>\r\n<td>Картофель</td>\r\n<td>17</td>\r\n<td>0,200</td>\r\n<td>30,00</td>\r\n<td>6,00</td>"))));
    EXPECT_TRUE(bytes.contains(documents::toWindows1251(QStringLiteral(
        "<td>2</td>\r\n<td>Соль</td>\r\n<td>4</td>\r\n<td>0,002</td>\r\n<td>12,50</td>\r\n<td>0,03</td>"))));
    EXPECT_TRUE(bytes.contains("<td>X</td>\r\n<td>X</td>\r\n<td>120,50</td>"));
    // The document number is the date digits followed by the fixed time 10:11:12 as digits.
    EXPECT_TRUE(bytes.contains("<td>15122026101112</td>"));
    EXPECT_TRUE(bytes.contains(documents::toWindows1251(QStringLiteral("<b>Столовая</b>"))));
    EXPECT_TRUE(bytes.contains(documents::toWindows1251(QStringLiteral("<td>Петрова А. А.<br><br></td>"))));
}

TEST_F(CardsTest, TheSelectedDishItemAnswersWithItsMessages)
{
    struct Case
    {
        std::optional<CardDish> dish;
        QString message;
        bool cardWritten;
    };
    // Cases, in order: no dish, price zero, price not a number, zero portions, and a dish that is
    // unchosen but complete. This item writes a card even for an unchosen dish.
    const Case cases[] = {
        {std::nullopt, QStringLiteral("Вы не выбрали блюдо"), false},
        {dish(QStringLiteral("Суп"), QStringLiteral("0")), QStringLiteral("У выбранного блюда отсутствует цена за 1п"),
         false},
        {dish(QStringLiteral("Суп"), QStringLiteral("abc")),
         QStringLiteral("У выбранного блюда отсутствует цена за 1п"), false},
        {dish(QStringLiteral("Суп"), QStringLiteral("45"), QStringLiteral("0")),
         QStringLiteral("У выбранного блюда не указано количество порций"), false},
        {dish(QStringLiteral("Суп"), QStringLiteral("45"), QStringLiteral("20"), QStringLiteral("0")), written, true},
    };
    for (const Case& c : cases) {
        // The folder is emptied before each case, so a file that exists can only come from that
        // case.
        QDir(folder()).removeRecursively();
        EXPECT_EQ(documents::cardForSelectedDish(temp.base(), setting, c.dish, products), c.message);
        EXPECT_EQ(QFile::exists(folder() + QStringLiteral("/Суп.html")), c.cardWritten) << c.message.toStdString();
    }
}

TEST_F(CardsTest, TheMarkedAndAllItemsWriteTheDishesWithPriceAndPortions)
{
    // Soup is chosen and complete. Kasha is unchosen but priced. Chai has no price.
    const QList<CardDish> dishes{dish(QStringLiteral("Суп")),
                                 dish(QStringLiteral("Каша"), QStringLiteral("30"), QStringLiteral("5"), QStringLiteral("0")),
                                 dish(QStringLiteral("Чай"), QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("0"))};
    // With the marked-only flag true, only chosen Soup is written and no message is returned.
    EXPECT_EQ(documents::cardsForDishes(temp.base(), setting, dishes, true, products), QString());
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("/Суп.html")));
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/Каша.html")));

    // With the flag false, Kasha is written too. Chai is skipped, so the skip note is returned.
    EXPECT_EQ(documents::cardsForDishes(temp.base(), setting, dishes, false, products), skippedMessage);
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("/Каша.html")));
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/Чай.html")));

    // An empty list writes nothing and returns no message.
    EXPECT_EQ(documents::cardsForDishes(temp.base(), setting, {}, false, products), QString());
}

TEST_F(CardsTest, ACardThatCannotBeWrittenIsNamedAndTheOthersAreStillWritten)
{
    // A folder standing where the first card's file should go.
    ASSERT_TRUE(QDir().mkpath(folder() + QStringLiteral("/Суп.html")));
    const QList<CardDish> dishes{dish(QStringLiteral("Суп")), dish(QStringLiteral("Каша"))};
    const QString message = documents::cardsForDishes(temp.base(), setting, dishes, false, products);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Не удалось записать файл ")));
    EXPECT_TRUE(message.contains(QStringLiteral("Суп.html")));
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("/Каша.html")));
    // Hidden files are listed too, so a leftover temporary file would make this fail.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Каша.html")}); // nothing half-written beside them

    // The single-dish item reports the same failure for the blocked file.
    const QString single = documents::cardForSelectedDish(temp.base(), setting, dish(QStringLiteral("Суп")), products);
    EXPECT_TRUE(single.startsWith(QStringLiteral("Не удалось записать файл "))) << single.toStdString();
}

TEST_F(CardsTest, ACardFolderThatCannotBeMadeIsSaidOnce)
{
    // The parent folder exists, but a plain file takes the card folder's place.
    QDir().mkpath(QFileInfo(folder()).path());
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the card folder should be
    blocker.close();
    const QString message = documents::cardsForDishes(
        temp.base(), setting, {dish(QStringLiteral("Суп")), dish(QStringLiteral("Каша"))}, false, products);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Не удалось создать папку "))) << message.toStdString();
    // Two dishes fail on the same folder, yet the message has no CRLF, so the failure is reported
    // only once.
    EXPECT_FALSE(message.contains(QStringLiteral("\r\n")));
}

TEST_F(CardsTest, NamesThatCleanAlikeShareOneFileAndTheLaterWins)
{
    // Both names clean to "Суп", so they share Суп.html. The second call, with price 99,
    // overwrites the first.
    documents::Calc(temp.base(), setting, dish(QStringLiteral("Суп?"), QStringLiteral("10")), products);
    documents::Calc(temp.base(), setting, dish(QStringLiteral("Суп*"), QStringLiteral("99")), products);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("Суп.html")});
    EXPECT_TRUE(cardBytes(QStringLiteral("Суп.html")).contains("99,00"));

    // A name made only of removed characters still gives a file, named ".html".
    documents::Calc(temp.base(), setting, dish(QStringLiteral("<>:?*")), products);
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("/.html")));
}

} // namespace
