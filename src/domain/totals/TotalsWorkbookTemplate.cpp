#include "TotalsWorkbookTemplate.h"

#include "domain/db/Schema.h"
#include "domain/spreadsheet/PrintLayout.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/tables/FormCaptions.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/TableDefinition.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A portrait A4 page holds 70 rows of 8-point type at full size.
constexpr double kRowHeight = 11.25;
constexpr double kHeaderFontSize = 8;
constexpr double kBodyFontSize = 8;
constexpr double kTitleFontSize = 10;
constexpr double kSideMarginCm = 0.5;
constexpr double kEndMarginCm = 0.9;
constexpr int kHeadingColumn = 2;
constexpr int kFullScale = 100;
constexpr double kSpacerWidth = 1;
constexpr double kFirstColumnWidth = 0.3;
constexpr double kHeadingWidth = 22; // "ПОРОДЫ МЯСНОГО НАПРАВЛЕНИЯ" beside the captions
constexpr double kPadding = 0.5;     // width units
// A line of 8-point type, in points, by the wider measure.
constexpr double kLineHeight = 10.5;
constexpr double kPointsPerUnit = 7;
// Words do not break, so a wrapped caption's lines hold less than their length.
constexpr double kWrapLoss = 1.25;

// The digits a value column holds: a region's head counts; Tables 3 and 4 spread them over more
// columns, so the counts of one weight or calving group stay below 100,000.
int valueDigits(int table) { return table == 3 || table == 4 ? 5 : 6; }

CellFormat headerFormat(int rotation = 0) {
    CellFormat f;
    f.rotation = rotation;
    f.fontSize = kHeaderFontSize;
    f.borders = {BorderStyle::Thin, BorderStyle::Thin, BorderStyle::Thin, BorderStyle::Thin};
    f.horizontal = HorizontalAlignment::Center;
    f.vertical = VerticalAlignment::Center;
    f.wrap = true;
    return f;
}

CellFormat textFormat(double size, bool bold, HorizontalAlignment horizontal) {
    CellFormat f;
    f.fontSize = size;
    f.bold = bold;
    f.horizontal = horizontal;
    f.vertical = VerticalAlignment::Center; // beside a heading of two lines
    return f;
}

void putCaption(Worksheet& sheet, const CellRange& range, const QString& text, int rotation = 0) {
    sheet.setFormat(range, headerFormat(rotation));
    if (range.rowCount() > 1 || range.columnCount() > 1)
        sheet.merge(range);
    sheet.setValue(range.first(), text);
}

void putText(Worksheet& sheet, CellAddress cell, const CellFormat& format, const QString& text = {}) {
    sheet.setFormat(cell, format);
    if (!text.isEmpty())
        sheet.setValue(cell, text);
}

// The heading runs leftwards from the year over the empty cells before it and must end within the
// sheet. A bold capital takes about 0.65 of the font size in Excel, whose columns are 3/4 as wide as
// the widest program prints them (LibreOffice's wider fallback font comes with wider columns), so
// a long heading is set smaller until its letters fit, in half points.
double headingFontSize(const Worksheet& sheet, int yearColumn, const QString& heading) {
    constexpr double kCapitalWidth = 0.65 / 0.75;
    const double room = printedColumnsWidth(sheet, 1, yearColumn - 1);
    const double fitting = std::floor(2 * room / (kCapitalWidth * double(heading.size()))) / 2;
    return std::min(kTitleFontSize, fitting);
}

double spanWidth(const Worksheet& sheet, int first, int last) {
    double units = 0;
    for (int c = first; c <= last; ++c)
        units += sheet.columnWidths().at(c);
    return units;
}

// A heading too long for one line of legible type wraps over the columns before the year, its row
// as tall as its lines.
void putWrappedHeading(Worksheet& sheet, CellAddress year, const QString& heading) {
    CellFormat format = textFormat(kHeaderFontSize, true, HorizontalAlignment::Right);
    format.wrap = true;
    format.vertical = VerticalAlignment::Center;
    const CellRange range({year.row, 1}, {year.row, year.column - 1});
    sheet.setMergedValue(range, heading, format);
    const double lines = std::ceil(textWidthUnits(heading, format) * kWrapLoss / spanWidth(sheet, 1, year.column - 1));
    sheet.setRowHeight(year.row, std::max(kRowHeight, lines * kLineHeight + 1));
}

// The title line with the year cell, "Таблица N" and the page number's label.
void writeTitle(Worksheet& sheet, const TotalsSheetLayout& layout) {
    const TableDefinition& table = reportTable(layout.table);
    const CellAddress year = layout.yearCell;
    // Right-aligned, the title runs leftwards over the empty cells before the year.
    // The entry page spaces its words for a screen font; the sheet's narrow columns need them closed up.
    const QString heading = table.heading.simplified();
    const double size = headingFontSize(sheet, year.column, heading);
    if (size >= kHeaderFontSize)
        putText(sheet, {year.row, year.column - 1}, textFormat(size, true, HorizontalAlignment::Right), heading);
    else
        putWrappedHeading(sheet, year, heading);
    putText(sheet, year, textFormat(kTitleFontSize, true, HorizontalAlignment::Center));
    putText(sheet, {year.row, year.column + 1}, textFormat(kTitleFontSize, true, HorizontalAlignment::Left),
            QStringLiteral("ГОДУ"));
    putText(sheet, {layout.pageNumberRow == 1 ? 2 : 1, layout.lastColumn},
            textFormat(kBodyFontSize, true, HorizontalAlignment::Right), table.tableName());
    putText(sheet, {layout.pageNumberRow, layout.lastColumn - 1},
            textFormat(kBodyFontSize, false, HorizontalAlignment::Right), QStringLiteral("Стр."));
    putText(sheet, layout.pageNumberCell(), textFormat(kBodyFontSize, false, HorizontalAlignment::Center));
    putText(sheet, layout.regionCell, textFormat(kTitleFontSize, true, HorizontalAlignment::Left));
}

double longestWordWidth(const QString& text, const CellFormat& format) {
    double widest = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, textWidthUnits(word, format));
    return widest;
}

// A value column's caption: across the column when its words fit, else turned upwards. Returns
// the height in points the wrapped caption needs.
double putValueCaption(Worksheet& sheet, const CellRange& range, const QString& text) {
    const double room = spanWidth(sheet, range.first().column, range.last().column) - kPadding;
    const double length = textWidthUnits(text, headerFormat()) * kWrapLoss;
    if (longestWordWidth(text, headerFormat()) <= room) {
        putCaption(sheet, range, text);
        return std::ceil(length / room) * kLineHeight;
    }
    putCaption(sheet, range, text, 90);
    const double lines = std::max(1.0, std::floor(printedColumnsWidth(sheet, range.first().column,
                                                                      range.last().column) / kLineHeight));
    return length * kPointsPerUnit / lines + kLineHeight;
}

// Column captions from two rows below the title down to the column numbers, which stand in the
// row above the region name. The last caption row grows to the tallest caption's need.
void writeColumnCaptions(Worksheet& sheet, const TotalsSheetLayout& layout) {
    const HeaderCaptions captions = headerCaptions(layout.table);
    const int top = layout.yearCell.row + 2;
    const int numbers = layout.headerRows - 1;
    const int span = layout.valueColumns() / int(captions.columns.size());
    const int captionLast = layout.firstValueColumn - 1;
    putCaption(sheet, CellRange({top, kHeadingColumn}, {numbers - 1, captionLast}), captions.rowCaption);
    putCaption(sheet, CellRange({numbers, kHeadingColumn}, {numbers, captionLast}), QStringLiteral("А"));
    auto columnOf = [&](int number) { return layout.firstValueColumn + (number - 1) * span; };
    for (const HeaderGroup& g : captions.groups)
        putCaption(sheet, CellRange({top, columnOf(g.first)}, {top, columnOf(g.last) + span - 1}), g.text);
    double extra = 0;
    for (int n = 1; n <= captions.columns.size(); ++n) {
        const bool grouped = std::any_of(captions.groups.begin(), captions.groups.end(),
                                         [n](const HeaderGroup& g) { return n >= g.first && n <= g.last; });
        const int first = columnOf(n);
        const int last = first + span - 1;
        const CellRange range({grouped ? top + 1 : top, first}, {numbers - 1, last});
        const double needed = putValueCaption(sheet, range, captions.columns.at(n - 1));
        extra = std::max(extra, needed - range.rowCount() * kRowHeight);
        putCaption(sheet, CellRange({numbers, first}, {numbers, last}), QString::number(n));
    }
    if (extra > 0)
        sheet.setRowHeight(numbers - 1, kRowHeight + extra);
}

// Widths are saved in whole pixels of seven to a unit; rounding up keeps what a width holds.
double wholePixels(double width) { return std::ceil(width * 7) / 7; }

double captionColumnWidth(const TotalsSheetLayout& layout) {
    double widest = 0;
    for (const QString& caption : layout.captions)
        widest = std::max(widest, textWidthUnits(caption, totalsCaptionFormat()));
    return widest + kPadding;
}

void setSizes(Worksheet& sheet, const TotalsSheetLayout& layout) {
    sheet.setDefaultRowHeight(kRowHeight);
    sheet.setColumnWidth(1, kFirstColumnWidth);
    for (int c = kHeadingColumn; c < layout.firstValueColumn; ++c) {
        double width = kSpacerWidth;
        if (c == layout.captionColumn)
            width = captionColumnWidth(layout);
        else if (c == kHeadingColumn)
            width = kHeadingWidth;
        sheet.setColumnWidth(c, width);
    }
    // A width's padding holds the cell's own margins, so a number needs its digits' width alone.
    const double valueWidth = wholePixels(textWidthUnits(QString(valueDigits(layout.table), u'0'),
                                                         totalsValueFormat(TotalsRounding::None)));
    for (int c = layout.firstValueColumn; c <= layout.lastColumn; ++c)
        sheet.setColumnWidth(c, valueWidth);
    // The year stands in a column of its own in Table 2's heading.
    const double yearWidth = wholePixels(
        textWidthUnits(QStringLiteral("2026"), textFormat(kTitleFontSize, true, HorizontalAlignment::Center)));
    const int year = layout.yearCell.column;
    sheet.setColumnWidth(year, std::max(sheet.columnWidths().at(year), yearWidth));
}

// The orientation and scale are chosen by fitTotalsSheetToPages; a page narrower than the paper
// stands in its middle.
void setPrinting(Worksheet& sheet) {
    PageSetup& setup = sheet.pageSetup();
    setup.paper = PaperSize::A4;
    setup.margins = {kSideMarginCm, kSideMarginCm, kEndMarginCm, kEndMarginCm};
    setup.rowsPerPage = kTotalsPageRows;
    setup.centerHorizontally = true;
}

} // namespace

Workbook makeTotalsTemplate() {
    Workbook book;
    for (int t = 1; t <= Schema::kReportTableCount; ++t) {
        const TotalsSheetLayout& layout = totalsSheetLayout(t);
        Worksheet& sheet = book.addSheet(layout.sheetName());
        setSizes(sheet, layout);
        setPrinting(sheet);
        writeTitle(sheet, layout);
        writeColumnCaptions(sheet, layout);
        fitTotalsSheetToPages(sheet, layout);
    }
    return book;
}

CellFormat totalsValueFormat(TotalsRounding rounding) {
    CellFormat f = totalsCaptionFormat();
    f.horizontal = HorizontalAlignment::Right;
    f.numberFormat = rounding == TotalsRounding::OneDecimal ? QStringLiteral("0.0") : QStringLiteral("0");
    return f;
}

CellFormat totalsCaptionFormat() {
    CellFormat f;
    f.fontSize = kBodyFontSize;
    f.borders = {BorderStyle::Thin, BorderStyle::Thin, BorderStyle::Thin, BorderStyle::Thin};
    return f;
}

void fitTotalsSheetToPages(Worksheet& sheet, const TotalsSheetLayout& layout) {
    const int pages = std::max(1, (sheet.lastRow() + kTotalsPageRows - 1) / kTotalsPageRows);
    std::vector<int> pageEnds;
    for (int page = 1; page <= pages; ++page)
        pageEnds.push_back(page * kTotalsPageRows);
    for (int row = 1; row <= pageEnds.back(); ++row)
        if (!sheet.rowHeights().contains(row))
            sheet.setRowHeight(row, sheet.defaultRowHeight());
    PageSetup& setup = sheet.pageSetup();
    setup.printArea = CellRange({1, 1}, {pageEnds.back(), layout.lastColumn});
    setup.scale = kFullScale;
    fitPagesToPaper(sheet, pageEnds);
}
