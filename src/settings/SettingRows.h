#pragma once

#include <QString>

namespace store {
class Base;
}

// The rows of the `Setting` table of every base, one value per row and column.
namespace settings {

// Rows of column set_1.
namespace set1 {
inline constexpr int recalculationPending = 1;
inline constexpr int useServer = 2;
inline constexpr int serverAddress = 3;
inline constexpr int serverPort = 4;
inline constexpr int serverLogin = 5;
inline constexpr int serverPassword = 6;
inline constexpr int insertLogo = 7;
inline constexpr int okudRequisition = 8;
inline constexpr int okudCard = 9;
inline constexpr int okpo = 10;
// Added by this program; older bases lack the row until the name is first stored.
inline constexpr int organisation = 11;
} // namespace set1

// Rows of column set_2.
namespace set2 {
inline constexpr int sortNaklColumn = 1;
inline constexpr int sortNaklDirection = 2;
inline constexpr int sortGramColumn = 3;
inline constexpr int sortGramDirection = 4;
inline constexpr int tochDeng = 6;
inline constexpr int tochVes1p = 7;
inline constexpr int tochVesNp = 8;
} // namespace set2

enum class SettingColumn { Set1, Set2 };

// The text of a row ("" when missing). Row 6 of set_1 gives the clear server password.
QString readSetting(store::Base& base, int row, SettingColumn column = SettingColumn::Set1);
// Writes the text of an existing row. Row 6 of set_1 is stored protected.
void writeSetting(store::Base& base, int row, const QString& value,
                  SettingColumn column = SettingColumn::Set1);

// The switches of set_1 (rows 2 and 7; also row 1): "1" is on, anything else off.
bool isOn(store::Base& base, int row);
void setSwitch(store::Base& base, int row, bool on);

// Stores the text of one of the settings page's text fields (set_1 rows 3, 4, 5, 6, 8, 9,
// 10). Returns "" when stored, or the refusal to show (only a bad port is refused).
QString storeTextField(store::Base& base, int row, const QString& text);

// The precision settings (set_2 rows 6, 7 and 8): the number of decimals, read as a number
// and kept within the list of its control (money 0 to 2, weights 0 to 8).
int precisionLimit(int row);
int readPrecision(store::Base& base, int row);
void writePrecision(store::Base& base, int row, int decimals);

} // namespace settings
