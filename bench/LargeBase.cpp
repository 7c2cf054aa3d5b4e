/*
 * Generates the benchmark base with direct SQL. It first builds the requisition table Nakladnaya,
 * with one column group per kind and a matching GB_obr row per product. Then, for each kind, it
 * adds a Razdel row, a Podpisi row and a section table, and for each section a dish table and a
 * weight table. One fixed-seed mt19937 passes through every builder in a fixed order, so a shape
 * always yields the same contents. cachedLargeBase names the file after the shape and builds under
 * a ".part" name, renaming only once the build returns.
 */
#include "LargeBase.h"

#include "store/Base.h"
#include "store/Naming.h"
#include "store/Schema.h"
#include "store/Transaction.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace bench {

namespace {

// Formats with a fixed number of decimals and a comma separator, e.g. 0.1234 with 3 decimals gives
// "0.123", then "0,123".
QString decimal(double value, int decimals)
{
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

// One parameterised INSERT is prepared and reused for every row. Values bind by position from 1,
// so each row must list its values in the order of columns.
void insertRows(store::Base& base, const QString& table, const QStringList& columns,
                const std::vector<QStringList>& rows)
{
    QStringList names;
    QStringList marks;
    for (const QString& column : columns) {
        names << store::quoteIdent(column);
        marks << QStringLiteral("?");
    }
    store::Statement insert = base.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                               .arg(store::quoteIdent(table), names.join(QLatin1Char(',')),
                                                    marks.join(QLatin1Char(','))));
    for (const QStringList& row : rows) {
        for (int i = 0; i < row.size(); ++i)
            insert.bind(i + 1, row[i]);
        insert.run();
    }
}

void createTable(store::Base& base, const QString& table, const QStringList& textColumns)
{
    // Every table gets an auto-increment integer id; the other columns are all TEXT, so numbers
    // are stored as text.
    QString sql = QStringLiteral("CREATE TABLE %1 (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT").arg(store::quoteIdent(table));
    for (const QString& column : textColumns)
        sql += QStringLiteral(", %1 TEXT").arg(store::quoteIdent(column));
    base.exec(sql + QLatin1Char(')'));
}

// Each product row gets six values per kind, bound by position to the prefix columns added for
// that kind, so the two loops must stay in the same kind and prefix order.
void buildRequisition(store::Base& base, const LargeBaseShape& shape, std::mt19937& random)
{
    std::uniform_real_distribution<double> price(10, 500);
    std::uniform_int_distribution<int> markup(0, 25);
    QStringList columns{QStringLiteral("id"), QStringLiteral("№"), QStringLiteral("Материальные ценности"),
                        QStringLiteral("Единицы измерения"), QStringLiteral("Доп"), QStringLiteral("Доп2")};
    for (int k = 1; k <= shape.kinds; ++k) {
        for (const QString& prefix : store::kindColumnPrefixes()) {
            // Column names are a prefix followed by the kind number, e.g. the prefix plus "1" for
            // kind 1.
            base.exec(QStringLiteral("ALTER TABLE [Nakladnaya] ADD COLUMN %1 TEXT").arg(store::quoteIdent(prefix + QString::number(k))));
            columns << prefix + QString::number(k);
        }
    }
    std::vector<QStringList> rows;
    std::vector<QStringList> templateRows;
    // Product p has id p in both Nakladnaya and GB_obr. Its price is uniform in 10..500 with two
    // decimals, its markup is 0..25, and p itself fills the fifth value of each kind.
    for (int p = 1; p <= shape.products; ++p) {
        const QString name = QStringLiteral("Продукт %1").arg(p);
        QStringList row{QString::number(p), QString(), name, QStringLiteral("кг"), QStringLiteral("0"), QStringLiteral("0")};
        for (int k = 1; k <= shape.kinds; ++k) {
            row << QStringLiteral("0") << QStringLiteral("0") << decimal(price(random), 2) << QStringLiteral("0")
                << QString::number(p) << QString::number(markup(random));
        }
        rows.push_back(row);
        templateRows.push_back({QString::number(p), name, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                QStringLiteral("0")});
    }
    insertRows(base, QStringLiteral("Nakladnaya"), columns, rows);
    insertRows(base, QStringLiteral("GB_obr"),
               {QStringLiteral("id"), QStringLiteral("Продукт"), QStringLiteral("Цена с наценкой"),
                QStringLiteral("Кол-во продуктов"), QStringLiteral("Сумма"), QStringLiteral("Доп")},
               templateRows);
}

void buildSection(store::Base& base, const LargeBaseShape& shape, const QString& kind, const QString& section,
                  std::mt19937& random)
{
    const QString dishes = store::dishTable(kind, section);
    const QString weights = store::weightTable(kind, section);
    // mid(1) drops the first column because createTable adds id itself; the insert below uses the
    // full list, with the dish number as id.
    createTable(base, dishes, store::dishColumns().mid(1));
    std::uniform_int_distribution<int> portions(10, 100);
    // Each dish is chosen with probability 0.3 and gets 10..100 portions.
    std::bernoulli_distribution chosen(0.3);
    std::vector<QStringList> dishRows;
    for (int d = 1; d <= shape.dishes; ++d) {
        dishRows.push_back({QString::number(d), chosen(random) ? QStringLiteral("1") : QStringLiteral("0"),
                            QStringLiteral("Блюдо %1").arg(d), QStringLiteral("0"), QString::number(portions(random)),
                            QStringLiteral("200"), QStringLiteral("150"), QString(), QString::number(d),
                            QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    }
    insertRows(base, dishes, store::dishColumns(), dishRows);

    QStringList columns{QStringLiteral("id"), QStringLiteral("Продукт"), QStringLiteral("Цена с наценкой"),
                        QStringLiteral("Кол-во продуктов"), QStringLiteral("Сумма"), QStringLiteral("Доп")};
    // Each dish adds two columns, so a weight table has 5 + 2 × 120 = 245 text columns by default.
    for (int d = 1; d <= shape.dishes; ++d)
        columns << store::onePortionColumn(QString::number(d)) << store::allPortionsColumn(QString::number(d));
    createTable(base, weights, columns.mid(1));

    // Which products each dish uses, with one-portion weights of a few grams to a few hundred.
    std::vector<std::vector<QString>> onePortion(shape.products, std::vector<QString>(shape.dishes, QStringLiteral("0")));
    // The product indexes are 0-based and reshuffled per dish. The first count after the shuffle
    // are the products the dish uses, so no product repeats within a dish. Clamping count to the
    // product count keeps a small shape in range.
    std::vector<int> productIds(shape.products);
    std::iota(productIds.begin(), productIds.end(), 0);
    std::uniform_int_distribution<int> used(shape.minProductsPerDish, shape.maxProductsPerDish);
    // Weights lie in 0.001..0.3 kg and are written with three decimals, e.g. "0,125"; the
    // all-portions column stays "0".
    std::uniform_real_distribution<double> weight(0.001, 0.3);
    for (int d = 0; d < shape.dishes; ++d) {
        std::shuffle(productIds.begin(), productIds.end(), random);
        const int count = std::min(used(random), shape.products);
        for (int i = 0; i < count; ++i)
            onePortion[productIds[i]][d] = decimal(weight(random), 3);
    }
    std::vector<QStringList> rows;
    for (int p = 0; p < shape.products; ++p) {
        QStringList row{QString::number(p + 1), QStringLiteral("Продукт %1").arg(p + 1), QStringLiteral("0"),
                        QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        for (int d = 0; d < shape.dishes; ++d)
            row << onePortion[p][d] << QStringLiteral("0");
        rows.push_back(row);
    }
    insertRows(base, weights, columns, rows);
}

} // namespace

QString largeBasePassword()
{
    return QStringLiteral("bench-secret");
}

// Names are built from the index alone, so the benchmarks can rebuild any table name from k and s.
QString kindName(int kind)
{
    return QStringLiteral("Меню %1").arg(kind);
}

QString sectionName(int section)
{
    return QStringLiteral("Раздел %1").arg(section);
}

// The whole build runs in one transaction, committed before close. The builders share one
// generator, so changing their order or any count changes every later random value.
void buildLargeBase(const QString& path, const LargeBaseShape& shape)
{
    store::Base base(largeBasePassword());
    base.createFile(path);
    store::createSchema(base);
    store::Transaction transaction(base);
    std::mt19937 random(20240901);
    buildRequisition(base, shape, random);
    for (int k = 1; k <= shape.kinds; ++k) {
        const QString kind = kindName(k);
        // Kind k gets id k in both Razdel and Podpisi.
        insertRows(base, QStringLiteral("Razdel"), {QStringLiteral("id"), QStringLiteral("Вид меню")},
                   {{QString::number(k), kind}});
        insertRows(base, QStringLiteral("Podpisi"), {QStringLiteral("id"), QStringLiteral("pol_1")},
                   {{QString::number(k), QString()}});
        createTable(base, store::sectionTable(kind), {QStringLiteral("Раздел меню")});
        for (int s = 1; s <= shape.sections; ++s) {
            insertRows(base, store::sectionTable(kind), {QStringLiteral("Раздел меню")}, {{sectionName(s)}});
            buildSection(base, shape, kind, sectionName(s), random);
        }
    }
    transaction.commit();
    base.close();
}

QString cachedLargeBase(const LargeBaseShape& shape)
{
    // All six shape fields go into the file name, so each shape has its own cache file; the
    // default shape gives "stolovaya-bench-10x10x120x500-8-15.bcs".
    const QString path = QDir::temp().filePath(QStringLiteral("stolovaya-bench-%1x%2x%3x%4-%5-%6.bcs")
                                                   .arg(shape.kinds)
                                                   .arg(shape.sections)
                                                   .arg(shape.dishes)
                                                   .arg(shape.products)
                                                   .arg(shape.minProductsPerDish)
                                                   .arg(shape.maxProductsPerDish));
    // A stale ".part" left by an interrupted build is removed first, since buildLargeBase needs a
    // path that does not exist. Renaming only after the build means an interrupted run never
    // leaves a file under the final name.
    if (!QFile::exists(path)) {
        const QString partial = path + QStringLiteral(".part");
        QFile::remove(partial);
        buildLargeBase(partial, shape);
        QFile::rename(partial, path);
    }
    return path;
}

} // namespace bench
