#pragma once

#include <QDate>
#include <QString>

// The Russian name of the weekday of a date ("Понедельник" ...); empty for an invalid date.
QString Day(const QDate& s);
