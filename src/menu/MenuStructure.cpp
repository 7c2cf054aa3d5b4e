/*
 * Reads menu kinds and sections and offers small table helpers used when kinds change. Kinds come
 * from Razdel ordered by id, and sections from each kind's section table. listSections tells an
 * unreadable section table (nullopt) apart from an empty one. findSection gives nullopt in both
 * that case and when no section has the id. requireKind throws where findKind would return
 * nothing. markStructureChanged sets the recalculation switch.
 */
#include "menu/MenuStructure.h"

#include "settings/SettingRows.h"
#include "store/Base.h"
#include "store/Error.h"
#include "store/Naming.h"
#include "store/Schema.h"
#include "store/TableOps.h"

namespace menu {

using store::quoteIdent;

QList<Kind> listKinds(store::Base& base)
{
    store::Statement query = base.prepare(QStringLiteral("SELECT \"id\", \"Вид меню\" FROM \"Razdel\" ORDER BY \"id\""));
    QList<Kind> kinds;
    while (query.next())
        kinds << Kind{query.integer(0), query.text(1)};
    return kinds;
}

QStringList kindNames(store::Base& base)
{
    return store::SpisRecord(base, QStringLiteral("Вид меню"), QStringLiteral("Razdel"));
}

std::optional<Kind> findKind(store::Base& base, qint64 kindId)
{
    store::Statement query = base.prepare(QStringLiteral("SELECT \"Вид меню\" FROM \"Razdel\" WHERE \"id\" = ?"));
    query.bind(1, kindId);
    // No matching row means the kind does not exist.
    if (!query.next())
        return std::nullopt;
    return Kind{kindId, query.text(0)};
}

Kind requireKind(store::Base& base, qint64 kindId)
{
    const std::optional<Kind> kind = findKind(base, kindId);
    // The EngineError message carries the missing id.
    if (!kind)
        throw EngineError(QStringLiteral("Нет вида меню с номером %1").arg(kindId));
    return *kind;
}

std::optional<QList<Section>> listSections(store::Base& base, const QString& kindName)
{
    try {
        store::Statement query = base.prepare(QStringLiteral("SELECT \"id\", \"Раздел меню\" FROM %1 ORDER BY \"id\"")
                                                  .arg(quoteIdent(store::sectionTable(kindName))));
        QList<Section> sections;
        while (query.next())
            sections << Section{query.integer(0), query.text(1)};
        return sections;
    } catch (const EngineError&) {
        // Any EngineError while preparing or stepping, such as a missing section table, gives
        // nullopt instead of a partial list.
        return std::nullopt;
    }
}

std::optional<Section> findSection(store::Base& base, const QString& kindName, qint64 sectionId)
{
    const std::optional<QList<Section>> sections = listSections(base, kindName);
    if (!sections)
        return std::nullopt;
    for (const Section& section : *sections) {
        if (section.id == sectionId)
            return section;
    }
    return std::nullopt;
}

QStringList sectionNames(store::Base& base, const QString& kindName)
{
    return store::SpisRecord(base, QStringLiteral("Раздел меню"), store::sectionTable(kindName));
}

QList<SectionRef> allSections(store::Base& base)
{
    QList<SectionRef> sections;
    // Each kind is paired with each of its sections, kind by kind in the order kindNames returns.
    for (const QString& kind : kindNames(base)) {
        for (const QString& section : sectionNames(base, kind))
            sections.append({kind, section});
    }
    return sections;
}

QStringList sectionTables(const QString& kindName, const QStringList& sections)
{
    QStringList tables;
    // Two tables per section, the dish table followed by the weight table.
    for (const QString& section : sections)
        tables << store::dishTable(kindName, section) << store::weightTable(kindName, section);
    return tables;
}

bool anyTableExists(store::Base& base, const QStringList& tables)
{
    for (const QString& table : tables) {
        // Stops at the first table that exists.
        if (store::tableExists(base, table))
            return true;
    }
    return false;
}

void dropIfExists(store::Base& base, const QString& table)
{
    // A missing table is skipped, so deleting a kind with tables already gone does not throw here.
    if (store::tableExists(base, table))
        store::DelTbl(base, table);
}

void markStructureChanged(store::Base& base)
{
    // Sets the pending-recalculation switch in the stored settings.
    settings::setSwitch(base, settings::set1::recalculationPending, true);
}

} // namespace menu
