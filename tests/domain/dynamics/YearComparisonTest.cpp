/*
 * Checks compareYears and its helpers against the totals the fixture stores. The main test reads
 * each row's two yearly values and recomputes them straight from the totals tables with stored or
 * regionBreedSum. It rounds them with shownValue as the totals workbook would, then checks that
 * each expected level holds each column of each table. Other tests cover a level present in one
 * year only, captions taken from the tables, years lacking totals, refused arguments, and
 * DynamicsRow's change and per-cent arithmetic.
 */
#include "TwoStoredYears.h"
#include "domain/UserError.h"
#include "domain/db/Schema.h"
#include "domain/db/SqlEngine.h"
#include "domain/dynamics/YearComparison.h"
#include "domain/totals/RegionalTotals.h"
#include "domain/totals/TotalsRules.h"

#include <QSet>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace {

// These are the oblm and the breeding farms' sum-row kkhm used in the queries below; table 5's
// column index is taken modulo 13.
constexpr int kRegionCode = 56;
constexpr int kBreedingFarms = 20;
constexpr int kTable5Width = 13;

// The value the totals workbook shows of one stored total, rounded as its cell is, computed here
// from the rules' kinds rather than the sheet layout.
double shownValue(int table, int columnIndex, bool isMean, double stored) {
    // Sums are shown as stored, and means round half up to whole numbers. Table 5's columns at
    // index 12, 25 and so on keep one decimal: 4.25 gives trunc(43)/10 = 4.3, while 7.5 gives 8.
    if (!isMean)
        return stored;
    if (table == 5 && columnIndex % kTable5Width == kTable5Width - 1)
        return std::trunc(stored * 10 + 0.5) / 10;
    return std::trunc(stored + 0.5);
}

class YearComparisonTest : public TwoStoredYears {
protected:
    // The stored total of one column of one total row, or nothing where the row is missing.
    std::optional<double> stored(int table, int year, qint64 kkhm, qint64 porm, const QString& column) {
        const SqlResult rows = home.db().select(
            QStringLiteral("SELECT %1 FROM %2 WHERE oblm=? AND godm=? AND kkhm=? AND porm=?")
                .arg(column, Schema::totalsTable(table)),
            {kRegionCode, year, kkhm, porm});
        // No total row exists for that category and breed in that year, as with the breed-3 farm
        // in 2026.
        if (rows.isEmpty())
            return std::nullopt;
        return rows.first().value(0).toDouble();
    }

    // The region's breed over every category but the breeding farms' sum row: sums only.
    std::optional<double> regionBreedSum(int table, int year, qint64 porm, const QString& column) {
        const SqlResult rows = home.db().select(
            QStringLiteral("SELECT count(*), sum(%1) FROM %2 WHERE oblm=? AND godm=? AND porm=? AND kkhm<>?")
                .arg(column, Schema::totalsTable(table)),
            {kRegionCode, year, porm, kBreedingFarms});
        // The count tells no rows apart from rows that sum to zero.
        if (rows.first().value(0).toInt() == 0)
            return std::nullopt;
        return rows.first().value(1).toDouble();
    }
};

TEST_F(YearComparisonTest, EveryLevelAndColumnMatchesTheStoredTotals) {
    const DynamicsComparison comparison = compareYears(home.db(), kRegion, "2026", 1);
    ASSERT_EQ(comparison.years, (QList<int>{2025, 2026}));
    QSet<QString> seen;
    for (const DynamicsRow& row : comparison.rows) {
        const int index = int(Schema::dataColumns(row.table).indexOf(row.column));
        ASSERT_GE(index, 0) << row.column.toStdString();
        const TotalsColumnRule rule = totalsColumnRules(row.table).at(index);
        // The last column of table 5 is its total score.
        const bool totalScore = row.table == 5 && index == int(Schema::dataColumns(5).size()) - 1;
        for (size_t y = 0; y < 2; ++y) {
            const int year = comparison.years.at(qsizetype(y));
            std::optional<double> expected;
            const DynamicsLevel& level = row.level;
            // Outside table 4, region-breed rows are checked as the breed's sum over every
            // category but 20. Other levels, including table 4's region breeds, read their own
            // stored row by category and breed, which is 0 and 0 for the region.
            if (level.kind == TotalsBlock::RegionBreed && row.table != 4) {
                if (rule.isMean() || totalScore)
                    continue; // a weighted mean over several total rows: the totals' own tests cover it
                expected = regionBreedSum(row.table, year, level.breed, row.column);
            } else {
                if (totalScore)
                    continue; // the printed total score is the weighted mean of the printed scores
                expected = stored(row.table, year, level.category, level.breed, row.column);
            }
            if (expected)
                expected = shownValue(row.table, index, rule.isMean(), *expected);
            EXPECT_EQ(row.values.at(y), expected) << "table " << row.table << " level " << level.caption.toStdString()
                                                 << " column " << row.column.toStdString() << " year " << year;
        }
        // Key of table, level and column, used below to show that no level lacks a column.
        seen << QStringLiteral("%1 %2 %3 %4").arg(row.table).arg(row.level.kind).arg(row.level.category).arg(row.level.breed)
                    + row.column;
    }
    // Every level holds every column of its table once.
    const QList<std::tuple<int, qint64, qint64>> levels{
        {TotalsBlock::Region, 0, 0},          {TotalsBlock::RegionBreed, 0, 1},  {TotalsBlock::RegionBreed, 0, 2},
        {TotalsBlock::RegionBreed, 0, 3},     {TotalsBlock::Breeding, 20, 0},   {TotalsBlock::BreedingBreed, 20, 1},
        {TotalsBlock::BreedingBreed, 20, 2},  {TotalsBlock::Category, 12, 0},   {TotalsBlock::Category, 12, 3},
        {TotalsBlock::Category, 22, 0},       {TotalsBlock::Category, 22, 2}};
    // Eleven levels: the region and its three breeds, the breeding farms (20) and their two
    // breeds, and categories 12 and 22, each whole and for one breed.
    for (int table = 1; table <= Schema::kReportTableCount; ++table)
        for (const auto& [kind, category, breed] : levels)
            for (const QString& column : Schema::dataColumns(table))
                EXPECT_TRUE(seen.contains(QStringLiteral("%1 %2 %3 %4").arg(table).arg(kind).arg(category).arg(breed) + column))
                    << "table " << table << " level " << kind << "/" << category << "/" << breed << " "
                    << column.toStdString();
}

TEST_F(YearComparisonTest, ALevelOfOneYearShowsTheOtherEmpty) {
    const DynamicsComparison comparison = compareYears(home.db(), kRegion, "2026", 1);
    int rows = 0;
    for (const DynamicsRow& row : comparison.rows)
        if (row.level.kind == TotalsBlock::Category && row.level.category == 12 && row.level.breed == 3) {
            ++rows;
            EXPECT_TRUE(row.values.at(0).has_value());
            EXPECT_FALSE(row.values.at(1).has_value());
            EXPECT_FALSE(row.change(1).has_value());
            EXPECT_FALSE(row.percent(1).has_value());
        }
    EXPECT_GT(rows, 0);
}

TEST_F(YearComparisonTest, CaptionsAreTheTablesOwn) {
    const DynamicsComparison comparison = compareYears(home.db(), kRegion, "2026", 1);
    const auto found = std::find_if(comparison.rows.begin(), comparison.rows.end(), [](const DynamicsRow& row) {
        return row.table == 4 && row.level.kind == TotalsBlock::Region;
    });
    ASSERT_NE(found, comparison.rows.end());
    EXPECT_EQ(found->level.caption, kRegion);
    EXPECT_EQ(found->rowCaption, "Чистопородные и IV поколение");
    EXPECT_EQ(found->columnGroup, "ПЕРВЫЙ ОТЕЛ");
    EXPECT_EQ(found->columnCaption, "Количество коров");
}

TEST_F(YearComparisonTest, YearsWithoutTotalsAreNamed) {
    // With three earlier years only 2025 has totals, so 2023 and 2024 are named. The comparison
    // still builds, with an empty first value.
    EXPECT_EQ(yearsWithoutTotals(home.db(), kRegion, "2026", 3), (QList<int>{2023, 2024}));
    EXPECT_EQ(compareYears(home.db(), kRegion, "2026", 3).rows.front().values.front(), std::nullopt);
    // 0 and 6 earlier years are refused, as is a region that is not there.
    for (const int earlier : {0, 6})
        EXPECT_THROW(comparedYears(home.db(), kRegion, "2026", earlier), UserError);
    EXPECT_THROW(comparedYears(home.db(), QStringLiteral("Нет такого"), "2026", 1), UserError);
}

TEST(DynamicsRowTest, ChangeAndPerCent) {
    struct Case {
        std::optional<double> earlier, later, change, percent;
    };
    // Change is later minus earlier, and per cent is change over earlier times 100, rounded to one
    // decimal: 33 / 200 gives 16.5 and -2 / 3 gives -66.7. A zero earlier value leaves per cent
    // empty, and a missing value on either side leaves both empty.
    const QList<Case> cases{
        {200, 233, 33, 16.5},   {3, 1, -2, -66.7},         {8, 8.5, 0.5, 6.3}, // half away from zero
        {8, 7.5, -0.5, -6.3},   {0, 5, 5, std::nullopt},   {std::nullopt, 5, std::nullopt, std::nullopt},
        {5, std::nullopt, std::nullopt, std::nullopt}, {7, 7, 0, 0}};
    for (const Case& c : cases) {
        // Table 1 with empty level and captions. values holds earlier then later, so index 1 is
        // the later year.
        const DynamicsRow row{1, {}, {}, {}, {}, {}, {c.earlier, c.later}};
        EXPECT_EQ(row.change(1), c.change) << c.earlier.value_or(-1) << " → " << c.later.value_or(-1);
        EXPECT_EQ(row.percent(1), c.percent) << c.earlier.value_or(-1) << " → " << c.later.value_or(-1);
    }
}

} // namespace
