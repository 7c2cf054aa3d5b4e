/*
 * Turns a BaseCondition or an SQLite result code into a message for the user that names the file
 * with native separators. withDetail adds the engine's text after a blank line when there is any.
 * engineErrorText maps result codes onto the same condition texts through baseProblemText, and
 * readOnlyNotice chooses between the locked and the read-only text.
 */
#include "store/BaseMessages.h"

#include <QDir>
#include <sqlcipher/sqlite3.h>

namespace store {

namespace {

QString withDetail(const QString& text, const QString& detail)
{
    // An empty detail leaves the text alone. Otherwise a blank line, the system-message label and
    // the detail follow.
    return detail.isEmpty() ? text : text + QStringLiteral("\n\nСообщение системы: ") + detail;
}

} // namespace

QString baseProblemText(BaseCondition condition, const QString& path, const QString& detail)
{
    // Backslashes on Windows and forward slashes elsewhere.
    const QString file = QDir::toNativeSeparators(path);
    QString text;
    switch (condition) {
    case BaseCondition::usable:
        // A usable base has no message, and any detail is dropped.
        return QString();
    case BaseCondition::missing:
        text = QStringLiteral("Не найден файл базы %1.\nПроверьте, не был ли он перемещён или удалён, "
                              "и верните его на место.").arg(file);
        break;
    case BaseCondition::noSchema:
        text = QStringLiteral("Файл %1 не является базой: он пуст или не был создан до конца.").arg(file);
        break;
    case BaseCondition::wrongKey:
        text = QStringLiteral("Файл %1 не открывается паролем баз этой установки: база сделана с другим "
                              "паролем или файл не является базой программы.\nУкажите пароль, с которым "
                              "сделана база, в настройках установки или возьмите файл базы этой установки.")
                   .arg(file);
        break;
    case BaseCondition::damaged:
        // Points the user to a day base or a backup copy; the damaged file itself is left as it
        // is.
        text = QStringLiteral("База %1 повреждена: часть её данных не читается.\nФайл оставлен без "
                              "изменений. Откройте базу дня или резервную копию.").arg(file);
        break;
    case BaseCondition::readOnly:
        text = QStringLiteral("База %1 доступна только для чтения: изменения не сохраняются.\nЧтобы "
                              "работать с ней, разрешите запись в этот файл и его папку.").arg(file);
        break;
    case BaseCondition::locked:
        text = QStringLiteral("База %1 занята другой программой: изменения не сохраняются.\nЗакройте "
                              "другую программу, которая работает с этой базой, и повторите.").arg(file);
        break;
    case BaseCondition::unreadable:
        text = QStringLiteral("Не удалось открыть базу %1.\nПроверьте, что файл на месте и его можно "
                              "читать.").arg(file);
        break;
    }
    return withDetail(text, detail);
}

QString engineErrorText(int resultCode, const QString& path, const QString& detail, BaseCondition readOnlyCondition)
{
    const QString file = QDir::toNativeSeparators(path);
    // Only the primary code is matched, so extended codes such as the SQLITE_IOERR_ variants fall
    // into their base case.
    switch (resultCode & 0xff) {
    case SQLITE_FULL:
        return withDetail(QStringLiteral("Не хватает места на диске для базы %1: изменение не сохранено.\n"
                                         "Освободите место на диске и повторите.").arg(file), detail);
    case SQLITE_READONLY:
        // A refused write is told through readOnlyNotice. For example, a readOnlyCondition of
        // locked gives the locked text and not the read-only one.
        return withDetail(readOnlyNotice(readOnlyCondition, path), detail);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return withDetail(baseProblemText(BaseCondition::locked, path), detail);
    case SQLITE_CORRUPT:
        return withDetail(baseProblemText(BaseCondition::damaged, path), detail);
    case SQLITE_NOTADB:
        return withDetail(baseProblemText(BaseCondition::wrongKey, path), detail);
    case SQLITE_CANTOPEN:
        // Base::open raises SQLITE_CANTOPEN for a missing file, which shows here as the unreadable
        // text.
        return withDetail(baseProblemText(BaseCondition::unreadable, path), detail);
    case SQLITE_IOERR:
        return withDetail(QStringLiteral("Ошибка чтения или записи файла базы %1: изменение не сохранено.\n"
                                         "Проверьте диск и повторите.").arg(file), detail);
    case SQLITE_OK:
        // No failure: the detail is returned alone, without any text around it.
        return detail;
    default:
        // Unlisted codes get a general text asking for a backup copy and a report.
        return withDetail(QStringLiteral("Не удалось выполнить действие с базой %1: изменение не сохранено.\n"
                                         "Если ошибка повторяется, сделайте резервную копию базы и сообщите о "
                                         "ней разработчику.").arg(file), detail);
    }
}

QString readOnlyNotice(BaseCondition condition, const QString& path)
{
    // Only locked passes through unchanged; every other condition, usable included, gives the
    // read-only text.
    return baseProblemText(condition == BaseCondition::locked ? BaseCondition::locked : BaseCondition::readOnly, path);
}

} // namespace store
