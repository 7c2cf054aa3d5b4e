/*
 * Makes daily copies of the open base through SQLite's online backup and puts one back in place of
 * the common base. makeDailyBackup writes the day's copy under a ".new" name through backUp,
 * renames it to data-yyyy-MM-dd.bcs in base/backup, then uses backupDays to delete all but the
 * newest keptBackups copies. restoreBackup copies a chosen day's file next to the common base,
 * moves the current base aside with moveAside and renames the copy into place.
 */
#include "store/Backup.h"

#include "store/Base.h"
#include "store/BaseCreation.h"
#include "store/Error.h"
#include "store/Files.h"
#include "store/OpenHandle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sqlcipher/sqlite3.h>

namespace store {

namespace {

const QString dayFormat = QStringLiteral("yyyy-MM-dd");

void backUp(sqlite3* source, const QString& target, const QString& password)
{
    sqlite3* copy = nullptr;
    QString message;
    // The copy is keyed like the base: the engine copies pages as they are.
    {
        // Opening the file for writing leaves an empty file at `target`, removing anything that
        // was there before, so the keyed open below finds an existing file.
        QFile make(target);
        if (!make.open(QIODevice::WriteOnly))
            throw EngineError(QStringLiteral("Не удалось создать файл %1").arg(target));
    }
    int rc = openKeyed(target, password, Access::readWrite, &copy, &message);
    if (rc == SQLITE_OK) {
        // Copies the source's "main" database into the copy's "main". When this fails, the error
        // is recorded on the destination handle, which is why the code and text below are read
        // from `copy`.
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", source, "main");
        if (!backup) {
            rc = sqlite3_errcode(copy);
            message = QString::fromUtf8(sqlite3_errmsg(copy));
        } else {
            // A step of -1 copies every remaining page at once. Only SQLITE_DONE means the copy is
            // complete, and any other code is turned into a failure.
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
            else
                message = QString::fromUtf8(sqlite3_errstr(rc));
        }
        sqlite3_close_v2(copy);
    }
    if (rc != SQLITE_OK) {
        // A failed copy is deleted, so a half-written file never stays under this name.
        QFile::remove(target);
        throw EngineError(QStringLiteral("Не удалось сделать резервную копию базы в %1: %2").arg(target, message), rc);
    }
}

} // namespace

QString backupFolder(const QString& workFolder)
{
    return QDir(workFolder).filePath(QStringLiteral("base/backup"));
}

QString backupPath(const QString& workFolder, const QDate& day)
{
    return QDir(backupFolder(workFolder)).filePath(QStringLiteral("data-%1.bcs").arg(day.toString(dayFormat)));
}

QList<QDate> backupDays(const QString& workFolder)
{
    // Only names of the exact form data-yyyy-MM-dd.bcs count. Leftover ".new" files and dates that
    // QDate rejects are skipped.
    static const QRegularExpression name(QStringLiteral("^data-(\\d{4}-\\d{2}-\\d{2})\\.bcs$"));
    QList<QDate> days;
    // The date in each name is zero-padded year-month-day, so a reversed name sort is newest-first
    // date order.
    for (const QString& file : QDir(backupFolder(workFolder)).entryList(QDir::Files, QDir::Name | QDir::Reversed)) {
        const QRegularExpressionMatch match = name.match(file);
        const QDate day = match.hasMatch() ? QDate::fromString(match.captured(1), dayFormat) : QDate();
        if (day.isValid())
            days << day;
    }
    return days;
}

bool makeDailyBackup(Base& connection, const QString& workFolder, const QDate& day, const QString& password)
{
    const QString target = backupPath(workFolder, day);
    // The day already has a copy, so nothing is written and the result is false.
    if (QFileInfo::exists(target))
        return false;
    if (!QDir().mkpath(backupFolder(workFolder)))
        throw EngineError(QStringLiteral("Не удалось создать папку %1").arg(backupFolder(workFolder)));
    // Written under a temporary name, so a copy that exists is always whole.
    const QString temporary = target + QStringLiteral(".new");
    QFile::remove(temporary);
    backUp(connection.handle(), temporary, password);
    if (!QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        throw EngineError(QStringLiteral("Не удалось сохранить резервную копию %1").arg(target));
    }
    const QList<QDate> days = backupDays(workFolder);
    // The list includes the copy just made. For example, with 16 copies and keptBackups 14,
    // indices 14 and 15 (the two oldest) are removed.
    for (int i = keptBackups; i < days.size(); ++i)
        QFile::remove(backupPath(workFolder, days[i]));
    return true;
}

void restoreBackup(const QString& workFolder, const QDate& day)
{
    const QString path = basePath(workFolder);
    const QString temporary = path + QStringLiteral(".new");
    // QFile::copy does not overwrite an existing file, so any leftover temporary is removed first.
    // If the copy fails, the current base has not been touched.
    QFile::remove(temporary);
    if (!QFile::copy(backupPath(workFolder, day), temporary))
        throw EngineError(QStringLiteral("Не удалось скопировать резервную копию %1").arg(backupPath(workFolder, day)));
    if (QFileInfo::exists(path))
        moveAside(path);
    if (!QFile::rename(temporary, path)) {
        QFile::remove(temporary);
        throw EngineError(QStringLiteral("Не удалось восстановить базу %1").arg(path));
    }
}

} // namespace store
