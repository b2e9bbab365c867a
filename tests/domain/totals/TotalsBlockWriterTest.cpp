/*
 * Tests for a writer that fills one sheet of the totals template with blocks of total rows. Each
 * test takes a fresh template, lets writerFor start the first page with a year and region, feeds
 * rows through FeelTable, and then fits, saves and reads the sheet back. The fixture's layout
 * pointer and sheet name are set by writerFor, so values() and readBack() work only after it has
 * been called. The tests cover where blocks land relative to the row pointer, page breaks that
 * repeat the header, rounding, category heading lines, stacked layouts and whether every page fits
 * the paper.
 */
#include "PrintedPages.h"
#include "TotalsSheetReadBack.h"
#include "domain/db/Schema.h"
#include "domain/spreadsheet/PrintLayout.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/totals/TotalsBlockWriter.h"
#include "domain/totals/TotalsWorkbookTemplate.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The line that categoryHeadingLines is expected to put last in every category heading, whether
// the name takes one line or two.
const QString kBeefBreeds = QStringLiteral("ПОРОДЫ МЯСНОГО НАПРАВЛЕНИЯ");
// Checked against the printed size of every number under both measures, in the all-sheets test
// below.
constexpr double kSmallestLegible = 7.5; // points, printed

// A fresh template with a writer on one table's sheet.
class BlockWriterTest : public ::testing::Test {
protected:
    // Replaces the layout, sheet name and writer but keeps the same book, so calling it once per
    // table in one test fills every sheet of a single workbook; the previous writer is destroyed
    // by the reset of the unique_ptr.
    TotalsBlockWriter& writerFor(int table) {
        sheetLayout = &totalsSheetLayout(table);
        sheetName = sheetLayout->sheetName();
        writer = std::make_unique<TotalsBlockWriter>(table, book.sheet(sheetName));
        writer->startFirstPage(QStringLiteral("2026"), QStringLiteral("Оренбургская область"));
        return *writer;
    }
    // A total row of the writer's table with the named columns set, the others 0.
    TotalsValues values(std::initializer_list<std::pair<QString, double>> named) const {
        // Positions follow Schema::dataColumns of the layout's table, so values() needs writerFor
        // to have set sheetLayout first.
        const QStringList columns = Schema::dataColumns(sheetLayout->table);
        TotalsValues row(size_t(columns.size()), 0.0);
        for (const auto& [column, value] : named)
            row.at(size_t(columns.indexOf(column))) = value;
        return row;
    }
    SheetReadBack readBack() {
        // Fitting happens before saving, so the page breaks, print area and scale are in the file
        // that is read back.
        fitTotalsSheetToPages(book.sheet(sheetName), *sheetLayout);
        return saveAndReadSheet(book, sheetName);
    }

    // Each test gets its own template, since gtest builds a new fixture for every test.
    Workbook book = makeTotalsTemplate();
    const TotalsSheetLayout* sheetLayout = nullptr;
    QString sheetName;
    std::unique_ptr<TotalsBlockWriter> writer;
};

TEST_F(BlockWriterTest, Table1FirstBlockStandsBelowTheHeaderWithOneEmptyRowAfterIt) {
    TotalsBlockWriter& w = writerFor(1);
    ASSERT_EQ(w.rowPointer(), 13);
    // The pointer 13 is the row before the first block: table 1 writes its values on rows 14 to 18
    // and leaves the pointer on 19, the blank row after them.
    w.FeelTable(values({{"tm101", 40}, {"tm107", 5}, {"tm129", 7}, {"tm135", 3}}));
    EXPECT_EQ(w.rowPointer(), 19);
    w.FeelTable(values({{"tm101", 1}}), TotalsHeading::breed("Калмыцкая"));

    const SheetReadBack s = readBack();
    // The fixed cells are the year at (3,6), the region at (12,2) and the page number 1 at (2,10).
    EXPECT_EQ(s.value(3, 6).toDouble(), 2026);
    EXPECT_EQ(s.text(12, 2), "Оренбургская область");
    EXPECT_EQ(s.value(2, 10).toDouble(), 1);
    EXPECT_EQ(s.value(14, 4).toDouble(), 40);
    EXPECT_EQ(s.value(14, 10).toDouble(), 5);
    EXPECT_EQ(s.value(18, 4).toDouble(), 7);
    EXPECT_EQ(s.value(18, 10).toDouble(), 3);
    EXPECT_TRUE(s.isEmpty(14, 5)) << "a 0 is a blank cell";
    EXPECT_EQ(s.text(14, 3), "Всего КРС");
    EXPECT_EQ(s.text(18, 3), "телки старше 2-х лет и нетели");
    EXPECT_TRUE(s.isEmpty(14, 2)) << "the whole region has no heading";
    // The blank row 19 separates the blocks; the breed block that follows puts its heading on row
    // 20, beside its first caption rather than above it.
    for (int c = 1; c <= 10; ++c)
        EXPECT_TRUE(s.isEmpty(19, c)) << "column " << c;
    EXPECT_EQ(s.text(20, 2), "Калмыцкая");
    EXPECT_EQ(s.text(20, 3), "Всего КРС");
    EXPECT_EQ(s.value(20, 4).toDouble(), 1);
}

// One case per table: the pointer is set near the end of the first 70-row page, headerRows is the
// row of the region name on page one, lastColumn is the page number's column, and firstValueRow is
// where the block's first value lands after the break.
struct PageBreakCase {
    int table;
    int pointer;
    int headerRows;
    int lastColumn;
    int firstValueRow;
};

class PageBreakTest : public BlockWriterTest, public ::testing::WithParamInterface<PageBreakCase> {};

TEST_P(PageBreakTest, AFullPageRepeatsTheHeaderWithTheNextPageNumber) {
    const PageBreakCase c = GetParam();
    const TotalsSheetLayout& layout = totalsSheetLayout(c.table);
    TotalsBlockWriter& w = writerFor(c.table);
    w.setRowPointer(c.pointer);
    const QString first = Schema::dataColumns(c.table).first();
    w.FeelTable(values({{first, 9}}));

    const SheetReadBack s = readBack();
    // The copy starts on row 71, the first row of the second printed page.
    // The heading stands before the year, or wrapped over the columns from the first.
    const auto heading = [&](int row) { return s.text(row, 1) + s.text(row, layout.yearCell.column - 1); };
    EXPECT_EQ(heading(70 + layout.yearCell.row), heading(layout.yearCell.row));
    EXPECT_FALSE(heading(70 + layout.yearCell.row).isEmpty());
    EXPECT_EQ(s.value(70 + layout.yearCell.row, layout.yearCell.column).toDouble(), 2026);
    // The copied header keeps the same offsets, so the region stands 70 rows below its first-page
    // row; for table 1 that is row 82.
    EXPECT_EQ(s.text(70 + c.headerRows, 2), "Оренбургская область");
    EXPECT_EQ(s.value(72, c.lastColumn).toDouble(), 2);
    EXPECT_EQ(s.value(2, c.lastColumn).toDouble(), 1) << "the first page keeps its number";
    EXPECT_EQ(s.value(c.firstValueRow, layout.firstValueColumn).toDouble(), 9);
    EXPECT_EQ(s.text(c.firstValueRow, layout.captionColumn), layout.captions.first());
    // Rows from the old pointer to the end of page one stay without captions, which shows the
    // whole block moved to page two and was not split.
    for (int row = c.pointer + 1; row <= 70; ++row)
        EXPECT_TRUE(s.isEmpty(row, layout.captionColumn)) << "row " << row;
    EXPECT_EQ(w.pageNumber(), 2);
    EXPECT_EQ(s.json().value("rowBreaks").toArray(), QJsonArray{70}) << "a printed page holds 70 rows";
}

// Every sheet, three pages long with a region's largest numbers: each page of 70 rows, with all
// the table's columns, its heading and page number, prints on one sheet of paper, and prints its
// numbers at 7.5 points or more, whole. A spreadsheet program would add breaks of its own when a
// page's rows were taller, and print the columns on a second sheet when wider. The scale is fixed,
// so Excel and LibreOffice with or without Calibri's metric twin print the same size.
TEST_F(BlockWriterTest, EveryPageOfEverySheetFitsThePaperInBothDimensions) {
    for (int table = 1; table <= Schema::kReportTableCount; ++table) {
        TotalsBlockWriter& w = writerFor(table);
        const QStringList columns = Schema::dataColumns(table);
        // Five digits everywhere, six in the region's head count of all cattle; a score stays below 100.
        TotalsValues largest(size_t(columns.size()), 99999.4);
        if (table == 1)
            largest.front() = 999999;
        // Cells rounded to one decimal are scores, so they get 99.9 instead of a five-digit
        // number.
        for (const QList<TotalsGridCell>& row : sheetLayout->grid())
            for (const TotalsGridCell& cell : row)
                if (cell.rounding == TotalsRounding::OneDecimal)
                    largest.at(size_t(cell.position)) = 99.9;
        // Category blocks are written until the writer turns to page 3, so every sheet prints at
        // least three pages.
        while (w.pageNumber() < 3)
            w.FeelTable(largest, TotalsHeading::category(QStringLiteral("ПЛЕМЕННЫЕ ХОЗЯЙСТВА")));
        fitTotalsSheetToPages(book.sheet(sheetName), *sheetLayout);
    }
    EXPECT_EQ(sheetsOverflowingPaper(book), QStringList{});

    for (int table = 1; table <= Schema::kReportTableCount; ++table) {
        const TotalsSheetLayout& layout = totalsSheetLayout(table);
        SCOPED_TRACE(layout.sheetName().toStdString());
        const Worksheet& written = book.sheet(layout.sheetName());
        EXPECT_TRUE(numbersTooWide(written).isEmpty()) << numbersTooWide(written).join(u'\n').toStdString();
        for (PrintMeasure measure : {PrintMeasure::Calibri, PrintMeasure::Widest})
            for (double size : printedNumberSizes(written, measure))
                EXPECT_GE(size, kSmallestLegible);
        const QJsonObject sheet = saveAndReadSheet(book, layout.sheetName()).json();
        // With three pages of 70 rows, the breaks fall at 70 and 140, and the print area ends at
        // row 210.
        EXPECT_EQ(sheet.value("rowBreaks").toArray(), (QJsonArray{70, 140}));
        EXPECT_FALSE(sheet.value("fitToPage").toBool());
        EXPECT_EQ(sheet.value("printArea").toString(),
                  QStringLiteral("$A$1:$%1$210").arg(QChar(u'A' + layout.lastColumn - 1)));
        EXPECT_TRUE(hashedNumbers(sheet).isEmpty()) << hashedNumbers(sheet).join(u' ').toStdString();
        for (WidthMeasure measure : {WidthMeasure::Calibri, WidthMeasure::Widest}) {
            const PrintedPages printed = printedPages(sheet, measure);
            EXPECT_LE(printed.width, printed.paperWidth);
            EXPECT_LE(printed.tallest, printed.paperHeight);
            // Each of the three printed pages reports its smallest number.
            ASSERT_EQ(printed.smallestNumbers.size(), 3u);
            for (double size : printed.smallestNumbers)
                EXPECT_GE(size, kSmallestLegible) << "measure " << int(measure);
        }
        // The heading, right-aligned before the year, runs leftwards over the columns before it:
        // in Excel a bold capital takes about 0.65 of the font size, a width unit 5.25 points. One
        // too long for 8-point type there wraps over those columns instead.
        const SheetReadBack readBack(sheet);
        const CellAddress year = layout.yearCell;
        // An empty cell before the year means the heading was wrapped and is stored in column 1.
        const bool wrapped = readBack.text(year.row, year.column - 1).isEmpty();
        const int headingColumn = wrapped ? 1 : year.column - 1;
        const QString heading = readBack.text(year.row, headingColumn);
        EXPECT_FALSE(heading.isEmpty());
        EXPECT_GE(readBack.fontSize(year.row, headingColumn), 8);
        double room = 0;
        for (int column = 1; column < year.column; ++column)
            room += sheet.value("columnWidths").toObject().value(QString(QChar(u'A' + column - 1))).toDouble() * 5.25;
        // A wrapped heading's lines are the row height divided by 10.5 and then floored, so a
        // height of 21 gives two lines; an unwrapped heading has one.
        const double lines = wrapped ? sheet.value("rowHeights").toObject().value(QString::number(year.row)).toDouble() / 10.5 : 1;
        // For example, a 20-character heading at 8 points needs 0.65 × 8 × 20 = 104 points, which
        // fits on one line if the columns before the year total 20 units (105 points).
        EXPECT_LE(0.65 * readBack.fontSize(year.row, headingColumn) * heading.size(), room * std::floor(lines))
            << heading.toStdString();
    }
}

// Table 1 breaks from pointer 66 and table 2 from pointer 67; table 1 from pointer 63 does not
// break, as the test below shows.
INSTANTIATE_TEST_SUITE_P(Thresholds, PageBreakTest,
                         ::testing::Values(PageBreakCase{1, 66, 12, 10, 84}, PageBreakCase{2, 67, 9, 12, 82}));

TEST_F(BlockWriterTest, NoBreakWhileMoreRowsThanTheThresholdAreLeft) {
    TotalsBlockWriter& w = writerFor(1);
    w.setRowPointer(63);
    w.FeelTable(values({{"tm101", 9}}));
    EXPECT_EQ(w.pageNumber(), 1);
    // From 63, the values take rows 64 to 68 and the pointer stops at 69, still inside the page's
    // 70 rows.
    EXPECT_EQ(w.rowPointer(), 69);
    const SheetReadBack s = readBack();
    EXPECT_EQ(s.value(64, 4).toDouble(), 9);
}

TEST_F(BlockWriterTest, AveragesAreRoundedHalfUpAfterTheZeroTest) {
    TotalsBlockWriter& w = writerFor(3);
    // The three averages tm310, tm320 and tm330 land in column 13 on rows 13, 14 and 15, and tm309
    // lands in column 12.
    w.FeelTable(values({{"tm301", 3}, {"tm310", 0.4}, {"tm320", 452.5}, {"tm330", 452.49}, {"tm309", 2.5}}));
    const SheetReadBack s = readBack();
    const int first = 13;
    EXPECT_EQ(s.value(first, 13).toDouble(), 0);
    // The value 0.4 passes the zero test before it is rounded, so the cell holds 0 rather than
    // staying blank.
    EXPECT_FALSE(s.isEmpty(first, 13)) << "0.4 is not 0: it shows as 0";
    // Half up: 452.5 gives 453, while 452.49 gives 452.
    EXPECT_EQ(s.value(first + 1, 13).toDouble(), 453);
    EXPECT_EQ(s.value(first + 2, 13).toDouble(), 452);
    EXPECT_EQ(s.value(first, 12).toDouble(), 2.5) << "summed columns are written as they come";
    EXPECT_TRUE(s.isEmpty(first + 3, 13));
}

// The cases show the split: 28 characters take one line, and 29 characters give the name plus an
// empty second line. Beyond that, the first line is the first 29 characters of the name, blanks
// included, and the rest comes from the trimmed name.
TEST(CategoryHeadingLinesTest, LongNamesTakeTwoLinesBeforeTheBeefBreedsLine) {
    const QString twentyEight(28, u'Ж');
    const QString twentyNine(29, u'Ж');
    EXPECT_EQ(categoryHeadingLines(twentyEight), (QStringList{twentyEight, kBeefBreeds}));
    EXPECT_EQ(categoryHeadingLines(twentyNine), (QStringList{twentyNine, QString(), kBeefBreeds}));
    EXPECT_EQ(categoryHeadingLines("КРЕСТЬЯНСКИЕ (ФЕРМЕРСКИЕ) ХОЗЯЙСТВА"),
              (QStringList{"КРЕСТЬЯНСКИЕ (ФЕРМЕРСКИЕ) ХОЗ", "ЯЙСТВА", kBeefBreeds}));
    // The first line is two blanks and 27 letters; the trimmed name, 30 letters and ЁЁ, gives
    // "ЖЁЁ" from its 30th character on.
    EXPECT_EQ(categoryHeadingLines("  " + QString(30, u'Ж') + "ЁЁ  "),
              (QStringList{"  " + QString(27, u'Ж'), QStringLiteral("ЖЁЁ"), kBeefBreeds}))
        << "the second line is taken from the name without its outer blanks";
}

TEST_F(BlockWriterTest, CategoryHeadingLinesStandBesideTheCaptionsInSmallFont) {
    TotalsBlockWriter& w = writerFor(1);
    w.FeelTable(values({{"tm101", 5}}), TotalsHeading::category(QString(29, u'Ж')));
    const SheetReadBack s = readBack();
    EXPECT_EQ(s.text(14, 2), QString(29, u'Ж'));
    EXPECT_TRUE(s.isEmpty(15, 2));
    EXPECT_EQ(s.text(16, 2), kBeefBreeds);
    for (int row = 14; row <= 16; ++row)
        EXPECT_EQ(s.fontSize(row, 2), 8) << "row " << row;
    EXPECT_EQ(s.text(14, 3), "Всего КРС");
    // The three heading lines fit beside the value rows 14 to 18, so the pointer ends on 19, as it
    // does without a heading.
    EXPECT_EQ(w.rowPointer(), 19);
}

struct StackedCase {
    int table;
    TotalsHeading heading;
    // The rows the heading takes above the first value row: 0, 1 for a breed, or the count of
    // categoryHeadingLines.
    int headingRows;
    int nextAfterValues; // rows between the last value row and the next pointer: 0 or 1
};

class StackedLayoutTest : public BlockWriterTest, public ::testing::WithParamInterface<StackedCase> {};

TEST_P(StackedLayoutTest, HeadingsStandAboveTheValues) {
    const StackedCase c = GetParam();
    const TotalsSheetLayout& layout = totalsSheetLayout(c.table);
    TotalsBlockWriter& w = writerFor(c.table);
    const int top = w.rowPointer();
    const QString first = Schema::dataColumns(c.table).first();
    w.FeelTable(values({{first, 6}}), c.heading);

    // For example, a two-line category on a pointer of 13 takes rows 14 to 16 (two name lines and
    // the beef breeds line), so the values start on 17.
    const int firstValueRow = top + 1 + c.headingRows;
    const int lastValueRow = firstValueRow + layout.valueRows - 1;
    EXPECT_EQ(w.rowPointer(), lastValueRow + c.nextAfterValues);
    const SheetReadBack s = readBack();
    EXPECT_EQ(s.value(firstValueRow, layout.firstValueColumn).toDouble(), 6);
    if (c.heading.kind == TotalsHeading::Category) {
        const QStringList lines = categoryHeadingLines(c.heading.text);
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_EQ(s.text(top + 1 + i, 2), lines.at(i)) << "line " << i;
    } else if (c.heading.kind == TotalsHeading::Breed) {
        EXPECT_EQ(s.text(top + 1, 2), c.heading.text);
    }
    // Captions are written in column 2 only when a heading is present, except on table 4, which
    // also captions its block that has no heading.
    const bool captioned = c.heading.kind != TotalsHeading::None || c.table == 4;
    for (int r = 0; r < layout.valueRows; ++r)
        EXPECT_EQ(s.text(firstValueRow + r, 2), captioned ? layout.captions.at(r) : QString()) << "row " << r;
}

const QString kTwoLines = QStringLiteral("КРЕСТЬЯНСКИЕ (ФЕРМЕРСКИЕ) ХОЗЯЙСТВА");
const QString kOneLine = QStringLiteral("ПЛЕМЕННЫЕ ХОЗЯЙСТВА");

// A category name that fits one line takes 2 rows and a two-line name takes 3; only table 5's
// category blocks leave no blank row after their values.
INSTANTIATE_TEST_SUITE_P(
    Tables4And5, StackedLayoutTest,
    ::testing::Values(StackedCase{4, {}, 0, 1}, StackedCase{4, TotalsHeading::breed("Герефордская"), 1, 1},
                      StackedCase{4, TotalsHeading::category(kOneLine), 2, 1},
                      StackedCase{4, TotalsHeading::category(kTwoLines), 3, 1}, StackedCase{5, {}, 0, 1},
                      StackedCase{5, TotalsHeading::breed("Герефордская"), 1, 1},
                      StackedCase{5, TotalsHeading::category(kOneLine), 2, 0},
                      StackedCase{5, TotalsHeading::category(kTwoLines), 3, 0}));

TEST_F(BlockWriterTest, Table4SecondRowIsTheCaptionsSecondLineAndStaysBlank) {
    TotalsBlockWriter& w = writerFor(4);
    w.FeelTable(values({{"tm401", 10}, {"tm403", 180.5}, {"tm416", 4}, {"tm431", 14}}));
    const SheetReadBack s = readBack();
    EXPECT_EQ(s.value(20, 3).toDouble(), 10);
    // The value 180.5 is rounded half up to 181.
    EXPECT_EQ(s.value(20, 5).toDouble(), 181);
    for (int c = 3; c <= 17; ++c)
        EXPECT_TRUE(s.isEmpty(21, c)) << "column " << c;
    EXPECT_EQ(s.value(22, 3).toDouble(), 4);
    EXPECT_EQ(s.value(23, 3).toDouble(), 14);
}

TEST_F(BlockWriterTest, Table9LeavesEveryOtherValueColumnBlank) {
    TotalsBlockWriter& w = writerFor(9);
    const TotalsValues all(size_t(Schema::dataColumns(9).size()), 7.0);
    w.FeelTable(all);
    w.FeelTable(all, TotalsHeading::breed("Калмыцкая"));
    const SheetReadBack s = readBack();
    // The whole-region block fills rows 13 to 15, row 16 stays blank, and the breed block fills 17
    // to 19, since a breed heading stands beside the values here.
    for (int row : {13, 14, 15, 17, 18, 19}) {
        for (int c : {6, 8, 10})
            EXPECT_EQ(s.value(row, c).toDouble(), 7) << row << "," << c;
        for (int c : {7, 9, 11})
            EXPECT_TRUE(s.isEmpty(row, c)) << row << "," << c;
    }
}

TEST_F(BlockWriterTest, Table5TotalScoreIsTheMeanOfTheShownScores) {
    TotalsBlockWriter& w = writerFor(5);
    // The totals are consistent: 10 + 30 = 40 head, and (10 × 4.26 + 30 × 3.94) / 40 = 4.02, which
    // is shown to one decimal as 4.
    w.FeelTable(values({{"tm501", 10}, {"tm513", 4.26}, {"tm514", 30}, {"tm526", 3.94}, {"tm553", 40}, {"tm565", 4.02}}),
                TotalsHeading::breed("Калмыцкая"));
    // Without a heading, this block's values take rows 25 to 29.
    w.FeelTable(values({{"tm501", 10}, {"tm513", 4.26}, {"tm553", 40}, {"tm565", 0}}));
    const SheetReadBack s = readBack();
    // Breed block: heading on 18, values 19 to 23; the next block's values 25 to 29.
    EXPECT_EQ(s.value(19, 15).toDouble(), 4.3);
    EXPECT_EQ(s.value(20, 15).toDouble(), 3.9);
    EXPECT_EQ(s.value(23, 15).toDouble(), 4);
    EXPECT_EQ(s.value(23, 3).toDouble(), 40);
    EXPECT_TRUE(s.isEmpty(29, 15)) << "a stored total score of 0 leaves the cell blank";
    EXPECT_EQ(s.value(25, 15).toDouble(), 4.3);
}

} // namespace
