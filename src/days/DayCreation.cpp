/*
 * Starts a date's day base as a copy of the common base file. createQuestion only reports an
 * existing day base; createDay copies and replaces without checking, so the question has to be
 * asked before it.
 */
#include "days/DayCreation.h"

#include "days/BaseFileCopy.h"
#include "store/Files.h"

#include <QFileInfo>

namespace days {

QString createQuestion(const QString& workFolder, const QDate& date)
{
    const QString d = store::dateText(date);
    if (!QFileInfo(store::basePath(workFolder, d)).isFile())
        return QString();
    return QStringLiteral("Меню на ") + d + QStringLiteral(" уже существует.") + QLatin1Char('\n') +
           QStringLiteral("Удалить существующее и создать новое?");
}

QString createDay(store::Base& connection, const QString& workFolder, const QDate& date)
{
    copyBaseFile(connection, store::basePath(workFolder), store::basePath(workFolder, store::dateText(date)));
    return QStringLiteral("Готово");
}

} // namespace days
