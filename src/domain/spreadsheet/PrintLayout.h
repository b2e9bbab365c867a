#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class Workbook;
class Worksheet;
struct CellFormat;

// How wide a program draws a column. A width counts characters of the workbook's default font,
// Calibri 11: Excel, and LibreOffice with Calibri's metric twin Carlito, give one 7 pixels of 0.75
// point and add 5 pixels of padding; LibreOffice without the twin measures the count in its
// fallback font, whose digit is 7 points wide: a third wider.
enum class PrintMeasure { Calibri, Widest };

// The printed width in points of columns first … last at full size.
double printedColumnsWidth(const Worksheet& sheet, int firstColumn, int lastColumn,
                           PrintMeasure measure = PrintMeasure::Widest);

// The width of text in the cell format's font, in width units (characters of the default font),
// as the wider of the two measures draws it. A number wider than its column prints as "###".
double textWidthUnits(const QString& text, const CellFormat& format);

// The rows after which printed pages end, ascending and below the sheet's last printed row.
std::vector<int> pageBreakRows(const Worksheet& sheet);

// Sets each column first … last to the width its cells from fromRow down need, in their fonts: a
// number or an unwrapped text whole, a wrapped text its longest word. Merged cells are left out.
void fitColumnsToContents(Worksheet& sheet, int fromRow, int firstColumn, int lastColumn);

// The print scale in percent for a sheet with the given page breaks (see PageSetup): the fixed
// one, or, where the program fits the sheet to the paper, the one it picks by its measure.
int printScale(const Worksheet& sheet, const std::vector<int>& breaks, PrintMeasure measure = PrintMeasure::Widest);

// Sets the orientation whose scale is the larger and that scale, so that every page between
// `breaks` fits its sheet of paper in both dimensions by the widest measure. A sheet set to
// fitToWidth stays so: without manual breaks each program then scales it by its own measure
// (see PageSetup), so Excel prints it no smaller than LibreOffice.
void fitPagesToPaper(Worksheet& sheet, const std::vector<int>& breaks);

// A sheet's designed pages against its paper, in points at the sheet's print scale. Columns are
// measured as the widest of the spreadsheet programs prints them; a designed page is the rows
// between two manual breaks, or the whole printed area with onePage, each below the repeated
// heading rows. Without either, the rows flow over as many pages as they need: the heading and
// each single row must fit.
struct PrintFit {
    double width;       // the printed columns
    double height;      // the tallest designed page
    double paperWidth;  // the paper less its margins
    double paperHeight;
    bool fits() const { return width <= paperWidth && height <= paperHeight; }
};
PrintFit printFit(const Worksheet& sheet, PrintMeasure measure = PrintMeasure::Widest);

// For every printed page (the rows up to each break, in order), the smallest size in points at
// which it prints a number: the cell's font size at the sheet's print scale by that measure;
// 0 for a page without numbers.
std::vector<double> printedNumberSizes(const Worksheet& sheet, PrintMeasure measure);

// The number cells of the printed area that are too narrow for the number they show, which a
// spreadsheet program prints as "###", each as "E4 2026"; measured with the cell's font over
// its column or merged range.
QStringList numbersTooWide(const Worksheet& sheet);

// The sheets whose designed pages do not fit their paper, each as
// "табл3: 812 × 530 пт на листе 785 × 539 пт"; empty when every page prints on one sheet of paper.
QStringList sheetsOverflowingPaper(const Workbook& book);
