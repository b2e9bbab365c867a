#include "FarmRows.h"
#include "TempProgramFolder.h"
#include "domain/service/StatusReport.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class ConcurrencyTest : public ::testing::Test {
protected:
    TempProgramFolder home;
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
    const TestServerLogin entry("stavor_entry");
    const std::unique_ptr<SqlEngine> other = home.otherConnection(entry.name());

    ASSERT_EQ(buildStatusReport(home.db(), "Оренбургская область", "2026"), std::nullopt);
    ASSERT_EQ(buildStatusReport(*other, "Республика Башкортостан", "2026"), std::nullopt);
    EXPECT_EQ(reportRegions(home.db()), QStringList{"56"});
    EXPECT_EQ(reportRegions(*other), (QStringList{"2", "2"}));

    EXPECT_TRUE(buildStatusReport(*other, "Республика Башкортостан", "").has_value());
    EXPECT_EQ(reportRegions(*other), QStringList{});
    EXPECT_EQ(reportRegions(home.db()), QStringList{"56"});
    EXPECT_EQ(home.db().select("SELECT 1 FROM public.sprsost").size(), 0) << "a report went into the shared table";
}

} // namespace
