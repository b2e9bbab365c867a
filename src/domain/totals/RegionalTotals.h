#pragma once

#include "TableTotals.h"
#include "domain/db/Schema.h"
#include "domain/db/WorkLock.h"

#include <QString>
#include <array>
#include <functional>

class SqlEngine;
class TotalsLog;

// How many total rows each of the nine tables received in one computation.
struct TotalsCounters {
    std::array<int, Schema::kReportTableCount> added{};

    int addedTo(int table) const { return added.at(size_t(table - 1)); }
    bool anyAdded() const;
};

// The region and year the user chose ("Все регионы": every region's rows, the country), checked for the computation and the export alike: an empty,
// unknown or malformed choice throws UserError with the message for the user.
TotalsScope checkedTotalsScope(SqlEngine& db, const QString& regionName, const QString& year);

// Everything "Рассчитать" does, for the totals window and the command line alike: checks the region
// name and the year, rebuilds the nine total tables in order in one transaction that reads one
// snapshot of the farm tables (a farm stored meanwhile is in all nine totals or in none), then
// logs each table's line and that there is no data when no table got a row. One computation per
// region and year at a time: another one under way on a server is waited for (`other` Wait, the
// commands) or left to finish while this one is refused at once (Try, the windows), naming the
// user who runs it. `afterTable` is called inside the transaction after each table (1 … 9): it
// lets a test act between two tables.
// An empty, unknown or malformed region or year throws UserError with the message for
// the user, before anything is changed; a total beyond the range of numbers throws TotalsOverflow
// and changes nothing.
TotalsCounters computeRegionalTotals(SqlEngine& db, const QString& regionName, const QString& year, TotalsLog& log,
                                     LockWait other = LockWait::Wait,
                                     const std::function<void(int table)>& afterTable = {});
