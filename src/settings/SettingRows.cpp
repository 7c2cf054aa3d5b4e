/*
 * Reads and writes single Setting rows by number and column, diverting set_1 row 6 to the password
 * functions. The switch, text-field and precision rules are built on readSetting and writeSetting.
 * precisionLimit also rejects rows that are not precision settings.
 */
#include "settings/SettingRows.h"

#include "numbers/NumberText.h"
#include "settings/ServerPassword.h"
#include "settings/ServerPort.h"
#include "store/Error.h"
#include "store/TableOps.h"

#include <algorithm>
#include <cmath>

namespace settings {

namespace {

const QString settingTable = QStringLiteral("Setting");

QString columnName(SettingColumn column)
{
    return column == SettingColumn::Set1 ? QStringLiteral("set_1") : QStringLiteral("set_2");
}

bool isPasswordRow(int row, SettingColumn column)
{
    return row == set1::serverPassword && column == SettingColumn::Set1;
}

} // namespace

QString readSetting(store::Base& base, int row, SettingColumn column)
{
    // Only set_1 row 6 is diverted; set_2 row 6 is an ordinary precision row.
    if (isPasswordRow(row, column))
        return serverPassword(base);
    return store::SchitDan(base, columnName(column), settingTable, QString::number(row), 0);
}

void writeSetting(store::Base& base, int row, const QString& value, SettingColumn column)
{
    if (isPasswordRow(row, column)) {
        setServerPassword(base, value);
        return;
    }
    store::ZapisDan(base, settingTable, columnName(column), value, QString::number(row));
}

bool isOn(store::Base& base, int row)
{
    return readSetting(base, row) == QLatin1String("1");
}

void setSwitch(store::Base& base, int row, bool on)
{
    writeSetting(base, row, on ? QStringLiteral("1") : QStringLiteral("0"));
}

QString storeTextField(store::Base& base, int row, const QString& text)
{
    // Only the port can be refused. The listed rows are written as given, and any other row, such
    // as a switch or the organisation, throws.
    switch (row) {
    case set1::serverPort:
        return storePort(base, text).refusal;
    case set1::serverAddress:
    case set1::serverLogin:
    case set1::serverPassword:
    case set1::okudRequisition:
    case set1::okudCard:
    case set1::okpo:
        writeSetting(base, row, text);
        return QString();
    default:
        throw EngineError(QStringLiteral("Строка настроек %1 не редактируется как текст").arg(row));
    }
}

int precisionLimit(int row)
{
    switch (row) {
    case set2::tochDeng:
        return 2;
    case set2::tochVes1p:
    case set2::tochVesNp:
        return 8;
    default:
        throw EngineError(QStringLiteral("Строка настроек %1 не задаёт точность").arg(row));
    }
}

int readPrecision(store::Base& base, int row)
{
    const int limit = precisionLimit(row);
    // The stored text is read as a number and cut to a whole count. For money, 3.7 becomes 3 and
    // then 2, and -1 becomes 0.
    const double value = numbers::numberValue(
        store::SchitDan(base, QStringLiteral("set_2"), settingTable, QString::number(row), 1));
    // A value outside the list (an edited base) would leave the list without a choice.
    return int(std::clamp(std::trunc(value), 0.0, double(limit)));
}

void writePrecision(store::Base& base, int row, int decimals)
{
    // A negative count throws before the row is checked. Otherwise precisionLimit gives the bound
    // and throws for a row that is not a precision row.
    if (decimals < 0 || decimals > precisionLimit(row))
        throw EngineError(QStringLiteral("Недопустимое число знаков: %1").arg(decimals));
    writeSetting(base, row, QString::number(decimals), SettingColumn::Set2);
}

} // namespace settings
