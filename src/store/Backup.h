#pragma once

#include <QDate>
#include <QList>
#include <QString>

// Daily copies of the common base in "base/backup".
namespace store {

class Base;

// How many daily copies are kept.
inline constexpr int keptBackups = 14;

QString backupFolder(const QString& workFolder);
// The copy of a day: "base/backup/data-yyyy-MM-dd.bcs".
QString backupPath(const QString& workFolder, const QDate& day);
// The days that have a copy, newest first.
QList<QDate> backupDays(const QString& workFolder);

// Copies the base `connection` has open into the copy of `day`, unless that day has one,
// and keeps only the newest copies. The copy goes through the engine's online backup, so it
// is consistent even while the base is in use. Returns false when there was nothing to do.
// Throws EngineError when the copy cannot be written.
bool makeDailyBackup(Base& connection, const QString& workFolder, const QDate& day, const QString& password);

// Puts the copy of `day` in place of the common base; the file there is moved aside first
// (moveAside), so nothing is lost. Throws EngineError.
void restoreBackup(const QString& workFolder, const QDate& day);

} // namespace store
