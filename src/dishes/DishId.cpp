/*
 * Turns id text into its canonical decimal form, e.g. " 007 " becomes "7", and refuses zero,
 * negatives and non-numbers.
 */
#include "dishes/DishId.h"

#include "store/Error.h"

namespace dishes {

QString checkedId(const QString& id)
{
    bool ok = false;
    const qint64 value = id.trimmed().toLongLong(&ok);
    if (!ok || value <= 0)
        throw EngineError(QStringLiteral("Неверный номер строки: \"%1\"").arg(id));
    return QString::number(value);
}

} // namespace dishes
