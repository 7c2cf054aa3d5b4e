#pragma once

#include <QString>

namespace store {
class Base;
}

// Adding, renaming, copying into another kind and deleting a section of a menu kind with
// its dish and weight tables. Each operation is one transaction. Refusals come back as the
// message to show ("" = done); unexpected failures throw EngineError and change nothing.
namespace menu {

// Names are checked and stored without the spaces around them.

// A new section, last in its kind: an empty dish table and a weight table with every
// product and no dish columns.
QString addSection(store::Base& base, qint64 kindId, const QString& name);

// The rename of the name dialog: the section keeps its id, place, dishes and weights.
QString renameSection(store::Base& base, qint64 kindId, qint64 sectionId, const QString& newName);

// The copy of the name dialog: the section goes under its own name, with its dishes,
// choices and weights, to the end of the target kind; the source stays as it is.
QString copySection(store::Base& base, qint64 kindId, qint64 sectionId, qint64 targetKindId);

// Deletes the section row and its two tables; the kind's section table stays.
void deleteSection(store::Base& base, qint64 kindId, qint64 sectionId);

} // namespace menu
