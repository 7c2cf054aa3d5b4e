/*
 * Lists the kinds from the "Вид меню" column of "Razdel" and each kind's sections from its section
 * table. allSections pairs them kind by kind, in that order.
 */
#include "dishes/SectionList.h"

#include "store/Naming.h"
#include "store/TableOps.h"

namespace dishes {

QStringList kindNames(store::Base& base)
{
    return store::SpisRecord(base, QStringLiteral("Вид меню"), QStringLiteral("Razdel"));
}

QStringList sectionsOfKind(store::Base& base, const QString& kind)
{
    return store::SpisRecord(base, QStringLiteral("Раздел меню"), store::sectionTable(kind));
}

QList<SectionRef> allSections(store::Base& base)
{
    QList<SectionRef> sections;
    for (const QString& kind : kindNames(base)) {
        for (const QString& section : sectionsOfKind(base, kind))
            sections.append({kind, section});
    }
    return sections;
}

} // namespace dishes
