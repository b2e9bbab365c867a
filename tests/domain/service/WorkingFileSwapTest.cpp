#include "DatabaseContents.h"
#include "FarmRows.h"
#include "TempProgramFolder.h"
#include "domain/db/ProgramFolder.h"
#include "domain/db/ReferenceData.h"
#include "domain/db/SqlEngine.h"
#include "domain/db/SqlError.h"
#include "domain/service/ArchiveCopy.h"
#include "domain/service/Compaction.h"
#include "domain/service/Restore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Compaction and restore replace the working database the same way; each case runs both.
struct Replacement {
    const char* name;
    void (*run)(Database& data, const QString& archive, const SwapSeam& seam);
    const char* toldAfterKill; // how the next start tells that it undid the interrupted run
};

const Replacement kReplacements[] = {
    {"compaction", [](Database& data, const QString&, const SwapSeam& seam) { compactDatabase(data, [](const QString&) {}, seam); },
     "Сжатие БД было прервано и отменено"},
    {"restore", [](Database& data, const QString& archive, const SwapSeam& seam) { restoreDatabase(data, archive, seam); },
     "Восстановление БД из архива было прервано и отменено"},
};

class WorkingFileSwapTest : public ::testing::TestWithParam<Replacement> {
protected:
    void SetUp() override {
        REQUIRE_FILE_BACKEND("the working database file is replaced by a rename; a server loads in a transaction");
        home.addDemoFarms();
        storeFarmRow(home.db(), 5, FarmTitle{});
        archive = makeArchiveCopy(home.data());
        storeFarmRow(home.db(), 5, FarmTitle{.khm = 2});
    }
    int rowsOfFarm(SqlEngine& db, int khm) {
        return db.select("SELECT count(*) FROM tmjs5 WHERE khm=?", {khm}).first().text(0).toInt();
    }
    // Every file below the program folder that is not a kept database copy or a working file.
    QStringList leftOvers() {
        QStringList found;
        QDirIterator it(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = QDir(home.path()).relativeFilePath(it.next());
            if (name != "stavor.mdb" && name != "stavorblank.mdb" && !name.startsWith("arch/stavor"))
                found << name;
        }
        return found;
    }

    TempProgramFolder home;
    QString archive;
};

// Another process's connection, opened before the replacement starts: its store in the middle
// waits for the replacement and is refused as busy; its next store goes into the new file.
TEST_P(WorkingFileSwapTest, AStoreOfAnotherProcessMeanwhileIsRefusedAndTheNextOneLandsInTheNewFile) {
    SqlEngine other(home.data().workingFile());
    QString refusal;
    GetParam().run(home.data(), archive, [&](SwapStep step) {
        if (step != SwapStep::Prepared)
            return;
        try {
            storeFarmRow(other, 5, FarmTitle{.khm = 3});
        } catch (const SqlError& e) {
            refusal = e.text();
        }
    });
    EXPECT_TRUE(refusal.contains("занята другой программой")) << refusal.toStdString();
    EXPECT_EQ(rowsOfFarm(home.db(), 3), 0);

    storeFarmRow(other, 5, FarmTitle{.khm = 4});

    EXPECT_EQ(rowsOfFarm(home.db(), 4), 1) << "the store went into the file that was replaced";
}

// A kill at each step, then a start: the working database is the one from before, whole, the
// person is told the work was undone, and nothing of the dead run is left.
TEST_P(WorkingFileSwapTest, AKillBetweenTheStepsIsUndoneAndToldAtTheNextStart) {
    const QStringList archivedBefore = archiveFiles(home.path());
    for (const SwapStep killedAt : {SwapStep::Prepared, SwapStep::Kept}) {
        const DatabaseContents before = contentsOf(home.db());
        const pid_t child = fork();
        if (child == 0) {
            GetParam().run(home.data(), archive, [&](SwapStep step) {
                if (step == killedAt)
                    _exit(0);
            });
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run did not reach the step";
        ASSERT_FALSE(leftOvers().isEmpty()) << "the killed run left nothing to finish";

        QStringList told;
        StartDialog dialog;
        dialog.tell = [&](const QString& message) { told << message; };
        const auto started = openProgramFolder(home.path(), QLatin1String(ReferenceData::kBuiltIn), false, dialog);

        ASSERT_EQ(told.size(), 1) << told.join('\n').toStdString();
        EXPECT_TRUE(told.first().startsWith(GetParam().toldAfterKill)) << told.first().toStdString();
        EXPECT_EQ(contentsOf(started->db()), before);
        EXPECT_EQ(leftOvers(), QStringList());
        EXPECT_EQ(archiveFiles(home.path()), archivedBefore) << "arch holds no second name of the working file";
    }
}

INSTANTIATE_TEST_SUITE_P(Replacements, WorkingFileSwapTest, ::testing::ValuesIn(kReplacements),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
