/*
 * Turns a year comparison into a workbook: one sheet per report table, then the chart sheet. Each
 * sheet has a title in row 1 and the dynamicsHeadings texts in row 2. Below them comes one row for
 * each of that table's DynamicsRows, in the same column order as the headings: three captions,
 * each year's value, then a change and per-cent pair for each later year. The paper is chosen
 * last, since the scale check needs the finished sheet.
 */
#include "DynamicsWorkbook.h"

#include "DynamicsCharts.h"
#include "YearComparison.h"
#include "domain/db/Schema.h"
#include "domain/spreadsheet/PrintLayout.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/TableDefinition.h"
#include "domain/totals/TotalsSheetLayout.h"

#include <algorithm>

namespace {

constexpr double kFontSize = 9;
// The smallest scale at which the numbers print at 7.5 points or more.
constexpr int kLegibleScale = 84;
constexpr int kHeadingRow = 2;
// Columns 1 to 3 hold the captions, so only those three take widths from kCaptionWidths.
constexpr int kFirstValueColumn = 4;
constexpr double kNumberWidth = 7;
constexpr double kCaptionWidths[] = {22, 16, 24};

CellFormat cellFormat(bool heading, const QString& numberFormat = {}) {
    CellFormat f;
    f.fontSize = kFontSize;
    f.bold = heading;
    f.wrap = true;
    f.vertical = VerticalAlignment::Top;
    f.borders = {BorderStyle::Thin, BorderStyle::Thin, BorderStyle::Thin, BorderStyle::Thin};
    f.numberFormat = numberFormat;
    if (heading)
        f.horizontal = HorizontalAlignment::Center;
    return f;
}

} // namespace

QStringList dynamicsHeadings(const QList<int>& years) {
    QStringList texts{QStringLiteral("Уровень"), QStringLiteral("Строка"), QStringLiteral("Столбец")};
    for (const int year : years)
        texts << QString::number(year);
    // Starts at the second year, since a change needs the year before. With three years this gives
    // 3 captions, 3 values and 2 pairs: 10 columns.
    for (qsizetype y = 1; y < years.size(); ++y)
        texts << QStringLiteral("Изменение %1/%2").arg(years.at(y)).arg(years.at(y - 1))
              << QStringLiteral("%, %1/%2").arg(years.at(y)).arg(years.at(y - 1));
    return texts;
}

namespace {

CellValue shown(const std::optional<double>& value) { return value ? CellValue(*value) : CellValue(); }

void writeRows(Worksheet& sheet, int table, const DynamicsComparison& comparison) {
    const FormatId text = sheet.addFormat(cellFormat(false));
    const FormatId number = sheet.addFormat(cellFormat(false, QStringLiteral("0.0##")));
    const FormatId percent = sheet.addFormat(cellFormat(false, QStringLiteral("0.0")));
    // Data rows begin at row 3, just below the heading row.
    int row = kHeadingRow;
    for (const DynamicsRow& r : comparison.rows) {
        if (r.table != table)
            continue;
        ++row;
        int c = 1;
        for (const QString& caption : {r.level.caption, r.rowCaption, r.columnText()})
            sheet.setCell({row, c++}, caption, text);
        for (const std::optional<double>& value : r.values)
            sheet.setCell({row, c++}, shown(value), number);
        // The pairs are written in the order the headings name them, starting with the second
        // year.
        for (size_t y = 1; y < r.values.size(); ++y) {
            sheet.setCell({row, c++}, shown(r.change(y)), number);
            sheet.setCell({row, c++}, shown(r.percent(y)), percent);
        }
    }
}

// Landscape A4 while the numbers stay legible on it, else A3.
void fitToPaper(Worksheet& sheet) {
    PageSetup& setup = sheet.pageSetup();
    setup.orientation = PageOrientation::Landscape;
    setup.margins = {1, 1, 1.5, 1.5};
    setup.fitToWidth = true;
    setup.repeatedRows = kHeadingRow;
    // The scale is measured on the paper already set; below 84 the sheet moves to A3.
    if (printScale(sheet, {}) < kLegibleScale)
        setup.paper = PaperSize::A3;
}

void writeSheet(Workbook& book, int table, const DynamicsComparison& comparison) {
    Worksheet& sheet = book.addSheet(totalsSheetLayout(table).sheetName());
    const QStringList texts = dynamicsHeadings(comparison.years);
    CellFormat title = cellFormat(true);
    title.borders = {};
    title.wrap = false;
    title.horizontal = HorizontalAlignment::Left;
    QStringList years;
    for (const int year : comparison.years)
        years << QString::number(year);
    sheet.setCell({1, 1},
                  QStringLiteral("%1. %2: динамика итогов, %3").arg(reportTable(table).tableName(), comparison.regionName,
                                                                    years.join(QStringLiteral(", "))),
                  sheet.addFormat(title));
    const FormatId heading = sheet.addFormat(cellFormat(true));
    for (int c = 0; c < texts.size(); ++c) {
        sheet.setCell({kHeadingRow, c + 1}, texts.at(c), heading);
        sheet.setColumnWidth(c + 1, c + 1 < kFirstValueColumn ? kCaptionWidths[c] : kNumberWidth);
    }
    writeRows(sheet, table, comparison);
    // max() keeps the filter range at least on the heading row when the table has no rows.
    sheet.setAutoFilter(CellRange({kHeadingRow, 1}, {std::max(sheet.lastRow(), kHeadingRow), int(texts.size())}));
    fitToPaper(sheet);
}

} // namespace

Workbook dynamicsWorkbook(const DynamicsComparison& comparison) {
    Workbook book;
    // The chart sheet comes after all the table sheets.
    for (int table = 1; table <= Schema::kReportTableCount; ++table)
        writeSheet(book, table, comparison);
    addChartSheet(book, comparison);
    return book;
}
