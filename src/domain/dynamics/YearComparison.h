#pragma once

#include "domain/totals/TableTotals.h"
#include "domain/totals/TotalsBlocks.h"

#include <QList>
#include <QString>
#include <compare>
#include <optional>
#include <vector>

class SqlEngine;

inline constexpr int kMaxEarlierYears = 5;
// A change in per cent beyond this, either way, is one the reader should see at once.
inline constexpr double kMarkedPercent = 10;
// Between the caption of a level and its breed's: "ПЛЕМЕННЫЕ ХОЗЯЙСТВА — Калмыцкая".
inline constexpr const char* kBreedSeparator = " — ";

// A level row of the totals: the whole region, a breed of it, the breeding farms, a category, and
// the breeds of the last two.
struct DynamicsLevel {
    TotalsBlock::Kind kind = TotalsBlock::Region;
    qint64 category = 0;
    qint64 breed = 0;
    QString caption; // as the totals workbook heads the block; the region's name for the region

    // In the order of the totals workbook's sheet.
    std::strong_ordering operator<=>(const DynamicsLevel& other) const;
    bool operator==(const DynamicsLevel& other) const { return (*this <=> other) == 0; }
};

// One printed cell of a total table's block at one level across the compared years.
struct DynamicsRow {
    int table = 0;
    DynamicsLevel level;
    QString column;        // the total table's column
    QString rowCaption;    // the table's own row caption
    QString columnGroup;   // the caption over the column, if any
    QString columnCaption; // the column's own caption
    // One value per compared year, the earliest first; none where the level has no total that year.
    std::vector<std::optional<double>> values;

    // "группа: столбец", or the column's own caption where it has no group.
    QString columnText() const;

    // Against the year before (year ≥ 1); none where either value is missing.
    std::optional<double> change(size_t year) const;
    // The change in per cent to one decimal; none where the earlier value is 0 or missing.
    std::optional<double> percent(size_t year) const;
    // The change in per cent is beyond ±kMarkedPercent.
    bool isMarked(size_t year) const;
};

struct DynamicsComparison {
    QString regionName;
    QList<int> years;              // ascending: the earliest first
    std::vector<DynamicsRow> rows; // by table, level, then the block's rows and columns
};

// The chosen year and the `earlier` years before it, ascending. An empty or malformed region or
// year, or a number of earlier years outside 1 … 5, throws UserError with the message
// for the user.
QList<int> comparedYears(SqlEngine& db, const QString& regionName, const QString& year, int earlier);

// The compared years for which the region has no computed totals at all.
QList<int> yearsWithoutTotals(SqlEngine& db, const QString& regionName, const QString& year, int earlier);

// Every printed value of the nine total tables for the region in the given years, within the
// caller's read transaction.
DynamicsComparison readComparison(SqlEngine& db, const TotalsScope& region, const QString& regionName,
                                  const QList<int>& years);

// The levels the comparison holds, in the order of the totals workbook's sheet.
QList<DynamicsLevel> comparisonLevels(const DynamicsComparison& comparison);

// The one year's totals as a comparison of that year alone (what the totals workbook's charts
// draw), within the caller's read transaction; checks region and year as the computation does.
DynamicsComparison readYearTotals(SqlEngine& db, const QString& regionName, const QString& year);

// Every printed value of the nine total tables for the region in the compared years, read in one
// read transaction; checks its choice as comparedYears does.
DynamicsComparison compareYears(SqlEngine& db, const QString& regionName, const QString& year, int earlier);
