#pragma once

#include <QString>

namespace store {
class Base;
}

// Adding, renaming, copying and deleting a menu kind with everything hanging off it: its
// section table, the dish and weight tables of its sections, its six requisition columns
// and its signature row. Each operation is one transaction. Refusals come back as the
// message to show ("" = done); unexpected failures throw EngineError and change nothing.
namespace menu {

enum class NameMode { Rename, Copy };

// The kind row, its six requisition columns ("0" in every product, the card number
// left empty) and its empty signature row under the same id. No checks, no section
// table. Returns the new kind's id.
qint64 DobRazd(store::Base& base, const QString& r);

// Names are checked and stored without the spaces around them.

// A new kind with an empty section table.
QString addKind(store::Base& base, const QString& name);

// Renames the kind, or copies it under the new name with its sections, dishes, weights,
// requisition values and signatures (the copy stands last, under a new id).
QString RenameRazd(store::Base& base, qint64 kindId, const QString& newName, NameMode mode);

// Drops the kind's tables and its kind and signature rows; its requisition columns stay,
// as its id is never handed out again. Tables already missing are no obstacle.
void deleteKind(store::Base& base, qint64 kindId);

} // namespace menu
