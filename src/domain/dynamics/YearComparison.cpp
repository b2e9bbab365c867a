/*
 * Reads a region's computed totals for a list of years and turns them into DynamicsRows, one per
 * printed cell per level, able to report the change between years. For each table, readLevels
 * builds each year's TotalsBlocks and files their printed grids by level. addTable then walks the
 * sheet layout's grid and gathers each cell's value across the years. compareYears and
 * yearsWithoutTotals check region and year and do their reads in one read transaction.
 * readComparison and readYearTotals do their reads in the caller's transaction.
 */
#include "YearComparison.h"

#include "domain/UserError.h"
#include "domain/db/Schema.h"
#include "domain/db/SqlEngine.h"
#include "domain/tables/FormCaptions.h"
#include "domain/totals/RegionalTotals.h"
#include "domain/totals/TotalsSheetLayout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace {

// A level's printed grid for each compared year that has it.
using LevelGrids = std::map<DynamicsLevel, std::map<size_t, TotalsPrintedGrid>>;

QString levelCaption(const TotalsBlocks& blocks, const TotalsBlock& block, const QString& regionName) {
    const QString breeding = QStringLiteral("ПЛЕМЕННЫЕ ХОЗЯЙСТВА");
    const QString separator = QString::fromUtf8(kBreedSeparator);
    switch (block.kind) {
    case TotalsBlock::Region: return regionName;
    case TotalsBlock::RegionBreed: return blocks.breedHeading(block).text;
    case TotalsBlock::Breeding: return breeding;
    case TotalsBlock::BreedingBreed: return breeding + separator + blocks.breedHeading(block).text;
    case TotalsBlock::Category: {
        const QString category = blocks.categoryHeading(block).text;
        return block.breed == 0 ? category : category + separator + blocks.breedHeading(block).text;
    }
    }
    return {};
}

LevelGrids readLevels(int table, SqlEngine& db, const TotalsScope& region, const QString& regionName,
                      const QList<int>& years, const TotalsNames& names) {
    const TotalsGrid grid = totalsSheetLayout(table).grid();
    LevelGrids levels;
    for (qsizetype y = 0; y < years.size(); ++y) {
        // The blocks are rebuilt for each year, so a level may exist in some years only.
        const TotalsBlocks blocks(table, db, region.regionCode, QString::number(years.at(y)), names);
        for (const TotalsBlock& block : blocks.blocks()) {
            // Levels are keyed by kind, category and breed alone. A level whose caption differs
            // between years becomes one key and keeps the caption of the first year that adds it.
            const DynamicsLevel level{block.kind, block.category, block.breed, levelCaption(blocks, block, regionName)};
            levels[level][size_t(y)] = printedGrid(table, grid, blocks.values(block));
        }
    }
    return levels;
}

// A row whose grid cells are all blank continues the caption of the row above (Table 4).
QString rowCaption(const TotalsSheetLayout& layout, const TotalsGrid& grid, int row) {
    // A row is blank when none of its cells has a position in the grid.
    auto blank = [&](int r) {
        return std::all_of(grid.at(r).begin(), grid.at(r).end(), [](const TotalsGridCell& c) { return c.position < 0; });
    };
    QString caption = layout.captions.value(row);
    // Only the next row is joined, and only when it is blank.
    if (row + 1 < grid.size() && blank(row + 1))
        caption += u' ' + layout.captions.value(row + 1);
    return caption;
}

void addTable(int table, const LevelGrids& levels, size_t yearCount, std::vector<DynamicsRow>& rows) {
    const TotalsSheetLayout& layout = totalsSheetLayout(table);
    const TotalsGrid grid = layout.grid();
    const HeaderCaptions header = headerCaptions(table);
    // The value columns per header caption. For example, 12 value columns under 6 captions give a
    // span of 2, so grid column 5 belongs to caption 5/2+1 = 3.
    const int span = layout.valueColumns() / int(header.columns.size());
    for (const auto& [level, byYear] : levels)
        for (int r = 0; r < grid.size(); ++r)
            for (int c = 0; c < grid.at(r).size(); ++c) {
                if (grid.at(r).at(c).position < 0)
                    continue;
                const int number = c / span + 1;
                const TotalsGridCell& cell = grid.at(r).at(c);
                DynamicsRow row{table, level, cell.column, rowCaption(layout, grid, r), {}, header.columns.at(number - 1), {}};
                // When groups overlap, the last one covering the number gives the group text.
                for (const HeaderGroup& g : header.groups)
                    if (number >= g.first && number <= g.last)
                        row.columnGroup = g.text;
                // Sized to every compared year; years in which the level is absent stay empty
                // rather than 0.
                row.values.resize(yearCount);
                // A year that has the level but no value in this cell reads as 0.
                for (const auto& [year, printed] : byYear)
                    row.values[year] = printed.at(r).at(c).value_or(0);
                rows.push_back(row);
            }
}

bool hasTotals(SqlEngine& db, const TotalsScope& scope) {
    for (int table = 1; table <= Schema::kReportTableCount; ++table)
        if (!db.select(QStringLiteral("SELECT 1 FROM %1 WHERE oblm=? AND godm=? LIMIT 1").arg(Schema::totalsTable(table)),
                       {scope.regionCode, QString::number(scope.year)})
                 .isEmpty())
            return true;
    return false;
}

} // namespace

std::strong_ordering DynamicsLevel::operator<=>(const DynamicsLevel& other) const {
    // The caption is not part of the order or of equality.
    return std::tie(kind, category, breed) <=> std::tie(other.kind, other.category, other.breed);
}

QString DynamicsRow::columnText() const {
    return columnGroup.isEmpty() ? columnCaption : columnGroup + QStringLiteral(": ") + columnCaption;
}

std::optional<double> DynamicsRow::change(size_t year) const {
    const std::optional<double> earlier = values.at(year - 1);
    const std::optional<double> later = values.at(year);
    if (!earlier || !later)
        return std::nullopt;
    return *later - *earlier;
}

std::optional<double> DynamicsRow::percent(size_t year) const {
    const std::optional<double> difference = change(year);
    // A missing earlier value also yields none, because change() has already returned none.
    const double earlier = values.at(year - 1).value_or(0);
    if (!difference || earlier == 0)
        return std::nullopt;
    // One decimal place. For example, from 3 to 4 the change is 1: 1/3*1000 is 333.3, rounded to
    // 333, divided by 10 gives 33.3.
    return std::round(*difference / earlier * 1000) / 10;
}

bool DynamicsRow::isMarked(size_t year) const {
    const std::optional<double> change = percent(year);
    // Strictly beyond: a change of exactly 10.0 either way is not marked.
    return change && std::abs(*change) > kMarkedPercent;
}

QList<DynamicsLevel> comparisonLevels(const DynamicsComparison& comparison) {
    std::set<DynamicsLevel> levels;
    for (const DynamicsRow& row : comparison.rows)
        levels.insert(row.level);
    // The set sorts by operator<=> and drops duplicate levels.
    return {levels.begin(), levels.end()};
}

QList<int> comparedYears(SqlEngine& db, const QString& regionName, const QString& year, int earlier) {
    const TotalsScope scope = checkedTotalsScope(db, regionName, year);
    // The scope is checked first, so a bad region or year is reported before a bad count.
    if (earlier < 1 || earlier > kMaxEarlierYears)
        throw UserError(
            QStringLiteral("Число прошлых лет для сравнения — от 1 до %1, указано %2.").arg(kMaxEarlierYears).arg(earlier));
    QList<int> years;
    // For a year Y and earlier = 2 this gives Y−2, Y−1, Y.
    for (int y = scope.year - earlier; y <= scope.year; ++y)
        years << y;
    return years;
}

QList<int> yearsWithoutTotals(SqlEngine& db, const QString& regionName, const QString& year, int earlier) {
    QList<int> missing;
    db.readTransaction([&] {
        const TotalsScope region = checkedTotalsScope(db, regionName, year);
        // comparedYears checks the scope again and validates the count, throwing inside the
        // transaction.
        for (const int y : comparedYears(db, regionName, year, earlier))
            if (!hasTotals(db, {region.regionCode, y}))
                missing << y;
    });
    return missing;
}

DynamicsComparison readComparison(SqlEngine& db, const TotalsScope& region, const QString& regionName,
                                  const QList<int>& years) {
    DynamicsComparison comparison{regionName, years, {}};
    const TotalsNames names = readTotalsNames(db);
    // Names are read once and shared by all the tables.
    for (int table = 1; table <= Schema::kReportTableCount; ++table)
        addTable(table, readLevels(table, db, region, regionName, years, names), size_t(years.size()),
                 comparison.rows);
    return comparison;
}

DynamicsComparison readYearTotals(SqlEngine& db, const QString& regionName, const QString& year) {
    const TotalsScope region = checkedTotalsScope(db, regionName, year);
    // A comparison holding one year only, so every row has a single value and no changes.
    return readComparison(db, region, regionName, {region.year});
}

DynamicsComparison compareYears(SqlEngine& db, const QString& regionName, const QString& year, int earlier) {
    DynamicsComparison comparison;
    db.readTransaction([&] {
        const TotalsScope region = checkedTotalsScope(db, regionName, year);
        // Both the check and the reads happen in the same transaction, so the totals cannot change
        // between them.
        comparison = readComparison(db, region, regionName, comparedYears(db, regionName, year, earlier));
    });
    return comparison;
}
