/*
 * Describes where each report table's blocks sit on its sheet and which data column feeds each
 * grid cell. layout() hard-codes the positions of the nine tables. totalsSheetLayout builds them
 * all once, on first use, into a static array indexed by table minus one. grid() collects the mean
 * columns from totalsColumnRules and cuts the table's data columns into grid rows with
 * gridColumns. rowOf then gives each cell its rounding and its place among the data columns.
 */
#include "TotalsSheetLayout.h"

#include "TotalsRules.h"
#include "domain/db/Schema.h"
#include "domain/tables/FormCaptions.h"

#include <QSet>
#include <array>

namespace {

// Table 5's score columns, the thirteenth of each row, keep one decimal.
constexpr int kTable5Width = 13;

// Summed columns get no rounding and mean columns round to whole numbers, apart from Table 5's
// thirteenth cell. A blank name, or a name not in dataColumns, gets position -1.
QList<TotalsGridCell> rowOf(const QStringList& columns, int table, const QStringList& dataColumns,
                            const QSet<QString>& means) {
    QList<TotalsGridCell> row;
    for (int i = 0; i < columns.size(); ++i) {
        TotalsRounding rounding = TotalsRounding::None;
        if (means.contains(columns.at(i)))
            rounding = table == 5 && i == kTable5Width - 1 ? TotalsRounding::OneDecimal : TotalsRounding::Whole;
        const int position = columns.at(i).isEmpty() ? -1 : int(dataColumns.indexOf(columns.at(i)));
        row << TotalsGridCell{columns.at(i), rounding, position};
    }
    return row;
}

// The last chunk is shorter when the count is not a multiple of width.
QList<QStringList> chunks(const QStringList& columns, int width) {
    QList<QStringList> rows;
    for (int from = 0; from < columns.size(); from += width)
        rows << columns.mid(from, width);
    return rows;
}

// The grid rows as column names, before rounding is attached.
QList<QStringList> gridColumns(int table, int valueColumns) {
    const QStringList columns = Schema::dataColumns(table);
    switch (table) {
    // Table 4 has 17 - 3 + 1 = 15 value columns, so each grid row is one 15-column section. A
    // fully blank row is inserted at index 1.
    case 4: { // the second row is the second line of the first row's caption
        QList<QStringList> rows = chunks(columns, valueColumns);
        QStringList blank;
        blank.fill(QString(), valueColumns);
        rows.insert(1, blank);
        return rows;
    }
    case 6:
    case 7:
    // Tables 6 to 8 split the columns in half. Grid row r is the r-th chunk of the first half
    // followed by the r-th chunk of the second half, each chunk half the value width. Table 6, for
    // example, has 6 value columns, so 3 and 3.
    case 8: { // the males' cells first in the table, side by side with the females' on the sheet
        const int half = int(columns.size()) / 2;
        const QList<QStringList> males = chunks(columns.mid(0, half), valueColumns / 2);
        const QList<QStringList> females = chunks(columns.mid(half), valueColumns / 2);
        QList<QStringList> rows;
        for (int r = 0; r < males.size(); ++r)
            rows << males.at(r) + females.at(r);
        return rows;
    }
    // Table 9 has 6 value columns, so each row takes 3 data columns, each followed by a blank
    // cell.
    case 9: { // every value stands in a two-column cell of the form
        QList<QStringList> rows;
        for (const QStringList& chunk : chunks(columns, valueColumns / 2)) {
            QStringList row;
            for (const QString& column : chunk)
                row << column << QString();
            rows << row;
        }
        return rows;
    }
    default: return chunks(columns, valueColumns);
    }
}

TotalsSheetLayout layout(int table) {
    // table, h, first value column, last column, caption column, stacked, f, header rows,
    // page number row, break threshold, year cell, region cell, first row pointer
    switch (table) {
    case 1:
        return {1, 5, 4, 10, 3, false, 1, 12, 2, 6, {3, 6}, {12, 2}, 13,
                rowCaptions(1),
                true, false};
    case 2:
        return {2, 2, 6, 12, 4, false, 2, 9, 2, 3, {4, 5}, {9, 2}, 9,
                rowCaptions(2), true, false};
    case 3:
        return {3, 4, 4, 13, 3, false, 1, 11, 1, 5, {3, 4}, {11, 2}, 12,
                rowCaptions(3),
                true, false};
    case 4:
        return {4, 4, 3, 17, 2, true, 1, 16, 2, 6, {3, 13}, {16, 2}, 19,
                rowCaptions(4),
                true, true};
    case 5:
        return {5, 5, 3, 15, 2, true, 1, 14, 1, 6, {1, 11}, {14, 2}, 17,
                rowCaptions(5),
                false, false};
    case 6:
        return {6, 6, 4, 9, 3, false, 1, 10, 1, 7, {2, 7}, {10, 2}, 12,
                rowCaptions(6),
                true, false};
    case 7:
        return {7, 5, 4, 7, 3, false, 1, 10, 1, 7, {2, 5}, {10, 2}, 12,
                rowCaptions(7),
                true, false};
    case 8:
        return {8, 5, 4, 7, 3, false, 1, 10, 1, 7, {2, 5}, {10, 2}, 12,
                rowCaptions(8),
                true, false};
    default:
        return {9, 3, 6, 11, 4, false, 1, 10, 2, 3, {3, 6}, {10, 2}, 12,
                rowCaptions(9), true, false};
    }
}

} // namespace

// A column is rounded as a mean exactly when its rule has mean terms.
TotalsGrid TotalsSheetLayout::grid() const {
    QSet<QString> means;
    for (const TotalsColumnRule& rule : totalsColumnRules(table))
        if (rule.isMean())
            means << rule.column;
    const QStringList dataColumns = Schema::dataColumns(table);
    TotalsGrid rows;
    for (const QStringList& columns : gridColumns(table, valueColumns()))
        rows << rowOf(columns, table, dataColumns, means);
    return rows;
}

const TotalsSheetLayout& totalsSheetLayout(int table) {
    // The array is filled once, on first call, and reused afterwards. The at() calls throw for a
    // table outside 1 to kReportTableCount.
    static const std::array<TotalsSheetLayout, Schema::kReportTableCount> layouts = [] {
        std::array<TotalsSheetLayout, Schema::kReportTableCount> all{};
        for (int t = 1; t <= Schema::kReportTableCount; ++t)
            all.at(size_t(t - 1)) = layout(t);
        return all;
    }();
    return layouts.at(size_t(table - 1));
}
