/*
 * Shared fixture for the document tests: each test gets a fresh temporary base, which SetUp fills
 * through the calcseed helpers and then copies into `day`, the settings the document functions
 * read. The seeding order matters: the kind id is needed for the requisition column names, and
 * dish ids are needed for the per-dish weight columns, so dishes come before weights. Tests change
 * fields of `day` before calling a document function. body() cuts the frame away so the tests can
 * compare only the generated content.
 */
#pragma once

// A day base with one kind of three sections and four products, written straight into the
// store, and the settings the documents print from.
#include "calc/CalcSeed.h"
#include "documents/DayDocuments.h"
#include "store/Naming.h"
#include "support/TempBase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <ostream>

// gtest finds this overload by argument-dependent lookup and prints QString values as quoted text
// in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

class DocumentSeed : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureCoreApplication();
        // The id is kept because requisition() derives five of its column names from it.
        kindId = calcseed::kind(base(), kind);
        // All four sections are created even though `empty` gets no dishes and `free` gets only a
        // dish priced at zero.
        for (const QString& section : {soups, mains, empty, free})
            calcseed::section(base(), kind, section);
        potato = calcseed::product(base(), QStringLiteral("Картофель"));
        carrot = calcseed::product(base(), QStringLiteral("Морковь"));
        salt = calcseed::product(base(), QStringLiteral("Соль"));
        odd = calcseed::product(base(), QStringLiteral("Пряность"));
        // Values follow the column order in requisition(). The sum equals requested times price:
        // 2,5 × 30 = 75.
        requisition(potato, {QStringLiteral("1"), QStringLiteral("кг"), QStringLiteral("2,5"), QStringLiteral("2,5"),
                             QStringLiteral("30"), QStringLiteral("75"), QStringLiteral("К-1")});
        // Here 0,4 × 25,125 = 10,05, a price with three decimals that the two-decimal money format
        // rounds to 25,13.
        requisition(carrot, {QStringLiteral("2"), QStringLiteral("кг"), QStringLiteral("0,4"), QStringLiteral("0,3"),
                             QStringLiteral("25,125"), QStringLiteral("10,05"), QString()});
        requisition(salt, {QStringLiteral("3"), QStringLiteral("кг"), QStringLiteral("0"), QStringLiteral("1"),
                           QStringLiteral("1"), QStringLiteral("0"), QString()});
        // Not a number where a number is tested: counts as zero.
        requisition(odd, {QStringLiteral("4"), QStringLiteral("г"), QStringLiteral("много"), QStringLiteral("0"),
                          QStringLiteral("0"), QStringLiteral("0"), QString()});

        // Борщ is chosen while Щи is not, so only Борщ appears in the soups documents.
        borsch = dish(soups, QStringLiteral("Борщ"), true, {QStringLiteral("25,5"), QStringLiteral("10"),
                                                            QStringLiteral("250"), QStringLiteral("120")});
        dish(soups, QStringLiteral("Щи"), false, {QStringLiteral("20"), QStringLiteral("10"), QStringLiteral("250"),
                                                 QStringLiteral("100")});
        // The name carries markup, an ampersand and quotes to test escaping. The yield "200/5"
        // tests that a yield is kept as text.
        tricky = dish(mains, QStringLiteral("<b>Суп</b> & \"компот\""), true,
                      {QStringLiteral("40"), QStringLiteral("5"), QStringLiteral("200/5"), QStringLiteral("310,5")});
        // Priced at zero with empty calories, and named with characters both inside and outside
        // the code page. It still appears, because its section also has a priced dish.
        cutlet = dish(mains, QStringLiteral("Котлета ǅ€ё"), true,
                      {QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("90"), QStringLiteral("")});
        // A section whose only chosen dish costs nothing: left out of the menu.
        dish(free, QStringLiteral("Хлеб"), true, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("30"),
                                                 QStringLiteral("70")});

        // Computed once for the per-dish cells below. Carrot and salt get zero or empty quantities
        // and no per-dish cells here, so only potato makes a row in the soups requisition.
        const QString soupWeights = store::weightTable(kind, soups);
        weights(soups, potato, {QStringLiteral("30"), QStringLiteral("1,5"), QStringLiteral("45")});
        weights(soups, carrot, {QStringLiteral("25"), QStringLiteral("0"), QStringLiteral("0")});
        weights(soups, salt, {QStringLiteral("1"), QString(), QStringLiteral("0")});
        // Borsch uses 0,15 per portion and 1,5 across its 10 portions.
        calcseed::put(base(), soupWeights, store::onePortionColumn(borsch), potato, QStringLiteral("0,15"));
        calcseed::put(base(), soupWeights, store::allPortionsColumn(borsch), potato, QStringLiteral("1,5"));
        weights(mains, potato, {QStringLiteral("30"), QStringLiteral("1"), QStringLiteral("30")});
        weights(mains, carrot, {QStringLiteral("25,125"), QStringLiteral("0,4"), QStringLiteral("10,05")});
        const QString mainWeights = store::weightTable(kind, mains);
        // Tricky uses only potato and cutlet uses only carrot, so each product row has blanks
        // under the dish that does not use it.
        calcseed::put(base(), mainWeights, store::onePortionColumn(tricky), potato, QStringLiteral("0,2"));
        calcseed::put(base(), mainWeights, store::allPortionsColumn(tricky), potato, QStringLiteral("1"));
        calcseed::put(base(), mainWeights, store::onePortionColumn(cutlet), carrot, QStringLiteral("0,08"));
        calcseed::put(base(), mainWeights, store::allPortionsColumn(cutlet), carrot, QStringLiteral("0,4"));

        day.workFolder = m_temp.workFolder();
        day.date = QStringLiteral("01.09.2026");
        day.kind = kind;
        day.kindId = kindId;
        day.sections = QStringList{soups, mains, empty, free};
        // Signatures п1 to п14 reveal their index in the output; for example, the menu title
        // prints signatures[13], which is "п14".
        for (int n = 1; n <= 14; ++n)
            day.signatures[n - 1] = QStringLiteral("п%1").arg(n);
        day.organisation = QStringLiteral("Школа № 5 <Заря>");
        day.okud = QStringLiteral("0315006");
        day.okpo = QStringLiteral("12345678");
        // Money is printed with 2 decimals and both weight columns with 3. WeightsAtEachPrecision
        // overrides these values.
        day.tochDeng = 2;
        day.tochVes1p = 3;
        day.tochVesNp = 3;
    }

    store::Base& base() { return m_temp.base(); }
    // This order decides the order of the product rows in the requisition.
    QStringList productIds() const { return {potato, carrot, salt, odd}; }

    // №, unit, requested, issued, price, sum, card number
    void requisition(const QString& id, const QStringList& values)
    {
        // The first two column names are fixed and the other five depend on the kind id. `values`
        // must hold seven entries in this order.
        const QStringList columns{QStringLiteral("№"), QStringLiteral("Единицы измерения"),
                                  store::requestedColumn(kindId), store::issuedColumn(kindId),
                                  store::priceColumn(kindId), store::sumColumn(kindId), store::cardColumn(kindId)};
        for (int c = 0; c < columns.size(); ++c)
            calcseed::put(base(), QStringLiteral("Nakladnaya"), columns[c], id, values[c]);
    }

    // price per portion, portions, yield, calories
    QString dish(const QString& section, const QString& name, bool chosen, const QStringList& values)
    {
        // values[1] (portions) and `chosen` go to calcseed::dish, and the remaining values fill
        // dish table columns. Ids are numbered within each section's table.
        const QString id = calcseed::dish(base(), kind, section, name, values[1], chosen);
        const QString table = store::dishTable(kind, section);
        calcseed::put(base(), table, QStringLiteral("Цена 1 п"), id, values[0]);
        calcseed::put(base(), table, QStringLiteral("Выход"), id, values[2]);
        calcseed::put(base(), table, QStringLiteral("Калорийность"), id, values[3]);
        // Section, number and the Б/Ж/У cells are derived from the id, so each dish's values are
        // distinct and predictable: dish 1 gets "№1" and "1,1".
        calcseed::put(base(), table, QStringLiteral("Раздел"), id, QStringLiteral("гор. ") + section);
        calcseed::put(base(), table, QStringLiteral("Номер блюда"), id, QStringLiteral("№") + id);
        calcseed::put(base(), table, QStringLiteral("Б"), id, QStringLiteral("1,") + id);
        calcseed::put(base(), table, QStringLiteral("Ж"), id, QStringLiteral("2,") + id);
        calcseed::put(base(), table, QStringLiteral("У"), id, QStringLiteral("3,") + id);
        return id;
    }

    // price with mark-up, quantity, sum
    void weights(const QString& section, const QString& id, const QStringList& values)
    {
        const QString table = store::weightTable(kind, section);
        // Expects three values: price with mark-up, quantity and sum.
        calcseed::put(base(), table, QStringLiteral("Цена с наценкой"), id, values[0]);
        calcseed::put(base(), table, QStringLiteral("Кол-во продуктов"), id, values[1]);
        calcseed::put(base(), table, QStringLiteral("Сумма"), id, values[2]);
    }

    TempBase m_temp;
    const QString kind = QStringLiteral("Обед");
    const QString soups = QStringLiteral("Супы");
    const QString mains = QStringLiteral("Вторые блюда");
    const QString empty = QStringLiteral("Пустой");
    const QString free = QStringLiteral("Бесплатный");
    QString kindId, potato, carrot, salt, odd, borsch, tricky, cutlet;
    documents::DayDocuments day;
};

// The content between "<body>" and "</body>".
inline QString body(const QString& document)
{
    // Adding 7 skips "<body>\r", which matches only the Menu frame's bare \r line break. If the
    // tag is missing, indexOf gives -1 and the cut starts at index 6.
    const qsizetype start = document.indexOf(QStringLiteral("<body>\r")) + 7;
    // The length runs up to the last "</body>", so the closing tags are left out.
    return document.mid(start, document.lastIndexOf(QStringLiteral("</body>")) - start);
}
