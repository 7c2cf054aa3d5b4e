#include "app/Day.h"

QString Day(const QDate& s)
{
    // Indexed from Sunday, as the weekday numbers of the original table (Sunday = 1).
    static const char* const week[7] = {"Воскресенье", "Понедельник", "Вторник", "Среда",
                                        "Четверг",     "Пятница",     "Суббота"};
    if (!s.isValid())
        return QString();
    return QString::fromUtf8(week[s.dayOfWeek() % 7]);
}
