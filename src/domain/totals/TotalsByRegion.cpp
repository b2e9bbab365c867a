/*
 * Builds a sheet of Table 1 totals by region, for the all-regions workbook. Each region with Table
 * 1 rows in the year gets one line in name order, and the all-regions line comes last. Every line
 * holds the name in column 1 and the whole-region level values from column 2 on. The merged title
 * goes in row 1, the column captions in row 3 and the lines from row 4. Borders, widths and a
 * landscape page one paper wide are set only once every line is written, because they depend on
 * the line count.
 */
#include "TotalsByRegion.h"

#include "LevelSums.h"
#include "TableTotals.h"
#include "TotalsRules.h"
#include "domain/db/SqlEngine.h"
#include "domain/spreadsheet/PrintLayout.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/tables/TitleResolver.h"

namespace {

// Nothing is written to row 2, so a blank row separates the merged title from the captions.
constexpr int kCaptionRow = 3;
constexpr int kFirstRow = 4;

// Table 1's rules hold one rule per data column in column order, so this is its data column list.
QStringList tableOneColumns() {
    QStringList columns;
    for (const TotalsColumnRule& rule : totalsColumnRules(1))
        columns << rule.column;
    return columns;
}

// The whole-region level row of Table 1 for the scope; zeros when it has no rows.
std::vector<double> wholeRegion(SqlEngine& db, const TotalsScope& scope) {
    // The level counts as whole-region only when levelSums puts category 0 and breed 0 first.
    // Otherwise the line gets one zero per Table 1 column, so every line keeps the same width as
    // the captions.
    const std::vector<LevelRow> rows = levelSums(1, db, scope);
    const bool found = !rows.empty() && rows.front().category == 0 && rows.front().breed == 0;
    return found ? rows.front().values : std::vector<double>(size_t(tableOneColumns().size()), 0.0);
}

std::vector<CellValue> line(const QString& name, const std::vector<double>& values) {
    std::vector<CellValue> cells{CellValue(name)};
    for (double v : values)
        cells.emplace_back(v);
    return cells;
}

void writeHeading(Worksheet& sheet, int year) {
    // Column 1 holds the region name, so the last column is the column count plus one.
    const int last = int(tableOneColumns().size()) + 1;
    CellFormat bold;
    bold.bold = true;
    sheet.setMergedValue(CellRange({1, 1}, {1, last}),
                         QStringLiteral("Таблица 1 по регионам, %1 год").arg(year), bold);
    sheet.setValue({kCaptionRow, 1}, CellValue(QStringLiteral("Регион")));
    for (int c = 0; c < tableOneColumns().size(); ++c)
        sheet.setValue({kCaptionRow, c + 2}, CellValue(tableOneColumns().at(c).toUpper()));
}

// The borders run from the caption row to the last line. With five regions plus the country, rows
// is 6 and the range is rows 3 to 9.
void setPrinting(Worksheet& sheet, int rows) {
    const int last = int(tableOneColumns().size()) + 1;
    sheet.setBorders(CellRange({kCaptionRow, 1}, {kCaptionRow + rows, last}), BorderStyle::Thin);
    fitColumnsToContents(sheet, kCaptionRow, 1, last);
    PageSetup& setup = sheet.pageSetup();
    setup.orientation = PageOrientation::Landscape;
    setup.fitToWidth = true;
    setup.repeatedRows = kCaptionRow;
    fitPagesToPaper(sheet, pageBreakRows(sheet));
}

} // namespace

void addByRegionSheet(Workbook& book, SqlEngine& db, int year) {
    Worksheet& sheet = book.addSheet(QString::fromUtf8(kByRegionSheet));
    writeHeading(sheet, year);
    ValueGrid values;
    const SqlResult regions = db.select(QStringLiteral("SELECT kod, im FROM spobl WHERE kod IN "
                                                       "(SELECT oblm FROM tmjs1 WHERE godm=?) ORDER BY im"),
                                        {year});
    for (const SqlRow& region : regions)
        values.push_back(line(region.text(QStringLiteral("im")),
                              wholeRegion(db, {region.integer(QStringLiteral("kod")), year})));
    // The country line goes last, under every region, with the all-regions scope.
    values.push_back(line(kAllRegionsName, wholeRegion(db, {TotalsScope::kAllRegions, year})));
    sheet.setValues({kFirstRow, 1}, values);
    setPrinting(sheet, int(values.size()));
}
