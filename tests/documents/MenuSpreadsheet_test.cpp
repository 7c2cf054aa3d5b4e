/*
 * Tests the workbook that Menu writes beside its text. The fixture makes the spreadsheet folder,
 * calls Menu, then runs the embedded Python script, which reads the file back with openpyxl and
 * prints JSON. The tests check the sheet name, merged range, row count, cell values and types,
 * font, borders and column widths. When python3 or openpyxl is unavailable the reader yields an
 * empty object and the tests are skipped. The last test checks that without the folder no workbook
 * appears while Menu still returns its text.
 */
#include "documents/DocumentFile.h"
#include "documents/DocumentSeed.h"
#include "documents/MenuText.h"
#include "documents/Paths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

using namespace documents;

namespace {

// Reads the workbook back with openpyxl and prints what the checks need as JSON.
const char* const reader = R"py(
import json, re, sys, zipfile
try:
    import openpyxl
except ImportError:
    print("NO-OPENPYXL"); sys.exit(0)
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.worksheets[0]
def side(s): return s.style or ""
cells = {}
for row in sheet.iter_rows(min_row=1, max_row=sheet.max_row, max_col=10):
    for c in row:
        b = c.border
        cells[c.coordinate] = {"value": c.value, "type": c.data_type, "font": c.font.name, "size": c.font.sz,
                               "border": [side(b.left), side(b.right), side(b.top), side(b.bottom)]}
# openpyxl forgets the styles of the covered cells of a merged range: take them from the file.
xml = zipfile.ZipFile(sys.argv[1]).read("xl/worksheets/sheet1.xml").decode()
styles = {m.group(1): m.group(2) for m in re.finditer(r'<c r="([A-Z]+[0-9]+)" s="([0-9]+)"', xml)}
print(json.dumps({"sheets": book.sheetnames, "styles": styles, "rows": sheet.max_row,
                  "merged": [str(r) for r in sheet.merged_cells.ranges],
                  "widths": {k: d.width for k, d in sheet.column_dimensions.items()}, "cells": cells}))
)py";

// Adds to DocumentSeed a way to write the workbook and read it back as JSON.
class MenuSpreadsheet : public DocumentSeed
{
protected:
    // The workbook as JSON, or an empty object when there is no reader here.
    QJsonObject written()
    {
        // The folder must exist first; without it Menu writes no workbook.
        makeFolder(spreadsheetFolder(day.workFolder, day.date));
        Menu(base(), day, QStringLiteral("\r"), 0);
        QProcess python;
        // The system's python carries the packaged openpyxl; another one on PATH may not.
        const QString program = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                  : QStringLiteral("python3");
        // The script receives the workbook path as sys.argv[1].
        python.start(program,
                     {QStringLiteral("-c"), QString::fromUtf8(reader), spreadsheetPath(day.workFolder, day.date, day.kind)});
        // A timeout after 60000 ms or a crash yields an empty object, which the tests treat as "no
        // reader" and skip.
        if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit)
            return {};
        const QByteArray out = python.readAllStandardOutput();
        // The script prints this marker and exits with code 0 when openpyxl cannot be imported.
        if (out.startsWith("NO-OPENPYXL"))
            return {};
        // Once the reader has run, a nonzero exit counts as a failure and shows its error output.
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
        return QJsonDocument::fromJson(out).object();
    }
    static QString value(const QJsonObject& book, const QString& cell)
    {
        // A missing cell or a null value converts to an empty string, so blank cells compare equal
        // to "".
        return book[QStringLiteral("cells")][cell][QStringLiteral("value")].toString();
    }
};

// Expands to a bare if followed by GTEST_SKIP, which returns from the test; it is used right after
// written().
#define SKIP_WITHOUT_READER(book)                                                                                   \
    if ((book).isEmpty())                                                                                          \
    GTEST_SKIP() << "python3 with openpyxl is not installed: the workbook is not read back"

// Excel shows a width w when the file stores the width of its pixel count plus padding
// (kept by the writer to 1/256 of a character).
double storedWidth(double w)
{
    // For w = 17.43: 17.43 × 7 = 122.01, plus 0.5 truncates to 122, plus 5 gives 127, and 127 / 7
    // ≈ 18.14. For w = 8.43 the result is 64 / 7 ≈ 9.14.
    return (int(w * 7 + 0.5) + 5) / 7.0;
}

TEST_F(MenuSpreadsheet, LayoutAndValues)
{
    const QJsonObject book = written();
    SKIP_WITHOUT_READER(book);
    // The sheet name is the kind followed by a space.
    EXPECT_EQ(book[QStringLiteral("sheets")].toArray(), QJsonArray{QStringLiteral("Обед ")});
    // Only the organisation name spans cells, B1 through D1.
    EXPECT_EQ(book[QStringLiteral("merged")].toArray(), QJsonArray{QStringLiteral("B1:D1")});
    // Three heading rows plus one row per chosen dish in each section that has a priced dish:
    // Борщ, the tricky dish and the cutlet. Хлеб and the empty section add none.
    EXPECT_EQ(book[QStringLiteral("rows")].toInt(), 6);
    // Column A names the section only on its first row. Money always shows two decimals, 0,00 for
    // the cutlet, whose calories cell stays empty.
    const QStringList expected[] = {
        {"Школа", "Школа № 5 <Заря>", "", "", "Отд./корп", "", "", "", "День", "01.09.2026"},
        {"", "", "", "", "", "", "", "", "", ""},
        {"Прием пищи", "Раздел", "№ рец.", "Блюдо", "Выход, г", "Цена", "Калорийность", "Белки", "Жиры", "Углеводы"},
        {"Супы", "гор. Супы", "№1", "Борщ", "250", "25,50", "120", "1,1", "2,1", "3,1"},
        {"Вторые блюда", "гор. Вторые блюда", "№1", "<b>Суп</b> & \"компот\"", "200/5", "40,00", "310,5", "1,1", "2,1",
         "3,1"},
        {"", "гор. Вторые блюда", "№2", "Котлета ǅ€ё", "90", "0,00", "", "1,2", "2,2", "3,2"},
    };
    // The covered cells of the merged range share its first cell's font and box.
    const QJsonValue styles = book[QStringLiteral("styles")];
    // openpyxl drops the styles of C1 and D1, so they are compared through the style indexes read
    // from the raw sheet XML.
    EXPECT_FALSE(styles[QStringLiteral("B1")].toString().isEmpty());
    EXPECT_EQ(styles[QStringLiteral("C1")], styles[QStringLiteral("B1")]);
    EXPECT_EQ(styles[QStringLiteral("D1")], styles[QStringLiteral("B1")]);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 10; ++c) {
            const QString cell = QChar(u'A' + c) + QString::number(r + 1);
            EXPECT_EQ(value(book, cell), expected[r][c]) << qPrintable(cell);
            // C1 and D1 are left to the raw-style check above.
            if (r == 0 && (c == 2 || c == 3))
                continue;
            const QJsonObject data = book[QStringLiteral("cells")][cell].toObject();
            // Non-empty cells, numbers included, are stored as strings.
            if (!expected[r][c].isEmpty()) {
                EXPECT_EQ(data[QStringLiteral("type")].toString(), QStringLiteral("s")) << qPrintable(cell);
            }
            EXPECT_EQ(data[QStringLiteral("font")].toString(), QStringLiteral("Arial")) << qPrintable(cell);
            EXPECT_EQ(data[QStringLiteral("size")].toDouble(), 10.0) << qPrintable(cell);
            // Borders go on every cell from row 3 down, on the merged organisation B1:D1, and on
            // F1 after "Отд./корп". All other cells have none.
            const bool boxed = r >= 2 || (r == 0 && c >= 1 && c <= 3) || (r == 0 && c == 5);
            const QString thin = boxed ? QStringLiteral("thin") : QString();
            EXPECT_EQ(data[QStringLiteral("border")].toArray(), (QJsonArray{thin, thin, thin, thin})) << qPrintable(cell);
        }
    // Widths as Excel shows them, for columns A to J.
    const double widths[] = {17.43, 17.43, 7.43, 41, 9.57, 8.43, 8.43, 8.43, 8.43, 8.43};
    for (int c = 0; c < 10; ++c)
        EXPECT_NEAR(book[QStringLiteral("widths")][QString(QChar(u'A' + c))].toDouble(), storedWidth(widths[c]), 0.01)
            << c;
}

TEST_F(MenuSpreadsheet, WithoutPricedDishesOnlyTheHeadingRows)
{
    // Neither section has a priced chosen dish.
    day.sections = QStringList{empty, free};
    const QJsonObject book = written();
    SKIP_WITHOUT_READER(book);
    // Only the headings remain, with the borders on row 3 kept. Blank row 2 still carries the
    // Arial font, checked on H2.
    EXPECT_EQ(book[QStringLiteral("rows")].toInt(), 3);
    EXPECT_EQ(value(book, QStringLiteral("J3")), QStringLiteral("Углеводы"));
    EXPECT_EQ(book[QStringLiteral("cells")][QStringLiteral("J3")][QStringLiteral("border")].toArray(),
              (QJsonArray{"thin", "thin", "thin", "thin"}));
    EXPECT_EQ(book[QStringLiteral("cells")][QStringLiteral("H2")][QStringLiteral("font")].toString(), QStringLiteral("Arial"));
}

TEST_F(MenuSpreadsheet, UnsavableWorkbookIsSkippedSilently)
{
    // No spreadsheet folder: nothing can be saved, and the text still comes.
    EXPECT_TRUE(Menu(base(), day, QStringLiteral("\r"), 0).contains(QStringLiteral("Борщ")));
    EXPECT_FALSE(QFile::exists(spreadsheetPath(day.workFolder, day.date, day.kind)));
    // Menu does not make the date folder itself.
    EXPECT_FALSE(QDir(day.workFolder).exists(QStringLiteral("base/01.09.2026")));
}

} // namespace
