/*
 * Tests compactDatabase on the file backend and on a server, with messages collected through a
 * callback. On a file, the working database is rewritten through the work file tempstavor.mdb, and
 * the uncompacted file is kept in arch. The fixture stores nine report tables times three farms
 * and then deletes one farm's rows from table 5, leaving free space. The file tests cover a
 * leftover work file, a missing working database, a failing last rename and a working file that is
 * no database. A server's tables are vacuumed in place, and a user who owns no table is refused.
 */
#include "DatabaseContents.h"
#include "FarmRows.h"
#include "SourceFiles.h"
#include "TempProgramFolder.h"
#include "domain/service/Compaction.h"
#include "domain/service/ServiceError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class CompactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skips the whole fixture on a server backend.
        REQUIRE_FILE_BACKEND("the working database file is rewritten and kept in arch; a server vacuums in place");
        home.addDemoFarms();
        for (int table = 1; table <= 9; ++table)
            for (int farm = 1; farm <= 3; ++farm)
                storeFarmRow(home.db(), table, FarmTitle{.khm = farm});
        // Space left free by deleted rows is what compaction gives back.
        home.db().execute("DELETE FROM tmjs5 WHERE khm=3");
    }

    // Every test that gets this far checks that this file is gone at the end.
    QString workFile() const { return home.file("tempstavor.mdb"); }
    // Keeps the messages in the order they are reported, so the tests can compare both their text
    // and their count.
    void tell(const QString& message) { told << message; }

    TempProgramFolder home;
    QStringList told;
};

TEST_F(CompactionTest, KeepsEveryRowAndLeavesTheUncompactedFileInArch) {
    const DatabaseContents before = contentsOf(home.db());

    compactDatabase(home.data(), [this](const QString& m) { tell(m); });

    EXPECT_EQ(contentsOf(home.db()), before);
    const QStringList archived = archiveFiles(home.path());
    ASSERT_EQ(archived.size(), 1);
    // Twelve digits is a stamp in seconds. For example, "050326070904" has day, month, year, hour,
    // minute and second, as in archiveFileName's Seconds precision.
    EXPECT_TRUE(QRegularExpression("^stavor[0-9]{12}\\.mdb$").match(archived.first()).hasMatch()) << archived.first().toStdString();
    const QString archive = QDir(home.file("arch")).filePath(archived.first());
    EXPECT_EQ(contentsOfFile(archive), before);
    EXPECT_FALSE(QFile::exists(workFile()));
    // Exactly two messages, in order: first where the uncompacted file was archived, then the
    // success message.
    EXPECT_EQ(told, (QStringList{"Файл базы данных ДО УПАКОВКИ был помещен в архив:  " + QDir::toNativeSeparators(archive),
                                 "Файл базы данных stavor.mdb был успешно сжат."}));
}

TEST_F(CompactionTest, ALeftoverWorkFileIsRemovedFirst) {
    // These bytes are no database, yet compaction succeeds with both messages. So the leftover
    // file is removed before the work starts, not reused.
    writeFileBytes(workFile(), "half of an earlier compaction");
    const DatabaseContents before = contentsOf(home.db());

    compactDatabase(home.data(), [this](const QString& m) { tell(m); });

    EXPECT_EQ(told.size(), 2);
    EXPECT_EQ(contentsOf(home.db()), before);
    EXPECT_FALSE(QFile::exists(workFile()));
}

TEST_F(CompactionTest, AMissingWorkingDatabaseIsToldAndNothingIsArchived) {
    // A missing working database is only reported through the callback. compactDatabase returns
    // normally, and nothing reaches arch.
    ASSERT_TRUE(QFile::remove(home.data().workingFile()));

    compactDatabase(home.data(), [this](const QString& m) { tell(m); });

    EXPECT_EQ(told, QStringList{"Файл базы данных \"" + QDir::toNativeSeparators(home.data().workingFile()) +
                                "\" не найден!!!"});
    EXPECT_TRUE(archiveFiles(home.path()).isEmpty());
}

TEST_F(CompactionTest, WhenTheLastRenameFailsTheWorkingDatabaseIsPutBack) {
    const DatabaseContents before = contentsOf(home.db());
    const QString moved = home.file("moved.mdb");

    // Between the two renames the compacted file goes away, so the last rename cannot be done.
    EXPECT_THROW(compactDatabase(home.data(),
                                 [&](const QString& m) {
                                     tell(m);
                                     // On failure, ASSERT_TRUE returns only from this lambda, so
                                     // compactDatabase still goes on to its last rename.
                                     ASSERT_TRUE(QFile::rename(workFile(), moved));
                                 }),
                 ServiceError);

    // Only the first message was reported. Unchanged rows and an empty arch mean the file moved
    // into arch was renamed back.
    EXPECT_EQ(told.size(), 1);
    EXPECT_EQ(contentsOf(home.db()), before);
    EXPECT_TRUE(archiveFiles(home.path()).isEmpty()) << "the uncompacted file is back in its place";
}

TEST_F(CompactionTest, AWorkingFileThatIsNoDatabaseCannotBeCompacted) {
    // Closes the connection before the working file is overwritten, so no open handle keeps or
    // rewrites it.
    home.data().close();
    writeFileBytes(home.data().workingFile(), "damaged");

    try {
        compactDatabase(home.data(), [this](const QString& m) { tell(m); });
        FAIL();
    } catch (const ServiceError& e) {
        EXPECT_TRUE(e.text().startsWith("База не может быть сжата.Выйдите из программы и попробуйте еще раз. ("))
            << e.text().toStdString();
    }
    EXPECT_TRUE(told.isEmpty());
    // The damaged bytes are untouched, and no message was reported. So the failure is found before
    // any file is moved or archived.
    EXPECT_EQ(fileBytes(home.data().workingFile()), QByteArray("damaged"));
    EXPECT_FALSE(QFile::exists(workFile()));
}

// The server's tables are vacuumed and analysed where they are: no file is written, every row
// stays; a user who owns no table is refused, since the server itself would only warn and skip.
TEST(ServerCompactionTest, VacuumsInPlaceAndRefusesAUserWhoOwnsNoTable) {
    // Skips on the file backend.
    REQUIRE_SERVER_BACKEND("the file's compaction is tested above");
    TempProgramFolder home;
    home.addDemoFarms();
    storeFarmRow(home.db(), 5, FarmTitle{});
    const DatabaseContents before = contentsOf(home.db());
    // The listing is taken before compaction, to show that compacting on a server writes no file.
    const QStringList files = QDir(home.path()).entryList(QDir::Files | QDir::Hidden);
    QStringList told;

    compactDatabase(home.data(), [&](const QString& m) { told << m; });

    EXPECT_EQ(told, QStringList{"База данных «" + home.db().location() + "» была успешно сжата."});
    EXPECT_EQ(contentsOf(home.db()), before);
    EXPECT_TRUE(archiveFiles(home.path()).isEmpty());
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), files);
    // Both the vacuum and the analyse must have been recorded for tmjs5 in the server's
    // statistics.
    EXPECT_EQ(home.db().select("SELECT relname FROM pg_stat_user_tables WHERE relname = 'tmjs5' "
                               "AND last_vacuum IS NOT NULL AND last_analyze IS NOT NULL").size(), 1);

    // An entry login opens the program as a user who owns no table.
    const TestServerLogin clerk(QStringLiteral("stavor_entry"));
    const auto asClerk = home.otherProgram(clerk.name());
    try {
        compactDatabase(*asClerk, [&](const QString& m) { told << m; });
        ADD_FAILURE() << "compacted by a user who owns no table";
    } catch (const ServiceError& e) {
        EXPECT_TRUE(e.text().startsWith("База не может быть сжата.")) << e.text().toStdString();
        EXPECT_TRUE(e.text().contains("Нет права")) << e.text().toStdString();
    }
    // Only the admin's message is in told, so the refused compaction reported nothing through the
    // callback.
    EXPECT_EQ(told.size(), 1);
}

} // namespace
