#include "store/Files.h"

#include <QDir>
#include <QFileInfo>

namespace store {

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QDate dateFromText(const QString& text)
{
    return QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
}

QString basePath(const QString& workFolder, const QString& date)
{
    QDir dir(workFolder);
    return date.isEmpty() ? dir.filePath(QStringLiteral("base/data.bcs"))
                          : dir.filePath(QStringLiteral("base/%1/data.bcs").arg(date));
}

QString dayFolder(const QString& workFolder, const QString& date)
{
    return QDir(workFolder).filePath(QStringLiteral("base/") + date);
}

int SusFil(const QString& workFolder, const QString& nam)
{
    return QFileInfo(QDir(workFolder).filePath(nam)).isFile() ? 1 : 0;
}

} // namespace store
