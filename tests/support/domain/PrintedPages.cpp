/*
 * Works out, from a JSON description of a spreadsheet, how its printed pages will come out and
 * which numbers will not fit their cells. printedPages sums the printed columns' widths and each
 * page's row heights in points, then applies the sheet's scale or fit-to-page. It also records the
 * smallest font size of a number on each page. hashedNumbers lists the numeric cells whose shown
 * text is wider than their column or merged columns. Reference strings are turned into row and
 * column numbers by parseCell and back into letters by columnLetters; pageEnds splits the rows at
 * the sheet's breaks.
 */
#include "PrintedPages.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>

namespace {

// Margins are given in inches and paper sizes in points.
constexpr double kPointsPerInch = 72;
// openpyxl gives a width with the 5 pixels of padding the writer adds to the characters.
constexpr double kPaddingUnits = 5.0 / 7;

struct Cell {
    int row;
    int column;
};

// Letters count from 1 with no zero digit: "A" is 1, "Z" is 26, "AA" is 27, "AB" is 28.
int columnNumber(const QString& letters) {
    int column = 0;
    for (QChar c : letters)
        column = column * 26 + (c.unicode() - u'A' + 1);
    return column;
}

Cell parseCell(const QString& reference) {
    // Dollar signs before the letters or the digits are allowed: "$B$12" gives row 12, column 2.
    static const QRegularExpression pattern(QStringLiteral("^\\$?([A-Z]+)\\$?(\\d+)$"));
    const QRegularExpressionMatch m = pattern.match(reference);
    return {m.captured(2).toInt(), columnNumber(m.captured(1))};
}

QString columnLetters(int column) {
    QString letters;
    // The reverse of columnNumber: 28 gives 'B' from (27 % 26), then c becomes 1 and adds 'A',
    // making "AB".
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters;
}

// The print area's corners, or the used cells'.
std::pair<Cell, Cell> printedArea(const QJsonObject& sheet) {
    // The part after the last '!' drops a sheet-name prefix: "Sheet!$A$1:$F$40" becomes
    // "$A$1:$F$40".
    const QString area = sheet.value("printArea").toString().section(u'!', -1);
    if (!area.isEmpty())
        return {parseCell(area.section(u':', 0, 0)), parseCell(area.section(u':', 1, 1))};
    // Without a print area, the area runs from A1 to the largest row and largest column of any
    // cell, which need not be the same cell.
    Cell last{1, 1};
    for (const QString& reference : sheet.value("cells").toObject().keys()) {
        const Cell c = parseCell(reference);
        last = {std::max(last.row, c.row), std::max(last.column, c.column)};
    }
    return {{1, 1}, last};
}

double fileWidth(const QJsonObject& sheet, int column) {
    const QJsonObject widths = sheet.value("columnWidths").toObject();
    const QString letters = columnLetters(column);
    // A column with no width of its own fails the test without stopping it and then counts as 0
    // wide.
    EXPECT_TRUE(widths.contains(letters)) << "column " << letters.toStdString() << " has no width of its own";
    return widths.value(letters).toDouble();
}

double rowHeight(const QJsonObject& sheet, int row) {
    const QJsonValue height = sheet.value("rowHeights").toObject().value(QString::number(row));
    // Rows with no height of their own take the sheet's default height.
    return height.isUndefined() ? sheet.value("defaultRowHeight").toDouble() : height.toDouble();
}

double rowsHeight(const QJsonObject& sheet, int first, int last) {
    double height = 0;
    for (int row = first; row <= last; ++row)
        height += rowHeight(sheet, row);
    return height;
}

int repeatedRows(const QJsonObject& sheet) {
    const QString rows = sheet.value("printTitleRows").toString();
    // "$1:$3" gives 3; the heading is taken as rows 1 through that number.
    return rows.isEmpty() ? 0 : rows.section(u':', -1).remove(u'$').toInt();
}

// The last row of every page: the breaks inside the printed area, then its last row.
std::vector<int> pageEnds(const QJsonObject& sheet, int lastRow) {
    std::vector<int> ends;
    // Breaks at or past the last row are dropped, since the last row ends the last page anyway:
    // breaks 30 and 60 with last row 45 give ends 30 and 45.
    for (const QJsonValue& end : sheet.value("rowBreaks").toArray())
        if (end.toInt() < lastRow)
            ends.push_back(end.toInt());
    std::sort(ends.begin(), ends.end());
    ends.push_back(lastRow);
    return ends;
}

// The text a number shows in its cell's number format.
QString shown(double number, const QString& format) {
    // 3.14159 shows as "3.1" under "0.0" and as "3" under "0"; any other format gets ten
    // significant digits.
    if (format == "0")
        return QString::number(number, 'f', 0);
    if (format == "0.0")
        return QString::number(number, 'f', 1);
    return QString::number(number, 'g', 10);
}

// A number's width in width units: a digit of Calibri 11 is 7.4 pixels where a unit is 7, a sign
// or separator half a digit; bold type in LibreOffice's fallback font is a tenth wider.
double digitsWidth(const QString& text, const QJsonObject& cell) {
    double units = 0;
    for (QChar c : text)
        units += c.isDigit() ? 7.43 / 7 : 0.5;
    return units * cell.value("fontSize").toDouble() / 11 * (cell.value("bold").toBool() ? 1.1 : 1);
}

} // namespace

PrintedPages printedPages(const QJsonObject& sheet, WidthMeasure measure) {
    // In Calibri mode a unit is 7 pixels at 0.75 points each, 5.25 points; otherwise it is taken
    // as 7 points.
    const double unitPoints = measure == WidthMeasure::Calibri ? 7 * 0.75 : 7;
    const auto [first, last] = printedArea(sheet);
    PrintedPages pages;
    const bool landscape = sheet.value("orientation").toString() == "landscape";
    const QJsonArray margins = sheet.value("margins").toArray(); // inches
    EXPECT_EQ(sheet.value("paperSize").toInt(), 9) << "A4";
    // A4 is 595.28 × 841.89 points, swapped for landscape. The first two margins come off the
    // width and the last two off the height.
    pages.paperWidth = (landscape ? 841.89 : 595.28) - kPointsPerInch * (margins.at(0).toDouble() + margins.at(1).toDouble());
    pages.paperHeight = (landscape ? 595.28 : 841.89) - kPointsPerInch * (margins.at(2).toDouble() + margins.at(3).toDouble());

    double width = 0;
    for (int column = first.column; column <= last.column; ++column)
        width += fileWidth(sheet, column) * unitPoints;
    const std::vector<int> ends = pageEnds(sheet, last.row);
    const int heading = repeatedRows(sheet);
    double tallest = 0;
    for (size_t page = 0; page < ends.size(); ++page) {
        // The first page starts at the area's first row, and each later page starts after the
        // previous page's end.
        const int top = page == 0 ? first.row : ends[page - 1] + 1;
        // Pages after the first also carry the repeated heading rows, whose height adds to theirs.
        const double repeated = page == 0 ? 0 : rowsHeight(sheet, 1, heading);
        tallest = std::max(tallest, repeated + rowsHeight(sheet, top, ends[page]));
    }
    // The stored scale is a percentage.
    pages.scale = sheet.value("scale").toInt() / 100.0;
    if (sheet.value("fitToPage").toBool()) {
        const double inf = std::numeric_limits<double>::infinity();
        // The scale is never set above 1; a direction not fitted to one page counts as infinite.
        // Paper 523 points wide and columns 600 wide give 0.872.
        pages.scale = std::min({1.0, sheet.value("fitToWidth").toInt() == 1 ? pages.paperWidth / width : inf,
                                sheet.value("fitToHeight").toInt() == 1 ? pages.paperHeight / tallest : inf});
    }
    pages.width = width * pages.scale;
    pages.tallest = tallest * pages.scale;

    // 0 marks a page that has no numbers.
    pages.smallestNumbers.assign(ends.size(), 0);
    const QJsonObject cells = sheet.value("cells").toObject();
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        const QJsonObject cell = it.value().toObject();
        const Cell at = parseCell(it.key());
        if (cell.value("type").toString() != "n" || !cell.value("value").isDouble() || at.row > last.row)
            continue;
        // lower_bound finds the first page end at or past the row: with ends 30 and 45, row 30 is
        // on page 0 and row 31 on page 1.
        const size_t page = size_t(std::lower_bound(ends.begin(), ends.end(), at.row) - ends.begin());
        const double size = cell.value("fontSize").toDouble() * pages.scale;
        double& smallest = pages.smallestNumbers[page];
        // The first number found on a page replaces the 0 marker; each later one can only lower
        // it.
        smallest = smallest > 0 ? std::min(smallest, size) : size;
    }
    return pages;
}

QStringList hashedNumbers(const QJsonObject& sheet) {
    std::map<QString, std::pair<Cell, Cell>> merged;
    for (const QJsonValue& range : sheet.value("merged").toArray()) {
        const QString text = range.toString();
        // Keyed by the range's top-left reference exactly as written, which is how cell keys are
        // looked up below.
        merged[text.section(u':', 0, 0)] = {parseCell(text.section(u':', 0, 0)), parseCell(text.section(u':', 1, 1))};
    }
    QStringList hashed;
    const QJsonObject cells = sheet.value("cells").toObject();
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        const QJsonObject cell = it.value().toObject();
        if (cell.value("type").toString() != "n" || !cell.value("value").isDouble())
            continue;
        const Cell at = parseCell(it.key());
        // A merged cell's room runs through its last merged column.
        const int lastColumn = merged.contains(it.key()) ? merged[it.key()].second.column : at.column;
        double room = 0;
        for (int column = at.column; column <= lastColumn; ++column)
            room += fileWidth(sheet, column) - kPaddingUnits;
        const QString text = shown(cell.value("value").toDouble(), cell.value("numberFormat").toString());
        // A number wider than its room is listed; a spreadsheet shows such a cell as hash marks
        // instead of its digits.
        if (digitsWidth(text, cell) > room)
            hashed << it.key();
    }
    return hashed;
}
