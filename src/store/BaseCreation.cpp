#include "store/BaseCreation.h"

#include "store/Base.h"
#include "store/Error.h"
#include "store/Schema.h"

#include <QFile>
#include <QFileInfo>

namespace store {

namespace {

// The files SQLite keeps beside a base while it is in use.
const QStringList& companionSuffixes()
{
    static const QStringList suffixes{QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};
    return suffixes;
}

void removeWithCompanions(const QString& path)
{
    QFile::remove(path);
    for (const QString& suffix : companionSuffixes())
        QFile::remove(path + suffix);
}

// Log files of a base that no longer exists: a new base under that name would replay them.
void moveStrayCompanions(const QString& path, const QDateTime& when)
{
    for (const QString& suffix : companionSuffixes()) {
        if (QFileInfo::exists(path + suffix))
            QFile::rename(path + suffix, brokenName(path, when) + suffix);
    }
}

} // namespace

void createBase(const QString& path, const QString& password)
{
    if (QFileInfo::exists(path))
        throw EngineError(QStringLiteral("Файл базы %1 уже существует").arg(path));
    // A temporary file left by an earlier crash never became a base: it holds nothing.
    const QString temporary = path + QStringLiteral(".new");
    removeWithCompanions(temporary);
    try {
        Base base(password);
        base.createFile(temporary);
        createSchema(base);
        // Closing writes the log into the file and removes it, so the file is whole alone.
        base.close();
    } catch (const EngineError&) {
        removeWithCompanions(temporary);
        throw;
    }
    moveStrayCompanions(path, QDateTime::currentDateTime());
    if (!QFile::rename(temporary, path)) {
        removeWithCompanions(temporary);
        throw EngineError(QStringLiteral("Не удалось создать файл базы %1").arg(path));
    }
}

QString brokenName(const QString& path, const QDateTime& when)
{
    return path + QStringLiteral(".broken-") + when.toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
}

QString moveAside(const QString& path, const QDateTime& when)
{
    QString target = brokenName(path, when);
    // Two moves within the same second keep both files.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = brokenName(path, when) + QStringLiteral("-%1").arg(n);
    if (!QFile::rename(path, target))
        throw EngineError(QStringLiteral("Не удалось переименовать файл %1 в %2").arg(path, target));
    for (const QString& suffix : companionSuffixes()) {
        if (QFileInfo::exists(path + suffix))
            QFile::rename(path + suffix, target + suffix);
    }
    return target;
}

} // namespace store
