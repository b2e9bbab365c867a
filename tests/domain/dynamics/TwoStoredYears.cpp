/*
 * Fills the fixture's database with the demo farms, then random farm rows for 2025 and 2026, then
 * the region's totals for both years.
 */
#include "TwoStoredYears.h"

#include "domain/db/Schema.h"
#include "domain/totals/RegionalTotals.h"

#include <QRandomGenerator>

namespace {

void storeYear(SqlEngine& db, int year, quint32 seed, bool withOneYearFarm) {
    // Fixed seeds give the same values on every run, and the two different seeds make the years
    // differ.
    QRandomGenerator random(seed);
    struct Farm {
        int khm, kkhm, porm;
    };
    QList<Farm> farms{{1, 22, 2}, {2, 11, 2}, {3, 12, 2}, {3, 12, 1}, {1, 22, 1}};
    if (withOneYearFarm)
        farms << Farm{3, 12, 3};
    for (int table = 1; table <= Schema::kReportTableCount; ++table)
        for (const Farm& farm : farms) {
            QVariantMap cells;
            for (const QString& column : Schema::dataColumns(table))
                cells.insert(column, int(random.bounded(1, 400)));
            storeFarmRow(db, table, FarmTitle{.khm = farm.khm, .kkhm = farm.kkhm, .porm = farm.porm, .godm = year}, cells);
        }
}

} // namespace

void TwoStoredYears::SetUp() {
    home.addDemoFarms();
    storeYear(home.db(), 2025, 7, true);
    storeYear(home.db(), 2026, 11, false);
    RecordedLog log;
    computeRegionalTotals(home.db(), kRegion, "2025", log);
    computeRegionalTotals(home.db(), kRegion, "2026", log);
}
