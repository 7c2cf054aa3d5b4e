#pragma once

#include <QList>

namespace documents {

struct DayDocuments;
struct MenuSection;

// Writes the menu spreadsheet of the day and kind (date_kind.xlsx in the spreadsheet folder):
// the heading rows and one row per chosen dish of the sections, every value as text.
// Returns whether it was saved; an older file is only replaced by a complete one.
bool writeMenuSpreadsheet(const DayDocuments& day, const QList<MenuSection>& sections);

} // namespace documents
