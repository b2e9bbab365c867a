/*
 * Tests of collecting the files that regions send into a central database. RegionInstallation
 * builds a region's program folder with demo farms and report rows; sendData packs them into a
 * file named by region code and a time stamp. collectFile loads that file into the centre's
 * TempProgramFolder and returns an outcome, a report line and any failures, storing one receipt
 * per region and year. Refused and already collected files must leave the centre exactly as
 * before, compared through contentsOf, while taken files replace the region's earlier rows and
 * farms. The later tests compute totals over the collected regions and check the workbooks built
 * from receipts and totals.
 */
#include "DatabaseContents.h"
#include "FarmRows.h"
#include "TempProgramFolder.h"
#include "domain/collect/CollectData.h"
#include "domain/collect/CollectReceipt.h"
#include "domain/collect/CollectedRegions.h"
#include "domain/spreadsheet/PrintLayout.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/tables/TitleResolver.h"
#include "domain/totals/RegionalTotals.h"
#include "domain/totals/TotalsByRegion.h"
#include "domain/totals/TotalsExport.h"
#include "domain/totals/TotalsRules.h"
#include "domain/db/Schema.h"
#include "domain/db/SqlEngine.h"
#include "domain/exchange/SendData.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The fixed send and collect time. In file names it becomes the stamp 0812260930: day 08, month
// 12, year 26, then 09 and 30.
const QDateTime kMorning(QDate(2026, 12, 8), QTime(9, 30));

// One region's installation: the demo farms moved to `region`, titles 1 … `farms` stored in every
// table for 2026 (and one of 2025 that must not travel).
class RegionInstallation {
public:
    // All three region code columns are moved to the region, so the demo farms belong to it. Each
    // farm from 1 to farms then gets a row in every report table, with tm101 equal to 10 times the
    // farm number in table 1 and 0 elsewhere. For 2 farms table 1 sums to 10 + 20 = 30; with farms
    // = 0 only the 2025 row exists.
    RegionInstallation(int region, int farms) : region_(region) {
        home_.addDemoFarms();
        for (const char* sql : {"UPDATE kodra SET kodr=?", "UPDATE kodxoz SET kodr=?", "UPDATE k1obl SET cobl=?"})
            home_.db().execute(sql, {region});
        for (int khm = 1; khm <= farms; ++khm)
            for (int t = 1; t <= Schema::kReportTableCount; ++t)
                storeFarmRow(home_.db(), t, FarmTitle{.oblm = region, .khm = khm}, {{"tm101", t == 1 ? 10 * khm : 0}});
        storeFarmRow(home_.db(), 1, FarmTitle{.oblm = region, .godm = 2025});
    }
    // Sends everything again (the rows are marked unsent first) and returns the file.
    QString send(const QDateTime& when) {
        // Rows already sent are marked unsent, so each call packs the whole installation again and
        // not only what changed since the last send.
        for (int t = 1; t <= Schema::kReportTableCount; ++t)
            home_.db().execute("UPDATE " + Schema::dataTable(t) + " SET send=FALSE");
        return sendData(home_.data(), when).file;
    }
    SqlEngine& db() { return home_.db(); }

private:
    int region_;
    // The installation's own folder and database, separate from the centre's.
    TempProgramFolder home_;
};

class CollectDataTest : public ::testing::Test {
protected:
    // Collects with kMorning as the collection time, unless a test calls collectFile itself with
    // another time.
    CollectedFile collect(const QString& path, CollectOptions options = {}) {
        return collectFile(centre.db(), path, options, kMorning);
    }
    // Takes the first column of the first row, so the query must return at least one row.
    int count(const QString& sql, const QVariantList& params = {}) {
        return int(centre.db().select(sql, params).first().integer(0));
    }
    // Counts the rows of the given table stored in the centre for the region and 2026.
    int rowsOf(int region, int table = 1) {
        return count("SELECT count(*) FROM " + Schema::dataTable(table) + " WHERE oblm=? AND godm=2026", {region});
    }
    // A sent file changed by `sql` statements run on it.
    QString spoiled(const QString& file, const QStringList& statements) {
        // Opens the sent file as a database of its own and runs the statements on it, so a test
        // can spoil a file after it was sent; the path is returned unchanged so the call can feed
        // collect directly.
        SqlEngine out(file);
        for (const QString& sql : statements)
            out.execute(sql);
        return file;
    }
    TempProgramFolder centre;
};

TEST_F(CollectDataTest, TwoRegionsSentFilesAreCollectedWithTheirReceipts) {
    // Region 56 sends three farms and region 57 two, and both files are collected at the same
    // time.
    RegionInstallation orenburg(56, 3), oryol(57, 2);
    const QList<CollectedFile> files{collect(orenburg.send(kMorning)), collect(oryol.send(kMorning))};

    // Taken files give exit code 0.
    EXPECT_EQ(collectExitCode(files), 0);
    for (const CollectedFile& f : files)
        EXPECT_EQ(f.outcome, CollectOutcome::Taken) << f.line.toStdString();
    EXPECT_TRUE(files.at(0).line.contains("(код 56), 2026 год, титулов 3, строк: tmjs1 3")) << files.at(0).line.toStdString();
    EXPECT_EQ(rowsOf(56), 3);
    EXPECT_EQ(rowsOf(57, 9), 2);
    EXPECT_EQ(count("SELECT sum(tm101) FROM tmjs1 WHERE oblm=57"), 30);
    // The 2025 row stored in each installation is not collected.
    EXPECT_EQ(count("SELECT count(*) FROM tmjs1 WHERE godm=2025"), 0);
    // Both installations hold the same demo farms, so either one's farm count is what region 57
    // must have at the centre.
    EXPECT_EQ(count("SELECT count(*) FROM kodxoz WHERE kodr=57"), orenburg.db().select("SELECT count(*) FROM kodxoz").first().integer(0));

    const auto receipt = CollectReceipts::find(centre.db(), 57, 2026);
    ASSERT_TRUE(receipt);
    // The receipt keeps the file name, its stamp, the title count, the rows per table (index 4 is
    // the fifth table, with two farms) and the collection time; the checksum has 64 characters.
    EXPECT_EQ(receipt->fileName, "57stavor0812260930.mdb");
    EXPECT_EQ(receipt->stamp, "0812260930");
    EXPECT_EQ(receipt->titles, 2);
    EXPECT_EQ(receipt->rows.at(4), 2);
    EXPECT_EQ(receipt->collected, "2026-12-08 09:30");
    EXPECT_EQ(receipt->checksum.size(), 64);
}

TEST_F(CollectDataTest, ARegionSendingAgainReplacesItsRowsAndFarms) {
    RegionInstallation orenburg(56, 3);
    collect(orenburg.send(kMorning));
    // The region drops farm 3's rows and one farm of its directory, then sends again an hour
    // later.
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        orenburg.db().execute("DELETE FROM " + Schema::dataTable(t) + " WHERE khm=3");
    orenburg.db().execute("DELETE FROM kodxoz WHERE kodx=1");
    const CollectedFile again = collect(orenburg.send(kMorning.addSecs(3600)));

    EXPECT_EQ(again.outcome, CollectOutcome::Taken) << again.line.toStdString();
    // The second file's rows replace those of the first: two titles, not five.
    EXPECT_EQ(rowsOf(56), 2);
    EXPECT_EQ(count("SELECT count(*) FROM kodxoz WHERE kodr=56"), orenburg.db().select("SELECT count(*) FROM kodxoz").first().integer(0));
    // The receipt moves to the later stamp, with 10:30 in place of 09:30.
    EXPECT_EQ(CollectReceipts::find(centre.db(), 56, 2026)->stamp, "0812261030");
}

TEST_F(CollectDataTest, AFileThatIsNotOneRegionsYearIsRefusedAndChangesNothing) {
    struct Case {
        const char* name;
        QStringList statements;
        const char* says;
    };
    // Every row of the file moved to another region code.
    const auto movedTo = [](int region) {
        QStringList statements{QString("UPDATE kodra SET kodr=%1").arg(region),
                               QString("UPDATE kodxoz SET kodr=%1").arg(region)};
        for (int t = 1; t <= Schema::kReportTableCount; ++t)
            statements << QString("UPDATE %1 SET oblm=%2").arg(Schema::dataTable(t)).arg(region);
        return statements;
    };
    // Each case spoils one sent file and names the part of the refusal line it must produce.
    // Region code 0 is refused because it is kept for the totals over all regions, which is where
    // the totals test below stores them.
    const QList<Case> cases{
        {"two regions", {"UPDATE tmjs2 SET oblm=57 WHERE khm=2"}, "строки разных регионов (56, 57)"},
        {"two years", {"UPDATE tmjs5 SET godm=2025 WHERE khm=1"}, "таблицы разных лет (2025, 2026)"},
        {"no tmjs4", {"DROP TABLE tmjs4"}, "нет таблицы tmjs4"},
        {"a column short", {"ALTER TABLE tmjs6 DROP COLUMN tm6t36"}, "в таблице tmjs6 нет столбца tm6t36"},
        {"unknown region", movedTo(999), "регион с кодом 999, которого нет в справочнике"},
        {"the country's code", movedTo(0),
         "в таблице kodra, строка 1: код региона 0 в столбце kodr отведён итогам по всем регионам"},
        {"no report rows", {"DELETE FROM tmjs1", "DELETE FROM tmjs2", "DELETE FROM tmjs3", "DELETE FROM tmjs4",
                            "DELETE FROM tmjs5", "DELETE FROM tmjs6", "DELETE FROM tmjs7", "DELETE FROM tmjs8",
                            "DELETE FROM tmjs9"},
         "нет строк таблиц"},
    };
    for (const Case& c : cases) {
        // A new installation per case keeps the spoilings from adding up. The centre's contents
        // are taken before collecting and compared after, and every refusal gives exit code 3.
        RegionInstallation orenburg(56, 2);
        const DatabaseContents before = contentsOf(centre.db());
        const CollectedFile file = collect(spoiled(orenburg.send(kMorning), c.statements));
        EXPECT_EQ(file.outcome, CollectOutcome::Refused) << c.name;
        EXPECT_TRUE(file.line.contains(c.says)) << c.name << ": " << file.line.toStdString();
        EXPECT_TRUE(file.line.contains("Ничего не изменено.")) << c.name;
        EXPECT_EQ(contentsOf(centre.db()), before) << c.name;
        EXPECT_EQ(collectExitCode({file}), 3) << c.name;
    }
}

// Past the bounds of one region's year a file is refused before it is read whole: a table of more
// rows than a region has titles, a file larger than any region sends.
TEST_F(CollectDataTest, AFileBeyondARegionsBoundsIsRefusedBeforeItIsRead) {
    struct Case {
        const char* name;
        std::function<void(const QString&)> spoil;
        const char* says;
    };
    // The large case pads the file to exactly 512 × 1024 × 1024 bytes, and the refusal line says a
    // region file must be smaller, so a file at the limit itself is refused.
    const QList<Case> cases{
        {"too many rows",
         [this](const QString& file) {
             // Adds 49999 titles to tmjs2 through a recursive query, with farm numbers 101 to
             // 50099; with the two rows already sent the table holds 50001, one over the limit.
             spoiled(file, {"INSERT INTO tmjs2(oblm,rnm,khm,kkhm,porm,godm) WITH RECURSIVE n(i) AS "
                            "(SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<49999) SELECT 56,1,100+i,22,2,2026 FROM n"});
         },
         "таблица tmjs2 длиннее допустимого: больше 50000 строк"},
        {"too large", [](const QString& file) { QFile(file).resize(512LL * 1024 * 1024); },
         "слишком велик для файла региона: 512 МБ, допустимо меньше 512 МБ"},
    };
    for (const Case& c : cases) {
        RegionInstallation orenburg(56, 2);
        const QString file = orenburg.send(kMorning);
        c.spoil(file);
        // The snapshot is taken after the spoiling, so the comparison covers only what collect
        // does to the centre.
        const DatabaseContents before = contentsOf(centre.db());
        const CollectedFile collected = collect(file);
        EXPECT_EQ(collected.outcome, CollectOutcome::Refused) << c.name;
        EXPECT_TRUE(collected.line.contains(c.says)) << c.name << ": " << collected.line.toStdString();
        EXPECT_EQ(contentsOf(centre.db()), before) << c.name;
    }
}

TEST_F(CollectDataTest, FailingTableThreeRowsRefuseTheFileUnlessAcceptedAndTheListIsKept) {
    RegionInstallation orenburg(56, 2);
    // Setting tm302 = 5 on farm 2 makes that title fail the sums of table 3, as the failure text
    // below states.
    const QString file = spoiled(orenburg.send(kMorning), {"UPDATE tmjs3 SET tm302=5 WHERE khm=2"});

    const CollectedFile refused = collect(file);
    EXPECT_EQ(refused.outcome, CollectOutcome::Refused);
    // failing and the failure list show that the checks caused the refusal.
    EXPECT_TRUE(refused.failing);
    ASSERT_EQ(refused.failures.size(), 1);
    EXPECT_EQ(refused.failures.first(),
              "район 1, хозяйство 2, категория 22, порода 2, Таблица 3: Сумма по первой строке неверна. "
              "Сумма по второй колонке неверна.")
        << refused.failures.first().toStdString();
    // A refused file stores no rows and no receipt.
    EXPECT_EQ(rowsOf(56), 0);
    EXPECT_FALSE(CollectReceipts::find(centre.db(), 56, 2026));
    // The report gives the file's line, then each failure on its own line indented by two spaces.
    const QStringList report = collectReport({refused});
    EXPECT_EQ(report.size(), 2);
    EXPECT_TRUE(report.at(1).startsWith("  район 1, хозяйство 2"));

    // With acceptFailing the same file is taken; its line counts the failing rows, and the receipt
    // keeps the failure list.
    const CollectedFile accepted = collect(file, {.acceptFailing = true});
    EXPECT_EQ(accepted.outcome, CollectOutcome::Taken) << accepted.line.toStdString();
    EXPECT_TRUE(accepted.line.contains("строк с непрошедшими проверками 1"));
    EXPECT_EQ(rowsOf(56, 3), 2);
    EXPECT_EQ(CollectReceipts::find(centre.db(), 56, 2026)->failures, refused.failures);
}

TEST_F(CollectDataTest, TheSameFileAgainIsAlreadyCollectedAndChangesNothing) {
    RegionInstallation orenburg(56, 2);
    const QString file = orenburg.send(kMorning);
    collect(file);
    // A change made at the centre after collecting; collecting the same file again must not undo
    // it.
    centre.db().execute("DELETE FROM tmjs9 WHERE khm=1"); // a change of the centre's that must stay
    const DatabaseContents before = contentsOf(centre.db());

    // Even with force and a day later, the same file is reported as already collected at its first
    // time and nothing changes; this outcome exits with 0.
    const CollectedFile again = collectFile(centre.db(), file, {.force = true}, kMorning.addDays(1));
    EXPECT_EQ(again.outcome, CollectOutcome::AlreadyCollected);
    EXPECT_EQ(again.line, "уже принят 2026-12-08 09:30, ничего не изменено.");
    EXPECT_EQ(contentsOf(centre.db()), before);
    EXPECT_EQ(collectExitCode({again}), 0);
}

TEST_F(CollectDataTest, AnOlderFileAfterANewerOneIsRefusedUnlessForced) {
    RegionInstallation orenburg(56, 2);
    const QString older = orenburg.send(kMorning);
    // A copy of the first file is kept in an old folder under its own name, since the name carries
    // the stamp that orders the files.
    const QString kept = older + ".kept";
    QFile::copy(older, kept);
    const QString olderNamed = QFileInfo(older).absolutePath() + "/old/" + QFileInfo(older).fileName();
    QDir().mkpath(QFileInfo(olderNamed).absolutePath());
    QFile::rename(kept, olderNamed);
    // Farm 5 is added and the next day's file is collected, so the centre's receipt moves to stamp
    // 0912260930.
    storeFarmRow(orenburg.db(), 1, FarmTitle{.khm = 5});
    collect(orenburg.send(kMorning.addDays(1)));
    const DatabaseContents before = contentsOf(centre.db());

    // The file with the older stamp is refused, older is set, and the line names the accepted
    // file.
    const CollectedFile refused = collect(olderNamed);
    EXPECT_EQ(refused.outcome, CollectOutcome::Refused);
    EXPECT_TRUE(refused.older);
    EXPECT_TRUE(refused.line.contains("старше принятого 2026-12-08 09:30 файла 56stavor0912260930.mdb")) << refused.line.toStdString();
    EXPECT_EQ(contentsOf(centre.db()), before);

    // With force the older file is taken and replaces the rows: two farms remain, and farm 5 is
    // gone.
    EXPECT_EQ(collect(olderNamed, {.force = true}).outcome, CollectOutcome::Taken);
    EXPECT_EQ(rowsOf(56), 2);
}

TEST_F(CollectDataTest, EveryRegionIsListedWithItsReceiptOrAsNotSentOnOnePageWidth) {
    RegionInstallation orenburg(56, 2);
    collect(spoiled(orenburg.send(kMorning), {"UPDATE tmjs3 SET tm302=5 WHERE khm=2"}), {.acceptFailing = true});

    // A year text with a leading space is accepted, and the list has one entry per region in the
    // order of regionNames.
    const QList<CollectedRegion> regions = collectedRegions(centre.db(), " 2026");
    EXPECT_EQ(regions.size(), centre.data().regionNames().size());
    QStringList names;
    for (const CollectedRegion& r : regions)
        names << r.name;
    EXPECT_EQ(names, centre.data().regionNames());
    for (const CollectedRegion& r : regions) {
        // Region 56 lists its name, collection time, file, titles 2 and one failing row; every
        // other region only says it has not sent.
        if (r.code == 56)
            EXPECT_EQ(collectedFields(r), QStringList({"Оренбургская область", "2026-12-08 09:30",
                                                       "56stavor0812260930.mdb", "2", "1"}));
        else
            EXPECT_EQ(collectedFields(r), QStringList({r.name, "не сдано"}));
    }
    // For 2025 the first region has no receipt, and a two-digit year throws TitleError.
    EXPECT_FALSE(collectedRegions(centre.db(), "2025").first().receipt);
    EXPECT_THROW(collectedRegions(centre.db(), "26"), TitleError);

    // The receipts workbook fits the paper width, and no number is too wide for its cell.
    const Workbook book = buildCollectedWorkbook(regions, "2026");
    EXPECT_TRUE(sheetsOverflowingPaper(book).isEmpty()) << sheetsOverflowingPaper(book).join('\n').toStdString();
    EXPECT_TRUE(numbersTooWide(book.sheetAt(0)).isEmpty());
}

// Every data cell of every table filled, differently per farm and region: the checks fail, so the
// files are taken with --accept-failing.
void fillEveryCell(SqlEngine& db, int region, int farms) {
    for (int khm = 1; khm <= farms; ++khm)
        for (int t = 1; t <= Schema::kReportTableCount; ++t) {
            QVariantMap cells;
            int i = 0;
            for (const QString& column : Schema::dataColumns(t))
                cells[column] = (region * 3 + khm * 7 + i++) % 17 + 1;
            storeFarmRow(db, t, FarmTitle{.oblm = region, .khm = khm}, cells);
        }
}

// The stored whole-region total row of each table under `region`, column by column.
QList<QVariantMap> wholeTotals(SqlEngine& db, int region) {
    // Reads from each totals table the row of the region whose kkhm and porm are 0, expects
    // exactly one such row, and takes every totals column as a real number.
    QList<QVariantMap> tables;
    for (int t = 1; t <= Schema::kReportTableCount; ++t) {
        const SqlResult rows = db.select("SELECT * FROM " + Schema::totalsTable(t) +
                                             " WHERE oblm=? AND godm=2026 AND kkhm=0 AND porm=0",
                                         {region});
        EXPECT_EQ(rows.size(), 1) << t << " " << region;
        const SqlRow row = rows.first();
        QVariantMap values;
        for (const TotalsColumnRule& rule : totalsColumnRules(t))
            values[rule.column] = row.real(rule.column);
        tables << values;
    }
    return tables;
}

TEST_F(CollectDataTest, TheCountrysTotalsSumTheCollectedRegionsApartFromEachRegion) {
    // The installations start with no farms of their own, only the 2025 row, and are then filled
    // in every cell.
    RegionInstallation orenburg(56, 0), oryol(57, 0);
    fillEveryCell(orenburg.db(), 56, 3);
    fillEveryCell(oryol.db(), 57, 2);
    for (RegionInstallation* region : {&orenburg, &oryol})
        ASSERT_EQ(collect(region->send(kMorning), {.acceptFailing = true}).outcome, CollectOutcome::Taken);
    const QString name56 = centre.db().select("SELECT im FROM spobl WHERE kod=56").first().text(0);
    const QString name57 = centre.db().select("SELECT im FROM spobl WHERE kod=57").first().text(0);
    RecordedLog log;
    // Totals are computed for each region by name, then for all regions together.
    for (const QString& name : {name56, name57, kAllRegionsName})
        computeRegionalTotals(centre.db(), name, "2026", log);
    const QList<QVariantMap> a = wholeTotals(centre.db(), 56), b = wholeTotals(centre.db(), 57);
    // The all-regions totals are stored under region code 0.
    const QList<QVariantMap> all = wholeTotals(centre.db(), 0);

    for (int t = 1; t <= Schema::kReportTableCount; ++t) {
        const QVariantMap &x = a.at(t - 1), &y = b.at(t - 1), &sum = all.at(t - 1);
        // Each totals table then holds regions 56, 57 and 0.
        EXPECT_EQ(count("SELECT count(DISTINCT oblm) FROM " + Schema::totalsTable(t)), 3) << t;
        for (const TotalsColumnRule& rule : totalsColumnRules(t)) {
            const QString c = rule.column;
            // Plain columns must add up exactly. A mean column whose only term has one weight
            // column, present among the totals, must be the weighted mean of the two regions:
            // means 2 and 4 with weights 10 and 30 give (20 + 120) / 40 = 3.5. Other means are not
            // checked.
            if (!rule.isMean()) {
                EXPECT_EQ(sum[c].toDouble(), x[c].toDouble() + y[c].toDouble()) << t << " " << c.toStdString();
            } else if (rule.meanTerms.size() == 1 && rule.meanTerms.first().weights.size() == 1 &&
                       x.contains(rule.meanTerms.first().weights.first())) {
                const QString w = rule.meanTerms.first().weights.first();
                const double weighted = (x[c].toDouble() * x[w].toDouble() + y[c].toDouble() * y[w].toDouble()) /
                                        (x[w].toDouble() + y[w].toDouble());
                // The tolerance is relative, 1e-9 of the expected value, and absolute for values
                // below 1.
                EXPECT_NEAR(sum[c].toDouble(), weighted, 1e-9 * std::max(1.0, weighted)) << t << " " << c.toStdString();
            }
        }
    }

    const Workbook book = buildTotalsWorkbook(centre.db(), kAllRegionsName, "2026", log);
    const Worksheet* byRegion = book.findSheet(QString::fromUtf8(kByRegionSheet));
    ASSERT_NE(byRegion, nullptr);
    // On the by-region sheet the region whose name sorts first heads the first region column and
    // the all-regions name heads the last one; the tm101 line shows both regions and their sum.
    EXPECT_EQ(byRegion->value({4, 1}).text(), name56 < name57 ? name56 : name57);
    EXPECT_EQ(byRegion->value({6, 1}).text(), kAllRegionsName);
    EXPECT_EQ(byRegion->value({3, 2}).text(), "TM101");
    EXPECT_EQ(byRegion->value({6, 2}).number(), all.first()["tm101"].toDouble());
    EXPECT_EQ(byRegion->value({4, 2}).number() + byRegion->value({5, 2}).number(), all.first()["tm101"].toDouble());
    EXPECT_TRUE(sheetsOverflowingPaper(book).isEmpty()) << sheetsOverflowingPaper(book).join('\n').toStdString();
    // A single region's workbook has no by-region sheet.
    EXPECT_FALSE(buildTotalsWorkbook(centre.db(), name56, "2026", log).findSheet(QString::fromUtf8(kByRegionSheet)));
}

TEST(CollectStamp, NamesAndOrder) {
    // nameStamp takes the ten digits after stavor in either case, and a name without them gives an
    // empty stamp. stampBefore weighs the year before the day, and a stamp is not before itself.
    EXPECT_EQ(nameStamp("56stavor0812261030.mdb"), "0812261030");
    EXPECT_EQ(nameStamp("56STAVOR0812261030.MDB"), "0812261030");
    EXPECT_EQ(nameStamp("regions.mdb"), "");
    EXPECT_TRUE(stampBefore("3112251200", "0101260000")); // the year counts before the day
    EXPECT_TRUE(stampBefore("0812260930", "0812261030"));
    EXPECT_FALSE(stampBefore("0812261030", "0812261030"));
}

} // namespace
