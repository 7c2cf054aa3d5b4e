/*
 * Checks and performs the copy of one date's day base file to another date. checkCopy compares the
 * date texts and the existing files to choose between refusing, asking before replacing, or
 * copying at once. copyDay repeats that check, so a refusal throws even when the caller skipped
 * it, and then copies through copyBaseFile.
 */
#include "days/DayCopy.h"

#include "days/BaseFileCopy.h"
#include "store/Error.h"
#include "store/Files.h"

#include <QFileInfo>

namespace days {

namespace {

bool dayBaseExists(const QString& workFolder, const QString& date)
{
    return QFileInfo(store::basePath(workFolder, date)).isFile();
}

} // namespace

CopyCheck checkCopy(const QString& workFolder, const QDate& from, const QDate& to)
{
    const QString s = store::dateText(from);
    const QString t = store::dateText(to);
    if (!dayBaseExists(workFolder, s))
        return {QStringLiteral("Меню на ") + s + QStringLiteral(" не существует"), QString()};
    if (s == t)
        return {QStringLiteral("Нельзя копировать меню само в себя"), QString()};
    if (dayBaseExists(workFolder, t))
        return {QString(), QStringLiteral("Меню на ") + t + QStringLiteral(" уже существует.") +
                               QLatin1Char('\n') +
                               QStringLiteral("Удалить существующее и скопировать новое?")};
    return {};
}

QString copyDay(store::Base& connection, const QString& workFolder, const QDate& from, const QDate& to)
{
    const CopyCheck check = checkCopy(workFolder, from, to);
    // The question is ignored here: an existing target day base is replaced without asking.
    if (!check.refusal.isEmpty())
        throw EngineError(check.refusal);
    const QString s = store::dateText(from);
    const QString t = store::dateText(to);
    copyBaseFile(connection, store::basePath(workFolder, s), store::basePath(workFolder, t));
    return QStringLiteral("Готово");
}

} // namespace days
