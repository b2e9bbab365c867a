#include "FarmRows.h"
#include "TempProgramFolder.h"
#include "domain/service/StatusReport.h"
#include "domain/tables/CellValues.h"
#include "domain/tables/ReportTableStore.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/Table2.h"
#include "domain/tables/TableMessages.h"

#include <QThread>
#include <future>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One person's page of Table 2 for a farm of the demo district, loaded and saved through the
// program's store.
class Page {
public:
    Page(SqlEngine& db, int farm) : store_(db, TableTitle{"56", "1", QString::number(farm), "11", "1", "2026"}) {}
    PageLoad load() { return store_.load(table2(), cells_); }
    void save(const PageLoad& loaded, int cows) {
        cells_.setText("TM201", QString::number(cows));
        store_.store(table2(), cells_, loaded);
    }

private:
    CellValues cells_{reportTables()};
    ReportTableStore store_;
};

// What a save told the person: empty when it stored.
QString refusalOf(const std::function<void()>& save) {
    try {
        save();
    } catch (const UserError& e) {
        return e.text();
    }
    return {};
}

// Two people on one server: me (the folder's connection) and another person logged in as an
// entry user, with a third connection that watches the server.
class ConcurrencyTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testOnServer())
            return;
        login.emplace("stavor_entry");
        other = home.otherConnection(login->name());
        watcher = home.otherConnection();
    }

    // Waits until a statement of the database waits for a row another transaction holds; false
    // when none came to wait within ten seconds.
    bool someoneWaitsForALock() {
        for (int i = 0; i < 500; ++i) {
            if (!watcher->select("SELECT 1 FROM pg_stat_activity WHERE datname = current_database() AND "
                                 "wait_event_type = 'Lock'")
                     .isEmpty())
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    // "пользователем … в HH:mm" of the stored row of farm 1, as a refusal names its author.
    QString authorOfFarm1() {
        const SqlRow row = home.db()
                               .select("SELECT changed_by, to_char(changed_at, 'HH24:MI') AS at FROM tmjs2 "
                                       "WHERE khm = 1")
                               .first();
        EXPECT_EQ(row.text("changed_by"), login->name());
        return "пользователем " + row.text("changed_by") + " в " + row.text("at");
    }

    // tm201 of the stored rows of Table 2, farm by farm.
    QStringList storedCows() {
        QStringList cows;
        for (const SqlRow& row : home.db().select("SELECT khm, tm201 FROM tmjs2 ORDER BY khm"))
            cows << row.text("khm") + ":" + row.text("tm201");
        return cows;
    }

    TempProgramFolder home;
    std::optional<TestServerLogin> login;
    std::unique_ptr<SqlEngine> other;
    std::unique_ptr<SqlEngine> watcher;
};

// The region codes of the status report's lines a connection sees.
QStringList reportRegions(SqlEngine& db) {
    QStringList regions;
    for (const SqlRow& row : statusReportRows(db))
        regions << row.text(QStringLiteral("oblm"));
    return regions;
}

// Two people build the status report for different regions at once: each sees the lines of their
// own, however the builds interleave, and a build refused leaves the other's lines alone.
TEST_F(ConcurrencyTest, EachConnectionBuildsItsOwnStatusReport) {
    REQUIRE_SERVER_BACKEND("the embedded file has one user, who builds in the shared work table");
    storeFarmRow(home.db(), 1, FarmTitle{});
    storeFarmRow(home.db(), 2, FarmTitle{.oblm = 2});
    storeFarmRow(home.db(), 3, FarmTitle{.oblm = 2, .khm = 2});

    ASSERT_EQ(buildStatusReport(home.db(), "Оренбургская область", "2026"), std::nullopt);
    ASSERT_EQ(buildStatusReport(*other, "Республика Башкортостан", "2026"), std::nullopt);
    EXPECT_EQ(reportRegions(home.db()), QStringList{"56"});
    EXPECT_EQ(reportRegions(*other), (QStringList{"2", "2"}));

    EXPECT_TRUE(buildStatusReport(*other, "Республика Башкортостан", "").has_value());
    EXPECT_EQ(reportRegions(*other), QStringList{});
    EXPECT_EQ(reportRegions(home.db()), QStringList{"56"});
    EXPECT_EQ(home.db().select("SELECT 1 FROM public.sprsost").size(), 0) << "a report went into the shared table";
}

// While I hold a transaction open over my farms' rows, the other person stores and reads other
// farms without waiting: a wait for my rows would fail their statement at once.
TEST_F(ConcurrencyTest, PeopleOnDifferentFarmsNeverWaitForEachOther) {
    REQUIRE_SERVER_BACKEND("the embedded file lets one writer in at a time, the other waits for the lock");
    other->select("SELECT set_config('lock_timeout', '500ms', false)");
    Page myStored(home.db(), 3);
    Page theirStored(*other, 4);
    myStored.save(myStored.load(), 1);
    theirStored.save(theirStored.load(), 1);
    home.db().transaction([&] {
        Page mine(home.db(), 1);
        mine.save(mine.load(), 5);
        myStored.save(myStored.load(), 6);
        Page theirs(*other, 2);
        theirs.save(theirs.load(), 7);
        theirStored.save(theirStored.load(), 8);
        Page mineSeenByThem(*other, 3);
        EXPECT_TRUE(mineSeenByThem.load().found);
    });
    EXPECT_EQ(storedCows(), (QStringList{"1:5", "2:7", "3:6", "4:8"}));
}

// I save a table the other person changed after I loaded it: refused, naming them, and their values
// stay. Whether their change was committed before my save or while my save waited for their row.
TEST_F(ConcurrencyTest, AStaleSaveIsRefusedNamingWhoChangedTheTable) {
    REQUIRE_SERVER_BACKEND("the embedded file keeps no row versions nor authors: one writer at a time");
    Page mine(home.db(), 1);
    mine.save(mine.load(), 1);
    for (const bool whileWaiting : {false, true}) {
        SCOPED_TRACE(whileWaiting ? "committed while my save waits" : "committed before my save");
        const PageLoad loaded = mine.load();
        Page theirs(*other, 1);
        std::future<QString> mySave;
        other->transaction([&] {
            theirs.save(theirs.load(), whileWaiting ? 3 : 2);
            if (!whileWaiting)
                return;
            mySave = std::async(std::launch::async, [&] { return refusalOf([&] { mine.save(loaded, 9); }); });
            ASSERT_TRUE(someoneWaitsForALock());
        });
        const QString refusal = whileWaiting ? mySave.get() : refusalOf([&] { mine.save(loaded, 9); });
        EXPECT_EQ(refusal, TableMessages::changedMeanwhile(2, authorOfFarm1()));
        EXPECT_EQ(storedCows(), QStringList{whileWaiting ? "1:3" : "1:2"});
    }
}

// We both enter the same new title: the first to commit keeps it, the other is told who stored it
// and nothing of theirs is written.
TEST_F(ConcurrencyTest, ATitleStoredTwiceAtOnceKeepsOneRowAndTellsWhoStoredIt) {
    REQUIRE_SERVER_BACKEND("the embedded file lets one writer in at a time; one store after the other is "
                           "ReportTableStoreTest's case");
    Page mine(home.db(), 1);
    const PageLoad nothing = mine.load();
    Page theirs(*other, 1);
    std::future<QString> mySave;
    other->transaction([&] {
        theirs.save(theirs.load(), 2);
        mySave = std::async(std::launch::async, [&] { return refusalOf([&] { mine.save(nothing, 9); }); });
        ASSERT_TRUE(someoneWaitsForALock());
    });
    const QString refusal = mySave.get(); // my connection is free again only then
    EXPECT_EQ(refusal, TableMessages::storedMeanwhile(2, authorOfFarm1()));
    EXPECT_EQ(storedCows(), QStringList{"1:2"});
}

} // namespace
