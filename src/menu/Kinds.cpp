/*
 * Adds, renames, copies and deletes menu kinds. Each operation works inside a store::Transaction
 * and commits only at its end. A kind owns a row in Razdel, a row in Podpisi under the same id, a
 * section table, a dish table and a weight table per section, and in Nakladnaya one column per
 * prefix of store::kindColumnPrefixes, named prefix plus the kind id. Name checks return a message
 * instead of changing anything. Every successful change sets the recalculation switch through
 * markStructureChanged.
 */
#include "menu/Kinds.h"

#include "menu/MenuStructure.h"
#include "menu/NameRule.h"
#include "settings/Signatures.h"
#include "store/Base.h"
#include "store/Error.h"
#include "store/Naming.h"
#include "store/Schema.h"
#include "store/TableOps.h"
#include "store/Transaction.h"

namespace menu {

using store::quoteIdent;

namespace {

const QString requisition = QStringLiteral("Nakladnaya");

// A single UPDATE without WHERE copies, in every product row, each of the source kind's columns
// into the matching column of the target kind.
void copyRequisitionValues(store::Base& base, qint64 from, qint64 to)
{
    QStringList assignments;
    for (const QString& prefix : store::kindColumnPrefixes()) {
        assignments << QStringLiteral("%1 = %2").arg(quoteIdent(prefix + QString::number(to)),
                                                    quoteIdent(prefix + QString::number(from)));
    }
    base.exec(QStringLiteral("UPDATE %1 SET %2").arg(quoteIdent(requisition), assignments.join(QLatin1String(", "))));
}

} // namespace

qint64 DobRazd(store::Base& base, const QString& r)
{
    store::Transaction transaction(base);
    {
        store::Statement insert = base.prepare(QStringLiteral("INSERT INTO \"Razdel\" (\"Вид меню\") VALUES (?)"));
        insert.bind(1, r);
        insert.run();
    }
    // The new row's id names the kind's columns. For example, id 7 and a prefix P give the column
    // "P7".
    const qint64 k = base.lastInsertId();
    const QString number = QString::number(k);
    for (const QString& prefix : store::kindColumnPrefixes()) {
        const QString column = prefix + number;
        // The card-number column starts empty and every other kind column starts at "0" in
        // existing rows.
        store::addTextColumn(base, requisition, column, column == store::cardColumn(number) ? QString() : QStringLiteral("0"));
    }
    // The signature row takes the kind's id, not a number of its own table's counting. A stale
    // row left under this id would otherwise block every new kind, as the id repeats after
    // each rolled-back attempt.
    store::Statement signatures =
        base.prepare(QStringLiteral("INSERT OR REPLACE INTO \"Podpisi\" (\"id\", \"pol_1\") VALUES (?, '')"));
    // INSERT OR REPLACE keeps a leftover Podpisi row with this id from making the insert fail.
    signatures.bind(1, k);
    signatures.run();
    transaction.commit();
    return k;
}

QString addKind(store::Base& base, const QString& typedName)
{
    const QString name = typedName.trimmed();
    if (const QString refusal = addRefusal(name, NameOf::Kind); !refusal.isEmpty())
        return refusal;
    // Both the kind's name and its section table name must be free before anything is created.
    if (nameTaken(kindNames(base), name) || anyTableExists(base, {store::sectionTable(name)}))
        return takenMessage();
    store::Transaction transaction(base);
    // The new section table is copied from PodRazdel_obr.
    store::KopirTabl(base, store::sectionTable(name), QStringLiteral("PodRazdel_obr"));
    DobRazd(base, name);
    markStructureChanged(base);
    transaction.commit();
    return QString();
}

QString RenameRazd(store::Base& base, qint64 kindId, const QString& typedName, NameMode mode)
{
    const QString newName = typedName.trimmed();
    // An unknown id throws before any name check.
    const Kind kind = requireKind(base, kindId);
    if (const QString refusal = renameRefusal(newName, NameOf::Kind); !refusal.isEmpty())
        return refusal;
    // Letter case aside, so the own name and its case variants are refused too.
    if (nameTaken(kindNames(base), newName))
        return takenMessage();
    const QStringList sections = sectionNames(base, kind.name);
    // Every table the new name would need, the section table and a dish and weight table per
    // section, must not exist yet. Otherwise nothing is changed.
    if (anyTableExists(base, QStringList{store::sectionTable(newName)} + sectionTables(newName, sections)))
        return takenMessage();

    const bool rename = mode == NameMode::Rename;
    store::Transaction transaction(base);
    // In rename mode each source table is dropped right after it is copied. In copy mode the
    // source stays.
    const auto carry = [&](const QString& to, const QString& from) {
        store::KopirTabl(base, to, from);
        if (rename)
            store::DelTbl(base, from);
    };
    carry(store::sectionTable(newName), store::sectionTable(kind.name));
    for (const QString& section : sections) {
        carry(store::dishTable(newName, section), store::dishTable(kind.name, section));
        carry(store::weightTable(newName, section), store::weightTable(kind.name, section));
    }
    if (rename) {
        // A rename keeps the id and only rewrites the name in the kind's Razdel row.
        store::ZapisDan(base, QStringLiteral("Razdel"), QStringLiteral("Вид меню"), newName, QString::number(kindId));
    } else {
        // A copy gets a fresh id through DobRazd, and its signatures and requisition values are
        // then copied from the old id.
        const qint64 copy = DobRazd(base, newName);
        settings::copySignatures(base, kindId, copy);
        copyRequisitionValues(base, kindId, copy);
    }
    markStructureChanged(base);
    transaction.commit();
    return QString();
}

void deleteKind(store::Base& base, qint64 kindId)
{
    const Kind kind = requireKind(base, kindId);
    // Sections are listed before the section table is dropped, as the dish and weight table names
    // are built from them. An unreadable section table gives no sections.
    const std::optional<QList<Section>> sections = listSections(base, kind.name);
    store::Transaction transaction(base);
    dropIfExists(base, store::sectionTable(kind.name));
    const QString id = QString::number(kindId);
    store::DelStrokTable(base, QStringLiteral("Razdel"), id);
    store::DelStrokTable(base, QStringLiteral("Podpisi"), id);
    for (const Section& section : sections.value_or(QList<Section>())) {
        dropIfExists(base, store::dishTable(kind.name, section.name));
        dropIfExists(base, store::weightTable(kind.name, section.name));
    }
    // Kind numbers are never reused: columns left behind would pile up until the table
    // could take no more kinds.
    QStringList columns;
    for (const QString& prefix : store::kindColumnPrefixes())
        columns << prefix + id;
    store::dropColumns(base, requisition, columns);
    markStructureChanged(base);
    transaction.commit();
}

} // namespace menu
