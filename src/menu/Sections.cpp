/*
 * Carries out the section operations of a menu kind. Each public operation first resolves the kind
 * and the section. A refusal the user can act on comes back as a message, and an id that no longer
 * matches throws EngineError. The tables, the section row and the structure mark are then changed
 * inside one Transaction, which is committed last.
 */
#include "menu/Sections.h"

#include "menu/MenuStructure.h"
#include "menu/NameRule.h"
#include "store/Base.h"
#include "store/Error.h"
#include "store/Naming.h"
#include "store/Schema.h"
#include "store/TableOps.h"
#include "store/Transaction.h"

namespace menu {

namespace {

QString noKindMessage()
{
    return QStringLiteral("Вы не указали вид меню");
}

Section existingSection(store::Base& base, const Kind& kind, qint64 sectionId)
{
    const std::optional<Section> section = findSection(base, kind.name, sectionId);
    if (!section)
        throw EngineError(QStringLiteral("Нет раздела меню с номером %1 в виде меню %2").arg(sectionId).arg(kind.name));
    return *section;
}

// Whether the name is already used in the kind, or its tables would land on existing ones.
bool sectionTaken(store::Base& base, const QString& kindName, const QString& name)
{
    // A name counts as taken when it matches one of the kind's section names in any letter case.
    // It also counts as taken when either of the two tables it would get already exists, even if
    // no row names it.
    return nameTaken(sectionNames(base, kindName), name) || anyTableExists(base, sectionTables(kindName, {name}));
}

void insertSectionRow(store::Base& base, const QString& kindName, const QString& name)
{
    // The table name is quoted with quoteIdent and the section name is bound, so names with spaces
    // and hyphens go in unchanged.
    store::Statement insert = base.prepare(QStringLiteral("INSERT INTO %1 (\"Раздел меню\") VALUES (?)")
                                               .arg(store::quoteIdent(store::sectionTable(kindName))));
    insert.bind(1, name);
    insert.run();
}

} // namespace

QString addSection(store::Base& base, qint64 kindId, const QString& typedName)
{
    const QString name = typedName.trimmed();
    // Having no kinds at all gives its own message, different from the one for a kind id that is
    // not found.
    if (listKinds(base).isEmpty())
        return QStringLiteral("Добавьте хотя бы один вид меню");
    const std::optional<Kind> kind = findKind(base, kindId);
    if (!kind)
        return noKindMessage();
    if (const QString refusal = addRefusal(name, NameOf::Section); !refusal.isEmpty())
        return refusal;
    if (sectionTaken(base, kind->name, name))
        return takenMessage();
    // The tables are made by KopirTabl from BS_obr and GB_obr before the row is inserted. Commit
    // follows markStructureChanged, so all four steps share the one transaction.
    store::Transaction transaction(base);
    store::KopirTabl(base, store::dishTable(kind->name, name), QStringLiteral("BS_obr"));
    store::KopirTabl(base, store::weightTable(kind->name, name), QStringLiteral("GB_obr"));
    insertSectionRow(base, kind->name, name);
    markStructureChanged(base);
    transaction.commit();
    return QString();
}

QString renameSection(store::Base& base, qint64 kindId, qint64 sectionId, const QString& typedName)
{
    const QString newName = typedName.trimmed();
    const Kind kind = requireKind(base, kindId);
    const Section section = existingSection(base, kind, sectionId);
    if (const QString refusal = renameRefusal(newName, NameOf::Section); !refusal.isEmpty())
        return refusal;
    // Letter case aside, so the own name and its case variants are refused too.
    if (sectionTaken(base, kind.name, newName))
        return takenMessage();
    store::Transaction transaction(base);
    // Each table is copied under the new name before the old one is dropped. ZapisDan then
    // rewrites the row at the section's id, so the id stays the same.
    store::KopirTabl(base, store::dishTable(kind.name, newName), store::dishTable(kind.name, section.name));
    store::DelTbl(base, store::dishTable(kind.name, section.name));
    store::KopirTabl(base, store::weightTable(kind.name, newName), store::weightTable(kind.name, section.name));
    store::DelTbl(base, store::weightTable(kind.name, section.name));
    store::ZapisDan(base, store::sectionTable(kind.name), QStringLiteral("Раздел меню"), newName,
                    QString::number(sectionId));
    markStructureChanged(base);
    transaction.commit();
    return QString();
}

QString copySection(store::Base& base, qint64 kindId, qint64 sectionId, qint64 targetKindId)
{
    const Kind kind = requireKind(base, kindId);
    const Section section = existingSection(base, kind, sectionId);
    // A stale source kind or section throws, but a target kind that is not found only gives the
    // no-kind message.
    const std::optional<Kind> target = findKind(base, targetKindId);
    if (!target)
        return noKindMessage();
    // The section keeps its name in the target kind, so that name is checked against the rename
    // rule and against the target's names and tables.
    if (const QString refusal = renameRefusal(section.name, NameOf::Section); !refusal.isEmpty())
        return refusal;
    if (sectionTaken(base, target->name, section.name))
        return takenMessage();
    store::Transaction transaction(base);
    store::KopirTabl(base, store::dishTable(target->name, section.name), store::dishTable(kind.name, section.name));
    store::KopirTabl(base, store::weightTable(target->name, section.name),
                     store::weightTable(kind.name, section.name));
    insertSectionRow(base, target->name, section.name);
    markStructureChanged(base);
    transaction.commit();
    return QString();
}

void deleteSection(store::Base& base, qint64 kindId, qint64 sectionId)
{
    const Kind kind = requireKind(base, kindId);
    const Section section = existingSection(base, kind, sectionId);
    store::Transaction transaction(base);
    // The row goes first and each table is dropped only if it is there, so a section whose tables
    // are missing can still be deleted.
    store::DelStrokTable(base, store::sectionTable(kind.name), QString::number(sectionId));
    dropIfExists(base, store::weightTable(kind.name, section.name));
    dropIfExists(base, store::dishTable(kind.name, section.name));
    markStructureChanged(base);
    transaction.commit();
}

} // namespace menu
