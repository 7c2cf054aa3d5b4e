#pragma once

#include <QDate>
#include <QList>
#include <QString>

// Where the bases lie under the work folder.
namespace store {

// The date text that names a day folder: "dd.MM.yyyy".
QString dateText(const QDate& date);
QDate dateFromText(const QString& text);

// The common base (empty date) or the day base of a date, under the work folder.
QString basePath(const QString& workFolder, const QString& date = QString());
QString dayFolder(const QString& workFolder, const QString& date);

// 1 if a file (not a folder) exists at the work folder followed by `nam`, else 0.
int SusFil(const QString& workFolder, const QString& nam);

// The dates of the day folders under "base" (any folder named by a date), oldest first.
QList<QDate> dayFolderDates(const QString& workFolder);
// The newest date whose day base file exists, or an invalid date.
QDate newestDayBase(const QString& workFolder);

} // namespace store
