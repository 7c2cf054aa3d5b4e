#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The generic operations every part of the program uses on a table given by name.
namespace store {

class Base;

using TMasRecord = QStringList;
// One dish row: id, "Выбор", "Название", "Цена 1 п", "Порций", "Выход", "Калорийность",
// "Раздел", "Номер блюда", "Б", "Ж", "У".
using DishRow = std::array<QString, 12>;
using TMasRecord2 = QList<DishRow>;

// One cell; never fails: "0" (number, chis = 1) or "" (text, chis = 0) when anything is missing.
QString SchitDan(Base& base, const QString& pole, const QString& tbl, const QString& id, int chis);
// The id of the first row whose column equals the value, or "" (never fails).
QString ShitId(Base& base, const QString& tbl, const QString& stlb, const QString& nam);
// Writes one cell; errors go to the caller.
void ZapisDan(Base& base, const QString& tbl, const QString& stlb, const QString& dan, const QString& id);
TMasRecord SpisRecord(Base& base, const QString& pol, const QString& tbl);
TMasRecord2 SpisBlud(Base& base, const QString& tbl);
int KolStrokTabl(Base& base, const QString& nam);
// Copies a table with its columns, rows, ids and id sequence; the new name must be free.
void KopirTabl(Base& base, const QString& nam, const QString& obr);
void DelTbl(Base& base, const QString& nam);
// Deletes the row with this id; a missing row is no error.
void DelStrokTable(Base& base, const QString& tbl, const QString& id);

} // namespace store
