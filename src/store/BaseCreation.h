#pragma once

#include <QDateTime>
#include <QString>

// Making a new base file and putting an unusable one out of the way.
namespace store {

// Makes a new, empty base at `path` whole or not at all: it is built under a temporary
// name in the same folder and renamed into place only after its tables are committed, so
// a crash never leaves a half-made base under the real name. Throws EngineError.
void createBase(const QString& path, const QString& password);

// The name an unusable base file is moved to: `path` + ".broken-" + date and time.
QString brokenName(const QString& path, const QDateTime& when);

// Moves the file at `path` (with its log files) to brokenName(); nothing is deleted.
// Returns the new path; throws EngineError when the file cannot be moved.
QString moveAside(const QString& path, const QDateTime& when = QDateTime::currentDateTime());

} // namespace store
