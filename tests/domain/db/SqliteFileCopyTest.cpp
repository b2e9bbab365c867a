/*
 * Checks copyIntoSqliteFile, which copies chosen tables of an open SqlEngine into a new SQLite
 * file and returns one row count per table spec. SetUp builds the same source for each test, and
 * the copy is then reopened read-only to inspect it. The second test hands over a step to run
 * after the copy and checks that the step's exception undoes both its change to the source and the
 * copy.
 */
#include "domain/db/SqlEngine.h"
#include "domain/db/SqliteFileCopy.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A source whose stored order differs from its key order, and an empty target file.
class SqliteFileCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        source.execute("CREATE TABLE rows (kod INTEGER, im TEXT DEFAULT '', v NUMERIC, send BOOLEAN DEFAULT FALSE)");
        source.execute("CREATE TABLE other (kod INTEGER)");
        // Keys go in as 3, 1, 2, so stored order differs from key order. v gets a real, an integer
        // and a null, so typeof in the copy shows whether each storage class survived.
        for (const auto& [kod, im, v] : {std::tuple{3, "в", QVariant(7.5)}, {1, "а", QVariant(2)}, {2, "б", QVariant()}})
            source.execute("INSERT INTO rows (kod, im, v) VALUES (?, ?, ?)", {kod, im, v});
        source.execute("INSERT INTO other VALUES (9)");
    }
    QString target() const { return dir.filePath("out.mdb"); }

    QTemporaryDir dir;
    // Declared after dir, so it is built once the temporary folder exists and destroyed before the
    // folder goes.
    SqlEngine source{dir.filePath("source.mdb")};
};

TEST_F(SqliteFileCopyTest, CopiesSelectedRowsInStoredOrderWithTheirTypes) {
    // Each spec is a table, a WHERE clause and its parameters. kod<>2 leaves keys 3 and 1, and the
    // empty clause takes all of other, so the counts come out as 2 and 1.
    const QList<int> counts = copyIntoSqliteFile(source, target(), {{"rows", "kod<>?", {2}}, {"other", {}, {}}});
    EXPECT_EQ(counts, (QList<int>{2, 1}));

    SqlEngine copy(target(), SqlEngine::Access::ReadOnly);
    // Without ORDER BY the rows come in stored order: kod 3 (v 7.5, real), then kod 1 (v 2,
    // integer).
    const SqlResult rows = copy.select("SELECT kod, im, typeof(v) AS type, v, send FROM rows");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].text("kod"), "3");
    EXPECT_EQ(rows[0].text("type"), "real");
    EXPECT_EQ(rows[1].text("im"), "а");
    EXPECT_EQ(rows[1].text("type"), "integer");
    EXPECT_EQ(copy.columnNames("rows"), (QStringList{"kod", "im", "v", "send"}));
    EXPECT_EQ(copy.select("SELECT kod FROM other").size(), 1);
}

// What runs after the copy shares its transaction: when it fails, neither its own change nor the
// copy is kept.
TEST_F(SqliteFileCopyTest, AFailureAfterTheCopyTakesEverythingBack) {
    EXPECT_THROW(copyIntoSqliteFile(source, target(), {{"rows", {}, {}}},
                                    [&] {
                                        source.execute("UPDATE rows SET send=TRUE");
                                        throw std::runtime_error("rename failed");
                                    }),
                 std::runtime_error);
    // No row kept send TRUE and the target has no rows table, so neither change survived.
    EXPECT_EQ(source.select("SELECT 1 FROM rows WHERE send IS TRUE").size(), 0);
    SqlEngine copy(target(), SqlEngine::Access::ReadOnly);
    EXPECT_FALSE(copy.tableExists("rows"));
}

} // namespace
