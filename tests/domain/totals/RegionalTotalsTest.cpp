/*
 * Tests computeRegionalTotals, which takes a region name and year as typed and refuses a bad
 * choice with a UserError before changing or logging anything. Otherwise it rebuilds every report
 * table's totals and logs one line per table, and a final no-data line only when no table gained a
 * row. Each test gets a fresh program folder's database and a recording log.
 */
#include "FarmRows.h"
#include "TempProgramFolder.h"
#include "domain/db/Schema.h"
#include "domain/UserError.h"
#include "domain/totals/RegionalTotals.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

const QString kRegion = QStringLiteral("Оренбургская область");

class RegionalTotalsTest : public ::testing::Test {
protected:
    SqlEngine& db() { return home.db(); }

    TempProgramFolder home;
    RecordedLog log;
};

TEST_F(RegionalTotalsTest, NoStoredRowsLogsEveryTableAndNoData) {
    // A stale total row for oblm 56 and 2026 sits in stmjs2 beforehand. It is gone afterwards, so
    // the scope's old totals are cleared even when nothing is added.
    db().execute("INSERT INTO stmjs2(tm201,oblm,rnm,khm,kkhm,porm,godm) VALUES(1,56,0,0,0,0,2026)");
    const TotalsCounters counters = computeRegionalTotals(db(), kRegion, "2026", log);

    EXPECT_FALSE(counters.anyAdded());
    QStringList expected;
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        expected << QStringLiteral("В итоговую таблицу %1 не добавлено записей.").arg(t);
    expected << "Для Оренбургская область нет данных.";
    EXPECT_EQ(log.lines, expected);
    EXPECT_TRUE(db().select("SELECT * FROM stmjs2").isEmpty());
}

TEST_F(RegionalTotalsTest, RowsOfOneTableAreEnoughForData) {
    // A single table 9 farm row in category 11 yields three total rows. The counters then report
    // data, and the log ends with table 9's count instead of a no-data line.
    storeFarmRow(db(), 9, FarmTitle{.kkhm = 11}, {{"tm95", 3}});
    const TotalsCounters counters = computeRegionalTotals(db(), kRegion, "2026", log);
    EXPECT_TRUE(counters.anyAdded());
    EXPECT_EQ(counters.addedTo(9), 3);
    EXPECT_EQ(log.lines.size(), Schema::kReportTableCount);
    EXPECT_EQ(log.lines.last(), "В итоговую таблицу 9 добавлено 3 записей.");
}

struct RefusedCase {
    const char* region;
    const char* year;
    const char* message;
};

const RefusedCase kRefused[] = {
    {"", "2026", "Нужно выбрать регион и год!"},
    {"Оренбургская область", "", "Нужно выбрать регион и год!"},
    {"Оренбургская область", "  ", "Нужно выбрать регион и год!"},
    {"Нет такой области", "2026", "Регион «Нет такой области» не найден в справочнике регионов."},
    {"Оренбургская область'; DROP TABLE stmjs1; --", "2026",
     "Регион «Оренбургская область'; DROP TABLE stmjs1; --» не найден в справочнике регионов."},
    {"Оренбургская область", "20x6", "Год «20x6» указан неверно: нужны четыре цифры."},
    {"Оренбургская область", "202", "Год «202» указан неверно: нужны четыре цифры."},
    {"Оренбургская область", "2026 or 1=1", "Год «2026 or 1=1» указан неверно: нужны четыре цифры."},
};

TEST_F(RegionalTotalsTest, MissingUnknownOrMalformedChoiceIsRefusedBeforeAnyChange) {
    // A first computation leaves five total rows in table 1. Each refused call, including region
    // and year texts that carry SQL, must log nothing and keep those five rows.
    storeFarmRow(db(), 1, FarmTitle{}, {{"tm101", 5}});
    computeRegionalTotals(db(), kRegion, "2026", log);
    for (const RefusedCase& c : kRefused) {
        SCOPED_TRACE(c.message);
        log.lines.clear();
        try {
            computeRegionalTotals(db(), QString::fromUtf8(c.region), QString::fromUtf8(c.year), log);
            ADD_FAILURE() << "not refused";
        } catch (const UserError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.message));
        }
        EXPECT_TRUE(log.lines.isEmpty());
        EXPECT_EQ(totalTitles(db(), 1).size(), 5);
    }
}

TEST_F(RegionalTotalsTest, YearWithSurroundingBlanksIsAccepted) {
    storeFarmRow(db(), 1, FarmTitle{}, {{"tm101", 5}});
    // Blanks around the year are trimmed, and the call adds table 1's five rows as usual.
    EXPECT_EQ(computeRegionalTotals(db(), kRegion, " 2026 ", log).addedTo(1), 5);
}

} // namespace
