/*
 * Builds five charts for one level of a year comparison, and writes the region's charts onto a
 * worksheet beside the tables they draw. ComparisonCells looks up a value by table, level, row
 * caption and column caption. Each chart builder reads fixed tables, rows and columns through it
 * and fills a DynamicsChart of categories by series. addChartSheet places each chart's table from
 * column 1 and the chart itself at column 8, stacking the blocks down the sheet. It then sets the
 * page breaks, the print area and the scaling.
 */
#include "DynamicsCharts.h"

#include "YearComparison.h"
#include "domain/spreadsheet/PrintLayout.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/tables/FormCaptions.h"

#include <algorithm>

namespace {

constexpr int kDataColumn = 1;
// Columns 2 to 7 hold the series. The most series any chart has is six, one per compared year in
// cowsByWeight (five earlier years plus the chosen one).
constexpr int kChartColumn = 8;
// The smallest number of rows a block takes, so that the next block starts below the chart.
constexpr int kChartRows = 16;
constexpr int kChartColumns = 8; // the library's chart, 480 pixels, over columns of 64
constexpr double kFirstColumnWidth = 24;

// The printed value of one cell of one level in one compared year; 0 where there is none.
class ComparisonCells {
public:
    explicit ComparisonCells(const DynamicsComparison& comparison) : comparison_(comparison) {}

    double value(int table, const DynamicsLevel& level, const QString& row, int column, size_t year) const {
        // The column is 1-based into the header captions, and rows are matched by caption text
        // rather than by position.
        const QString caption = headerCaptions(table).columns.at(column - 1);
        for (const DynamicsRow& r : comparison_.rows)
            if (r.table == table && r.level == level && r.rowCaption == row && r.columnCaption == caption)
                return r.values.at(year).value_or(0);
        return 0;
    }
    // The level's breeds that the totals hold in the year; a breed's level is its own only breed.
    QList<DynamicsLevel> breeds(const DynamicsLevel& level, size_t year) const {
        QList<DynamicsLevel> levels;
        for (const DynamicsRow& r : comparison_.rows)
            if (r.table == 1 && isBreedOf(r.level, level) && r.values.at(year) && !levels.contains(r.level))
                levels << r.level;
        return levels;
    }
    const DynamicsComparison& comparison() const { return comparison_; }

private:
    static bool isBreedOf(const DynamicsLevel& breed, const DynamicsLevel& level) {
        // When a breed level itself is given, the only match is that same level.
        if (level.breed != 0)
            return breed == level;
        switch (level.kind) {
        case TotalsBlock::Region: return breed.kind == TotalsBlock::RegionBreed;
        case TotalsBlock::Breeding: return breed.kind == TotalsBlock::BreedingBreed;
        case TotalsBlock::Category:
            // A category's breeds share the Category kind and are told apart from the category by
            // a nonzero breed.
            return breed.kind == TotalsBlock::Category && breed.category == level.category && breed.breed != 0;
        default: return false;
        }
    }

    const DynamicsComparison& comparison_;
};

// Writes the chart's table at row (a heading row of series names, then one row per category) and
// the chart beside it; returns the row after both.
int addTableAndChart(Worksheet& sheet, int row, const DynamicsChart& table) {
    sheet.setValue({row, kDataColumn}, table.title);
    for (int s = 0; s < table.seriesNames.size(); ++s)
        sheet.setValue({row + 1, kDataColumn + 1 + s}, table.seriesNames.at(s));
    for (int c = 0; c < table.categories.size(); ++c) {
        sheet.setValue({row + 2 + c, kDataColumn}, table.categories.at(c));
        for (int s = 0; s < table.seriesNames.size(); ++s)
            sheet.setValue({row + 2 + c, kDataColumn + 1 + s}, table.values.at(c).at(s));
    }
    // The last row of data. For example, at row 1 with 3 categories the data fill rows 3 to 5 and
    // last is 5. With no categories, max() still gives a one-row range at row+2.
    const int last = row + 1 + std::max(1, int(table.categories.size()));
    SheetChart chart{table.kind, table.title, table.valueAxisTitle, {}, {row, kChartColumn}};
    // Every series takes its labels from the category column and its values from its own column,
    // over the same rows.
    for (int s = 0; s < table.seriesNames.size(); ++s)
        chart.series << SheetChart::Series{table.seriesNames.at(s), CellRange({row + 2, kDataColumn}, {last, kDataColumn}),
                                           CellRange({row + 2, kDataColumn + 1 + s}, {last, kDataColumn + 1 + s})};
    sheet.addChart(chart);
    // The next block starts after whichever is taller: the chart's 16 rows, or the table plus one
    // blank row. Row 1 with 3 categories gives 1+max(16,6)=17; with 20 categories, last is 22 and
    // the next row is 24.
    return row + std::max(kChartRows, last - row + 2);
}

QStringList yearNames(const DynamicsComparison& comparison) {
    QStringList names;
    for (const int year : comparison.years)
        names << QString::number(year);
    return names;
}

// Table 1, row "коровы": elite-record, elite, first class, and the rest of those graded.
QList<double> cowClasses(const ComparisonCells& cells, const DynamicsLevel& level, size_t year) {
    // Per the caption list of Table 1, index 3 is the cows' row, whose column 1 holds the total.
    const QString cows = rowCaptions(1).at(3);
    const double total = cells.value(1, level, cows, 1, year);
    QList<double> classes;
    for (int column = 5; column <= 7; ++column)
        classes << cells.value(1, level, cows, column, year);
    // The rest is the total minus the three classes, clamped at 0 so no negative segment is drawn.
    // For example, 100 with 20, 30 and 10 gives 40.
    classes << std::max(0.0, total - classes.at(0) - classes.at(1) - classes.at(2));
    return classes;
}

QStringList cowClassNames() {
    const QStringList columns = headerCaptions(1).columns;
    // Indexes 4 to 6 are the captions of columns 5 to 7, the same columns cowClasses reads, so
    // names and values line up.
    return {columns.at(4), columns.at(5), columns.at(6), QStringLiteral("Остальные")};
}

DynamicsChart classesByBreed(const ComparisonCells& cells, const DynamicsLevel& level) {
    // The breed chart draws only the last compared year.
    const size_t last = size_t(cells.comparison().years.size() - 1);
    DynamicsChart table{SheetChart::StackedColumn,
                        QStringLiteral("Классный состав коров по породам, %1").arg(cells.comparison().years.last()),
                        QStringLiteral("гол."), cowClassNames(), {}, {}};
    // Breed captions are written as level, separator, breed; this prefix is cut off below.
    const QString prefix = level.caption + QString::fromUtf8(kBreedSeparator);
    for (const DynamicsLevel& breed : cells.breeds(level, last)) {
        // The breed's own name: the level is the chart's heading.
        table.categories << (breed.caption.startsWith(prefix) ? breed.caption.mid(prefix.size()) : breed.caption);
        table.values << cowClasses(cells, breed, last);
    }
    return table;
}

DynamicsChart classesByYear(const ComparisonCells& cells, const DynamicsLevel& level) {
    DynamicsChart table{SheetChart::StackedColumn, QStringLiteral("Классный состав коров по годам"), QStringLiteral("гол."),
                        cowClassNames(), yearNames(cells.comparison()), {}};
    for (size_t y = 0; y < size_t(cells.comparison().years.size()); ++y)
        table.values << cowClasses(cells, level, y);
    return table;
}

// Table 3, the herd's total row: its seven live-weight classes, columns 2 to 8.
DynamicsChart cowsByWeight(const ComparisonCells& cells, const DynamicsLevel& level) {
    const QStringList columns = headerCaptions(3).columns;
    DynamicsChart table{SheetChart::Column, QStringLiteral("Коровы по живой массе, гол."), QStringLiteral("гол."),
                        yearNames(cells.comparison()), columns.mid(1, 7), {}};
    // The herd's total is the last row of Table 3.
    const QString herd = rowCaptions(3).last();
    for (int column = 2; column <= 8; ++column) {
        QList<double> years;
        for (size_t y = 0; y < size_t(cells.comparison().years.size()); ++y)
            years << cells.value(3, level, herd, column, y);
        table.values << years;
    }
    return table;
}

// Tables 3 and 5: the average live weight of cows and bulls, and the bulls' average score.
DynamicsChart meansByYear(const ComparisonCells& cells, const DynamicsLevel& level, bool score) {
    const QString herd = rowCaptions(3).last();
    const QString bulls = rowCaptions(5).last();
    DynamicsChart table{SheetChart::Line,
                        score ? QStringLiteral("Средняя оценка быков, баллов") : QStringLiteral("Средняя живая масса, кг"),
                        score ? QStringLiteral("баллы") : QStringLiteral("кг"),
                        score ? QStringList{QStringLiteral("Быки")} : QStringList{QStringLiteral("Коровы"), QStringLiteral("Быки")},
                        yearNames(cells.comparison()), {}};
    // Cows' weight comes from Table 3 column 10, bulls' weight from Table 5 column 12, and the
    // bulls' score from Table 5 column 13. The values follow the order of the series names.
    for (size_t y = 0; y < size_t(cells.comparison().years.size()); ++y)
        table.values << (score ? QList<double>{cells.value(5, level, bulls, 13, y)}
                               : QList<double>{cells.value(3, level, herd, 10, y), cells.value(5, level, bulls, 12, y)});
    return table;
}

} // namespace

std::vector<DynamicsChart> dynamicsCharts(const DynamicsComparison& comparison, const DynamicsLevel& level) {
    // One lookup object serves all five builders, and the charts come out in the order listed in
    // the header.
    const ComparisonCells cells(comparison);
    return {classesByBreed(cells, level), classesByYear(cells, level), cowsByWeight(cells, level),
            meansByYear(cells, level, false), meansByYear(cells, level, true)};
}

void addChartSheet(Workbook& book, const DynamicsComparison& comparison) {
    Worksheet& sheet = book.addSheet(QString::fromUtf8(kChartSheetName));
    sheet.setColumnWidth(kDataColumn, kFirstColumnWidth);
    PageSetup& setup = sheet.pageSetup();
    int row = 1;
    // Counts the blocks written, so that a page break follows every second one.
    int block = 0;
    // The sheet draws only the whole region's level: breed and category 0, captioned with the
    // region's name.
    for (const DynamicsChart& chart : dynamicsCharts(comparison, {TotalsBlock::Region, 0, 0, comparison.regionName})) {
        row = addTableAndChart(sheet, row, chart);
        // Two charts a page, so that no page's end cuts a chart.
        if (++block % 2 == 0)
            setup.breaksAfterRows.push_back(row - 1);
    }
    fitColumnsToContents(sheet, 1, kDataColumn + 1, kChartColumn - 1);
    // The charts lie over cells that hold nothing: the printed area reaches their right edge.
    setup.printArea = CellRange({1, 1}, {row - 1, kChartColumn + kChartColumns - 1});
    setup.fitToWidth = true;
    // Runs last, after the breaks, area and width fitting it depends on are set.
    fitPagesToPaper(sheet, pageBreakRows(sheet));
}
