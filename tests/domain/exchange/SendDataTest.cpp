/*
 * Tests how sendData copies districts (kodra), farms (kodxoz) and the current year's report tables
 * into a new file in the "out" folder, names it from the region and the time, and reports each
 * table. Copied rows must be marked send with the date. SetUp stores demo farms and report rows,
 * and each test calls sendData with a fixed time and then inspects the output file. The tests
 * check that rows marked sent are exactly the rows the file holds, including when another
 * connection stores data during the copy or a step fails. A failure must leave neither a file nor
 * a mark.
 */
#include "FarmRows.h"
#include "SourceFiles.h"
#include "TempProgramFolder.h"
#include "domain/db/Schema.h"
#include "domain/db/SqlEngine.h"
#include "domain/db/SqlError.h"
#include "domain/exchange/SendData.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// With region 56 this time gives the name "56stavor0812262147.mdb", and each copied row gets
// datesend "08122026".
const QDateTime kEvening(QDate(2026, 12, 8), QTime(21, 47));

class SendDataTest : public ::testing::Test {
protected:
    // One row goes into every report table, plus a second tmjs9 row (farm 2) and a tmjs1 row for
    // 2025, which belongs to another year and must stay unsent.
    void SetUp() override {
        home.addDemoFarms(); // region 56, year 2026
        for (int t = 1; t <= Schema::kReportTableCount; ++t)
            storeFarmRow(home.db(), t, FarmTitle{});
        storeFarmRow(home.db(), 9, FarmTitle{.khm = 2});
        storeFarmRow(home.db(), 1, FarmTitle{.godm = 2025});
    }
    QString outFile() const { return home.file("out/56stavor0812262147.mdb"); }
    QStringList outEntries() const {
        // Hidden files and folders are listed too, so that a leftover temporary file or folder
        // also fails the "only one entry" checks.
        return QDir(home.file("out")).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
    }
    int count(const QString& sql) { return home.db().select(sql).first().text(0).toInt(); }
    // Counts rows marked send across every table sendData copies.
    int sentRows() {
        int n = 0;
        for (const QString& t : QStringList{"kodra", "kodxoz"} + reportTables())
            n += count("SELECT count(*) FROM " + t + " WHERE send");
        return n;
    }
    static QStringList reportTables() {
        QStringList names;
        for (int t = 1; t <= Schema::kReportTableCount; ++t)
            names << Schema::dataTable(t);
        return names;
    }
    TempProgramFolder home;
};

// The demo farms give 4 districts and 9 farms. Each report table sends one row for 2026, except
// tmjs9, which sends two.
TEST_F(SendDataTest, WritesDistrictsFarmsAndTheYearsTablesAndReportsEachTable) {
    const SendReport report = sendData(home.data(), kEvening);

    EXPECT_EQ(report.file, outFile());
    QStringList expected{"В таблицу kodra добавлено 4 записей.", "В таблицу kodxoz добавлено 9 записей."};
    for (int t = 1; t <= 9; ++t)
        expected << QString("В таблицу tmjs%1 добавлено %2 записей.2026г.").arg(t).arg(t == 9 ? 2 : 1);
    expected << "Не забудьте отправить файл " + QDir::toNativeSeparators(outFile()) + ".";
    EXPECT_EQ(report.lines, expected);
    EXPECT_EQ(outEntries(), QStringList{"56stavor0812262147.mdb"});

    SqlEngine out(outFile(), SqlEngine::Access::ReadOnly);
    EXPECT_EQ(out.tableNames().size(), 11);
    for (int t = 1; t <= Schema::kReportTableCount; ++t) {
        const QStringList working = home.db().columnNames(Schema::dataTable(t));
        // The output table keeps the working table's columns except the last serverOnlyColumns()
        // ones.
        EXPECT_EQ(out.columnNames(Schema::dataTable(t)), working.mid(0, working.size() - serverOnlyColumns())) << t;
    }
    EXPECT_EQ(out.select("SELECT * FROM tmjs1 WHERE godm<>2026").size(), 0);
    EXPECT_EQ(out.select("SELECT * FROM kodxoz").size(), 9);
}

TEST_F(SendDataTest, MarksOnlyTheCopiedRowsWithTheFullDate) {
    sendData(home.data(), kEvening);
    // The 2025 row was not copied, so it must stay unmarked.
    EXPECT_EQ(count("SELECT count(*) FROM tmjs1 WHERE godm=2025 AND NOT send"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM tmjs1 WHERE godm=2026 AND send AND datesend='08122026'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM kodra WHERE send AND datesend='08122026'"), 4);
    EXPECT_EQ(count("SELECT count(*) FROM tmjs7 WHERE send"), 1);
}

// Another user stores while the copy is made. The file makes the store wait (and refuses it as
// busy here); a server takes it, and then a new title is neither copied nor marked, while a change
// to a copied row fails the sending: no file, nothing marked. Either way the rows marked sent are
// exactly the rows the file holds.
TEST_F(SendDataTest, AStoreWhileSendingIsNeverMarkedWithoutTravelling) {
    struct Case {
        const char* name;
        const char* store;
        bool serverRefusesSending;
    };
    // The store callback passed to sendData runs while the copy is being made, on a second
    // connection to the same database.
    const Case cases[] = {
        {"a new title", "INSERT INTO tmjs9 (tm91, oblm, rnm, khm, kkhm, porm, godm) VALUES (7, 56, 1, 3, 22, 2, 2026)", false},
        {"a copied title changed", "UPDATE tmjs9 SET tm91=7, send=FALSE, datesend='' WHERE khm=2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again: nothing is marked, tm91 is cleared, the first case's new farm-3
        // row is deleted and the old file is removed.
        for (const QString& t : QStringList{"kodra", "kodxoz"} + reportTables())
            home.db().execute("UPDATE " + t + " SET send=FALSE");
        home.db().execute("UPDATE tmjs9 SET tm91=0");
        home.db().execute("DELETE FROM tmjs9 WHERE khm=3");
        QFile::remove(outFile());
        const auto other = home.otherConnection();
        QString refusal, failure;
        try {
            sendData(home.data(), kEvening, [&] {
                try {
                    other->execute(c.store);
                } catch (const SqlError& e) {
                    refusal = e.text();
                }
            });
        } catch (const std::runtime_error& e) {
            failure = QString::fromUtf8(e.what());
        }
        // Only a local file turns the other user's store away as busy; a server accepts it.
        EXPECT_EQ(refusal.contains("занята другой программой"), !testOnServer()) << refusal.toStdString();
        if (testOnServer() && c.serverRefusesSending) {
            EXPECT_TRUE(failure.contains("одновременно изменяет другой пользователь")) << failure.toStdString();
            EXPECT_TRUE(outEntries().isEmpty());
            EXPECT_EQ(sentRows(), 0);
            continue;
        }
        EXPECT_EQ(failure, QString());
        SqlEngine out(outFile(), SqlEngine::Access::ReadOnly);
        // However the store went, the number of tmjs9 rows marked sent must equal the number of
        // rows in the file.
        EXPECT_EQ(count("SELECT count(*) FROM tmjs9 WHERE send"), out.select("SELECT * FROM tmjs9").size());
        EXPECT_EQ(out.select("SELECT * FROM tmjs9 WHERE tm91=7").size(), 0) << "the file holds what was there before";
        // A store refused as busy is repeated once sending has finished, so the row exists for the
        // check below.
        if (!refusal.isEmpty())
            other->execute(c.store);
        EXPECT_EQ(count("SELECT count(*) FROM tmjs9 WHERE tm91=7 AND NOT send"), 1) << "the stored row travels next time";
    }
}

TEST_F(SendDataTest, ARowChangedAfterSendingTravelsAgainWithTheNewDate) {
    sendData(home.data(), kEvening);
    // Clearing send and datesend is how a changed row asks to be sent again.
    home.db().execute("UPDATE tmjs9 SET tm91=5, send=FALSE, datesend='' WHERE khm=2");
    const SendReport again = sendData(home.data(), kEvening.addDays(1));

    EXPECT_TRUE(again.lines.contains("В таблицу tmjs9 добавлено 2 записей.2026г."));
    SqlEngine out(again.file, SqlEngine::Access::ReadOnly);
    EXPECT_EQ(out.select("SELECT tm91 FROM tmjs9 WHERE khm=2").first().integer("tm91"), 5);
    EXPECT_EQ(home.db().select("SELECT datesend FROM tmjs9 WHERE khm=2").first().text("datesend"), "09122026");
    // The row not changed keeps the first sending's date.
    EXPECT_EQ(home.db().select("SELECT datesend FROM tmjs9 WHERE khm=1").first().text("datesend"), "08122026");
}

// Both sendings get the same minute and so the same name; the second file must replace the first,
// holding both tmjs2 rows (farms 1 and 3).
TEST_F(SendDataTest, ASecondSendingInTheSameMinuteReplacesTheFile) {
    sendData(home.data(), kEvening);
    storeFarmRow(home.db(), 2, FarmTitle{.khm = 3});
    sendData(home.data(), kEvening);
    EXPECT_EQ(outEntries(), QStringList{"56stavor0812262147.mdb"});
    SqlEngine out(outFile(), SqlEngine::Access::ReadOnly);
    EXPECT_EQ(out.select("SELECT * FROM tmjs2").size(), 2);
}

TEST_F(SendDataTest, AYearWithoutTablesAndNoDistrictsHasNothingToSend) {
    home.db().execute("DELETE FROM kodra");
    home.db().execute("DELETE FROM kodxoz");
    // Settings for 2030 leave no report rows of that year, and the districts and farms have been
    // deleted.
    home.db().execute("UPDATE k1obl SET god='2030'");
    const SendReport report = sendData(home.data(), kEvening);
    // One line for each of the 11 tables, then the closing line; index 10 is tmjs9, after kodra,
    // kodxoz and tmjs1 to tmjs8.
    EXPECT_EQ(report.lines.size(), 12);
    EXPECT_EQ(report.lines.at(0), "В таблицу kodra ничего не добавлено.");
    EXPECT_EQ(report.lines.at(10), "В таблицу tmjs9 ничего не добавлено.");
    EXPECT_EQ(report.lines.last(), "Все таблицы пустые. Нечего отправлять.");
}

TEST_F(SendDataTest, WithoutSettingsNothingIsWritten) {
    // With the k1obl settings row gone, sendData must throw before it writes anything.
    home.db().execute("DELETE FROM k1obl");
    try {
        sendData(home.data(), kEvening);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString(e.what()).contains("НАСТРОЙКА")) << e.what();
    }
    EXPECT_TRUE(outEntries().isEmpty());
    EXPECT_EQ(sentRows(), 0);
}

// Each failure comes at another step; none may leave a file or a mark behind.
TEST_F(SendDataTest, AFailureAnywhereLeavesNoFileAndNothingMarked) {
    struct Case {
        const char* name;
        std::function<void(TempProgramFolder&)> spoil;
        const char* message;
    };
    const Case cases[] = {
        {"out folder unusable",
         [](TempProgramFolder& h) {
             QDir(h.file("out")).removeRecursively();
             QFile f(h.file("out"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         "Не удалось создать файл"},
        {"blank holds a table of the same name",
         [](TempProgramFolder& h) { writeSqliteSource(h.file("stavorblank.mdb"), {{"tmjs5", {"x"}, {}}}); },
         "tmjs5"},
        {"file name taken by a folder",
         [](TempProgramFolder& h) { QDir().mkpath(h.file("out/56stavor0812262147.mdb")); },
         "Не удалось записать файл"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempProgramFolder fresh;
        fresh.addDemoFarms();
        storeFarmRow(fresh.db(), 5, FarmTitle{});
        c.spoil(fresh);
        try {
            sendData(fresh.data(), kEvening);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_TRUE(QString(e.what()).contains(c.message)) << e.what();
        }
        // Only files are listed, because the third case leaves its own folder in "out" on purpose.
        const QStringList left = QDir(fresh.file("out")).entryList(QDir::Files | QDir::Hidden);
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
        EXPECT_EQ(fresh.db().select("SELECT * FROM kodra WHERE send").size() +
                      fresh.db().select("SELECT * FROM tmjs5 WHERE send").size(),
                  0);
    }
}

} // namespace
