/*
 * Covers the folder's service commands (status listings, archive, restore, compact and clean) plus
 * the start-up checks that any command makes on the folder. Each command runs as a separate
 * process while the fixture keeps its own connection open. Results are read through that
 * connection and, via current(), through a fresh one, since a restore replaces the file the
 * fixture already holds. Some expectations differ by backend: on a server there is no working
 * file, so file checks are skipped there.
 */
#include "DatabaseContents.h"
#include "FarmRows.h"
#include "SourceFiles.h"
#include "StavorProcess.h"
#include "TempProgramFolder.h"
#include "XlsxReadBack.h"
#include "domain/db/Database.h"
#include "domain/db/SqlEngine.h"
#include "domain/db/TemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// The commands work on the folder's file while this process has it open too, as a user's script
// would beside the running program.
class ServiceCommandTest : public ::testing::Test {
protected:
    // One row in table 5 for the default title and one row in table 1 for region 2 give the status
    // listing two titles with different marks.
    void SetUp() override {
        home.addDemoFarms();
        storeFarmRow(home.db(), 5, FarmTitle{});
        storeFarmRow(home.db(), 1, FarmTitle{.oblm = 2});
    }
    // Builds the path in arch for the entry at index in the list that archiveFiles returns.
    QString archived(int index) { return QDir(home.file("arch")).filePath(archiveFiles(home.path()).at(index)); }
    // What a program started now finds: a restore on the file puts another file in place.
    DatabaseContents current() { return contentsOf(*home.otherConnection()); }

    TempProgramFolder home;
};

TEST_F(ServiceCommandTest, StatusPrintsOneLineATitleAndExportsTheWorkbook) {
    // In each line the nine + and - columns after the year mark which report tables hold a row for
    // that title. With all, the region 2 title comes first and its district and farm names are
    // empty.
    const struct {
        const char* region;
        QStringList lines;
    } cases[] = {{"all",
                  {"1\t2\t1\t1\t22\t2\t2026\t+\t-\t-\t-\t-\t-\t-\t-\t-\t\t\tПлеменные репродукторы\tКазахская белоголовая",
                   "2\t56\t1\t1\t22\t2\t2026\t-\t-\t-\t-\t+\t-\t-\t-\t-\tАдамовский\tСПК Заря\tПлеменные "
                   "репродукторы\tКазахская белоголовая"}},
                 {"Оренбургская область",
                  {"1\t56\t1\t1\t22\t2\t2026\t-\t-\t-\t-\t+\t-\t-\t-\t-\tАдамовский\tСПК Заря\tПлеменные "
                   "репродукторы\tКазахская белоголовая"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.region);
        const ProcessRun run =
            runStavor({"status", "--home", home.path(), "--region", QString::fromUtf8(c.region), "--year", "2026"});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, c.lines);
    }
    // Without --export no workbook is written.
    EXPECT_FALSE(QFileInfo::exists(home.file("doc/spravka.xlsx")));

    // The option=value form is accepted as well as separate arguments.
    const ProcessRun run = runStavor({"status", "--home", home.path(), "--region=all", "--year=2026", "--export"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject cells =
        readXlsx(home.file("doc/spravka.xlsx")).value("sheets").toArray().first().toObject().value("cells").toObject();
    EXPECT_EQ(cells.value("B7").toObject().value("value").toInt(), 56);
}

TEST_F(ServiceCommandTest, StatusWithoutAYearOrWithOneNotOfFourDigitsIsToldLikeTheWindowDoes) {
    const struct {
        QStringList year;
        const char* message;
    } cases[] = {{{}, "Нужно выбрать оба параметра!"}, {{"--year", "26"}, "Год «26» должен состоять из четырех цифр."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const ProcessRun run = runStavor(QStringList{"status", "--home", home.path(), "--region", "all"} + c.year);
        EXPECT_EQ(run.exitCode, 1);
        // The message goes to stderr alone, word for word.
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.trimmed(), c.message);
    }
}

TEST_F(ServiceCommandTest, ArchiveRestoreAndCompactTellWhatTheWindowsTell) {
    const ProcessRun archive = runStavor({"archive", "--home", home.path()});
    EXPECT_EQ(archive.exitCode, 0) << archive.err.toStdString();
    ASSERT_EQ(archiveFiles(home.path()).size(), 1);
    const QString copy = archived(0);
    EXPECT_EQ(archive.out, QStringList{"Создана копия БД   " + QDir::toNativeSeparators(copy)});
    const DatabaseContents old = contentsOf(home.db());
    // Deleting rows after the archive makes the restore visible in the contents comparison.
    home.db().execute("DELETE FROM tmjs5");

    const ProcessRun restore = runStavor({"restore", "--home", home.path(), copy});
    EXPECT_EQ(restore.exitCode, 0) << restore.err.toStdString();
    // Restore first archives the current database, so a second copy appears before the restored
    // one takes its place.
    ASSERT_EQ(archiveFiles(home.path()).size(), 2);
    EXPECT_EQ(restore.out, (QStringList{"Создана копия БД   " + QDir::toNativeSeparators(archived(1)),
                                        "БД успешно восстановлена из копии."}));
    EXPECT_EQ(current(), old);

    const ProcessRun compact = runStavor({"compact", "--home", home.path()});
    EXPECT_EQ(compact.exitCode, 0) << compact.err.toStdString();
    // On a server the compact message names the database location; with a file it reports the
    // archived pre-compact copy and then the success.
    if (testOnServer()) {
        EXPECT_EQ(compact.out, QStringList{"База данных «" + home.db().location() + "» была успешно сжата."});
    } else {
        ASSERT_EQ(compact.out.size(), 2);
        EXPECT_TRUE(compact.out.first().startsWith("Файл базы данных ДО УПАКОВКИ был помещен в архив:  "));
        EXPECT_EQ(compact.out.last(), "Файл базы данных stavor.mdb был успешно сжат.");
    }
    // Compacting leaves the restored contents unchanged.
    EXPECT_EQ(current(), old);
}

// Left-overs made by hand under the names of dead runs (a process number that does not exist, or
// this process's number with another start: a number given again) go with the next command,
// wherever they lie; the file of this live process stays, and so does a file not of ours.
TEST_F(ServiceCommandTest, TheNextCommandRemovesDeadRunsLeftOversButNotALiveRunsFile) {
    const TemporaryFile live(home.file("doc"), "outstavor.xlsx");
    QStringList parts = QFileInfo(live.path()).fileName().split('-');
    // Adding one to the fourth dash-separated part gives a name that differs from the live file
    // only there, which is the case of a number given again.
    parts[3] = QString::number(parts[3].toLongLong() + 1);
    const QString reused = parts.join('-');
    // The dead names are spread over arch, out, doc and the folder itself, and include a journal
    // beside an archived copy.
    const QStringList dead{
        "arch/" + reused.left(reused.lastIndexOf('-')) + "-stavor.mdb",
        "arch/" + reused.left(reused.lastIndexOf('-')) + "-stavor.mdb-journal",
        "out/.stavor-tmp-999999999-12345-aB3dE6-56stavor0812262147.mdb",
        "doc/" + reused,
        ".stavor-tmp-999999999-12345-Zz0000-stavor.mdb",
    };
    for (const QString& name : dead)
        writeFileBytes(home.file(name), "left over");
    // This file shares the prefix but not the naming pattern of the command's own files, so it
    // must survive.
    writeFileBytes(home.file("doc/.stavor-tmp-notes.txt"), "not ours");

    const ProcessRun run = runStavor({"reference-list", "--home", home.path(), "--book", "kodkx"});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The clean-up is reported on stderr as an interrupted and cancelled restore, yet the command
    // still exits 0.
    EXPECT_TRUE(run.err.contains("Восстановление БД из архива было прервано и отменено")) << run.err.toStdString();
    for (const QString& name : dead)
        EXPECT_FALSE(QFile::exists(home.file(name))) << name.toStdString();
    EXPECT_TRUE(QFile::exists(live.path()));
    EXPECT_TRUE(QFile::exists(home.file("doc/.stavor-tmp-notes.txt")));
}

// A lost working database beside copies in arch: a command neither makes an empty one nor goes
// on; it names the newest copy, and restore from it brings the data back.
TEST_F(ServiceCommandTest, AMissingWorkingDatabaseIsNotReplacedByAnEmptyOne) {
    // Skipped unless the database lives in a file.
    REQUIRE_FILE_BACKEND("a server's database is not a file that can go missing");
    ASSERT_EQ(runStavor({"archive", "--home", home.path()}).exitCode, 0);
    const QString copy = archived(0);
    const DatabaseContents old = contentsOf(home.db());
    home.data().close();
    ASSERT_TRUE(QFile::remove(home.data().workingFile()));

    const ProcessRun refused = runStavor({"reference-list", "--home", home.path(), "--book", "kodkx"});

    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("не найдена")) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("«" + QDir::toNativeSeparators(copy) + "»")) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("stavor restore")) << refused.err.toStdString();
    // The refusal leaves no new working file behind.
    EXPECT_FALSE(QFile::exists(home.data().workingFile()));

    const ProcessRun restore = runStavor({"restore", "--home", home.path(), copy});
    EXPECT_EQ(restore.exitCode, 0) << restore.err.toStdString();
    // Unlike the earlier restore, no pre-restore copy is reported here.
    EXPECT_EQ(restore.out, QStringList{"БД успешно восстановлена из копии."});
    EXPECT_EQ(contentsOfFile(home.data().workingFile()), old);
}

TEST_F(ServiceCommandTest, RestoreRefusesATextFileWithExitOne) {
    writeFileBytes(home.file("notes.txt"), "not a database");
    const DatabaseContents old = current();
    // On a server there is no working file, so the byte comparison is kept for the file backend
    // only.
    const QByteArray working = testOnServer() ? QByteArray() : fileBytes(home.data().workingFile());

    const ProcessRun run = runStavor({"restore", "--home", home.path(), home.file("notes.txt")});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith("Файл «" + QDir::toNativeSeparators(home.file("notes.txt")) +
                                   "» не является базой данных (file is not a database). БД не изменена."))
        << run.err.toStdString();
    EXPECT_EQ(current(), old);
    if (!testOnServer()) {
        EXPECT_EQ(fileBytes(home.data().workingFile()), working);
    }
    // The text file is rejected before any archive copy is made.
    EXPECT_TRUE(archiveFiles(home.path()).isEmpty());
}

TEST_F(ServiceCommandTest, CleanEmptiesTheListedTablesAndRefusesOthersAsBadUsage) {
    const ProcessRun bad = runStavor({"clean", "--home", home.path(), "--tables", "kodxoz,tmjs7"});
    // One table outside the cleanable set makes the whole request bad usage, and nothing is
    // archived.
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_TRUE(bad.err.contains("tmjs7")) << bad.err.toStdString();
    EXPECT_TRUE(archiveFiles(home.path()).isEmpty());

    const ProcessRun run = runStavor({"clean", "--home", home.path(), "--tables", "kodxoz,tmjs5"});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_EQ(archiveFiles(home.path()).size(), 1);
    // A copy is archived before the tables are emptied.
    EXPECT_EQ(run.out, QStringList{"Создана копия БД   " + QDir::toNativeSeparators(archived(0)) + " до очистки."});
    EXPECT_TRUE(home.db().select("SELECT * FROM kodxoz").isEmpty());
    EXPECT_TRUE(home.db().select("SELECT * FROM tmjs5").isEmpty());
    // Tables that were not listed keep their rows.
    EXPECT_EQ(home.db().select("SELECT * FROM tmjs1").size(), 1);
    EXPECT_FALSE(home.db().select("SELECT * FROM kodra").isEmpty());
}

} // namespace
