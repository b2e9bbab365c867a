/*
 * Tests the dynamics command, which compares a region's totals across years. Each test stores
 * table 1 rows, computes totals for some years in-process and then runs the built program. Output
 * lines are tab-separated: row number, region, row label, indicator, earlier value, current value,
 * change and percent change.
 */
#include "FarmRows.h"
#include "StavorProcess.h"
#include "TempProgramFolder.h"
#include "XlsxReadBack.h"
#include "domain/db/ProgramFolder.h"
#include "domain/totals/RegionalTotals.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

const QString kRegion = QStringLiteral("Оренбургская область");

// 2026 computed, 2025 stored but not computed: the command names the year, and with --compute
// computes it before comparing.
TEST(DynamicsCommandTest, NamesYearsWithoutTotalsAndComputesThemOnRequest) {
    TempProgramFolder home;
    storeFarmRow(home.db(), 1, FarmTitle{.godm = 2025}, {{"tm101", 40}});
    storeFarmRow(home.db(), 1, FarmTitle{}, {{"tm101", 50}});
    RecordedLog log;
    // Only 2026 gets totals here, which leaves 2025 stored but not computed.
    computeRegionalTotals(home.db(), kRegion, "2026", log);
    const QStringList common{"dynamics", "--home", home.path(), "--region", kRegion, "--year", "2026"};

    const ProcessRun plain = runStavor(common);
    EXPECT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    EXPECT_TRUE(plain.err.contains("За 2025 год итоги по региону «Оренбургская область» не рассчитаны")) << plain.err.toStdString();
    // Without 2025 totals, the earlier value, the change and the percent stay empty, and the exit
    // code is still 0.
    EXPECT_TRUE(plain.out.contains(QStringLiteral("1\t%1\tВсего КРС\tВсего пробонитировано, гол.\t\t50\t\t").arg(kRegion)))
        << plain.out.join(u'\n').toStdString();

    const ProcessRun computed = runStavor(common + QStringList{"--compute", "--export"});
    EXPECT_EQ(computed.exitCode, 0) << computed.err.toStdString();
    EXPECT_TRUE(computed.err.isEmpty()) << computed.err.toStdString();
    // With --compute the change is 50 − 40 = 10, and 10 / 40 gives 25 percent.
    EXPECT_TRUE(computed.out.contains(QStringLiteral("1\t%1\tВсего КРС\tВсего пробонитировано, гол.\t40\t50\t10\t25").arg(kRegion)))
        << computed.out.join(u'\n').toStdString();
    const QString workbook = QDir(ProgramPaths::doc(home.path())).filePath("dynamics.xlsx");
    // The exported sheet's filter range starts at row 2.
    EXPECT_EQ(sheetOf(readXlsx(workbook), "табл1").value("autoFilter").toString().left(3), "A2:");
}

// `all` compares the country: the rows of every region summed, under "Все регионы".
TEST(DynamicsCommandTest, ComparesEveryRegionTogether) {
    TempProgramFolder home;
    const struct {
        int region;
        int year;
        int graded;
    } farms[] = {{56, 2025, 40}, {56, 2026, 50}, {2, 2025, 7}, {2, 2026, 3}};
    for (const auto& f : farms)
        storeFarmRow(home.db(), 1, FarmTitle{.oblm = f.region, .godm = f.year}, {{"tm101", f.graded}});

    const ProcessRun run = runStavor(
        {"dynamics", "--home", home.path(), "--region", "all", "--year", "2026", "--compute"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Regions 56 and 2 add up to 40 + 7 = 47 and 50 + 3 = 53, so the change is 6, and 6 / 47
    // rounds to 12.8 percent.
    EXPECT_TRUE(run.out.contains("1\tВсе регионы\tВсего КРС\tВсего пробонитировано, гол.\t47\t53\t6\t12.8"))
        << run.out.join(u'\n').toStdString();
}

TEST(DynamicsCommandTest, RefusesAWrongNumberOfYears) {
    TempProgramFolder home;
    const QStringList common{"dynamics", "--home", home.path(), "--region", kRegion, "--year", "2026", "--years"};
    // A count that is not a number is bad usage, exit 2, while a number outside 1 to 5 is a plain
    // error, exit 1.
    EXPECT_EQ(runStavor(common + QStringList{"два"}).exitCode, 2);
    const ProcessRun tooMany = runStavor(common + QStringList{"6"});
    EXPECT_EQ(tooMany.exitCode, 1);
    EXPECT_TRUE(tooMany.err.contains("от 1 до 5")) << tooMany.err.toStdString();
}

} // namespace
