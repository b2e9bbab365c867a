/*
 * Estimates how a worksheet prints: the widths of columns and text, its page breaks, and the scale
 * at which its pages fit the paper. printedRange and pageBreakRows feed printScale, which
 * printFit, printedNumberSizes and fitPagesToPaper build on. Only fitPagesToPaper and
 * fitColumnsToContents change the sheet; the rest only read it. Columns are measured by a
 * PrintMeasure, and rows by the sheet's own heights, with its default height for rows it has none
 * for.
 */
#include "PrintLayout.h"

#include "Workbook.h"
#include "Worksheet.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {
constexpr double kPointsPerCm = 72 / 2.54;
constexpr int kMinScale = 10;
constexpr int kMaxScale = 400;
constexpr int kMaxPageBreaks = 1023;
constexpr double kDefaultColumnWidth = 8.43;
constexpr int kFullScale = 100;
constexpr double kPointsPerPixel = 0.75;
constexpr double kPixelsPerUnit = 7; // widths are saved in whole pixels

struct PaperPoints {
    double width;
    double height;
};

PaperPoints printableArea(const PageSetup& setup) {
    // Portrait sizes of A3 or A4 in points; any paper other than A3 is taken as A4.
    PaperPoints paper = setup.paper == PaperSize::A3 ? PaperPoints{841.89, 1190.55} : PaperPoints{595.28, 841.89};
    if (setup.orientation == PageOrientation::Landscape)
        std::swap(paper.width, paper.height);
    const PageMargins& m = setup.margins;
    // Margins are in centimetres: 2 cm on each side takes about 113.4 points from A4's
    // 595.28-point portrait width.
    return {paper.width - (m.left + m.right) * kPointsPerCm, paper.height - (m.top + m.bottom) * kPointsPerCm};
}

CellRange printedRange(const Worksheet& sheet) {
    if (sheet.pageSetup().printArea)
        return *sheet.pageSetup().printArea;
    // Without a print area, everything from A1 to the last used row and column is printed, and
    // just A1 on an empty sheet.
    return CellRange({1, 1}, {std::max(sheet.lastRow(), 1), std::max(sheet.lastColumn(), 1)});
}

// A column's printed width (see PrintMeasure): as many points without the metric twin as Excel
// has pixels.
double columnPoints(double width, PrintMeasure measure) {
    // A width of 8.43 gives round(59.01) + 5 = 64 pixels: 64 points by Widest and 48 by Calibri.
    // Below one character it is 12 pixels a character, with no padding.
    const double widest = width < 1 ? std::round(width * 12) : std::round(width * 7) + 5;
    return measure == PrintMeasure::Widest ? widest : widest * kPointsPerPixel;
}

double sizeOr(const std::map<int, double>& sizes, int index, double fallback) {
    const auto it = sizes.find(index);
    return it == sizes.end() ? fallback : it->second;
}

double widthPoints(const Worksheet& sheet, const CellRange& range, PrintMeasure measure) {
    return printedColumnsWidth(sheet, range.first().column, range.last().column, measure);
}

double rowsHeight(const Worksheet& sheet, int first, int last) {
    double height = 0;
    for (int r = first; r <= last; ++r)
        height += sizeOr(sheet.rowHeights(), r, sheet.defaultRowHeight());
    return height;
}

bool pagesDesigned(const Worksheet& sheet, const std::vector<int>& breaks) {
    return !breaks.empty() || sheet.pageSetup().onePage;
}

// The tallest page with its repeated heading; where rows flow freely, the heading and the
// tallest single row below it.
double tallestPage(const Worksheet& sheet, const CellRange& range, const std::vector<int>& breaks) {
    const int headingRows = sheet.pageSetup().repeatedRows;
    // The heading runs from the range's first row to row repeatedRows; a range starting below that
    // row has an empty heading weighing 0.
    const double heading = rowsHeight(sheet, range.first().row, std::min(headingRows, range.last().row));
    const bool flowing = !pagesDesigned(sheet, breaks);
    double tallest = 0;
    double page = 0;
    auto nextBreak = breaks.begin();
    for (int r = range.first().row; r <= range.last().row; ++r) {
        const double row = rowsHeight(sheet, r, r);
        // Where rows flow, each row past the heading is measured alone on top of the heading.
        // Otherwise rows pile up until a break, and the next page starts from the heading's
        // height.
        page = flowing && r > headingRows ? heading + row : page + row;
        tallest = std::max(tallest, page);
        if (nextBreak != breaks.end() && *nextBreak == r) {
            page = heading;
            ++nextBreak;
        }
    }
    return tallest;
}

int scaleToFit(double available, double needed) {
    // Whole percent rounded down: 480 points available for 600 needed gives 80, and nothing to
    // print allows the largest scale.
    return needed > 0 ? int(std::floor(100 * available / needed)) : kMaxScale;
}

// Without manual breaks a sheet set to fitToWidth is scaled by the program, which only shrinks.
bool fittedByProgram(const PageSetup& setup, const std::vector<int>& breaks) {
    return setup.fitToWidth && breaks.empty();
}

// A character's width in digits of the same font: Calibri's and DejaVu Sans' widths over their
// digit's, the larger of the two, rounded up.
double characterUnits(QChar c) {
    if (c.isDigit())
        return 1.07; // Calibri's digit is 7.4 pixels at 11 points, hinted to the 7 of a width unit
    if (c.isSpace() || c == u'.' || c == u',' || c == u':' || c == u';')
        return 0.5;
    if (c.isUpper())
        return 1.25;
    // Any other character, such as a sign or a bracket, counts 0.7.
    return c.isLetter() ? 1.0 : 0.7;
}

// The text a number cell shows in its number format; General shows up to ten digits.
QString shownNumber(double number, const QString& numberFormat) {
    if (numberFormat == u"0")
        return QString::number(number, 'f', 0);
    if (numberFormat == u"0.0")
        return QString::number(number, 'f', 1);
    // With ten significant digits, 0.1 + 0.2 shows as 0.3.
    return QString::number(number, 'g', 10);
}

CellRange mergedRangeOf(const Worksheet& sheet, CellAddress cell) {
    for (const CellRange& range : sheet.mergedRanges())
        if (range.contains(cell))
            return range;
    // A cell in no merged range becomes its own one-cell range.
    return cell;
}
} // namespace

double printedColumnsWidth(const Worksheet& sheet, int firstColumn, int lastColumn, PrintMeasure measure) {
    double total = 0;
    for (int c = firstColumn; c <= lastColumn; ++c)
        total += columnPoints(sizeOr(sheet.columnWidths(), c, kDefaultColumnWidth), measure);
    return total;
}

double textWidthUnits(const QString& text, const CellFormat& format) {
    constexpr double kDefaultFontSize = 11;
    constexpr double kBoldWidening = 1.1; // DejaVu Sans Bold's digit over the plain one's
    double units = 0;
    for (QChar c : text)
        units += characterUnits(c);
    // "123" in bold at 14 points gives 3 × 1.07 × 14/11 × 1.1 ≈ 4.49 units.
    return units * format.fontSize / kDefaultFontSize * (format.bold ? kBoldWidening : 1);
}

std::vector<int> pageBreakRows(const Worksheet& sheet) {
    const PageSetup& setup = sheet.pageSetup();
    const CellRange printed = printedRange(sheet);
    std::vector<int> breaks;
    for (int row : setup.breaksAfterRows)
        if (row >= printed.first().row && row < printed.last().row)
            breaks.push_back(row);
    if (setup.rowsPerPage > 0)
        for (int row = std::max(printed.first().row - 1, setup.repeatedRows) + setup.rowsPerPage;
             row < printed.last().row; row += setup.rowsPerPage)
            breaks.push_back(row);
    // Sorted and made unique, since a manual break may fall on a regular one; the lower_bound in
    // printedNumberSizes relies on this order.
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    // Breaks past the 1023rd are dropped.
    if (breaks.size() > kMaxPageBreaks)
        breaks.resize(kMaxPageBreaks);
    return breaks;
}

void fitColumnsToContents(Worksheet& sheet, int fromRow, int firstColumn, int lastColumn) {
    std::map<int, double> needed;
    sheet.forEachCell([&](CellAddress cell, const CellValue& value, FormatId) {
        // A cell merged over several columns is skipped, since its text spreads beyond one
        // column's width.
        if (cell.row < fromRow || cell.column < firstColumn || cell.column > lastColumn || value.isEmpty() ||
            mergedRangeOf(sheet, cell).columnCount() > 1)
            return;
        const CellFormat& format = sheet.format(cell);
        QStringList parts{value.isNumber() ? shownNumber(value.number(), format.numberFormat) : value.text()};
        if (format.wrap && value.isText())
            parts = value.text().split(u' ', Qt::SkipEmptyParts);
        for (const QString& part : parts)
            needed[cell.column] = std::max(needed[cell.column], textWidthUnits(part, format));
    });
    for (int c = firstColumn; c <= lastColumn; ++c)
        sheet.setColumnWidth(c, std::ceil(std::max(needed[c], 1.0) * kPixelsPerUnit) / kPixelsPerUnit);
}

int printScale(const Worksheet& sheet, const std::vector<int>& breaks, PrintMeasure measure) {
    const PageSetup& setup = sheet.pageSetup();
    const CellRange printed = printedRange(sheet);
    const PaperPoints area = printableArea(setup);
    // When the program fits the width by itself, the set scale is ignored and the fit starts from
    // 100, so it can only shrink; otherwise the set scale is the ceiling.
    int scale = fittedByProgram(setup, breaks) ? kFullScale : setup.scale;
    if (setup.fitToWidth)
        scale = std::min(scale, scaleToFit(area.width, widthPoints(sheet, printed, measure)));
    if (pagesDesigned(sheet, breaks))
        scale = std::min(scale, scaleToFit(area.height, tallestPage(sheet, printed, breaks)));
    // Even when fitting would need less than 10 percent the result is 10, and printFit then
    // reports the overflow.
    return std::clamp(scale, kMinScale, kMaxScale);
}

void fitPagesToPaper(Worksheet& sheet, const std::vector<int>& breaks) {
    PageSetup& setup = sheet.pageSetup();
    const int upperBound = setup.scale;
    // The width fit is forced on for the trials and put back as it was afterwards.
    const bool programFits = setup.fitToWidth;
    setup.fitToWidth = true;
    int best = 0;
    PageOrientation bestOrientation = setup.orientation;
    for (PageOrientation orientation : {PageOrientation::Portrait, PageOrientation::Landscape}) {
        setup.orientation = orientation;
        setup.scale = upperBound;
        // Uses printScale's default Widest measure, so the pages fit the widest program.
        const int scale = printScale(sheet, breaks);
        // best starts at 0 and a scale is at least 10, so portrait always sets it; landscape wins
        // only when strictly larger.
        if (scale > best) {
            best = scale;
            bestOrientation = orientation;
        }
    }
    setup.orientation = bestOrientation;
    setup.scale = best;
    setup.fitToWidth = programFits;
}

PrintFit printFit(const Worksheet& sheet, PrintMeasure measure) {
    const std::vector<int> breaks = pageBreakRows(sheet);
    const CellRange printed = printedRange(sheet);
    // The measured sizes are scaled, while the paper area stays as it is.
    const double scale = printScale(sheet, breaks, measure) / 100.0;
    const PaperPoints area = printableArea(sheet.pageSetup());
    return {widthPoints(sheet, printed, measure) * scale, tallestPage(sheet, printed, breaks) * scale, area.width,
            area.height};
}

std::vector<double> printedNumberSizes(const Worksheet& sheet, PrintMeasure measure) {
    const std::vector<int> breaks = pageBreakRows(sheet);
    const CellRange printed = printedRange(sheet);
    const double scale = printScale(sheet, breaks, measure) / 100.0;
    std::vector<double> sizes(breaks.size() + 1, 0.0);
    sheet.forEachCell([&](CellAddress cell, const CellValue& value, FormatId) {
        if (!value.isNumber() || !printed.contains(cell))
            return;
        // The page index is the number of breaks above the row. With breaks after rows 20 and 40,
        // row 20 is page 0, row 21 page 1 and row 41 page 2.
        const auto page = size_t(std::lower_bound(breaks.begin(), breaks.end(), cell.row) - breaks.begin());
        const double size = sheet.format(cell).fontSize * scale;
        // 0 means no number yet, so the first number sets the page's size and later ones can only
        // lower it.
        sizes[page] = sizes[page] > 0 ? std::min(sizes[page], size) : size;
    });
    return sizes;
}

QStringList numbersTooWide(const Worksheet& sheet) {
    const CellRange printed = printedRange(sheet);
    QStringList tooWide;
    sheet.forEachCell([&](CellAddress cell, const CellValue& value, FormatId) {
        if (!value.isNumber() || !printed.contains(cell))
            return;
        const CellFormat& format = sheet.format(cell);
        const QString shown = shownNumber(value.number(), format.numberFormat);
        const CellRange range = mergedRangeOf(sheet, cell);
        double room = 0;
        for (int c = range.first().column; c <= range.last().column; ++c)
            room += sizeOr(sheet.columnWidths(), c, kDefaultColumnWidth);
        if (textWidthUnits(shown, format) > room)
            tooWide << QStringLiteral("%1: строка %2, графа %3: %4").arg(sheet.name()).arg(cell.row).arg(cell.column).arg(shown);
    });
    return tooWide;
}

QStringList sheetsOverflowingPaper(const Workbook& book) {
    QStringList overflowing;
    for (int i = 0; i < book.sheetCount(); ++i) {
        // Each sheet is measured by printFit's default Widest measure.
        const PrintFit fit = printFit(book.sheetAt(i));
        if (!fit.fits())
            overflowing << QStringLiteral("%1: %2 × %3 пт на листе %4 × %5 пт")
                               .arg(book.sheetAt(i).name())
                               .arg(fit.width, 0, 'f', 0)
                               .arg(fit.height, 0, 'f', 0)
                               .arg(fit.paperWidth, 0, 'f', 0)
                               .arg(fit.paperHeight, 0, 'f', 0);
    }
    return overflowing;
}
