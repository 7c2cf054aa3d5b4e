/*
 * Checks a base against its structural rules and collects one text for each broken rule instead of
 * stopping at the first. The product list of the requisition table Nakladnaya is the reference:
 * the GB_obr template and each section's weight table must hold the same ids with the same names.
 * The menu kinds in Razdel must match the Podpisi rows and have the six requisition columns each.
 * Each kind's section table lists its sections, and each section needs a dish table and a weight
 * table with one pair of columns per dish.
 */
#include "store/Invariants.h"

#include "store/Base.h"
#include "store/Naming.h"
#include "store/Schema.h"
#include "store/TableOps.h"

#include <QMap>
#include <QSet>

namespace store {

namespace {

// Product id -> name, from the named column.
QMap<QString, QString> products(Base& base, const QString& table, const QString& nameColumn)
{
    // Keyed by the id text, so two tables match only when they hold the same ids and each id
    // carries the same name.
    QMap<QString, QString> result;
    Statement query = base.prepare(
        QStringLiteral("SELECT \"id\", %1 FROM %2").arg(quoteIdent(nameColumn), quoteIdent(table)));
    while (query.next())
        result.insert(query.text(0), query.text(1));
    return result;
}

void checkUnique(const QStringList& names, const QString& where, QStringList& problems)
{
    // A set drops duplicates, so a smaller size means some name appears more than once;
    // ["a","b","a"] gives 2 against 3.
    if (QSet<QString>(names.begin(), names.end()).size() != names.size())
        problems << QStringLiteral("повторяющиеся названия в %1").arg(where);
}

void checkSection(Base& base, const QString& kind, const QString& section,
                  const QMap<QString, QString>& productNames, QStringList& problems)
{
    const QString dishes = dishTable(kind, section);
    const QString weights = weightTable(kind, section);
    // Without either table the column and product checks below cannot run, so the section is
    // reported once and skipped.
    if (!tableExists(base, dishes) || !tableExists(base, weights)) {
        problems << QStringLiteral("нет таблиц блюд или весов раздела %1 / %2").arg(kind, section);
        return;
    }
    checkUnique(SpisRecord(base, QStringLiteral("Название"), dishes), dishes, problems);
    // The weight table must have exactly these six columns plus two per dish id, so an extra
    // column and a missing one both make the sets differ; dishes with ids 3 and 5 add 3_num_1,
    // 3_num_2, 5_num_1 and 5_num_2.
    QSet<QString> expected{QStringLiteral("id"), QStringLiteral("Продукт"), QStringLiteral("Цена с наценкой"),
                           QStringLiteral("Кол-во продуктов"), QStringLiteral("Сумма"), QStringLiteral("Доп")};
    for (const QString& dish : SpisRecord(base, QStringLiteral("id"), dishes))
        expected << onePortionColumn(dish) << allPortionsColumn(dish);
    const QStringList columns = columnNames(base, weights);
    if (QSet<QString>(columns.begin(), columns.end()) != expected)
        problems << QStringLiteral("столбцы блюд в %1 не совпадают с блюдами").arg(weights);
    if (products(base, weights, QStringLiteral("Продукт")) != productNames)
        problems << QStringLiteral("продукты в %1 не совпадают с требованием-накладной").arg(weights);
}

} // namespace

QStringList checkInvariants(Base& base)
{
    QStringList problems;
    const QMap<QString, QString> productNames =
        products(base, QStringLiteral("Nakladnaya"), QStringLiteral("Материальные ценности"));
    if (products(base, QStringLiteral("GB_obr"), QStringLiteral("Продукт")) != productNames)
        problems << QStringLiteral("продукты GB_obr не совпадают с требованием-накладной");

    const QStringList requisitionColumns = columnNames(base, QStringLiteral("Nakladnaya"));
    // Both lists come from SpisRecord ordered by id, so kindIds[i] is the id of kinds[i].
    const QStringList kindIds = SpisRecord(base, QStringLiteral("id"), QStringLiteral("Razdel"));
    const QStringList kinds = SpisRecord(base, QStringLiteral("Вид меню"), QStringLiteral("Razdel"));
    checkUnique(kinds, QStringLiteral("Razdel"), problems);
    const QStringList signatureIds = SpisRecord(base, QStringLiteral("id"), QStringLiteral("Podpisi"));
    if (QSet<QString>(signatureIds.begin(), signatureIds.end()) != QSet<QString>(kindIds.begin(), kindIds.end()))
        problems << QStringLiteral("строки Podpisi не совпадают с видами меню");

    // Each requisition column that starts with a kind prefix must end in a known kind id; a column
    // Цена_num_4 with no kind 4 is reported.
    for (const QString& column : requisitionColumns) {
        for (const QString& prefix : kindColumnPrefixes()) {
            if (column.startsWith(prefix) && !kindIds.contains(column.mid(prefix.size())))
                problems << QStringLiteral("столбец %1 без вида меню").arg(column);
        }
    }
    for (int i = 0; i < kinds.size(); ++i) {
        for (const QString& prefix : kindColumnPrefixes()) {
            if (!requisitionColumns.contains(prefix + kindIds[i]))
                problems << QStringLiteral("нет столбца %1%2").arg(prefix, kindIds[i]);
        }
        // Section tables are named by the kind's name, while the requisition columns use its id.
        const QString sections = sectionTable(kinds[i]);
        if (!tableExists(base, sections)) {
            problems << QStringLiteral("нет таблицы разделов %1").arg(sections);
            continue;
        }
        const QStringList sectionNames = SpisRecord(base, QStringLiteral("Раздел меню"), sections);
        checkUnique(sectionNames, sections, problems);
        for (const QString& section : sectionNames)
            checkSection(base, kinds[i], section, productNames, problems);
    }
    return problems;
}

} // namespace store
