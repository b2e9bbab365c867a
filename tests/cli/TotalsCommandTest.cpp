/*
 * Tests the command-line totals run by starting the program as a separate process and checking its
 * output lines, exit code and totals tables, mostly against the same work done in-process by
 * computeRegionalTotals and buildTotalsWorkbook. Each test gets its own program folder. Data is
 * stored with storeFarmRow and then totalled in-process, and the totals tables are snapshotted or
 * emptied before the process runs, so only the process can have produced what is then compared.
 * The cases cover a folder that does not exist yet, a run killed midway, refused arguments and the
 * spreadsheet export.
 */
#include "FarmRows.h"
#include "TempProgramFolder.h"
#include "StavorProcess.h"
#include "XlsxReadBack.h"
#include "domain/db/ProgramFolder.h"
#include "domain/db/Schema.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/spreadsheet/XlsxWriter.h"
#include "domain/totals/TotalsExport.h"
#include "domain/totals/RegionalTotals.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString kRegion = QStringLiteral("Оренбургская область");

// Snapshot of every totals table, for comparing two computations: table by table in order, and
// within a table ordered by kkhm and porm, so equal lists mean the same rows in the same order.
QList<QVariantList> allTotals(SqlEngine& db) {
    QList<QVariantList> rows;
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        for (const SqlRow& row : db.select(QStringLiteral("SELECT * FROM %1 ORDER BY kkhm, porm").arg(Schema::totalsTable(t)))) {
            // The table number leads each row, so equal rows from different tables still tell
            // apart.
            QVariantList values{t};
            for (int i = 0; i < row.fieldCount(); ++i)
                values << row.value(i);
            rows << values;
        }
    return rows;
}

TEST(TotalsCommandTest, FreshFolderIsPreparedAndReportsNoData) {
    QTemporaryDir parent;
    // The folder does not exist yet; the run has to create and prepare it, which the checks on the
    // listed entries below confirm.
    const QString home = parent.filePath("новая папка");
    const ProcessRun run = runTotals({"--home", home, "--region", kRegion, "--year", "2026"});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // One line per report table plus the closing line about the region.
    ASSERT_EQ(run.out.size(), Schema::kReportTableCount + 1);
    EXPECT_EQ(run.out.first(), "В итоговую таблицу 1 не добавлено записей.");
    EXPECT_EQ(run.out.last(), "Для Оренбургская область нет данных.");
    for (const char* entry : {"stavor.mdb", "stavorblank.mdb", "in", "out", "arch", "doc"})
        EXPECT_TRUE(QFileInfo::exists(QDir(home).filePath(entry))) << entry;
}

// The in-process log and rows are taken first, and then the totals tables are emptied, so that
// matching rows afterwards can only come from the process.
TEST(TotalsCommandTest, GivesTheSameLinesAndRowsAsTheWindowsComputation) {
    TempProgramFolder home;
    storeFarmRow(home.db(), 1, FarmTitle{}, {{"tm101", 4}});
    storeFarmRow(home.db(), 4, FarmTitle{.khm = 2, .kkhm = 11}, {{"tm402", 3}, {"tm403", 450}});
    storeFarmRow(home.db(), 4, FarmTitle{.khm = 3}, {{"tm402", 1}, {"tm403", 500}});
    RecordedLog log;
    computeRegionalTotals(home.db(), kRegion, "2026", log);
    const QList<QVariantList> inProcess = allTotals(home.db());
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        home.db().execute(QStringLiteral("DELETE FROM ") + Schema::totalsTable(t));

    const ProcessRun run = runTotals({"--home", home.path(), "--region", kRegion, "--year", "2026"});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The process prints exactly the lines the in-process computation logged, in the same order.
    EXPECT_EQ(run.out, log.lines);
    EXPECT_TRUE(run.out.contains("В итоговую таблицу 1 добавлено 5 записей."));
    EXPECT_TRUE(run.out.contains("В итоговую таблицу 4 добавлено 8 записей."));
    EXPECT_EQ(allTotals(home.db()), inProcess);
    // The expected 462.5 equals (3·450 + 1·500) / 4, the two farms' tm403 values weighted by their
    // tm402.
    EXPECT_EQ(totalRow(home.db(), 4, 0, 0).text("tm403"), "462.5");
}

// Whether a work lock is still held in the test's server database, looked at until the server has
// ended the killed program's session (it notices the closed connection at once) or a generous
// while has passed.
bool workLockLeft(SqlEngine& db) {
    // Polls every 20 ms and gives up after 30 s. The query counts advisory locks only in the
    // current database, so other databases on the same server do not make it fail.
    QElapsedTimer looking;
    looking.start();
    do {
        if (db.select("SELECT 1 FROM pg_locks WHERE locktype = 'advisory' AND database = "
                      "(SELECT oid FROM pg_database WHERE datname = current_database())")
                .isEmpty())
            return false;
        QThread::msleep(20);
    } while (looking.elapsed() < 30000);
    return true;
}

// `kill -9` of a computation stopped after Table 4, inside its transaction: the totals stay those
// of the computation before, no lock is left behind, and the next computation counts the farm
// stored since in every table.
TEST(TotalsCommandTest, AKilledComputationLeavesTheTotalsAsTheyWereAndNoLockBehind) {
    TempProgramFolder home;
    // Every table gets a farm with 7 in its first data column; these are the totals the killed run
    // must leave in place.
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        storeFarmRow(home.db(), t, FarmTitle{}, {{Schema::dataColumns(t).first(), 7}});
    RecordedLog log;
    computeRegionalTotals(home.db(), kRegion, "2026", log);
    const QList<QVariantList> before = allTotals(home.db());
    // A second farm with 1000 is stored after the snapshot, so a finished run would change the
    // totals and a rolled-back one would not.
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        storeFarmRow(home.db(), t, FarmTitle{.khm = 2}, {{Schema::dataColumns(t).first(), 1000}});
    const QStringList arguments{"totals", "--home", home.path(), "--region", kRegion, "--year", "2026"};

    QProcess paused;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Asks the program to stop after Table 4 and say so, which gives the test a known point at
    // which to kill it.
    environment.insert("STAVOR_TEST_PAUSE_AFTER_TABLE", "4");
    paused.setProcessEnvironment(environment);
    // Merged channels, so the pause message is found on either output stream.
    paused.setProcessChannelMode(QProcess::MergedChannels);
    paused.start(QStringLiteral(STAVOR_EXECUTABLE), arguments);
    QString said;
    // Reads until the message appears or 60 s pass without new output.
    while (!said.contains("Расчет остановлен после таблицы 4.") && paused.waitForReadyRead(60000))
        said += QString::fromUtf8(paused.readAll());
    ASSERT_TRUE(said.contains("Расчет остановлен после таблицы 4.")) << said.toStdString();
    // On Unix, QProcess::kill sends SIGKILL, so the program gets no chance to clean up.
    paused.kill();
    ASSERT_TRUE(paused.waitForFinished(60000));

    EXPECT_EQ(allTotals(home.db()), before);
    // The advisory-lock check only runs against a server database.
    if (testOnServer()) {
        EXPECT_FALSE(workLockLeft(home.db()));
    }
    const ProcessRun rerun = runStavor(arguments);
    EXPECT_EQ(rerun.exitCode, 0) << rerun.err.toStdString();
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        EXPECT_EQ(totalRow(home.db(), t, 0, 0).value(Schema::dataColumns(t).first()).toDouble(), 1007) << t;
}

// One refused invocation: its arguments and a fragment that its error output must contain.
struct FailingCase {
    QStringList arguments;
    const char* errorPart;
};

TEST(TotalsCommandTest, ErrorsExitNonZeroWithTheirMessage) {
    TempProgramFolder home;
    storeFarmRow(home.db(), 1, FarmTitle{}, {{"tm101", 4}});
    const QStringList at{"--home", home.path()};
    // The cases are an unknown region, a malformed year, a missing year, a misspelt option and a
    // stray positional argument.
    const FailingCase cases[] = {
        {at + QStringList{"--region", "Атлантида", "--year", "2026"}, "Регион «Атлантида» не найден"},
        {at + QStringList{"--region", kRegion, "--year", "20x6"}, "Год «20x6» указан неверно"},
        {at + QStringList{"--region", kRegion}, "Нужно выбрать регион и год!"},
        {at + QStringList{"--region", kRegion, "--year", "2026", "--yaer", "2025"}, "Использование: stavor totals"},
        {at + QStringList{"--region", kRegion, "--year", "2026", "extra"}, "Использование: stavor totals"},
    };
    for (const FailingCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ProcessRun run = runTotals(c.arguments);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.errorPart))) << run.err.toStdString();
    }
    // A farm row is stored, yet stmjs1 must still have no rows after all the refused runs.
    EXPECT_TRUE(home.db().select("SELECT * FROM stmjs1").isEmpty()) << "a refused run changes nothing";
}

TEST(TotalsCommandTest, ExportWritesTheWorkbookOfTheSaveButton) {
    TempProgramFolder home;
    // Demo farms plus two extra rows with a non-zero porm, so the workbook has more than one row
    // per table.
    home.addDemoFarms();
    storeFarmRow(home.db(), 1, FarmTitle{.khm = 1, .kkhm = 22, .porm = 2}, {{"tm101", 10}});
    storeFarmRow(home.db(), 3, FarmTitle{.khm = 3, .kkhm = 12, .porm = 2}, {{"tm301", 30}, {"tm310", 500}});
    RecordedLog log;
    computeRegionalTotals(home.db(), kRegion, "2026", log);
    const Workbook book = buildTotalsWorkbook(home.db(), kRegion, "2026", log);
    QTemporaryDir dir;
    const QString inProcess = dir.filePath("outstavor.xlsx");
    // The reference workbook is saved outside the program folder, so it cannot be mistaken for the
    // file the process writes.
    saveXlsx(book, inProcess);

    const ProcessRun run = runTotals({"--home", home.path(), "--region", kRegion, "--year", "2026", "--export"});

    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, log.lines);
    const QString written = QDir(ProgramPaths::doc(home.path())).filePath("outstavor.xlsx");
    ASSERT_TRUE(QFileInfo::exists(written));
    // The two files are compared by what readXlsx reads back from them, not byte for byte.
    EXPECT_EQ(readXlsx(written), readXlsx(inProcess));
}

} // namespace
