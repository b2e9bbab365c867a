// Several users computing totals on one server: one computation per region and year at a time,
// the others side by side, each over one snapshot of the farm tables.
#include "FarmRows.h"
#include "TempProgramFolder.h"
#include "domain/UserError.h"
#include "domain/db/Schema.h"
#include "domain/totals/RegionalTotals.h"

#include <QThread>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <thread>

namespace {

const QString kRegion = QStringLiteral("Оренбургская область");
constexpr const char* kWhy = "the embedded file lets one writer in at a time: another store or computation waits "
                             "for a computation to end (TotalsSafetyTest)";

// One farm in all nine tables, the first cell of each set to value.
void storeFarm(SqlEngine& db, const FarmTitle& title, int value) {
    db.transaction([&] {
        for (int t = 1; t <= Schema::kReportTableCount; ++t)
            storeFarmRow(db, t, title, {{Schema::dataColumns(t).first(), value}});
    });
}

// The whole-region total of each table's first column (summed in all nine), 0 for a missing row.
QList<double> wholeRegionTotals(SqlEngine& db, int region = 56, int year = 2026) {
    QList<double> totals;
    for (int t = 1; t <= Schema::kReportTableCount; ++t) {
        const SqlResult row = db.select(QStringLiteral("SELECT %1 FROM %2 WHERE oblm=? AND godm=? AND kkhm=0 AND porm=0")
                                            .arg(Schema::dataColumns(t).first(), Schema::totalsTable(t)),
                                        {region, year});
        totals << (row.isEmpty() ? 0.0 : row.first().value(0).toDouble());
    }
    return totals;
}

QList<double> nine(double value) { return QList<double>(Schema::kReportTableCount, value); }

// The work locks held (or, with `granted` false, waited for) in this test's database.
int workLocks(SqlEngine& db, bool granted = true) {
    return int(db.select("SELECT 1 FROM pg_locks WHERE locktype = 'advisory' AND granted = ? AND database = "
                         "(SELECT oid FROM pg_database WHERE datname = current_database())",
                         {granted})
                   .size());
}

// Whether another session waits for a work lock, looked for until it does or a generous while
// has passed.
bool someoneWaitsForAWorkLock(SqlEngine& db) {
    QElapsedTimer looking;
    looking.start();
    while (looking.elapsed() < 30000) {
        if (workLocks(db, false) > 0)
            return true;
        QThread::msleep(20);
    }
    return false;
}

class TotalsConcurrencyTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_SERVER_BACKEND(kWhy);
        storeFarm(db(), FarmTitle{}, 7);
        other = home.otherConnection();
    }
    SqlEngine& db() { return home.db(); }

    TempProgramFolder home;
    std::unique_ptr<SqlEngine> other; // closed before the folder
    RecordedLog log;
};

// Another user stores a farm while the computation is between Tables 3 and 4: the nine totals
// are of the farm rows as they were at the first table, and the next computation counts it in all.
TEST_F(TotalsConcurrencyTest, AFarmStoredBetweenTwoTablesIsInNoTotalUntilTheNextComputation) {
    computeRegionalTotals(db(), kRegion, "2026", log, LockWait::Wait, [&](int table) {
        if (table == 3)
            storeFarm(*other, FarmTitle{.khm = 2}, 1000);
    });
    EXPECT_EQ(wholeRegionTotals(db()), nine(7));
    computeRegionalTotals(db(), kRegion, "2026", log);
    EXPECT_EQ(wholeRegionTotals(db()), nine(1007));
}

// While one lead computes, another lead's window computing the same region and year is told who
// computes, and a command waits; the command then computes from the farm rows committed
// meanwhile (its snapshot is taken after the wait, so it neither misses them nor collides with
// the first computation's writes).
TEST_F(TotalsConcurrencyTest, TheSameRegionAndYearIsComputedOnceAtATime) {
    const TestServerLogin computing("stavor_lead");
    const TestServerLogin waiting("stavor_lead");
    const std::unique_ptr<SqlEngine> first = home.otherConnection(computing.name());
    const std::unique_ptr<SqlEngine> second = home.otherConnection(waiting.name());
    QString refused;
    QString commandFailure;
    std::optional<std::jthread> command;
    bool commandWaited = false;
    computeRegionalTotals(*first, kRegion, "2026", log, LockWait::Wait, [&](int table) {
        if (table != 1)
            return;
        try {
            RecordedLog windowLog;
            computeRegionalTotals(*second, kRegion, "2026", windowLog, LockWait::Try);
        } catch (const UserError& e) {
            refused = e.text();
        }
        command.emplace([&] {
            try {
                RecordedLog commandLog;
                computeRegionalTotals(*second, kRegion, "2026", commandLog);
            } catch (const std::exception& e) {
                commandFailure = QString::fromUtf8(e.what());
            }
        });
        commandWaited = someoneWaitsForAWorkLock(*other);
        storeFarm(*other, FarmTitle{.khm = 2}, 1000);
    });
    command.reset();
    EXPECT_EQ(refused.toStdString(), QStringLiteral("Итоги по региону «Оренбургская область» за 2026 г. сейчас "
                                                    "рассчитывает пользователь %1. Повторите расчет, когда он закончит.")
                                         .arg(computing.name())
                                         .toStdString());
    EXPECT_TRUE(commandWaited);
    EXPECT_EQ(commandFailure.toStdString(), "");
    EXPECT_EQ(wholeRegionTotals(db()), nine(1007));
    EXPECT_EQ(workLocks(db()), 0);
}

struct SideBySideCase {
    int region;
    int year;
};

// Another region, or another year of the same region, is computed while a computation is under
// way, without waiting for it; neither removes the other's totals.
TEST_F(TotalsConcurrencyTest, OtherRegionsAndYearsAreComputedSideBySide) {
    for (const SideBySideCase c : {SideBySideCase{2, 2026}, SideBySideCase{56, 2025}}) {
        SCOPED_TRACE(c.region * 10000 + c.year);
        storeFarm(db(), FarmTitle{.oblm = c.region, .godm = c.year}, 5);
        const QString name = db().select("SELECT im FROM spobl WHERE kod=?", {c.region}).first().text(0);
        QString otherFailure;
        computeRegionalTotals(db(), kRegion, "2026", log, LockWait::Wait, [&](int table) {
            if (table != 1)
                return;
            try {
                RecordedLog otherLog;
                computeRegionalTotals(*other, name, QString::number(c.year), otherLog,
                                      LockWait::Try);
            } catch (const std::exception& e) {
                otherFailure = QString::fromUtf8(e.what());
            }
        });
        EXPECT_EQ(otherFailure.toStdString(), "");
        EXPECT_EQ(wholeRegionTotals(db()), nine(7));
        EXPECT_EQ(wholeRegionTotals(db(), c.region, c.year), nine(5));
    }
}

// A computation that fails changes nothing and gives its lock back: the next one, from a window,
// is not refused.
TEST_F(TotalsConcurrencyTest, AFailedComputationLeavesNoLockBehind) {
    computeRegionalTotals(db(), kRegion, "2026", log);
    storeFarm(db(), FarmTitle{.khm = 2}, 1000);
    const auto failAtTable5 = [](int table) {
        if (table == 5)
            throw UserError(QStringLiteral("прервано"));
    };
    EXPECT_THROW(computeRegionalTotals(db(), kRegion, "2026", log, LockWait::Wait, failAtTable5), UserError);
    EXPECT_EQ(workLocks(db()), 0);
    EXPECT_EQ(wholeRegionTotals(db()), nine(7));
    computeRegionalTotals(*other, kRegion, "2026", log, LockWait::Try);
    EXPECT_EQ(wholeRegionTotals(db()), nine(1007));
}

} // namespace
