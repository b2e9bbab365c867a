/*
 * Runs the same rule, totals and store checks on tables 7 and 8, each reached through a
 * HeightTable record of its definition, its full check and the two routines that recompute one
 * group's totals. HeightCells addresses a table's 20 cells by running number in definition order.
 * In each group of ten, cells come as four head and height pairs, then the head total and the
 * average height. Cases set cells by number, then call the check, the leave hook of one cell or a
 * totals routine directly, and read back the notices, the focus and the cell texts.
 */
#include "TableCheckCase.h"
#include "TempProgramFolder.h"
#include "domain/tables/CellValues.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/SaveTable.h"
#include "domain/tables/TableMessages.h"
#include "domain/tables/Table7.h"
#include "domain/tables/Table8.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Tables 7 and 8 share their shape; every case below runs on both.
struct HeightTable {
    const char* name;
    const TableDefinition& (*table)();
    // The full check run before saving; it also rewrites the totals whatever its outcome.
    CheckResult (*check)(CellTexts&);
    // Recomputes cells 9 and 10 from the first group's pairs only; secondTotals does the same for
    // cells 19 and 20.
    void (*firstTotals)(CellTexts&);
    void (*secondTotals)(CellTexts&);
};

const HeightTable kTable7{"Table7", table7, ControlSumTable7, ItogoSredVysotaBychka7, ItogoSredVysotaTelki7};
const HeightTable kTable8{"Table8", table8, ControlSumTable8, ItogoSredVysotaByka8, ItogoSredVysotaKor8};

const QString zeroCell = QStringLiteral("Эта ячейка не может равняться 0.");
const QString notZero = QStringLiteral("Не может быть равно 0.");
const QString col1 = QStringLiteral("Сумма по первой колонке неверна.");
const QString col3 = QStringLiteral("Сумма по третьей колонке неверна.");

// Cells by their running number 1 … 20 in column order (1 … 10 the first group, 11 … 20 the second).
using Values = std::map<int, int>;

// The window's cells, addressed by running number on one height table.
struct HeightCells {
    const HeightTable& table;
    CellValues cells{reportTables()};

    // Running number 0 maps to an empty name, which RuleCase uses for no focus.
    QString cell(int number) const { return number == 0 ? QString() : table.table().cells.at(number - 1).name; }
    QString text(int number) const { return cells.text(cell(number)); }
    // Values are written as plain integer texts; cells that are not listed keep what they held.
    void set(const Values& values) {
        for (const auto& [number, value] : values)
            cells.setText(cell(number), QString::number(value));
    }
    // Runs the table's leave hook for that cell, which may rewrite totals, and returns its
    // notices.
    QList<Notice> leave(int number) { return table.table().leave(cell(number), cells); }
};

struct RuleCase {
    const char* name;
    Values values; // every other field is left empty
    QStringList messages;
    int focus; // 0: none
};

class HeightRulesTest : public ::testing::TestWithParam<std::tuple<HeightTable, RuleCase>> {
protected:
    // Each parameter gets a fresh page with every cell empty.
    HeightCells page{std::get<0>(GetParam())};
};

TEST_P(HeightRulesTest, EvaluatesEveryRuleInOrder) {
    const RuleCase& c = std::get<1>(GetParam());
    page.set(c.values);
    const CheckResult result = page.table.check(page.cells);
    QStringList messages;
    for (const Notice& n : result.notices)
        messages << n.message;
    // Messages must match in number and order, one per failing rule.
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(result.passed, c.messages.isEmpty());
    // In the last case the expected focus is the cell of the last notice, cell 12.
    EXPECT_EQ(result.focus(), page.cell(c.focus));
}

// 3 head of 100 cm and 1 of 102 cm in the first group, 2 of 90 cm in the second.
const Values kHerd = {{1, 3}, {2, 100}, {3, 1}, {4, 102}, {9, 4}, {11, 2}, {12, 90}, {19, 2}};

// In kHerd the totals 4 at cell 9 and 2 at cell 19 match the heads, and the averages stay empty. A
// head without a height gives the zero notice, focused on the empty height (6 or 18); a height
// without a head, or averages of 0, pass. In the last case each lone head leaves both its total
// and its height wrong, so four rules fail. Test names join the table name and the case index.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeightRulesTest,
    ::testing::Combine(
        ::testing::Values(kTable7, kTable8),
        ::testing::Values(
            RuleCase{"all empty", {}, {}, 0}, RuleCase{"consistent", kHerd, {}, 0},
            RuleCase{"first total one over", with(kHerd, {{9, 5}}), {col1}, 9},
            RuleCase{"second total left empty", with(kHerd, {{19, 0}}), {col3}, 19},
            RuleCase{"head without height in the third row", with(kHerd, {{5, 5}, {9, 9}}), {zeroCell}, 6},
            RuleCase{"head without height in the second group's last row", with(kHerd, {{17, 2}, {19, 4}}),
                     {zeroCell}, 18},
            RuleCase{"height without head", with(kHerd, {{6, 120}, {16, 95}}), {}, 0},
            RuleCase{"total average 0 is no saving rule", with(kHerd, {{10, 0}, {20, 0}}), {}, 0},
            RuleCase{"four rules fail: focus on the last", {{1, 1}, {11, 1}}, {col1, col3, zeroCell, zeroCell},
                     12})),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_case" + std::to_string(info.index); });

struct AverageCase {
    int head1, height1, head2, height2;
    int total, average;
};

class HeightTotalsTest : public ::testing::TestWithParam<HeightTable>, protected HeightCells {
protected:
    HeightTotalsTest() : HeightCells{GetParam()} {}
};

// The examples of both tables: exact halves go to the even neighbour.
TEST_P(HeightTotalsTest, AverageHeightRoundsHalfToEven) {
    // The total is the sum of heads and the average is (head1·height1 + head2·height2) / total,
    // rounded: (3·100 + 1·102) / 4 = 100.5 gives 100, and (1·131 + 1·132) / 2 = 131.5 gives 132.
    const AverageCase cases[] = {
        {3, 100, 1, 102, 4, 100}, // 100,5
        {3, 101, 1, 103, 4, 102}, // 101,5
        {1, 130, 1, 131, 2, 130}, // 130,5
        {1, 131, 1, 132, 2, 132}, // 131,5
        {2, 130, 1, 131, 3, 130}, // 130,33
    };
    for (const AverageCase& c : cases) {
        // The same numbers go into the first group (cells 1 to 4, totals 9 and 10) and into the
        // second (11 to 14, totals 19 and 20).
        for (int first : {1, 11}) {
            SCOPED_TRACE(testing::Message() << c.average << " from cell " << first);
            set({{first, c.head1}, {first + 1, c.height1}, {first + 2, c.head2}, {first + 3, c.height2}});
            // Leaving the second height cell triggers the recompute and gives no notice.
            EXPECT_TRUE(leave(first + 3).isEmpty());
            EXPECT_EQ(text(first + 8), QString::number(c.total));
            EXPECT_EQ(text(first + 9), QString::number(c.average));
        }
    }
}

TEST_P(HeightTotalsTest, EachRoutineWritesOnlyItsGroup) {
    set({{7, 2}, {8, 120}, {9, 77}, {10, 77}, {17, 4}, {18, 110}, {19, 55}, {20, 55}});
    // From pair 7 and 8 alone the total is 2 and the average 120.
    table.firstTotals(cells);
    EXPECT_EQ(text(9), "2");
    EXPECT_EQ(text(10), "120");
    EXPECT_EQ(text(19), "55");
    table.secondTotals(cells);
    EXPECT_EQ(text(19), "4");
    EXPECT_EQ(text(20), "110");
}

TEST_P(HeightTotalsTest, NoHeadKeepsTheAverageText) {
    set({{2, 100}, {10, 123}});
    // There are no heads, so the total becomes 0 and the average, which would be divided by zero
    // heads, keeps its typed 123.
    EXPECT_TRUE(leave(1).isEmpty());
    EXPECT_EQ(text(9), "0");
    EXPECT_EQ(text(10), "123");
}

TEST_P(HeightTotalsTest, HeightLeftZeroWithHeadWarnsAndStillRecomputes) {
    set({{13, 5}, {14, 0}, {11, 1}, {12, 100}, {20, 7}});
    // Heads 1 and 5 give a total of 6; the zero height still counts, so the average is (1·100 +
    // 5·0) / 6 = 16.67, rounded to 17.
    EXPECT_EQ(leave(14), (QList<Notice>{{zeroCell, cell(14)}}));
    EXPECT_EQ(text(19), "6");
    EXPECT_EQ(text(20), "17");
    // An empty height is treated like 0 while its head is 5.
    cells.setText(cell(14), "");
    EXPECT_EQ(leave(14), (QList<Notice>{{zeroCell, cell(14)}}));
    set({{13, 0}});
    // Once its head is 0 too, there is no notice.
    EXPECT_TRUE(leave(14).isEmpty());
}

TEST_P(HeightTotalsTest, TypedTotalStandsUntilTheNextRecompute) {
    set({{1, 3}, {2, 100}});
    // Leaving cell 2 sets the total to 3; a typed 8 then stands until leaving the total cell
    // recomputes it.
    leave(2);
    set({{9, 8}});
    EXPECT_EQ(text(9), "8");
    leave(9);
    EXPECT_EQ(text(9), "3");
}

// A wrong total typed and saved fails once; the check then rewrites the totals, so the next save passes.
TEST_P(HeightTotalsTest, CheckRecomputesTheTotalsWhateverItsOutcome) {
    set({{1, 3}, {2, 100}, {3, 1}, {4, 102}, {9, 5}, {10, 1}, {20, 9}});
    // The typed total 5 against heads 3 + 1 fails the check, yet the totals are rewritten: 4 and
    // 100 (100.5 to even). The second group has no heads, so its total becomes 0 and its average
    // keeps 9.
    EXPECT_FALSE(table.check(cells).passed);
    EXPECT_EQ(text(9), "4");
    EXPECT_EQ(text(10), "100");
    EXPECT_EQ(text(19), "0");
    EXPECT_EQ(text(20), "9");
    EXPECT_TRUE(table.check(cells).passed);
}

TEST_P(HeightTotalsTest, GapInAHeightStopsTheRecompute) {
    set({{1, 3}, {9, 7}});
    cells.setText(cell(2), "1 2");
    // An unreadable height makes leave throw before any total is written, so cell 9 keeps its 7.
    EXPECT_THROW(leave(2), CellConversionError);
    EXPECT_EQ(text(9), "7");
}

INSTANTIATE_TEST_SUITE_P(Tables, HeightTotalsTest, ::testing::Values(kTable7, kTable8),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving the total average height: Table 7 asks for it even without calves, Table 8 only with head.
struct TotalAverageCase {
    const char* name;
    const HeightTable* table;
    Values values;
    int left;
    QString message; // empty: no notice
};

class TotalAverageTest : public ::testing::TestWithParam<TotalAverageCase> {};

TEST_P(TotalAverageTest, AsksOnlyWhereItsTableDoes) {
    const TotalAverageCase& c = GetParam();
    HeightCells f{*c.table};
    f.set(c.values);
    const QList<Notice> expected =
        c.message.isEmpty() ? QList<Notice>{} : QList<Notice>{{c.message, f.cell(c.left)}};
    EXPECT_EQ(f.leave(c.left), expected);
}

// Table 7 asks on an average of 0 or empty at cell 10 or 20 whether or not there are heads. Table
// 8 gives the zero notice only when that group's head total is non-zero, and nothing for a
// non-zero average.
INSTANTIATE_TEST_SUITE_P(
    Cases, TotalAverageTest,
    ::testing::Values(TotalAverageCase{"Table7NoCalves", &kTable7, {{10, 0}}, 10, notZero},
                      TotalAverageCase{"Table7NoHeifers", &kTable7, {}, 20, notZero},
                      TotalAverageCase{"Table7WithCalves", &kTable7, {{1, 2}, {2, 100}, {9, 2}, {10, 0}}, 10, notZero},
                      TotalAverageCase{"Table7NotZero", &kTable7, {{10, 1}}, 10, {}},
                      TotalAverageCase{"Table8NoBulls", &kTable8, {{10, 0}}, 10, {}},
                      TotalAverageCase{"Table8NoCows", &kTable8, {}, 20, {}},
                      TotalAverageCase{"Table8WithBulls", &kTable8, {{1, 2}, {2, 100}, {9, 2}, {10, 0}}, 10, zeroCell},
                      TotalAverageCase{"Table8WithCows", &kTable8, {{19, 1}, {20, 0}}, 20, zeroCell},
                      TotalAverageCase{"Table8NotZero", &kTable8, {{9, 2}, {10, 1}}, 10, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeightMasksTest, CowsTakeFiveDigitsBullsFourTotalsSix) {
    const struct {
        const TableDefinition& table;
        const char* cell;
        const char* text;
        bool accepted;
    } cases[] = {
        {table8(), "TM8k11", "12000", true}, {table8(), "TM8b01", "12000", false}, {table8(), "TM8b01", "9999", true},
        {table8(), "TM8k19", "120000", true}, {table8(), "TM8b09", "120000", true}, {table8(), "TM8k12", "1000", false},
        {table7(), "TM7t11", "12000", false}, {table7(), "TM7b09", "120000", true}, {table7(), "TM7b10", "999", true},
    };
    // Each text is judged against the cell's mask alone: in table 8, cow cells such as TM8k11 take
    // 12000 while bull cells such as TM8b01 stop at 9999, the totals take six digits and TM8k12
    // refuses 1000; in table 7, TM7t11 refuses 12000.
    for (const auto& c : cases)
        EXPECT_EQ(maskAccepts(c.table.cell(c.cell).mask, c.text), c.accepted) << c.cell << " " << c.text;
}

// Their data tables have no datesend: the insert has 27 values and the update sets only send.
TEST(HeightStoreTest, InsertAndUpdateWithoutDateSend) {
    // A temporary program folder with its own database.
    TempProgramFolder home;
    ReportTableStore store(home.db(), TableTitle{"56", "1", "1", "11", "1", "2026"});
    // One CellValues covers every report table, so both passes of the loop use it without
    // clearing.
    CellValues cells(reportTables());
    for (const TableDefinition* table : {&table7(), &table8()}) {
        SCOPED_TRACE(table->number);
        EXPECT_FALSE(home.db().columnNames(table->dataTable()).contains("datesend", Qt::CaseInsensitive));
        // Indices 0, 1 and 8 are the first head, its height and the head total.
        cells.setText(table->cells.at(0).name, "3");
        cells.setText(table->cells.at(1).name, "101");
        cells.setText(table->cells.at(8).name, "3");
        // An empty PageLoad means no row is stored yet, so the save inserts one.
        EXPECT_EQ(saveTable(*table, cells, store, PageLoad{}).storeMessage, TableMessages::inserted());
        // Marking the row as sent lets the test see the update reset send.
        home.db().execute("UPDATE " + table->dataTable() + " SET send=TRUE");
        const PageLoad loaded = store.load(*table, cells);
        // The stored average at index 9 must follow this change, 3·104 / 3 = 104, though that cell
        // is never set here.
        cells.setText(table->cells.at(1).name, "104");
        // Saving with the loaded state updates the one existing row instead of inserting.
        EXPECT_EQ(saveTable(*table, cells, store, loaded).storeMessage, TableMessages::updated());
        const SqlResult rows = home.db().select("SELECT * FROM " + table->dataTable());
        ASSERT_EQ(rows.size(), 1);
        // 27 data values plus the columns only the server fills.
        EXPECT_EQ(rows.first().fieldCount(), 27 + serverOnlyColumns());
        EXPECT_EQ(rows.first().integer(table->cells.at(8).name), 3);
        EXPECT_EQ(rows.first().integer(table->cells.at(9).name), 104);
        // The update reset send to false.
        EXPECT_EQ(rows.first().value("send").toInt(), 0);
    }
}

} // namespace
