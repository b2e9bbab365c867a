// Times the level above collecting 80 regions' sent files of 2,000 titles each into one program
// folder, then the country's totals over them against their floor. Run by hand:
// collect_bench [runs [files]]
//
// The files are made beforehand and untimed: the generator's region under the first 80 region codes
// of the reference book, each written by the sending itself from one region's program folder. One
// file is collected into an empty program folder (median of the runs, each folder fresh), then
// every file into one more, each file timed on its own. The generated rows fail their tables'
// checks, so every file is taken with accept-failing, which lists each failing row as well.
//
// The country's floor: one INSERT…SELECT per table over every region's rows of the year, run in
// the bare engine through its C interface (its own connection, default settings, one commit).
#include "RegionGenerator.h"
#include "TotalsFloorQuery.h"
#include "domain/collect/CollectData.h"
#include "domain/db/Database.h"
#include "domain/db/ProgramFolder.h"
#include "domain/db/Schema.h"
#include "domain/exchange/SendData.h"
#include "domain/tables/TitleResolver.h"
#include "domain/totals/RegionalTotals.h"
#include "domain/totals/TotalsLog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

constexpr int kYear = 2026;
constexpr int kTitles = 2000;
const QDateTime kSent(QDate(2026, 12, 1), QTime(9, 0));

struct Timing {
    double wallMs = 0;
    double cpuMs = 0;
};

double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

Timing timed(const std::function<void()>& step) {
    QElapsedTimer timer;
    const double cpuStart = cpuMs();
    timer.start();
    step();
    return {double(timer.nsecsElapsed()) / 1e6, cpuMs() - cpuStart};
}

// The median of each figure on its own.
Timing median(std::vector<Timing> runs) {
    const size_t middle = runs.size() / 2;
    Timing m;
    std::nth_element(runs.begin(), runs.begin() + long(middle), runs.end(),
                     [](const Timing& a, const Timing& b) { return a.wallMs < b.wallMs; });
    m.wallMs = runs.at(middle).wallMs;
    std::nth_element(runs.begin(), runs.begin() + long(middle), runs.end(),
                     [](const Timing& a, const Timing& b) { return a.cpuMs < b.cpuMs; });
    m.cpuMs = runs.at(middle).cpuMs;
    return m;
}

QString loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readLine()).trimmed() : QStringLiteral("?");
}

// One region's installation sending the generator's region under each code in turn.
QStringList sendRegions(const QString& folder, int count) {
    prepareProgramFolder(folder);
    Database data(folder);
    SqlEngine& db = data.db();
    QStringList emptied{QStringLiteral("kodra"), QStringLiteral("kodxoz"), QStringLiteral("k1obl")};
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        emptied << Schema::dataTable(t);
    QStringList files;
    for (const SqlRow& row : db.select(QStringLiteral("SELECT kod FROM spobl ORDER BY kod LIMIT ?"), {count})) {
        const GeneratedRegion region{int(row.integer(0)), kYear, 1, kTitles};
        db.transaction([&] {
            for (const QString& table : emptied)
                db.execute(QStringLiteral("DELETE FROM ") + table);
            db.execute(QStringLiteral("INSERT INTO k1obl(cobl,god) VALUES (?,?)"), {region.code, QString::number(kYear)});
            addRegionNames(db, region);
            for (int t = 1; t <= Schema::kReportTableCount; ++t)
                fillRegionTable(db, t, region);
        });
        files << sendData(data, kSent).file;
    }
    return files;
}

void collectTaken(Database& centre, const QString& file) {
    const CollectedFile collected = collectFile(centre.db(), file, {true, false}, kSent.addDays(1));
    if (collected.outcome != CollectOutcome::Taken) {
        std::fprintf(stderr, "%s\n", qPrintable(collected.line));
        std::exit(1);
    }
}

// The country's floor: the same nine tables, one INSERT…SELECT each, in one transaction.
class CountryFloor {
public:
    explicit CountryFloor(const QString& file) {
        sqlite3_open_v2(QFile::encodeName(file).constData(), &handle_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(handle_, 3000);
        for (int t = 1; t <= Schema::kReportTableCount; ++t) {
            const QString columns = Schema::dataColumns(t).join(u',') + QStringLiteral(",oblm,kkhm,porm,godm");
            statements_.push_back(
                {QStringLiteral("DELETE FROM %1 WHERE oblm=0 AND godm=?1").arg(Schema::totalsTable(t)).toStdString(),
                 QStringLiteral("INSERT INTO %1(%2) %3")
                     .arg(Schema::totalsTable(t), columns, floorLevelsQuery(t, true))
                     .toStdString()});
        }
    }
    ~CountryFloor() { sqlite3_close(handle_); }
    CountryFloor(const CountryFloor&) = delete;
    CountryFloor& operator=(const CountryFloor&) = delete;

    void run() {
        exec("BEGIN IMMEDIATE");
        for (const auto& [erase, insert] : statements_) {
            step(erase);
            step(insert);
        }
        exec("COMMIT");
    }

private:
    void exec(const char* sql) {
        if (sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "floor: %s\n", sqlite3_errmsg(handle_));
    }
    void step(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle_, sql.c_str(), -1, &statement, nullptr);
        sqlite3_bind_int(statement, 1, kYear);
        if (sqlite3_step(statement) != SQLITE_DONE)
            std::fprintf(stderr, "floor: %s\n", sqlite3_errmsg(handle_));
        sqlite3_finalize(statement);
    }

    sqlite3* handle_ = nullptr;
    std::vector<std::pair<std::string, std::string>> statements_;
};

class SilentLog : public TotalsLog {
public:
    void logLine(const QString&) override {}
};

// Each side as a series after one unmeasured run: the other side's writes from its own connection
// would otherwise empty this side's page cache every time.
Timing series(int runs, const std::function<void()>& step) {
    step();
    std::vector<Timing> times;
    for (int r = 0; r < runs; ++r)
        times.push_back(timed(step));
    return median(times);
}

void printRow(const char* step, int files, const Timing& t, const char* against = "", double ratio = 0,
              double cpuRatio = 0) {
    std::printf("%-22s %5d %10.1f %10.1f", step, files, t.wallMs, t.cpuMs);
    if (*against)
        std::printf("   %.2f (CPU %.2f) %s", ratio, cpuRatio, against);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    const int count = argc > 2 ? std::clamp(QString::fromLocal8Bit(argv[2]).toInt(), 1, 80) : 80;
    std::printf("Collecting %d region files of %d titles each; load average before: %s\n", count, kTitles,
                qPrintable(loadAverage()));
    QTemporaryDir regions;
    const QStringList files = sendRegions(regions.path(), count);
    std::printf("%-22s %5s %10s %10s\n", "step", "files", "wall ms", "CPU ms");

    std::vector<Timing> single;
    for (int r = 0; r < runs; ++r) {
        QTemporaryDir home;
        prepareProgramFolder(home.path());
        Database centre(home.path());
        single.push_back(timed([&] { collectTaken(centre, files.first()); }));
    }
    const Timing one = median(single);
    printRow("collect one file", 1, one);

    QTemporaryDir home;
    prepareProgramFolder(home.path());
    Database centre(home.path());
    std::vector<Timing> each;
    for (const QString& file : files)
        each.push_back(timed([&] { collectTaken(centre, file); }));
    Timing all;
    for (const Timing& t : each)
        all.wallMs += t.wallMs, all.cpuMs += t.cpuMs;
    printRow("collect every file", count, all, "of one file", all.wallMs / one.wallMs, all.cpuMs / one.cpuMs);
    printRow("  the first", 1, each.front());
    printRow("  the median", 1, median(each));
    printRow("  the last", 1, each.back());

    // As the program finds the database at its start: the cache is sized for the file then.
    centre.reopen();
    SilentLog log;
    const QString year = QString::number(kYear);
    CountryFloor floor(centre.workingFile());
    const Timing floorTime = series(runs, [&] { floor.run(); });
    const Timing country = series(runs, [&] { computeRegionalTotals(centre.db(), kAllRegionsName, year, log); });
    printRow("country floor", count, floorTime);
    printRow("country totals", count, country, "of the floor", country.wallMs / floorTime.wallMs,
             country.cpuMs / floorTime.cpuMs);
    std::printf("load average after: %s\n", qPrintable(loadAverage()));
    return 0;
}
