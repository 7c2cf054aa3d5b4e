#pragma once

#include <QDate>
#include <QString>

namespace store {
class Base;
}

// Removing the day folders of past dates.
namespace days {

// The question to ask before deleting.
QString deleteQuestion(const QDate& before);

// Deletes, with everything in them, the folders of "base" whose name is the date text of a
// date before `before`. Folders with other names and the common base are left alone. The
// day whose base the connection points at is kept: the returned text then says so (else
// it is ""). Throws EngineError when a folder cannot be deleted; earlier ones stay deleted.
QString deleteOldDays(store::Base& connection, const QString& workFolder, const QDate& before);

} // namespace days
