/*
 * Reads the first column of a query into a list: either the kind names of "Razdel" or the section
 * names held in a kind's section table, both in id order.
 */
#include "calc/KindSections.h"

#include "store/Base.h"
#include "store/Naming.h"

namespace calc {

namespace {

QStringList firstColumn(store::Base& base, const QString& sql)
{
    store::Statement query = base.prepare(sql);
    QStringList values;
    while (query.next())
        values << query.text(0);
    return values;
}

} // namespace

QStringList kindNames(store::Base& base)
{
    return firstColumn(base, QStringLiteral("SELECT [Вид меню] FROM [Razdel] ORDER BY [id]"));
}

QStringList kindSections(store::Base& base, const QString& kind)
{
    return firstColumn(base, QStringLiteral("SELECT [Раздел меню] FROM %1 ORDER BY [id]")
                                 .arg(store::quoteIdent(store::sectionTable(kind))));
}

} // namespace calc
