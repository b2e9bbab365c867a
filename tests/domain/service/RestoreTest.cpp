/*
 * Tests restoreDatabase and the restore offered at start-up. A restore replaces the database's
 * contents with those of a chosen archive. It keeps the replaced database as a new archive copy
 * and returns that copy's path. A refused restore must leave DatabaseState exactly as it was: the
 * working file's bytes and every row. It must also write no archive, leave the chosen file
 * unchanged and keep the connection usable. The start-up test drives openProgramFolder through
 * StartDialog callbacks, which are told messages and asked whether to restore the newest copy.
 */
#include "DatabaseContents.h"
#include "FarmRows.h"
#include "SourceFiles.h"
#include "TempProgramFolder.h"
#include "domain/db/ProgramFolder.h"
#include "domain/db/ReferenceData.h"
#include "domain/db/SqlEngine.h"
#include "domain/service/ArchiveCopy.h"
#include "domain/service/Restore.h"
#include "domain/service/ServiceError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The database as a refused restore must leave it: the working file byte for byte, and every row.
struct DatabaseState {
    // Empty on a server, which has no working file, so there only the rows are compared.
    QByteArray file;
    DatabaseContents rows;
    // The defaulted equality compares both the bytes and the rows.
    bool operator==(const DatabaseState&) const = default;
};

class RestoreTest : public ::testing::Test {
protected:
    DatabaseState state() {
        return {testOnServer() ? QByteArray() : fileBytes(home.data().workingFile()), contentsOf(home.db())};
    }
    TempProgramFolder home;
    // Holds files outside the program folder, so that files chosen for a restore are never among
    // the folder's own files.
    QTemporaryDir elsewhere;
};

TEST_F(RestoreTest, ARealArchiveBringsTheOldRowsBackAndKeepsTheReplacedDatabase) {
    storeFarmRow(home.db(), 1, FarmTitle{});
    // The archive is taken before the deletion and the new row, so old holds exactly what it
    // contains.
    const QString archive = makeArchiveCopy(home.data());
    const DatabaseContents old = contentsOf(home.db());
    home.db().execute("DELETE FROM tmjs1");
    storeFarmRow(home.db(), 3, FarmTitle{.khm = 2});
    const DatabaseContents replaced = contentsOf(home.db());

    const QString kept = restoreDatabase(home.data(), archive);

    EXPECT_EQ(contentsOf(home.db()), old);
    EXPECT_EQ(contentsOfFile(kept), replaced) << "the restore can itself be undone";
    // Two archives: the chosen one, and the copy of the replaced database.
    EXPECT_EQ(archiveFiles(home.path()).size(), 2);
    EXPECT_TRUE(kept.startsWith(home.file("arch/"))) << kept.toStdString();
    EXPECT_TRUE(contentsOfFile(archive) == old) << "the chosen file is only read";
    // The restored data has no table 3 row, so the first store succeeds. The second store throws
    // because the unique title index came back with the data.
    storeFarmRow(home.db(), 3, FarmTitle{.khm = 2});
    EXPECT_THROW(storeFarmRow(home.db(), 3, FarmTitle{.khm = 2}), std::exception) << "one row per title still holds";
}

TEST_F(RestoreTest, ADamagedWorkingDatabaseIsReplacedAndKeptAsItWas) {
    REQUIRE_FILE_BACKEND("a server has no working database file to damage");
    storeFarmRow(home.db(), 1, FarmTitle{});
    const QString archive = makeArchiveCopy(home.data());
    const DatabaseContents good = contentsOf(home.db());
    // Closes the connection before damaging the file it has open.
    home.data().close();
    writeFileBytes(home.data().workingFile(), "damaged");

    const QString kept = restoreDatabase(home.data(), archive);

    // The kept copy is the damaged file byte for byte. A replaced database is kept even when it
    // cannot be read.
    EXPECT_EQ(fileBytes(kept), QByteArray("damaged"));
    EXPECT_EQ(contentsOf(home.db()), good);
    EXPECT_EQ(restoredMessages(kept), (QStringList{"Создана копия БД   " + QDir::toNativeSeparators(kept),
                                                   "БД успешно восстановлена из копии."}));
}

// The working database is gone and arch holds copies: the start asks about the newest one and
// restores it on Yes; only No starts with a new empty database.
TEST_F(RestoreTest, AStartWithoutTheWorkingDatabaseOffersTheNewestCopy) {
    REQUIRE_FILE_BACKEND("a server has no working database file to lose");
    home.addDemoFarms();
    // The older copy is named with the later hour, 10:00, but its modification time is set an hour
    // back. The newest is named 9:00 but written afterwards. So only the file time can pick the
    // newest.
    QFile older(makeArchiveCopy(home.data(), QDateTime(QDate(2026, 1, 1), QTime(10, 0))));
    ASSERT_TRUE(older.open(QIODevice::ReadWrite));
    ASSERT_TRUE(older.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    older.close();
    // This tmjs5 row exists only in the newest copy. Its count later shows which database the
    // start opened.
    storeFarmRow(home.db(), 5, FarmTitle{});
    const QString newest = makeArchiveCopy(home.data(), QDateTime(QDate(2026, 1, 1), QTime(9, 0)));
    const DatabaseContents stored = contentsOf(home.db());
    home.data().close();
    for (const bool yes : {true, false}) {
        // Removed on each pass. The Yes pass restores a working file, which the No pass then
        // removes again.
        ASSERT_TRUE(QFile::remove(home.data().workingFile()));
        QString offered;
        StartDialog dialog;
        dialog.tell = [](const QString&) {};
        dialog.restoreNewest = [&](const QString&, const QString& copy) {
            offered = copy;
            return yes;
        };
        const auto started = openProgramFolder(home.path(), QLatin1String(ReferenceData::kBuiltIn), false, dialog);
        EXPECT_EQ(offered, newest) << "the copy written last, whatever its name";
        // Yes brings back the newest copy with its one tmjs5 row. No starts a new empty database
        // with none.
        EXPECT_EQ(started->db().select("SELECT * FROM tmjs5").size(), yes ? 1 : 0);
        if (yes) {
            EXPECT_EQ(contentsOf(started->db()), stored);
        }
    }
}

TEST_F(RestoreTest, AnArchiveWhoseIndexMissesARowIsRefused) {
    const QString archive = makeArchiveCopy(home.data());
    // This puts a row in the archive's tmjs1 that its title index does not list. The restore must
    // notice this and report the index by name.
    addRowMissingFromIndex(archive);
    // Stored after the archive, so an accepted restore would visibly change the state.
    storeFarmRow(home.db(), 1, FarmTitle{});
    const DatabaseState before = state();

    try {
        restoreDatabase(home.data(), archive);
        FAIL() << "restored from an archive whose index and table disagree";
    } catch (const ServiceError& e) {
        EXPECT_TRUE(e.text().contains("missing from index tmjs1_title")) << e.text().toStdString();
    }
    EXPECT_TRUE(state() == before);
}

// A file the one-row-per-title rule refuses is taken whole or not at all: nothing of it is loaded,
// however far the loading got (the books come before the report tables).
TEST_F(RestoreTest, AnArchiveWithATitleTwiceIsRefusedAndChangesNothing) {
    home.addDemoFarms();
    storeFarmRow(home.db(), 1, FarmTitle{});
    const QString archive = makeArchiveCopy(home.data());
    {
        // Opens the archive directly and drops the unique index, so that a second row of the same
        // title can be stored. The block closes this engine before the restore reads the file.
        SqlEngine file(archive);
        file.execute("DROP INDEX tmjs1_title");
        storeFarmRow(file, 1, FarmTitle{});
    }
    // The database is changed after the archive was taken, so any partial load would show as a
    // different state.
    home.db().execute("DELETE FROM kodxoz WHERE kodx=1");
    storeFarmRow(home.db(), 2, FarmTitle{});
    const DatabaseState before = state();

    try {
        restoreDatabase(home.data(), archive);
        FAIL() << "restored two rows of one title";
    } catch (const ServiceError& e) {
        EXPECT_TRUE(e.text().contains("БД не изменена")) << e.text().toStdString();
    }
    EXPECT_TRUE(state() == before);
}

TEST_F(RestoreTest, AFileThatIsNotThisProgramsDatabaseIsRefusedAndNothingChanges) {
    const QString foreign = elsewhere.filePath("foreign.mdb");
    {
        SqlEngine other(foreign);
        other.execute("CREATE TABLE notes (text TEXT)");
        other.execute("INSERT INTO notes VALUES ('x')");
    }
    const QString incomplete = elsewhere.filePath("incomplete.mdb");
    {
        SqlEngine other(incomplete);
        other.execute("CREATE TABLE spobl (kod INTEGER, kodb TEXT, im TEXT)");
    }
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {writeFileBytes(elsewhere.filePath("notes.txt"), "это не база данных\n"), "file is not a database"},
        {foreign, "нет таблицы"},
        {incomplete, "нет таблицы tmjs1"},
        {writeFileBytes(elsewhere.filePath("empty.mdb"), {}), "нет таблицы"},
        {elsewhere.filePath("missing.mdb"), "файла нет"},
    };
    storeFarmRow(home.db(), 1, FarmTitle{});
    const DatabaseState before = state();
    // The listing includes hidden files, so a work file left by any refusal would show up.
    const QStringList files = QDir(home.path()).entryList(QDir::Files | QDir::Hidden);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // A missing path reads as empty and is not compared afterwards.
        const QByteArray chosen = QFile::exists(c.path) ? fileBytes(c.path) : QByteArray();
        try {
            restoreDatabase(home.data(), c.path);
            FAIL() << "restored from a file that is not a database of the program";
        } catch (const ServiceError& e) {
            // Said once: the file is named once, with what is wrong with it.
            const QString file = QStringLiteral("Файл «%1» не является базой данных").arg(QDir::toNativeSeparators(c.path));
            EXPECT_TRUE(e.text().startsWith(file)) << e.text().toStdString();
            EXPECT_EQ(e.text().count(QStringLiteral("Файл «")), 1) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QString::fromUtf8(c.reason))) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QStringLiteral("БД не изменена"))) << e.text().toStdString();
        }
        EXPECT_TRUE(state() == before);
        if (QFile::exists(c.path)) {
            EXPECT_EQ(fileBytes(c.path), chosen);
        }
        EXPECT_TRUE(archiveFiles(home.path()).isEmpty());
        // Run after every case, so each refusal leaves the open connection usable.
        EXPECT_EQ(home.db().select("SELECT * FROM tmjs1").size(), 1) << "the connection still works";
    }
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), files) << "no work file left behind";
}

} // namespace
