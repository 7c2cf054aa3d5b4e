/*
 * Deletes the day folders under the work folder's base folder whose names parse as dates earlier
 * than a given date. Folders are visited in name order. The one holding the connection's open base
 * is skipped and reported, a symbolic link is removed itself, and the first failure throws.
 */
#include "days/OldDays.h"

#include "days/BaseFileCopy.h"
#include "store/Base.h"
#include "store/Error.h"
#include "store/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace days {

QString deleteQuestion(const QDate& before)
{
    return QStringLiteral("Удалить старое меню до даты ") + QLatin1Char('\n') + store::dateText(before) +
           QLatin1Char('?');
}

QString deleteOldDays(store::Base& connection, const QString& workFolder, const QDate& before)
{
    // Empty when the connection has no path, which turns off the open-folder check.
    const QString openFolder =
        connection.path().isEmpty() ? QString() : QFileInfo(connection.path()).absolutePath();
    QString kept;
    const QDir bases(QDir(workFolder).filePath(QStringLiteral("base")));
    // Hidden folders are listed too; names that do not parse as dates are skipped below.
    const QFileInfoList folders =
        bases.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& folder : folders) {
        const QDate date = store::dateFromText(folder.fileName());
        if (!date.isValid() || date >= before)
            continue;
        if (!openFolder.isEmpty() && samePath(folder.absoluteFilePath(), openFolder)) {
            kept = QStringLiteral("Меню на ") + folder.fileName() +
                   QStringLiteral(" сейчас редактируется и не удалено");
            continue;
        }
        // A link named like a day goes alone; what it points at is not ours to delete.
        const bool removed = folder.isSymLink() ? QFile::remove(folder.absoluteFilePath())
                                                : QDir(folder.absoluteFilePath()).removeRecursively();
        if (!removed)
            throw EngineError(QStringLiteral("Не удалось удалить папку %1").arg(folder.absoluteFilePath()));
    }
    return kept;
}

} // namespace days
