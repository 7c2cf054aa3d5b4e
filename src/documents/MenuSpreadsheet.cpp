/*
 * Builds the day's menu as an xlsx workbook with libxlsxwriter. dishRows turns the sections into
 * ten-cell text rows, and save writes the heading rows and those rows into one worksheet.
 * writeMenuSpreadsheet saves to a ".part" file and only then renames it to the target path. Every
 * cell is written as a string or as a blank, never as a number. Zero-based sheet row 0 holds the
 * labels, the date and the organisation, row 1 is formatted blanks, row 2 the column headers, and
 * dish rows start at row 3.
 */
#include "documents/MenuSpreadsheet.h"

#include "documents/DayDocuments.h"
#include "documents/MenuSections.h"
#include "documents/Paths.h"
#include "numbers/NumberText.h"

#include <QFile>
#include <array>
#include <cstdio>
#include <xlsxwriter.h>

namespace documents {

namespace {

// One width per column of the sheet, in the order of the headers below.
constexpr int columnCount = 10;
constexpr std::array<double, columnCount> widths = {17.43, 17.43, 7.43, 41, 9.57, 8.43, 8.43, 8.43, 8.43, 8.43};
const char* const headers[columnCount] = {"Прием пищи", "Раздел", "№ рец.", "Блюдо", "Выход, г",
                                          "Цена", "Калорийность", "Белки", "Жиры", "Углеводы"};

// Positions inside a store::DishRow. The two cells after Proteins are read as Proteins + 1 and
// Proteins + 2, in the order of the "Жиры" and "Углеводы" headers.
enum DishField { Name = 2, PortionPrice = 3, Yield = 5, Calories = 6, Group = 7, Recipe = 8, Proteins = 9 };

using Row = std::array<QString, columnCount>;

// The rows from row 4 on: one per chosen dish, the section name only in the first.
QList<Row> dishRows(const DayDocuments& day, const QList<MenuSection>& sections)
{
    QList<Row> rows;
    for (const MenuSection& section : sections) {
        // A section without dishes adds no row, so its name does not appear at all. For example, a
        // section A with two dishes followed by B with one gives three rows, with A's name in the
        // first and B's in the third.
        bool first = true;
        for (const store::DishRow& dish : section.dishes) {
            // Only the price is reformatted, to the day's money precision. The other values are
            // copied as stored.
            rows.append(Row{first ? section.name : QString(), dish[Group], dish[Recipe], dish[Name], dish[Yield],
                            numbers::VivodDan(dish[PortionPrice], day.tochDeng, 0), dish[Calories], dish[Proteins],
                            dish[Proteins + 1], dish[Proteins + 2]});
            first = false;
        }
    }
    return rows;
}

void put(lxw_worksheet* sheet, int row, int column, const QString& value, lxw_format* format)
{
    // An empty value still becomes a cell, so it keeps the format and border of its neighbours.
    if (value.isEmpty())
        worksheet_write_blank(sheet, lxw_row_t(row), lxw_col_t(column), format);
    else
        worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column), value.toUtf8().constData(), format);
}

bool save(const QString& path, const DayDocuments& day, const QList<Row>& rows)
{
    // QFile::encodeName gives the path in the local file-name encoding. A null workbook means
    // nothing was opened.
    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(book, (day.kind + QLatin1Char(' ')).toUtf8().constData());
    if (!sheet) {
        // Closing also frees the workbook. The caller removes whatever partial file this leaves.
        workbook_close(book);
        return false;
    }
    // The workbook's own font stays Calibri: every cell of A1:J(L) gets Arial 10 itself.
    lxw_format* plain = workbook_add_format(book);
    format_set_font_name(plain, "Arial");
    format_set_font_size(plain, 10);
    lxw_format* boxed = workbook_add_format(book);
    format_set_font_name(boxed, "Arial");
    format_set_font_size(boxed, 10);
    format_set_border(boxed, LXW_BORDER_THIN);

    for (int c = 0; c < columnCount; ++c) {
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), widths[c], nullptr);
        // Row 1 only carries formatting. Row 2 holds the bordered headers.
        worksheet_write_blank(sheet, 1, lxw_col_t(c), plain);
        worksheet_write_string(sheet, 2, lxw_col_t(c), headers[c], boxed);
    }
    const Row first = {QStringLiteral("Школа"), QString(), QString(), QString(), QStringLiteral("Отд./корп"),
                       QString(), QString(), QString(), QStringLiteral("День"), day.date};
    // Columns 1 to 3 of row 0 are left to the merged cell written next. Only column 5, which is
    // empty, gets a border.
    for (int c = 0; c < columnCount; ++c)
        if (c < 1 || c > 3)
            put(sheet, 0, c, first[c], c == 5 ? boxed : plain);
    // The organisation fills B1:D1 as one merged, bordered cell.
    worksheet_merge_range(sheet, 0, 1, 0, 3, day.organisation.toUtf8().constData(), boxed);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < columnCount; ++c)
            put(sheet, 3 + r, c, rows[r][c], boxed);
    // The file is only written out on close, so this result alone decides success.
    return workbook_close(book) == LXW_NO_ERROR;
}

} // namespace

bool writeMenuSpreadsheet(const DayDocuments& day, const QList<MenuSection>& sections)
{
    const QString path = spreadsheetPath(day.workFolder, day.date, day.kind);
    // Saved under another name first, so a failed save leaves no broken file in its place.
    const QString partial = path + QStringLiteral(".part");
    // A failed save removes the partial file, and any older spreadsheet stays as it was.
    if (!save(partial, day, dishRows(day, sections))) {
        QFile::remove(partial);
        return false;
    }
    // If the rename fails, the partial file is removed and the target keeps its previous content.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

} // namespace documents
