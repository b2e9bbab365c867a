/*
 * Tests that the farm workbook puts each report table's values and title codes where the printed
 * form has them. The fixture stores one row per table for a single demo farm, giving every cell
 * its own value. It writes the workbook to an xlsx file in a temporary program folder and reads it
 * back as JSON, so checks cover what the file holds: values, number formats, captions and borders.
 * The sheet maps are also checked on their own for cell places and distinct addresses. A last case
 * fills every field with its largest value and checks that each sheet prints whole on one page at
 * a readable size.
 */
#include "FarmRows.h"
#include "PrintedPages.h"
#include "TempProgramFolder.h"
#include "XlsxReadBack.h"
#include "domain/db/Schema.h"
#include "domain/farmworkbook/FarmSheetMap.h"
#include "domain/farmworkbook/FarmSheetValues.h"
#include "domain/farmworkbook/FarmWorkbook.h"
#include "domain/spreadsheet/CellAddress.h"
#include "domain/spreadsheet/PrintLayout.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/spreadsheet/XlsxWriter.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/TableDefinition.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The same title twice: numbers for storing rows, text codes for building the workbook. The code
// list in the read-back test repeats it in title-cell order.
const FarmTitle kFarm{56, 1, 2, 22, 2, 2026};
const TableTitle kTitle{"56", "1", "2", "22", "2", "2026"};

// Chains through empty objects when the sheet or cell is absent, so a missing cell gives an
// undefined value instead of failing the lookup.
QJsonValue cellValue(const QJsonObject& sheet, const QString& address) {
    return sheet.value("cells").toObject().value(address).toObject().value("value");
}

// A decimal mask marks a score. Scores are stored as scoreAt values and every other cell as an
// integer.
bool isScore(int table, const QString& cell) { return isDecimal(reportTable(table).cell(cell).mask); }

// A value of its own for every cell: table × 1000 + position; a score with a tenth, or whole.
double scoreAt(int index) { return 10 + index + (index % 2 ? 0.5 : 0); }

// Integers count positions from one: table 4's first cell stores 4001 and table 3's fifth stores
// 3005. Scores alternate whole and tenths, so index 4 gives 14 and index 5 gives 15.5.
QVariant storedValue(int table, int index, const QString& cell) {
    return isScore(table, cell) ? QVariant(scoreAt(index)) : QVariant(table * 1000 + index + 1);
}

class FarmWorkbookTest : public ::testing::Test {
protected:
    FarmWorkbookTest() { home.addDemoFarms(); }
    // Keys are the table's cell names in lower case, and the index i follows cellNames order. The
    // read-back test relies on the map's data cells keeping that same order.
    void storeAll() {
        for (int t = 1; t <= Schema::kReportTableCount; ++t) {
            QVariantMap cells;
            const QStringList names = reportTable(t).cellNames();
            for (int i = 0; i < names.size(); ++i)
                cells[names.at(i).toLower()] = storedValue(t, i, names.at(i));
            storeFarmRow(home.db(), t, kFarm, cells);
        }
    }
    // Every call writes the same book.xlsx, so a later call overwrites the file; results already
    // read back into JSON are unaffected.
    QJsonObject written(const QList<int>& tables, FarmWorkbookContent content = FarmWorkbookContent::Stored) {
        const QString path = home.file("book.xlsx");
        saveXlsx(buildFarmWorkbook(home.db(), kTitle, tables, content), path);
        return readXlsx(path);
    }

    TempProgramFolder home;
};

// The places the printed form gives, as the paper says them.
TEST(FarmSheetMapTest, NamedCellsStandWhereTheFormHasThem) {
    const struct {
        int table;
        const char* cell;
        const char* address;
    } cases[] = {{1, "TM101", "D11"},  {1, "TM135", "J21"},  {2, "TM201", "D10"},  {2, "TM214", "J13"},
                 {3, "TM301", "C13"},  {3, "TM340", "L22"},  {4, "TM401", "E11"},  {4, "TM416", "H11"},
                 {4, "TM431", "J11"},  {4, "TM445", "J49"},  {5, "TM501", "A15"},  {5, "TM513", "M15"},
                 {5, "TM565", "M31"},  {6, "TM6b01", "E12"}, {6, "TM6b03", "G12"}, {6, "TM6t19", "H12"},
                 {6, "TM6t21", "J12"}, {6, "TM6b16", "E22"}, {6, "TM6t36", "J22"}, {7, "TM7b01", "E12"},
                 {7, "TM7b02", "F12"}, {7, "TM7t11", "G12"}, {7, "TM7t12", "H12"}, {7, "TM7t20", "H20"},
                 {8, "TM8b01", "E12"}, {8, "TM8k11", "G12"}, {8, "TM8k20", "H20"}, {9, "TM91", "D11"},
                 {9, "TM92", "G11"},   {9, "TM93", "J11"},   {9, "TM97", "D17"},   {9, "TM99", "J17"}};
    // found stays empty when no data cell carries the column, so a name missing from the map fails
    // with an empty address. When a name appears twice, the last match is reported.
    for (const auto& c : cases) {
        QString found;
        for (const FarmCell& cell : farmSheetMap(c.table).dataCells())
            if (cell.column == QLatin1String(c.cell))
                found = cellName(cell.cell);
        EXPECT_EQ(found, c.address) << c.cell;
    }
    // Five title codes sit at B2, D2, F2, H2 and J2 on every form; only the year's cell moves from
    // table to table.
    const char* years[] = {"G4", "H4", "J4", "I4", "H4", "H4", "H4", "H4", "I4"};
    for (int t = 1; t <= 9; ++t) {
        QStringList title;
        for (const FarmCell& cell : farmSheetMap(t).titleCells())
            title << cellName(cell.cell);
        EXPECT_EQ(title, QStringList({"B2", "D2", "F2", "H2", "J2", years[t - 1]})) << t;
    }
}

TEST(FarmSheetMapTest, EveryColumnHasAPlaceOfItsOwn) {
    for (int t = 1; t <= 9; ++t) {
        const FarmSheetMap& map = farmSheetMap(t);
        QSet<QString> places;
        for (const FarmCell& cell : map.dataCells() + map.titleCells())
            places << cellName(cell.cell);
        // The distinct addresses of the data and title cells must number exactly the table's data
        // columns plus the six title codes.
        EXPECT_EQ(places.size(), Schema::dataColumns(t).size() + 6) << t;
    }
}

TEST_F(FarmWorkbookTest, EveryStoredCellIsReadBackAtItsPlace) {
    storeAll();
    const QJsonObject book = written({1, 2, 3, 4, 5, 6, 7, 8, 9});
    for (int t = 1; t <= 9; ++t) {
        const QJsonObject sheet = sheetOf(book, QStringLiteral("table%1").arg(t));
        ASSERT_FALSE(sheet.isEmpty()) << t;
        const QList<FarmCell> cells = farmSheetMap(t).dataCells();
        for (int i = 0; i < cells.size(); ++i) {
            const QString& name = cells.at(i).column;
            const QJsonObject cell = sheet.value("cells").toObject().value(cellName(cells.at(i).cell)).toObject();
            const QJsonValue value = cell.value("value");
            // Values are checked as numbers, not text, so that formulas over the sheet can sum
            // them.
            EXPECT_TRUE(value.isDouble()) << name.toStdString() << " is a number the spreadsheet sums";
            // A score shows one decimal whether whole or not, as the form's field does.
            EXPECT_EQ(cell.value("numberFormat").toString(), isScore(t, name) ? "0.0" : "General") << name.toStdString();
            EXPECT_EQ(value.toDouble(), isScore(t, name) ? scoreAt(i) : t * 1000 + i + 1) << name.toStdString();
        }
        // The title codes are compared as numbers because the sheet holds them as numbers, not
        // text.
        const QStringList codes{"56", "1", "2", "22", "2", "2026"};
        const QList<FarmCell> title = farmSheetMap(t).titleCells();
        for (int i = 0; i < title.size(); ++i)
            EXPECT_EQ(cellValue(sheet, cellName(title.at(i).cell)).toDouble(), codes.at(i).toDouble());
        // Row 3 names the farm by its name and code, taken from the demo farms.
        EXPECT_TRUE(cellValue(sheet, "A3").toString().contains("хозяйство: ООО Степное (2)"))
            << cellValue(sheet, "A3").toString().toStdString();
    }
}

TEST_F(FarmWorkbookTest, WithoutAStoredRowOrForABlankFormTheValueCellsAreEmpty) {
    storeAll();
    // Only table 3 loses its row, so its sheet must come out empty while table 4 keeps its values.
    home.db().execute("DELETE FROM tmjs3");
    const QJsonObject stored = written({3, 4});
    const QJsonObject blank = written({4}, FarmWorkbookContent::Blank);
    for (const QJsonObject& sheet : {sheetOf(stored, "table3"), sheetOf(blank, "table4")}) {
        // The table number is read from the last character of the sheet name, which works because
        // tables run from 1 to 9.
        const int table = sheet.value("name").toString().right(1).toInt();
        for (const FarmCell& cell : farmSheetMap(table).dataCells())
            EXPECT_TRUE(cellValue(sheet, cellName(cell.cell)).isNull()) << cell.column.toStdString();
        // The title is still written when the values are empty.
        EXPECT_EQ(cellValue(sheet, "B2").toDouble(), 56);
    }
    // E11 holds TM401, table 4's first cell, which stores 4001. This shows the other table's row
    // is untouched.
    EXPECT_EQ(cellValue(sheetOf(stored, "table4"), "E11").toDouble(), 4001);
}

TEST_F(FarmWorkbookTest, SheetsCarryTheFormsHeadingAndCaptions) {
    // Nothing is stored here, so only the fixed heading, captions and borders are checked.
    const QJsonObject sheet = sheetOf(written({5}), "table5");
    EXPECT_EQ(cellValue(sheet, "M1").toString(), "Таблица 5");
    EXPECT_EQ(cellValue(sheet, "I4").toString(), "ГОДУ");
    EXPECT_EQ(cellValue(sheet, "A14").toString(), "2-Х ЛЕТ");
    const QJsonObject value = sheet.value("cells").toObject().value("M15").toObject();
    EXPECT_EQ(value.value("border").toArray().at(0).toString(), "thin");
}

// The largest value a field takes.
double largestOf(CellMask mask) {
    // Any mask outside the listed integer widths falls through to 99.9, the widest two-digit score
    // with a tenth.
    switch (mask) {
    case CellMask::Digits3: return 999;
    case CellMask::Digits4: return 9999;
    case CellMask::Digits5: return 99999;
    case CellMask::Digits6: return 999999;
    case CellMask::Decimal2_1: break;
    }
    return 99.9;
}

// Each form is one printed page: all of the sheet, which each program scales to fit its sheet of
// paper by its own measure. Filled with the largest values its fields take, every form prints
// them whole and, in Excel or LibreOffice with Calibri's metric twin, at 7.5 points or more.
TEST_F(FarmWorkbookTest, EachFormPrintsWholeOnOneSheetOfPaper) {
    QList<int> all;
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        all << t;
    // A blank workbook is filled in memory, so the check needs no stored rows.
    Workbook book = buildFarmWorkbook(home.db(), kTitle, all, FarmWorkbookContent::Blank);
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        for (const FarmCell& cell : farmSheetMap(t).dataCells())
            book.sheetAt(t - 1).setValue(cell.cell, largestOf(reportTable(t).cell(cell.column).mask));
    // The in-memory check must agree before the file is written.
    EXPECT_EQ(sheetsOverflowingPaper(book), QStringList{});
    const QString path = home.file("book.xlsx");
    saveXlsx(book, path);
    const QJsonArray written = readXlsx(path).value("sheets").toArray();
    ASSERT_EQ(written.size(), book.sheetCount());
    for (int i = 0; i < book.sheetCount(); ++i) {
        const Worksheet& sheet = book.sheetAt(i);
        SCOPED_TRACE(sheet.name().toStdString());
        const PageSetup& setup = sheet.pageSetup();
        EXPECT_TRUE(setup.onePage);
        ASSERT_TRUE(setup.printArea);
        // Every cell holding content must lie inside the print area; otherwise part of the form
        // would be cut off.
        sheet.forEachCell([&](CellAddress cell, const CellValue&, FormatId) {
            EXPECT_TRUE(setup.printArea->contains(cell)) << cell.row << ":" << cell.column;
        });
        EXPECT_TRUE(numbersTooWide(sheet).isEmpty()) << numbersTooWide(sheet).join(u'\n').toStdString();
        const QJsonObject back = written.at(i).toObject();
        EXPECT_EQ(back.value("rowBreaks").toArray().size(), 0);
        EXPECT_TRUE(back.value("fitToPage").toBool());
        EXPECT_EQ(back.value("fitToWidth").toInt(), 1);
        EXPECT_EQ(back.value("fitToHeight").toInt(), 1);
        EXPECT_EQ(back.value("orientation").toString(),
                  setup.orientation == PageOrientation::Landscape ? "landscape" : "portrait");
        // No number may print as hashes, which a spreadsheet shows when a value is too wide for
        // its column.
        EXPECT_TRUE(hashedNumbers(back).isEmpty()) << hashedNumbers(back).join(u' ').toStdString();
        const PrintedPages excel = printedPages(back, WidthMeasure::Calibri);
        const PrintedPages widest = printedPages(back, WidthMeasure::Widest);
        // Each page must report exactly one smallest number size.
        ASSERT_EQ(excel.smallestNumbers.size(), 1u);
        EXPECT_GE(excel.smallestNumbers.front(), 7.5);
        EXPECT_GE(excel.scale, widest.scale) << "Excel prints no smaller than LibreOffice without the twin";
        // The sizes predicted from the in-memory sheet must match those derived from the written
        // file to within a tenth of a point.
        EXPECT_NEAR(printedNumberSizes(sheet, PrintMeasure::Calibri).front(), excel.smallestNumbers.front(), 0.1);
        EXPECT_NEAR(printedNumberSizes(sheet, PrintMeasure::Widest).front(), widest.smallestNumbers.front(), 0.1);
        for (const PrintedPages& printed : {excel, widest}) {
            // Half a point is allowed for rounding against the paper's width and height.
            EXPECT_LE(printed.width, printed.paperWidth + 0.5);
            EXPECT_LE(printed.tallest, printed.paperHeight + 0.5);
        }
    }
}

} // namespace
