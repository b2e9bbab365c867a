/*
 * Tests the correction variants of the tables against the entry-window variants returned by
 * reportTable. It covers cross-table rules checked against stored values, cell names used by rules
 * and actions, the catalogue of comparisons, Table 5 and 6 actions, a mask difference, and saving
 * through ReportTableStore. The parameterised test fills one page of a table, serves stored
 * columns through a reader, runs only that table's cross-table rules and collects the notices and
 * whether any failing rule blocks. The store tests save through saveTable after load and check the
 * stored row, the outcome message or the thrown conflict.
 */
#include "FarmRows.h"
#include "StoredColumns.h"
#include "TempProgramFolder.h"
#include "domain/correction/CorrectionTables.h"
#include "domain/tables/CellValues.h"
#include "domain/tables/CrossTableChecks.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/SaveTable.h"
#include "domain/tables/TableDefinition.h"
#include "domain/tables/TableMessages.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using Stored = StoredColumns;
using namespace CrossTableMessages;

// One parameter case: the page's typed fields, the stored columns of the other tables, and the
// notices (message and focus cell) that the failing rules must give in rule order, plus whether
// saving is blocked.
struct CrossCase {
    const char* name;
    int table;
    std::map<QString, int> page; // every other field 0
    Stored stored;               // every other stored column 0, as a missing row
    QList<Notice> notices;
    bool blocks;
};

void PrintTo(const CrossCase& c, std::ostream* os) { *os << c.name; }

class CorrectionCrossTableTest : public ::testing::TestWithParam<CrossCase> {};

TEST_P(CorrectionCrossTableTest, ComparesThePageWithTheStoredTables) {
    const CrossCase& c = GetParam();
    // Cells are built from every correction table, so any table's cell names can be typed.
    CellValues cells(correctionTables());
    // Unlisted fields must read as 0 rather than empty, so that they match the zero of a missing
    // stored column.
    cells.setAllZero();
    for (const auto& [cell, value] : c.page)
        cells.setText(cell, QString::number(value));
    const RuleContext context(cells, readerOf(c.stored));
    QList<Notice> notices;
    bool blocks = false;
    for (const Rule& rule : correctionTable(c.table).crossTableRules)
        if (rule.fails(context)) {
            // Notices are gathered in the order of crossTableRules, which the expected lists
            // follow.
            notices << Notice{rule.message, rule.focus};
            // One blocking failure is enough to block saving, even when other failing rules only
            // warn.
            blocks = blocks || rule.blocks;
        }
    EXPECT_EQ(notices, c.notices);
    EXPECT_EQ(blocks, c.blocks);
}

// Unlike the consistency check's herd, this herd has no Table 4 total columns (tm431, tm435,
// tm439), since the correction rules do not compare them.
const Stored kHerd = {{{1, "tm108"}, 3}, {{1, "tm122"}, 40}, {{1, "tm123"}, 30}, {{1, "tm124"}, 10},
                      {{2, "tm207"}, 40}, {{2, "tm214"}, 3},  {{3, "tm331"}, 40}, {{4, "tm401"}, 10},
                      {{4, "tm405"}, 10}, {{4, "tm409"}, 10}, {{4, "tm416"}, 4},  {{4, "tm420"}, 3},
                      {{4, "tm424"}, 3},  {{5, "tm553"}, 3}};

// Worked case: Table 1's page has TM122 40 while stored tm207 is 39, so cows2 fails with focus on
// TM122. In these cases failures on Tables 1 and 2 only warn, while those on Tables 3, 4 and 5
// block.
INSTANTIATE_TEST_SUITE_P(
    Tables1To5, CorrectionCrossTableTest,
    ::testing::Values(
        CrossCase{"Table 1 agreeing", 1, {{"TM108", 3}, {"TM122", 40}, {"TM123", 30}, {"TM124", 10}}, kHerd, {}, false},
        CrossCase{"Table 1 cows differ from Table 2",
                  1,
                  {{"TM108", 3}, {"TM122", 40}, {"TM123", 30}, {"TM124", 10}},
                  with(kHerd, {{{2, "tm207"}, 39}}),
                  {{cows2, "TM122"}},
                  false},
        // Table 4's "Всего" columns are compared only by Table 9's warnings.
        CrossCase{"Table 1 alone: the others count as 0",
                  1,
                  {{"TM108", 3}, {"TM122", 40}, {"TM123", 30}, {"TM124", 10}},
                  {},
                  {{cows2, "TM122"}, {bulls2, "TM108"}, {cows3, "TM122"}, {pure4, "TM123"}, {third4, "TM124"},
                   {bulls5, "TM108"}},
                  false},
        CrossCase{"Table 2 bulls differ from Table 1 only",
                  2,
                  {{"TM207", 40}, {"TM214", 3}},
                  with(kHerd, {{{1, "tm108"}, 2}}),
                  {{bulls2, "TM214"}},
                  false},
        CrossCase{"Table 2 bulls differ from Table 5", 2, {{"TM207", 40}, {"TM214", 3}},
                  with(kHerd, {{{5, "tm553"}, 4}}), {{bulls25, "TM214"}}, false},
        CrossCase{"Table 3 with Table 1 missing", 3, {{"TM331", 40}}, {}, {{cows3, "TM331"}}, true},
        CrossCase{"Table 3 agreeing", 3, {{"TM331", 40}}, kHerd, {}, false},
        CrossCase{"Table 4 third generation differs", 4,
                  {{"TM401", 10}, {"TM405", 10}, {"TM409", 10}, {"TM416", 5}, {"TM420", 3}, {"TM424", 3}}, kHerd,
                  {{third4, "TM416"}}, true},
        CrossCase{"Table 4 with Table 1 missing and no cows", 4, {}, {}, {}, false},
        CrossCase{"Table 4 with Table 1 missing", 4, {{"TM401", 1}, {"TM416", 1}}, {},
                  {{pure4, "TM401"}, {third4, "TM416"}}, true},
        CrossCase{"Table 5 differs from both", 5, {{"TM553", 4}}, kHerd, {{bulls5, "TM553"}, {bulls25, "TM553"}},
                  true}));

// Table 9's correction variant keeps none of the six cross-table rules of its entry window, Tables
// 6 to 8 have none, and every table keeps as many ordinary rules as its entry window.
TEST(CorrectionTablesTest, Table9CorrectsWithoutTheEntryWindowsWarnings) {
    EXPECT_TRUE(correctionTable(9).crossTableRules.isEmpty());
    EXPECT_EQ(reportTable(9).crossTableRules.size(), 6);
    for (int table : {6, 7, 8})
        EXPECT_TRUE(correctionTable(table).crossTableRules.isEmpty()) << table;
    for (int table = 1; table <= 9; ++table)
        EXPECT_EQ(correctionTable(table).rules.size(), reportTable(table).rules.size()) << table;
}

// A misspelt cell in a variant's rule or action would only show when it fires.
TEST(CorrectionTablesTest, VariantRulesAndActionsNameCellsOfTheirTable) {
    for (const TableDefinition* t : correctionTables()) {
        SCOPED_TRACE(t->number);
        const QStringList names = t->cellNames();
        // An empty focus is allowed. Any other focus must be a cell of the same table.
        for (const Rule& r : t->rules + t->crossTableRules)
            EXPECT_TRUE(r.focus.isEmpty() || names.contains(r.focus)) << r.focus.toStdString();
        for (const FieldAction& a : t->leaveActions + t->changeActions)
            for (const QString& f : a.fields)
                EXPECT_TRUE(names.contains(f)) << f.toStdString();
    }
}

// The one comparison that both windows make is one entry of the catalogue.
TEST(CorrectionTablesTest, EveryComparisonIsCataloguedOnce) {
    const QList<CrossTableComparison>& all = crossTableComparisons();
    QStringList messages;
    for (const CrossTableComparison& c : all)
        messages << c.message;
    // removeDuplicates returns how many entries it dropped, so 0 means each message appears once.
    // The 8 entries match the eight messages the cases use: cows2, cows3, total4, pure4, third4,
    // bulls2, bulls5 and bulls25.
    EXPECT_EQ(messages.removeDuplicates(), 0);
    EXPECT_EQ(all.size(), 8);
}

class CorrectionVariantTest : public ::testing::Test {
protected:
    CellValues cells{correctionTables()};

    // Resets every field to 0 before typing, so each call starts from the same page regardless of
    // what earlier actions computed.
    void type(const std::map<QString, QString>& texts) {
        cells.setAllZero();
        for (const auto& [cell, text] : texts)
            cells.setText(cell, text);
    }
};

// Heads 2 and 2 weighing 101 and 102: 101,5 drops to 101 here, rounds to 102 in the entry window.
TEST_F(CorrectionVariantTest, Table6DropsTheRemainderOnLeavingAndOnSaving) {
    const std::map<QString, QString> texts{{"TM6b07", "2"}, {"TM6b09", "101"}, {"TM6b10", "2"}, {"TM6b12", "102"}};
    type(texts);
    // The entry window's leave action on TM6b10 rounds the average up.
    reportTable(6).leave("TM6b10", cells);
    EXPECT_EQ(cells.text("TM6b18"), "102");
    type(texts);
    correctionTable(6).leave("TM6b10", cells);
    EXPECT_EQ(cells.text("TM6b18"), "101");
    type(texts);
    // Saving recomputes TM6b18 the same way as leaving, dropping the remainder.
    runCheck(correctionTable(6), cells);
    EXPECT_EQ(cells.text("TM6b18"), "101");
}

TEST_F(CorrectionVariantTest, LeaveActionsThatTheCorrectionDropsOrMovesToEditing) {
    // Leaving the total averages of Table 6 and Table 5's TM523 does nothing.
    for (const auto& [table, cell] : {std::pair{6, "TM6b18"}, {6, "TM6t36"}, {5, "TM523"}, {5, "TM565"}}) {
        // The page gives the computed cells enough input, so a leave action that did compute would
        // change at least one of them from 0.
        type({{"TM6b07", "2"}, {"TM6b09", "101"}, {"TM6t19", "2"}, {"TM6t21", "50"}, {"TM514", "2"},
              {"TM525", "500"}, {"TM526", "80,0"}});
        correctionTable(table).leave(cell, cells);
        for (const char* computed : {"TM6b16", "TM6b18", "TM6t34", "TM553", "TM564", "TM565"})
            EXPECT_EQ(cells.text(computed), "0") << cell << " " << computed;
    }
    // TM565 is recomputed at every edit instead: a typed value is replaced by the average at once.
    type({{"TM514", "2"}, {"TM526", "80,0"}, {"TM553", "2"}, {"TM565", "7"}});
    correctionTable(5).change("TM565", cells);
    EXPECT_EQ(cells.text("TM565"), "80,0");
    // The entry window has no change actions at all for Table 5.
    EXPECT_TRUE(reportTable(5).changeActions.isEmpty());
}

TEST(CorrectionTablesTest, MaskDifference) {
    // The correction variant of TM321 accepts five digits where the entry window accepts four.
    EXPECT_EQ(correctionTable(3).cell("TM321").mask, CellMask::Digits5);
    EXPECT_EQ(reportTable(3).cell("TM321").mask, CellMask::Digits4);
}

class CorrectionStoreTest : public ::testing::Test {
protected:
    TempProgramFolder home;
    CellValues cells{correctionTables()};
    FarmTitle farm;
    // The default FarmTitle stored by the tests is the row this title loads, as the found loads
    // below show.
    TableTitle title{"56", "1", "1", "22", "2", "2026"};
    ReportTableStore store{home.db(), title};
};

TEST_F(CorrectionStoreTest, Table7StoresUnsentWithoutDatesend) {
    storeFarmRow(home.db(), 7, farm);
    // Marks the stored row as sent, so the test can see the save clear the flag.
    home.db().execute("UPDATE tmjs7 SET send=TRUE");
    const PageLoad loaded = store.load(correctionTable(7), cells);
    ASSERT_TRUE(loaded.found);
    const SaveOutcome outcome = saveTable(correctionTable(7), cells, store, loaded);
    EXPECT_EQ(outcome.storeMessage, TableMessages::updated());
    EXPECT_FALSE(home.db().select("SELECT send FROM tmjs7").first().boolean("send"));
}

// Table 1 reports an update that changed no row like every other table.
TEST_F(CorrectionStoreTest, AnUpdateOfAVanishedRowIsReportedForEveryTable) {
    for (const TableDefinition* table : correctionTables()) {
        cells.setAllZero();
        try {
            // The load claims a stored row that the folder does not hold, so every table's save
            // must throw StoreConflict. Reaching ADD_FAILURE means that table saved instead.
            saveTable(*table, cells, store, PageLoad{true, false, "0"});
            ADD_FAILURE() << table->number;
        } catch (const StoreConflict& e) {
            EXPECT_EQ(e.text(), TableMessages::deletedMeanwhile(table->number));
        }
    }
    // No table, Table 1 included, falls back to inserting a new row when the update finds none.
    EXPECT_TRUE(home.db().select("SELECT * FROM tmjs1").isEmpty());
}

// Table 4 corrected while Table 1 is missing: compared with 0, it stores only without cows.
TEST_F(CorrectionStoreTest, Table4WithTable1MissingStoresOnlyWithoutCows) {
    // Table 4 stores tm401 7 with no Table 1 row, so pure4 compares 7 with 0 and blocks the save
    // with focus on TM401.
    storeFarmRow(home.db(), 4, farm, {{"tm401", 7}});
    const PageLoad loaded = store.load(correctionTable(4), cells);
    const SaveOutcome refused = saveTable(correctionTable(4), cells, store, loaded);
    EXPECT_FALSE(refused.check.passed);
    EXPECT_EQ(refused.check.focus(), "TM401");
    // With no purebred cows left, Table 4 agrees with the missing Table 1's zero and the save goes
    // through as an update.
    cells.setText("TM401", "0");
    EXPECT_EQ(saveTable(correctionTable(4), cells, store, loaded).storeMessage, TableMessages::updated());
}

} // namespace
