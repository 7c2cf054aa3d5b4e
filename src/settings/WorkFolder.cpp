#include "settings/WorkFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace workfolder {

namespace {

const QString key = QStringLiteral("work/folder");

QSettings userSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("stolovaya"),
                     QStringLiteral("stolovaya"));
}

} // namespace

QString choose(const QString& asked, const QString& current)
{
    if (!asked.isEmpty())
        return asked;
    if (QFileInfo(QDir(current).filePath(QStringLiteral("base"))).isDir())
        return current;
    const QString last = remembered();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    // A desktop launcher starts in the home folder: keep the bases and documents together there.
    if (QDir(current) == QDir::home())
        return QDir::home().filePath(QStringLiteral("Столовая"));
    return current;
}

QString prepare(const QString& folder)
{
    const QString absolute = QFileInfo(folder).absoluteFilePath();
    if (!QDir().mkpath(absolute))
        return {};
    return QDir::cleanPath(absolute);
}

QString remembered()
{
    return userSettings().value(key).toString();
}

void remember(const QString& folder)
{
    QSettings settings = userSettings();
    settings.setValue(key, folder);
    settings.sync();
    // The file also holds the database password: rewriting it must not widen its mode.
    QFile::setPermissions(settings.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace workfolder
