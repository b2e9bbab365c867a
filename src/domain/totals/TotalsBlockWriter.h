#pragma once

#include "TotalsSheetLayout.h"

#include "domain/spreadsheet/CellFormat.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

class Worksheet;

// The values of one total row in the order of its table's data columns, so that a block's cells
// take them by position; a missing value reads as 0, so an empty row writes a block of blanks.
using TotalsValues = std::vector<double>;

// The value a cell of a block's grid shows: 0 for a blank cell or a missing value.
double gridValue(const TotalsValues& values, const TotalsGridCell& cell);

// The numbers a block's grid prints, row by row as the grid: each rounded as its cell shows it,
// Table 5's total score as its printed column adds up; none for a blank cell.
using TotalsPrintedGrid = QList<QList<std::optional<double>>>;
TotalsPrintedGrid printedGrid(int table, const TotalsGrid& grid, const TotalsValues& values);

// What stands above or beside a block: nothing (the whole region), a category ("ПЛЕМЕННЫЕ
// ХОЗЯЙСТВА" or an upper-cased category name) or a breed.
struct TotalsHeading {
    enum Kind { None, Category, Breed };
    Kind kind = None;
    QString text;

    static TotalsHeading category(const QString& text) { return {Category, text}; }
    static TotalsHeading breed(const QString& text) { return {Breed, text}; }
};

// The lines of a category heading: the name on one line up to 28 characters, else on two, then
// "ПОРОДЫ МЯСНОГО НАПРАВЛЕНИЯ".
QStringList categoryHeadingLines(const QString& text);

// Writes the blocks of one total table down its sheet, one per total row, breaking into
// 70-row pages that each begin with a copy of the sheet's header.
class TotalsBlockWriter {
public:
    TotalsBlockWriter(int table, Worksheet& sheet);

    // The first page's fixed cells: year, region name and page number 1.
    void startFirstPage(const QString& year, const QString& regionName);
    // One block from the values of one total row.
    void FeelTable(const TotalsValues& values, const TotalsHeading& heading = {});

    // The row after which the next block starts.
    int rowPointer() const { return rowPointer_; }
    void setRowPointer(int row) { rowPointer_ = row; }
    int pageNumber() const { return pageNumber_; }

private:
    void breakPageIfFull();
    // Repeats the header at the row pointer with the next page number.
    void PaintHeaderTable();
    void writeGrid(int firstRow, const TotalsValues& values);
    void writeCaptions(int firstRow, int column);
    void writeHeading(int firstRow, const TotalsHeading& heading);
    int headingRows(const TotalsHeading& heading) const;

    const TotalsSheetLayout& layout_;
    const TotalsGrid grid_;
    Worksheet& sheet_;
    std::array<FormatId, 3> valueFormats_; // by TotalsRounding
    FormatId captionFormat_;
    int rowPointer_;
    int pageNumber_ = 0;
};
