/*
 * Runs the built program as a child process against two temporary program folders to test the
 * collect command end to end: a region folder sends a file and a centre folder collects it. The
 * assertions pin the printed lines, the exit codes, what lands in the centre's database and the
 * workbooks that the later listing and totals commands export.
 */
#include "FarmRows.h"
#include "StavorProcess.h"
#include "TempProgramFolder.h"
#include "domain/db/Schema.h"
#include "domain/db/SqlEngine.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// One region sends through the command, then the level above collects with and without
// --accept-failing: one line per file and the failing row under its file.
TEST(CollectCommandTest, OneLinePerFileAndTheExitCodeTellsRefusals) {
    TempProgramFolder region, centre;
    region.addDemoFarms();
    // Every report table gets one row, but only table 3 puts its value in tm302 instead of tm101,
    // and that row is the one collect reports as failing.
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        storeFarmRow(region.db(), t, FarmTitle{}, {{t == 3 ? "tm302" : "tm101", 5}});
    ASSERT_EQ(runStavor({"send", "--home", region.path()}).exitCode, 0);
    const QString sent = region.file("out/" + QDir(region.file("out")).entryList({"*.mdb"}).first());
    const QString missing = region.file("out/none.mdb");

    // Without --accept-failing the sent file is refused and the missing one fails too. That gives
    // exit 3 and three lines: the refusal, the failing row indented under it, then the missing
    // file.
    const ProcessRun refused = runStavor({"collect", "--home", centre.path(), sent, missing});
    EXPECT_EQ(refused.exitCode, 3) << refused.err.toStdString();
    ASSERT_EQ(refused.out.size(), 3) << refused.out.join('\n').toStdString();
    EXPECT_TRUE(refused.out.at(0).contains("не принят: строки не проходят проверки таблиц (1)"));
    EXPECT_TRUE(refused.out.at(1).startsWith("  район 1, хозяйство 1, категория 22, порода 2, Таблица 3: "));
    EXPECT_TRUE(refused.out.at(2).contains("none.mdb")) << refused.out.at(2).toStdString();

    const ProcessRun accepted = runStavor({"collect", "--home", centre.path(), "--accept-failing", sent});
    EXPECT_EQ(accepted.exitCode, 0) << accepted.err.toStdString();
    EXPECT_TRUE(accepted.out.at(0).contains("принят: Оренбургская область (код 56), 2026 год, титулов 1"))
        << accepted.out.at(0).toStdString();
    // The accepted file stores the failing row as it is, so tmjs3 holds the 5 from tm302.
    EXPECT_EQ(centre.db().select("SELECT tm302 FROM tmjs3").first().integer(0), 5);

    const ProcessRun again = runStavor({"collect", "--home", centre.path(), sent});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.out.at(0).contains("уже принят")) << again.out.at(0).toStdString();
    // A repeat of an accepted file is reported and exits 0, while collect with no files at all is
    // bad usage, exit 2.
    EXPECT_EQ(runStavor({"collect", "--home", centre.path()}).exitCode, 2);

    const ProcessRun list = runStavor({"collected", "--home", centre.path(), "--year", "2026", "--export"});
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    const QStringList fields = list.out.filter("Оренбургская область").value(0).split('\t');
    ASSERT_EQ(fields.size(), 5) << list.out.join('\n').toStdString();
    EXPECT_EQ(fields.mid(2), QStringList({QFileInfo(sent).fileName(), "1", "1"}));
    EXPECT_EQ(list.out.filter("\tне сдано").size(), list.out.size() - 1);
    EXPECT_TRUE(QFileInfo::exists(centre.file("doc/regions.xlsx")));

    const ProcessRun country = runStavor({"totals", "--home", centre.path(), "--region", "all", "--year", "2026", "--export"});
    EXPECT_EQ(country.exitCode, 0) << country.err.toStdString();
    // The country's totals row sits at region, category and breed code 0. Its 5 comes from the
    // table 1 row stored with tm101 = 5.
    EXPECT_EQ(centre.db().select("SELECT tm101 FROM stmjs1 WHERE oblm=0 AND kkhm=0 AND porm=0").first().integer(0), 5);
    EXPECT_TRUE(QFileInfo::exists(centre.file("doc/outstavor.xlsx")));
}

} // namespace
