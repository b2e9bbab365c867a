/*
 * Checks how archive copies of the open database are named and written into the folder's archive
 * directory, using a fixed moment kWhen that all three tests share. archiveFileName builds the
 * name from a time stamp, a precision and an attempt number. makeArchiveCopy writes the copy and
 * returns its path, which archiveCopyMessage turns into the text shown to the user. A copy that
 * cannot be written throws a ServiceError and must leave the program folder's database files as
 * they were.
 */
#include "DatabaseContents.h"
#include "FarmRows.h"
#include "TempProgramFolder.h"
#include "domain/db/ProgramFolder.h"
#include "domain/service/ArchiveCopy.h"
#include "domain/service/ServiceError.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Its seconds are not zero, so a stamp in minutes and a stamp in seconds give different names.
const QDateTime kWhen(QDate(2026, 3, 5), QTime(7, 9, 4));

// Worked stamp: day 05, month 03, year 26, hour 07, minute 09 give "0503260709". Attempt 2 appends
// "_2". Seconds precision appends the "04" seconds.
TEST(ArchiveNamesTest, StampsAreDayMonthYearHourMinuteAndSecondsWhenAsked) {
    const struct {
        StampPrecision precision;
        int attempt;
        const char* name;
    } cases[] = {{StampPrecision::Minutes, 1, "stavor0503260709.mdb"},
                 {StampPrecision::Minutes, 2, "stavor0503260709_2.mdb"},
                 {StampPrecision::Seconds, 1, "stavor050326070904.mdb"}};
    for (const auto& c : cases)
        EXPECT_EQ(archiveFileName("/home/x", kWhen, c.precision, c.attempt),
                  QDir(ProgramPaths::archive("/home/x")).filePath(c.name));
}

// The second copy is taken 30 seconds later, inside the same minute, so its name collides and gets
// the "_2" suffix. The first copy holds only the row stored before it.
TEST(ArchiveCopyTest, TwoCopiesWithinOneMinuteAreBothKeptWithTheirData) {
    TempProgramFolder home;
    storeFarmRow(home.db(), 1, FarmTitle{});
    const QString first = makeArchiveCopy(home.data(), kWhen);
    storeFarmRow(home.db(), 2, FarmTitle{});
    const QString second = makeArchiveCopy(home.data(), kWhen.addSecs(30));

    EXPECT_EQ(archiveFiles(home.path()), (QStringList{"stavor0503260709.mdb", "stavor0503260709_2.mdb"}));
    EXPECT_EQ(archiveCopyMessage(first), "Создана копия БД   " + QDir::toNativeSeparators(first));
    EXPECT_EQ(contentsOfFile(first).value("tmjs1").size(), 1);
    EXPECT_TRUE(contentsOfFile(first).value("tmjs2").isEmpty());
    EXPECT_EQ(contentsOfFile(second), contentsOf(home.db())) << "the copy holds the whole open database";
}

TEST(ArchiveCopyTest, AFailedCopyIsToldAndLeavesNothingBehind) {
    TempProgramFolder home;
    // The listing is taken before the arch folder is blocked, so any partial or hidden file that
    // the failed copy leaves behind shows up in the last comparison.
    const QStringList files = QDir(home.path()).entryList({"*.mdb*", ".stavor*"}, QDir::Files | QDir::Hidden);
    ASSERT_TRUE(QDir(ProgramPaths::archive(home.path())).removeRecursively());
    QFile blocker(ProgramPaths::archive(home.path()));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << "a file where the arch folder belongs";
    blocker.close();
    try {
        makeArchiveCopy(home.data(), kWhen);
        FAIL() << "no copy can be made";
    } catch (const ServiceError& e) {
        EXPECT_TRUE(e.text().startsWith("Не удалось создать копию БД, возможно БД занята, освободите и попробуйте еще раз! ("))
            << e.text().toStdString();
        EXPECT_TRUE(e.text().contains(testOnServer() ? home.db().location() : "stavor.mdb")) << e.text().toStdString();
    }
    EXPECT_EQ(QDir(home.path()).entryList({"*.mdb*", ".stavor*"}, QDir::Files | QDir::Hidden), files);
}

} // namespace
