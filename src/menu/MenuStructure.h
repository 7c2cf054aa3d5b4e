#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace store {
class Base;
}

// Reading the kinds and sections of a base, as the lists and the operations on them need.
namespace menu {

struct Kind
{
    qint64 id = 0;
    QString name;
    bool operator==(const Kind&) const = default;
};

struct Section
{
    qint64 id = 0;
    QString name;
    bool operator==(const Section&) const = default;
};

struct SectionRef
{
    QString kind;
    QString section;
};

// Every kind in the order of `Razdel`.
QList<Kind> listKinds(store::Base& base);
QStringList kindNames(store::Base& base);
std::optional<Kind> findKind(store::Base& base, qint64 kindId);
// The kind with this id; EngineError when there is none (the caller's list is stale).
Kind requireKind(store::Base& base, qint64 kindId);

// The sections of a kind in table order; nothing when its section table cannot be read.
std::optional<QList<Section>> listSections(store::Base& base, const QString& kindName);
std::optional<Section> findSection(store::Base& base, const QString& kindName, qint64 sectionId);

// The section names of a kind; a missing section table is an error here.
QStringList sectionNames(store::Base& base, const QString& kindName);

// Every section of every kind in the order every cascade walks them: kinds in the order
// of `Razdel`, each kind's sections in the order of its section table.
QList<SectionRef> allSections(store::Base& base);

// The dish and weight tables of these sections of a kind, each section's pair in turn.
QStringList sectionTables(const QString& kindName, const QStringList& sections);

// Whether any of these tables exists, letter case of ASCII folded as the engine does.
bool anyTableExists(store::Base& base, const QStringList& tables);
// Drops the table when it is there: deleting must also clear away a half-broken kind.
void dropIfExists(store::Base& base, const QString& table);
// Marks the base for the full recalculation, within the change's own transaction: a crash
// before that recalculation then still has it run at the next start.
void markStructureChanged(store::Base& base);

} // namespace menu
