/*
 * Names the files of a work folder: the common base is base/data.bcs and each day base is
 * base/<dd.MM.yyyy>/data.bcs. The dates in folder names use the same dd.MM.yyyy format as dateText
 * and dateFromText. dayFolderDates lists the folders whose names read as dates, oldest first, and
 * newestDayBase walks them from the newest to find one that holds a base file.
 */
#include "store/Files.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace store {

QString dateText(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QDate dateFromText(const QString& text)
{
    // Text in any other format gives an invalid QDate.
    return QDate::fromString(text, QStringLiteral("dd.MM.yyyy"));
}

QString basePath(const QString& workFolder, const QString& date)
{
    QDir dir(workFolder);
    // An empty date selects the common base; otherwise the date text names the day folder.
    return date.isEmpty() ? dir.filePath(QStringLiteral("base/data.bcs"))
                          : dir.filePath(QStringLiteral("base/%1/data.bcs").arg(date));
}

QString dayFolder(const QString& workFolder, const QString& date)
{
    return QDir(workFolder).filePath(QStringLiteral("base/") + date);
}

int SusFil(const QString& workFolder, const QString& nam)
{
    // Gives 1 only when the path under workFolder is a regular file, and 0 when it is missing or a
    // folder.
    return QFileInfo(QDir(workFolder).filePath(nam)).isFile() ? 1 : 0;
}

QList<QDate> dayFolderDates(const QString& workFolder)
{
    QList<QDate> dates;
    const QDir bases(QDir(workFolder).filePath(QStringLiteral("base")));
    for (const QString& name : bases.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Folders whose names do not parse as dates, such as "backup", give invalid dates and are
        // skipped.
        const QDate date = dateFromText(name);
        if (date.isValid())
            dates << date;
    }
    std::sort(dates.begin(), dates.end());
    return dates;
}

QDate newestDayBase(const QString& workFolder)
{
    const QList<QDate> dates = dayFolderDates(workFolder);
    // Walks from the newest date back and skips day folders without data.bcs. If none has one, the
    // result is an invalid QDate.
    for (auto it = dates.rbegin(); it != dates.rend(); ++it) {
        if (QFileInfo(basePath(workFolder, dateText(*it))).isFile())
            return *it;
    }
    return QDate();
}

} // namespace store
