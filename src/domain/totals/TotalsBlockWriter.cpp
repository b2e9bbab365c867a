/*
 * Lays out the blocks of a total table on a worksheet, page by page. The constructor takes the
 * table's layout and grid, registers three value formats indexed by rounding and one caption
 * format, and starts the row pointer at the layout's first row. startFirstPage fills the first
 * page's fixed cells and sets the page number to 1, which PaintHeaderTable then increments.
 * FeelTable breaks the page when too few rows remain, writes the heading, captions and printed
 * grid, and moves the row pointer past the block. printedGrid blanks zeros, rounds the values and
 * recomputes Table 5's total score.
 */
#include "TotalsBlockWriter.h"

#include "TotalsWorkbookTemplate.h"
#include "domain/spreadsheet/Worksheet.h"

#include <cmath>
#include <optional>

namespace {

constexpr int kHeadingColumn = 2;
constexpr double kHeadingFontSize = 8;
// Headings up to 28 characters fit on one line; longer ones are cut into slices of 29.
constexpr int kOneLineHeading = 28;
constexpr int kHeadingLine = 29;

// Half up, as the paper forms round.
double rounded(double value, TotalsRounding rounding) {
    switch (rounding) {
    // Example: 2.5 gives trunc(3.0) = 3; with OneDecimal, 2.45 gives trunc(24.5 + 0.5) / 10 = 2.5.
    case TotalsRounding::Whole: return std::trunc(value + 0.5);
    case TotalsRounding::OneDecimal: return std::trunc(value * 10 + 0.5) / 10;
    case TotalsRounding::None: break;
    }
    return value;
}

// Table 5's total score is the mean of the shown age-group scores weighted by their head
// counts, so that the printed column adds up; the stored mean is only tested for 0.
std::optional<double> table5TotalScore(const TotalsGrid& grid, const TotalsValues& values) {
    // The last grid row is the total row and the last column holds scores; the first column holds
    // head counts.
    const int totalRow = int(grid.size()) - 1;
    const int scoreColumn = int(grid.first().size()) - 1;
    if (gridValue(values, grid.at(totalRow).at(scoreColumn)) == 0)
        return std::nullopt;
    double weighted = 0;
    for (int r = 0; r < totalRow; ++r) {
        // Example: 10 heads at 4.25 (printed 4.3) and 30 at 3.0 give 133; with 40 heads the result
        // is 3.325, printed 3.3.
        const float score = float(rounded(gridValue(values, grid.at(r).at(scoreColumn)), TotalsRounding::OneDecimal));
        weighted += std::trunc(gridValue(values, grid.at(r).first())) * score;
    }
    const double heads = std::trunc(gridValue(values, grid.at(totalRow).first()));
    // With zero heads the score is 0 rather than blank.
    return heads == 0 ? 0.0 : rounded(weighted / heads, TotalsRounding::OneDecimal);
}

CellValue yearValue(const QString& year) {
    bool isNumber = false;
    // A year that parses as a number is written as an integer cell; any other text is written as
    // it is.
    const int number = year.toInt(&isNumber);
    return isNumber ? CellValue(number) : CellValue(year);
}

} // namespace

double gridValue(const TotalsValues& values, const TotalsGridCell& cell) {
    // A negative or out-of-range position reads as 0, so the cell prints blank.
    return cell.position >= 0 && size_t(cell.position) < values.size() ? values[size_t(cell.position)] : 0;
}

TotalsPrintedGrid printedGrid(int table, const TotalsGrid& grid, const TotalsValues& values) {
    TotalsPrintedGrid printed;
    for (const QList<TotalsGridCell>& row : grid) {
        QList<std::optional<double>> numbers;
        for (const TotalsGridCell& cell : row) {
            // Blank before rounding: a mean of 0.4 shows as 0.
            const double value = gridValue(values, cell);
            numbers << (value == 0 ? std::nullopt : std::optional(rounded(value, cell.rounding)));
        }
        printed << numbers;
    }
    if (table == 5)
        printed.last().last() = table5TotalScore(grid, values);
    return printed;
}

QStringList categoryHeadingLines(const QString& text) {
    const QString beefBreeds = QStringLiteral("ПОРОДЫ МЯСНОГО НАПРАВЛЕНИЯ");
    if (text.size() <= kOneLineHeading)
        return {text, beefBreeds};
    // The first line is the untrimmed first 29 characters; the second is up to 29 characters of
    // the trimmed text from position 29. A 35-character name splits 29 + 6, and anything past 58
    // characters is cut off.
    return {text.left(kHeadingLine), text.trimmed().mid(kHeadingLine, kHeadingLine), beefBreeds};
}

TotalsBlockWriter::TotalsBlockWriter(int table, Worksheet& sheet)
    : layout_(totalsSheetLayout(table)), grid_(layout_.grid()), sheet_(sheet),
      valueFormats_{sheet.addFormat(totalsValueFormat(TotalsRounding::None)),
                    sheet.addFormat(totalsValueFormat(TotalsRounding::Whole)),
                    sheet.addFormat(totalsValueFormat(TotalsRounding::OneDecimal))},
      captionFormat_(sheet.addFormat(totalsCaptionFormat())), rowPointer_(layout_.firstRowPointer) {}

void TotalsBlockWriter::startFirstPage(const QString& year, const QString& regionName) {
    sheet_.setValue(layout_.yearCell, yearValue(year));
    sheet_.setValue(layout_.regionCell, regionName);
    pageNumber_ = 1;
    sheet_.setValue(layout_.pageNumberCell(), pageNumber_);
}

void TotalsBlockWriter::FeelTable(const TotalsValues& values, const TotalsHeading& heading) {
    // The break runs first so that top is already on the new page.
    breakPageIfFull();
    const int top = rowPointer_;
    // Unstacked layouts put heading, captions and grid at the same first row and always leave one
    // row after valueRows.
    if (!layout_.stacked) {
        const int first = top + layout_.firstValueOffset;
        writeHeading(first, heading);
        writeCaptions(first, layout_.captionColumn);
        writeGrid(first, values);
        rowPointer_ = top + layout_.valueRows + 1;
        return;
    }
    // Stacked layouts put the heading lines under top, with the grid directly beneath them.
    const int lines = headingRows(heading);
    writeHeading(top + 1, heading);
    const int first = top + 1 + lines;
    if (heading.kind != TotalsHeading::None || layout_.captionsWithoutHeading)
        writeCaptions(first, layout_.captionColumn);
    writeGrid(first, values);
    const bool gap = heading.kind != TotalsHeading::Category || layout_.gapAfterCategory;
    // Example: a breed heading (1 line) with 5 value rows leaves the pointer at top + 7, one blank
    // row after the grid. A category heading of 3 lines without gapAfterCategory leaves it at top
    // + 8, the grid's last row.
    rowPointer_ = top + lines + layout_.valueRows + (gap ? 1 : 0);
}

void TotalsBlockWriter::breakPageIfFull() {
    // With 70-row pages and the pointer at 135, 5 rows are left; if the threshold is at least 5,
    // the pointer jumps to 141.
    const int rowsLeft = kTotalsPageRows - rowPointer_ % kTotalsPageRows;
    if (rowsLeft > layout_.breakThreshold)
        return;
    rowPointer_ += rowsLeft + 1;
    PaintHeaderTable();
}

void TotalsBlockWriter::PaintHeaderTable() {
    // The header's page-number cell sits in its last column, so the copy's cell gets the new
    // number.
    sheet_.copyBlock(CellRange({1, 1}, {layout_.headerRows, layout_.lastColumn}), {rowPointer_, 1});
    ++pageNumber_;
    sheet_.setValue({rowPointer_ + layout_.pageNumberRow - 1, layout_.lastColumn}, pageNumber_);
    rowPointer_ += layout_.headerRows;
}

void TotalsBlockWriter::writeGrid(int firstRow, const TotalsValues& values) {
    const TotalsPrintedGrid printed = printedGrid(layout_.table, grid_, values);
    for (int r = 0; r < grid_.size(); ++r)
        for (int c = 0; c < grid_.at(r).size(); ++c) {
            const TotalsGridCell& cell = grid_.at(r).at(c);
            const std::optional<double> value = printed.at(r).at(c);
            // Blank cells are still written with their format, so empty cells keep the block's
            // look.
            sheet_.setCell({firstRow + r, layout_.firstValueColumn + c}, value ? CellValue(*value) : CellValue(),
                           valueFormats_.at(size_t(cell.rounding)));
        }
}

void TotalsBlockWriter::writeCaptions(int firstRow, int column) {
    for (int r = 0; r < layout_.captions.size(); ++r)
        sheet_.setCell({firstRow + r, column}, layout_.captions.at(r), captionFormat_);
}

void TotalsBlockWriter::writeHeading(int firstRow, const TotalsHeading& heading) {
    if (heading.kind == TotalsHeading::Breed) {
        // The rows are sized for the sheet's 8-point type.
        sheet_.setFontSize(CellAddress{firstRow, kHeadingColumn}, kHeadingFontSize);
        sheet_.setValue({firstRow, kHeadingColumn}, heading.text);
        return;
    }
    if (heading.kind != TotalsHeading::Category)
        return;
    const QStringList lines = categoryHeadingLines(heading.text);
    for (int i = 0; i < lines.size(); ++i) {
        const CellAddress address{firstRow + i, kHeadingColumn};
        sheet_.setFontSize(address, kHeadingFontSize);
        sheet_.setValue(address, lines.at(i));
    }
}

int TotalsBlockWriter::headingRows(const TotalsHeading& heading) const {
    switch (heading.kind) {
    case TotalsHeading::Breed: return 1;
    // This must count the same lines writeHeading writes; otherwise the grid would overlap the
    // heading.
    case TotalsHeading::Category: return int(categoryHeadingLines(heading.text).size());
    case TotalsHeading::None: break;
    }
    return 0;
}
