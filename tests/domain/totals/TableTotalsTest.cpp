/*
 * Tests createTableItog, which builds one table's regional total rows for a TotalsScope of region
 * code and year, and computeRegionalTotals, which runs it over every report table in one go. Farm
 * rows stored through FarmTitle are summed into one row per level: the whole region (0/0),
 * category groups and category-with-breed rows, plus region-by-breed rows in Table 4. Plain
 * columns are summed. Mean columns are weighted by their own weight column, kept unrounded to 15
 * significant digits, and are 0 when there is no weight. Results are read back through totalTitles
 * and totalRow.
 */
#include "FarmRows.h"
#include "TempProgramFolder.h"
#include "TestTriggers.h"
#include "domain/db/Schema.h"
#include "domain/db/SignificantDigits.h"
#include "domain/db/SqlError.h"
#include "domain/db/SqlResult.h"
#include "domain/totals/RegionalTotals.h"
#include "domain/totals/TableTotals.h"

#include <gtest/gtest.h>

namespace {

using Titles = QList<QPair<int, int>>;

const TotalsScope kDemoScope{56, 2026};

class TableTotalsTest : public ::testing::Test {
protected:
    SqlEngine& db() { return home.db(); }
    // Returns how many total rows createTableItog added for the table.
    int compute(int table) { return createTableItog(table, db(), kDemoScope, log); }

    TempProgramFolder home;
    RecordedLog log;
};

// Every data cell its own value, so a column put in the wrong place shows.
QVariantMap distinctCells(int table) {
    QVariantMap cells;
    const QStringList columns = Schema::dataColumns(table);
    for (int i = 0; i < columns.size(); ++i)
        cells.insert(columns.at(i), i + 1);
    return cells;
}

// Table 4's pooled means are made from other columns, so they need not equal the farm's own cells.
bool isPooledMean(int table, int columnIndex) { return table == 4 && columnIndex % 15 >= 13; }

// A farm's category (kkhm) and breed (porm), with the title pairs the totals must then hold.
// Categories 21 and 22 also roll up into group 20, while 11 and 31 do not.
struct LevelCase {
    int category;
    int breed;
    Titles titles;      // every table
    Titles table4Titles; // Table 4 adds the whole region by breed
};

const LevelCase kLevelCases[] = {
    {22, 2, {{0, 0}, {20, 0}, {20, 2}, {22, 0}, {22, 2}}, {{0, 0}, {0, 2}, {20, 0}, {20, 2}, {22, 0}, {22, 2}}},
    {21, 7, {{0, 0}, {20, 0}, {20, 7}, {21, 0}, {21, 7}}, {{0, 0}, {0, 7}, {20, 0}, {20, 7}, {21, 0}, {21, 7}}},
    {11, 2, {{0, 0}, {11, 0}, {11, 2}}, {{0, 0}, {0, 2}, {11, 0}, {11, 2}}},
    {31, 3, {{0, 0}, {31, 0}, {31, 3}}, {{0, 0}, {0, 3}, {31, 0}, {31, 3}}},
};

TEST_F(TableTotalsTest, OneFarmGivesOneRowPerLevelWithTheFarmsValues) {
    for (const LevelCase& c : kLevelCases) {
        SCOPED_TRACE(c.category);
        // Each round replaces every table's farm rows with a single farm of the case's category
        // and breed.
        db().transaction([&] {
            for (int t = 1; t <= Schema::kReportTableCount; ++t) {
                db().execute(QStringLiteral("DELETE FROM ") + Schema::dataTable(t));
                storeFarmRow(db(), t, FarmTitle{56, 1, 1, c.category, c.breed, 2026}, distinctCells(t));
            }
        });
        log.lines.clear();
        const TotalsCounters counters = computeRegionalTotals(db(), "Оренбургская область", "2026", log);

        for (int t = 1; t <= Schema::kReportTableCount; ++t) {
            SCOPED_TRACE(t);
            // With one farm, every level's row repeats that farm's values, apart from Table 4's
            // pooled means. On every total row rnm and khm sum to 0 and send is false.
            const Titles expected = t == 4 ? c.table4Titles : c.titles;
            ASSERT_EQ(totalTitles(db(), t), expected);
            EXPECT_EQ(counters.addedTo(t), expected.size());
            EXPECT_EQ(log.lines.at(t - 1),
                      QStringLiteral("В итоговую таблицу %1 добавлено %2 записей.").arg(t).arg(expected.size()));
            const QStringList columns = Schema::dataColumns(t);
            for (const auto& [kkhm, porm] : expected) {
                const SqlRow row = totalRow(db(), t, kkhm, porm);
                EXPECT_EQ(row.integer("oblm"), 56);
                EXPECT_EQ(row.integer("godm"), 2026);
                EXPECT_EQ(row.integer("rnm") + row.integer("khm"), 0);
                EXPECT_FALSE(row.boolean("send"));
                if (Schema::hasDateSend(t)) {
                    // The empty text, as data entry stores it, not NULL.
                    EXPECT_FALSE(row.isNull("datesend"));
                    EXPECT_EQ(row.text("datesend"), "");
                }
                for (int i = 0; i < columns.size(); ++i) {
                    if (!isPooledMean(t, i)) {
                        EXPECT_EQ(row.text(columns.at(i)), QString::number(i + 1)) << columns.at(i).toStdString();
                    }
                }
            }
        }
        EXPECT_EQ(log.lines.size(), Schema::kReportTableCount);
    }
}

struct MeanColumn {
    int table;
    const char* weight;
    const char* mean;
};

// A sample of every table's means, with the weight column each one must use.
const MeanColumn kMeanColumns[] = {
    {3, "tm301", "tm310"},   {3, "tm311", "tm320"},   {3, "tm331", "tm340"},   {4, "tm402", "tm403"},
    {4, "tm406", "tm408"},   {4, "tm440", "tm441"},   {5, "tm501", "tm512"},   {5, "tm501", "tm513"},
    {5, "tm553", "tm565"},   {6, "tm6b01", "tm6b03"}, {6, "tm6b16", "tm6b18"}, {6, "tm6t34", "tm6t36"},
    {7, "tm7b01", "tm7b02"}, {7, "tm7t19", "tm7t20"}, {8, "tm8b09", "tm8b10"}, {8, "tm8k11", "tm8k12"},
};

// (10·400 + 30·500) / (10 + 30) = 19000 / 40 = 475, while the weight column itself is summed to
// 40.
TEST_F(TableTotalsTest, MeansAreWeightedByTheirOwnWeightColumn) {
    for (const MeanColumn& c : kMeanColumns) {
        SCOPED_TRACE(c.mean);
        db().execute(QStringLiteral("DELETE FROM ") + Schema::dataTable(c.table));
        storeFarmRow(db(), c.table, FarmTitle{.khm = 1}, {{c.weight, 10}, {c.mean, 400}});
        storeFarmRow(db(), c.table, FarmTitle{.khm = 2}, {{c.weight, 30}, {c.mean, 500}});
        compute(c.table);
        const SqlRow region = totalRow(db(), c.table, 0, 0);
        EXPECT_EQ(region.text(c.weight), "40");
        EXPECT_EQ(region.text(c.mean), "475");
    }
}

struct MeanValueCase {
    int weight1, value1, weight2, value2;
    double expected;
    const char* text;
};

// 333.333333333333 is (1·0 + 2·500) / 3, and 75.25 is (3·75 + 1·76) / 4 = 301 / 4.
const MeanValueCase kMeanValues[] = {
    {10, 400, 30, 500, 475, "475"},
    {0, 400, 0, 500, 0, "0"},                                  // no weight: 0, not an engine error
    {1, 0, 2, 500, 333.333333333333, "333.333333333333"},      // unrounded, 15 significant digits
    {1, 500, 1, 505, 502.5, "502.5"},                          // not divided as integers
    {3, 75, 1, 76, 75.25, "75.25"},
};

TEST_F(TableTotalsTest, WeightedMeanIsUnroundedWithZeroForNoWeight) {
    for (const MeanValueCase& c : kMeanValues) {
        SCOPED_TRACE(c.text);
        db().execute("DELETE FROM tmjs3");
        // tm302 keeps the total row from being all zero when the weights are.
        storeFarmRow(db(), 3, FarmTitle{.khm = 1}, {{"tm301", c.weight1}, {"tm310", c.value1}, {"tm302", 1}});
        storeFarmRow(db(), 3, FarmTitle{.khm = 2}, {{"tm301", c.weight2}, {"tm310", c.value2}});
        compute(3);
        const SqlRow region = totalRow(db(), 3, 0, 0);
        EXPECT_EQ(region.real("tm310"), c.expected);
        EXPECT_EQ(region.text("tm310"), c.text);
    }
}

// Two farms for one section of Table 4; farm A has an empty weight, which counts as 0.
void storeTable4Farms(SqlEngine& db, int base) {
    // cell(n) names column tm(base + n). Farm A has weights 10, empty and 30 at offsets 2, 6 and
    // 10, and farm B has 30, 20 and none. A's 999s sit behind its empty weight, so they must not
    // reach any mean.
    auto cell = [base](int offset) { return QStringLiteral("tm%1").arg(base + offset); };
    storeFarmRow(db, 4, FarmTitle{.khm = 1},
                 {{cell(2), 10}, {cell(3), 400}, {cell(4), 20}, {cell(6), QVariant()}, {cell(7), 999},
                  {cell(8), 999}, {cell(10), 30}, {cell(11), 500}, {cell(12), 40}, {cell(13), 100}});
    storeFarmRow(db, 4, FarmTitle{.khm = 2},
                 {{cell(2), 30}, {cell(3), 600}, {cell(4), 60}, {cell(6), 20}, {cell(7), 300}, {cell(8), 30},
                  {cell(13), 200}});
}

struct Table4Expectation {
    int offset;
    const char* text;
};

// Group means are weighted within their group: offset 3 = (10·400 + 30·600) / 40 = 550, and offset
// 7 = (0·999 + 20·300) / 20 = 300. Offsets 11 and 12 come from farm A alone.
const Table4Expectation kTable4Expected[] = {
    {2, "40"}, {3, "550"}, {4, "50"}, {6, "20"}, {7, "300"}, {8, "30"}, {10, "30"}, {11, "500"}, {12, "40"},
    {13, "155.555555555556"}, // weights 10+0+30 and 30+20+0 per row
    {14, "477.777777777778"}, // (4000+18000 + 6000 + 15000) / (40+20+30)
    {15, "42.2222222222222"}, // (200+1800 + 600 + 1200) / 90
};

TEST_F(TableTotalsTest, Table4SectionsPoolTheirGroupMeans) {
    for (const int base : {400, 415, 430}) {
        SCOPED_TRACE(base);
        db().execute("DELETE FROM tmjs4");
        storeTable4Farms(db(), base);
        // Both farms share the default title, category 22 with breed 2, so there are six rows:
        // 0/0, 0/2, 20/0, 20/2, 22/0 and 22/2. Three of them are checked.
        EXPECT_EQ(compute(4), 6);
        for (const auto& [kkhm, porm] : Titles{{0, 0}, {0, 2}, {22, 2}}) {
            const SqlRow row = totalRow(db(), 4, kkhm, porm);
            for (const Table4Expectation& e : kTable4Expected)
                EXPECT_EQ(row.text(QStringLiteral("tm%1").arg(base + e.offset)), e.text) << base + e.offset;
        }
    }
}

// Decimals whose floating-point sum depends on the order they are added in: the totals add them in
// title order however the rows were stored, so every engine stores the same bits.
TEST_F(TableTotalsTest, DecimalsAddUpInTitleOrderWhateverTheStorageOrder) {
    struct Farm {
        FarmTitle title;
        double value, weight;
    };
    // Three farms of the default category 22, listed in rnm/khm title order, and a fourth in
    // category 23. They are stored forward, then reversed.
    const QList<Farm> farms{{{.rnm = 1, .khm = 1}, 0.1, 0.7},
                            {{.rnm = 1, .khm = 2}, 0.2, 0.3},
                            {{.rnm = 2, .khm = 1}, 0.3, 0.1},
                            {{.rnm = 1, .khm = 1, .kkhm = 23}, 0.7, 0.9}};
    // The expected sums are formed in title order: 0.1 + 0.2 + 0.3 for group 22, then + 0.7 for
    // the region. The mean is rounded to 15 significant digits, as the totals store it.
    const double part22 = 0.1 + 0.2 + 0.3;
    const double numerator22 = 0.1 * 0.7 + 0.2 * 0.3 + 0.3 * 0.1, divisor22 = 0.7 + 0.3 + 0.1;
    const double mean = (numerator22 + 0.7 * 0.9) / (divisor22 + 0.9);
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        db().execute("DELETE FROM tmjs3");
        for (qsizetype i = 0; i < farms.size(); ++i) {
            const Farm& f = farms.at(reversed ? farms.size() - 1 - i : i);
            storeFarmRow(db(), 3, f.title, {{"tm302", f.value}, {"tm301", f.weight}, {"tm310", f.value}});
        }
        compute(3);
        EXPECT_EQ(totalRow(db(), 3, 22, 0).real("tm302"), part22);
        EXPECT_EQ(totalRow(db(), 3, 0, 0).real("tm302"), part22 + 0.7);
        EXPECT_EQ(totalRow(db(), 3, 0, 0).real("tm310"), roundToSignificant15(mean));
    }
}

TEST_F(TableTotalsTest, Table4MeansWithoutWeightsAreZero) {
    // tm402, tm403's weight, is missing, as are the weights behind tm413–tm415, so every one of
    // these means is 0 while tm401 is still summed. tm414 is stored as 7, yet as a pooled mean it
    // is recomputed and comes out 0.
    storeFarmRow(db(), 4, FarmTitle{}, {{"tm401", 5}, {"tm403", 400}, {"tm413", 100}, {"tm414", 7}});
    compute(4);
    const SqlRow row = totalRow(db(), 4, 0, 0);
    for (const char* column : {"tm403", "tm413", "tm414", "tm415"})
        EXPECT_EQ(row.text(column), "0") << column;
    EXPECT_EQ(row.text("tm401"), "5");
}

TEST_F(TableTotalsTest, AllZeroFarmMakesNoRowWhereItIsAlone) {
    storeFarmRow(db(), 3, FarmTitle{.khm = 1, .kkhm = 22, .porm = 1});
    // Farm A, in 22/1, holds nothing but zeros, so no 20 or 22 rows appear, and farm B in 31/2
    // makes 0/0, 31/0 and 31/2. Farm A's zero weight also leaves the region mean at farm B's 450.
    storeFarmRow(db(), 3, FarmTitle{.khm = 2, .kkhm = 31, .porm = 2}, {{"tm301", 10}, {"tm310", 450}});
    EXPECT_EQ(compute(3), 3);
    EXPECT_EQ(totalTitles(db(), 3), (Titles{{0, 0}, {31, 0}, {31, 2}}));
    EXPECT_EQ(totalRow(db(), 3, 0, 0).text("tm310"), "450");
    EXPECT_EQ(log.lines, QStringList{"В итоговую таблицу 3 добавлено 3 записей."});
}

TEST_F(TableTotalsTest, OnlyTheScopesRegionAndYearCount) {
    // Only the first farm is in region 56 and year 2026; the others differ in year or region.
    storeFarmRow(db(), 1, FarmTitle{}, {{"tm101", 5}});
    storeFarmRow(db(), 1, FarmTitle{.godm = 2025}, {{"tm101", 100}});
    storeFarmRow(db(), 1, FarmTitle{.oblm = 57}, {{"tm101", 1000}});
    storeFarmRow(db(), 1, FarmTitle{.oblm = 57, .khm = 2, .kkhm = 11}, {{"tm101", 3000}});

    compute(1);
    EXPECT_EQ(totalRow(db(), 1, 0, 0).text("tm101"), "5");
    EXPECT_EQ(db().select("SELECT * FROM stmjs1 WHERE oblm<>56 OR godm<>2026").size(), 0);

    // Another region's computation keeps this one's rows, and computing it again replaces its own.
    const auto regionTotals = [&](int region) {
        QStringList rows;
        for (const SqlRow& row : db().select("SELECT kkhm, porm, tm101 FROM stmjs1 WHERE oblm=? AND godm=2026 "
                                             "ORDER BY kkhm, porm",
                                             {region}))
            rows << QStringLiteral("%1/%2: %3").arg(row.text("kkhm"), row.text("porm"), row.text("tm101"));
        return rows;
    };
    const QStringList first = regionTotals(56);
    // Region 57 is computed twice, and the second run replaces its rows rather than adding to
    // them. Its 0/0 row is 1000 + 3000 = 4000, and the category 11 farm does not reach groups 20
    // or 22.
    for (int round = 0; round < 2; ++round)
        createTableItog(1, db(), TotalsScope{57, 2026}, log);
    EXPECT_EQ(regionTotals(57), (QStringList{"0/0: 4000", "11/0: 3000", "11/2: 3000", "20/0: 1000", "20/2: 1000",
                                             "22/0: 1000", "22/2: 1000"}));
    EXPECT_EQ(regionTotals(56), first);
}

TEST_F(TableTotalsTest, ColumnEmptyInEveryRowCountsAsZero) {
    // A column empty in every row is stored as 0, not NULL. With tm301 empty the tm310 mean is 0,
    // while tm302 = 1 keeps Table 3's total row from being all zero.
    storeFarmRow(db(), 1, FarmTitle{}, {{"tm101", QVariant()}, {"tm102", 5}});
    storeFarmRow(db(), 3, FarmTitle{}, {{"tm301", QVariant()}, {"tm310", 400}, {"tm302", 1}});
    compute(1);
    compute(3);
    const SqlRow table1 = totalRow(db(), 1, 0, 0);
    EXPECT_FALSE(table1.isNull("tm101"));
    EXPECT_EQ(table1.text("tm101"), "0");
    EXPECT_EQ(table1.text("tm102"), "5");
    const SqlRow table3 = totalRow(db(), 3, 0, 0);
    EXPECT_EQ(table3.text("tm301"), "0");
    EXPECT_EQ(table3.text("tm310"), "0");
}

// One computation is one transaction: a table that fails takes the tables before it back too.
TEST_F(TableTotalsTest, FailingTableLeavesEveryTotalTableAsItWas) {
    // Every table gets a farm, and tables 5 and 6 also hold an old total row of another scope. The
    // trigger makes inserts into stmjs5 fail, so the SqlError comes from Table 5's totals. No log
    // line is written, tables 1, 4 and 7 end with no total rows, and tables 5 and 6 keep only
    // their old row.
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        storeFarmRow(db(), t, FarmTitle{}, distinctCells(t));
    db().execute("INSERT INTO stmjs5(tm501,oblm,rnm,khm,kkhm,porm,godm) VALUES(9,1,0,0,0,0,2000)");
    db().execute("INSERT INTO stmjs6(tm6b01,oblm,rnm,khm,kkhm,porm,godm) VALUES(9,1,0,0,0,0,2000)");
    createFailingTrigger(db(), "INSERT", "stmjs5", "диск переполнен");
    log.lines.clear();

    EXPECT_THROW(computeRegionalTotals(db(), "Оренбургская область", "2026", log), SqlError);

    EXPECT_TRUE(log.lines.isEmpty());
    for (const int t : {1, 4, 7})
        EXPECT_TRUE(totalTitles(db(), t).isEmpty()) << t;
    for (const int t : {5, 6}) {
        const SqlResult kept = db().select(QStringLiteral("SELECT oblm, godm FROM stmjs%1").arg(t));
        ASSERT_EQ(kept.size(), 1) << t;
        EXPECT_EQ(kept.first().integer("godm"), 2000);
    }
}

} // namespace
