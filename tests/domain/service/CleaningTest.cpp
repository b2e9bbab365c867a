/*
 * Tests cleanDatabase, which writes an archive copy of the whole database and then empties the
 * chosen tables, returning the copy's path. The fixture fills the demo farms and one row of each
 * report table and records those contents as before. The tests check that only the chosen tables
 * are emptied, that a delete failing part way rolls back every table, and that a name outside
 * cleanableTables is refused before any copy is written.
 */
#include "DatabaseContents.h"
#include "FarmRows.h"
#include "TempProgramFolder.h"
#include "TestTriggers.h"
#include "domain/service/Cleaning.h"
#include "domain/service/ServiceError.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The demo farms and a row of every report table.
void fillAllTables(TempProgramFolder& home) {
    home.addDemoFarms();
    for (int table = 1; table <= 9; ++table)
        storeFarmRow(home.db(), table, FarmTitle{});
}

class CleaningTest : public ::testing::Test {
protected:
    void SetUp() override {
        fillAllTables(home);
        before = contentsOf(home.db());
    }
    QString onlyArchive() {
        const QStringList files = archiveFiles(home.path());
        EXPECT_EQ(files.size(), 1);
        // Returns an empty path when there is no archive, so a failed count does not go on to read
        // an empty list.
        return files.isEmpty() ? QString() : QDir(home.file("arch")).filePath(files.first());
    }

    TempProgramFolder home;
    DatabaseContents before;
};

TEST(CleaningCasesTest, ChosenTablesAreEmptiedAfterTheCopyAndTheOthersKept) {
    const struct {
        QStringList tables;
    } cases[] = {{{}}, {{"kodra", "kodxoz"}}, {{"tmjs9", "tmjs2"}}, {cleanableTables()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tables.join(',').toStdString());
        // Each case gets a fresh folder, so one case's emptied tables and archive do not reach the
        // next.
        TempProgramFolder fresh;
        fillAllTables(fresh);
        const DatabaseContents full = contentsOf(fresh.db());

        const QString copy = cleanDatabase(fresh.data(), c.tables);

        // The copy must match the contents read before cleaning, which shows it was written before
        // anything was deleted.
        EXPECT_EQ(contentsOfFile(copy), full);
        const DatabaseContents after = contentsOf(fresh.db());
        for (auto it = full.begin(); it != full.end(); ++it) {
            if (c.tables.contains(it.key()))
                EXPECT_TRUE(after.value(it.key()).isEmpty()) << it.key().toStdString();
            else
                EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
        }
        EXPECT_EQ(cleaningCopyMessage(copy), "Создана копия БД   " + QDir::toNativeSeparators(copy) + " до очистки.");
    }
}

TEST_F(CleaningTest, ACleaningThatFailsPartWayEmptiesNothing) {
    // The trigger makes any delete on tmjs5 fail with "locked". tmjs5 comes after three other
    // tables in the list. before is read again once the trigger exists.
    createFailingTrigger(home.db(), "DELETE", "tmjs5", "locked");
    before = contentsOf(home.db());
    try {
        cleanDatabase(home.data(), {"kodra", "kodxoz", "tmjs1", "tmjs5", "tmjs6"});
        FAIL();
    } catch (const ServiceError& e) {
        EXPECT_TRUE(e.text().contains("tmjs5")) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains("locked")) << e.text().toStdString();
    }
    EXPECT_EQ(contentsOf(home.db()), before);
    // The archive is still written, and it holds the database unchanged.
    EXPECT_EQ(contentsOfFile(onlyArchive()), before);
}

TEST_F(CleaningTest, ATableThatIsNotOfferedIsRefusedBeforeAnyCopy) {
    // Each bad name is paired with the valid tmjs1, so one bad name refuses the whole list. One of
    // the names has a statement appended to it.
    for (const char* table : {"tmjs7", "spobl", "k1obl", "kodra; DROP TABLE tmjs1"})
        EXPECT_THROW(cleanDatabase(home.data(), {"tmjs1", table}), ServiceError) << table;
    EXPECT_TRUE(archiveFiles(home.path()).isEmpty());
    EXPECT_EQ(contentsOf(home.db()), before);
}

} // namespace
