#pragma once

#include "domain/db/Schema.h"

class SqlEngine;
class TotalsLog;

// The farm rows a computation sums: one region in one bonitation year, or every region's rows of
// the year (the country's totals). The country's total rows carry the region code 0: no region of
// the reference book has it (the codes start at 1), the column stays an integer as every reader
// expects, and a single region's workbook, which reads its own code's rows, never meets them.
struct TotalsScope {
    static constexpr qint64 kAllRegions = Schema::kCountryRegionCode;

    qint64 regionCode = 0;
    int year = 0;

    bool allRegions() const { return regionCode == kAllRegions; }
};

// Rebuilds the total table of report table 1 … 9 for the scope in one transaction (emptying the
// scope's rows, keeping other years and regions, and inserts; a savepoint of the caller's transaction), writes its log line and returns the number of
// total rows added. A sum beyond the range of numbers throws TotalsOverflow naming the column and
// the farm with the largest value.
int createTableItog(int table, SqlEngine& db, const TotalsScope& scope, TotalsLog& log);

int CreateTable1Itog(SqlEngine& db, const TotalsScope& scope, TotalsLog& log);
int CreateTable2Itog(SqlEngine& db, const TotalsScope& scope, TotalsLog& log);
int CreateTable3Itog(SqlEngine& db, const TotalsScope& scope, TotalsLog& log);
int CreateTable4Itog(SqlEngine& db, const TotalsScope& scope, TotalsLog& log);
int CreateTable5Itog(SqlEngine& db, const TotalsScope& scope, TotalsLog& log);
int CreateTable6Itog(SqlEngine& db, const TotalsScope& scope, TotalsLog& log);
int CreateTable7Itog(SqlEngine& db, const TotalsScope& scope, TotalsLog& log);
int CreateTable8Itog(SqlEngine& db, const TotalsScope& scope, TotalsLog& log);
int CreateTable9Itog(SqlEngine& db, const TotalsScope& scope, TotalsLog& log);
