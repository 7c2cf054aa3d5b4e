#pragma once

#include <QString>

// Where the documents of a day go, under the work folder.
namespace documents {

// base/<date>/menu/<kind>: the requisition form, the menu-requisitions and the menu.
QString menuFolder(const QString& workFolder, const QString& date, const QString& kind);
// base/<date>/excel: the menu spreadsheets.
QString spreadsheetFolder(const QString& workFolder, const QString& date);
// <spreadsheet folder>/<date>_<kind>.xlsx
QString spreadsheetPath(const QString& workFolder, const QString& date, const QString& kind);
// base/<date>/calc/<kind>/<section>: the calculation cards.
QString cardFolder(const QString& workFolder, const QString& date, const QString& kind, const QString& section);

// The file name of a dish's calculation card: the name without < > : « / \ | ? * and the
// double quote, and without what a file name here cannot hold, + ".html".
QString cardFileName(const QString& dishName);

} // namespace documents
