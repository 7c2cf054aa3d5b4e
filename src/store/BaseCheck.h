#pragma once

#include <QString>

// What state a base file is in, found without changing it.
namespace store {

enum class BaseCondition {
    usable,
    missing,    // no file
    noSchema,   // empty, or without the fixed tables: never became a base
    wrongKey,   // does not open with this password (or is no base file at all)
    damaged,    // pages fail their check
    readOnly,   // readable, but the file or its folder cannot be written
    locked,     // another program holds it
    unreadable, // cannot be read at all
};

struct BaseCheck
{
    BaseCondition condition = BaseCondition::usable;
    QString detail; // the engine's text, when it said something
};

// Opens the file for reading only and runs the quick check of every page (a page whose
// authentication code fails counts as damaged). A base that passes is then tried for
// writing: readOnly or locked tell that changes could not be saved.
BaseCheck checkBase(const QString& path, const QString& password);

// The tables without which a file is no base.
const QStringList& fixedTables();

} // namespace store
