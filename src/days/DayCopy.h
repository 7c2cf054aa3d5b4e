#pragma once

#include <QDate>
#include <QString>

namespace store {
class Base;
}

// Copying the day menu of one date to another date (only the day base, not its documents).
namespace days {

// What to do before copying: show `refusal` and stop, or ask `question` and copy only on
// "Да"; with both empty, copy at once.
struct CopyCheck
{
    QString refusal;
    QString question;
};

CopyCheck checkCopy(const QString& workFolder, const QDate& from, const QDate& to);

// Copies the day base of `from` to `to` (making the day folder; an earlier day base there is
// replaced). Returns the message to show: "Готово". Throws EngineError when the copy is
// refused by checkCopy or fails; nothing is changed then.
QString copyDay(store::Base& connection, const QString& workFolder, const QDate& from, const QDate& to);

} // namespace days
