#pragma once

#include <QDate>
#include <QString>

namespace store {
class Base;
}

// Creating the day menu of a date: its day base starts as a copy of the common base.
namespace days {

// The question to ask first when the date already has a day base, else "".
QString createQuestion(const QString& workFolder, const QDate& date);

// Copies the common base to the day base of the date (making the day folder; an earlier day
// base is replaced, the day's documents stay). Returns the message to show: "Готово".
// Throws EngineError when the copy fails; nothing is changed then.
QString createDay(store::Base& connection, const QString& workFolder, const QDate& date);

} // namespace days
