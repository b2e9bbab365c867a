// Times the regional totals against their floors on synthetic regions of 2,000, 8,000 and 32,000
// titles a year over ten years, every table filled. Run by hand:
//   totals_bench [runs [largest region]] [--database CONN] [--server-only]
// The consistency report and the status report of the same region and year are timed too, the
// consistency report against its floor; the status report has none. At the end both reports of
// the two larger regions run in turns, which gives how they grow with the region.
//
// The server column (rows "pg …"): the same region in a PostgreSQL database, the one --database
// names (a throw-away database made by `stavor db-init`: region 56's districts, farms and rows are
// replaced) or a fresh copy of the test cluster's template when STAVOR_TEST_PG is set
// (scripts/pg-test-cluster.sh build bench/totals_bench …). The computation, the export and the whole
// `stavor totals --database CONN --export` against the server's own floor: the same nine
// INSERT…SELECT in one transaction, through libpq on a connection of their own, and as a process
// run by psql. Their CPU time adds the server's processes to the benchmark's or the child's own.
//
// Floors: the computation as one INSERT…SELECT per table run in the bare engine through its C
// interface (its own connection, default settings, the same one commit); the export as a plain
// loop of the same libxlsxwriter calls over values read beforehand, in process and as a whole
// process of its own (export_floor, which loads the library alone); the consistency report as the
// nine tables and the reference books read once through the C interface into plain arrays.
#include "PlainWorkbook.h"
#include "ServerFloor.h"
#include "domain/consistency/ConsistencyCheck.h"
#include "domain/db/Database.h"
#include "domain/db/ProgramFolder.h"
#include "domain/db/Schema.h"
#include "domain/service/StatusReport.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/spreadsheet/XlsxWriter.h"
#include "domain/tables/CrossTableChecks.h"
#include "domain/totals/RegionalTotals.h"
#include "domain/totals/TotalsExport.h"
#include "domain/totals/TotalsLog.h"
#include "RegionGenerator.h"
#include "TotalsFloorQuery.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <functional>
#include <iterator>
#include <memory>
#include <numeric>
#include <sqlite3.h>
#include <string>
#include <sys/resource.h>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kYears = 10;
constexpr int kFirstYear = 2017;
constexpr int kLastYear = kFirstYear + kYears - 1;
const QString kRegion = QStringLiteral("Оренбургская область");

class SilentLog : public TotalsLog {
public:
    void logLine(const QString&) override {}
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Wall-clock and CPU milliseconds: the CPU figure stays meaningful while the machine is busy.
struct Timing {
    double wallMs;
    double cpuMs;
};

// The CPU milliseconds a server on this machine spent in the step, 0 without one.
double serverCpuMs(const ServerCpuClock* server) { return server ? std::max(0.0, server->ms()) : 0.0; }

Timing timeOnce(const std::function<void()>& step, const ServerCpuClock* server = nullptr) {
    QElapsedTimer timer;
    timer.start();
    const double serverStart = serverCpuMs(server);
    const std::clock_t cpuStart = std::clock();
    step();
    return {double(timer.nsecsElapsed()) / 1e6, 1000.0 * double(std::clock() - cpuStart) / CLOCKS_PER_SEC +
                                                    serverCpuMs(server) - serverStart};
}

// The CPU milliseconds the finished child processes have used so far.
double childrenCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// One run of a program to its end, timed by the wall clock and by its own CPU time.
Timing runProcess(const QString& program, const QStringList& arguments, const QString& input = {},
                  const ServerCpuClock* server = nullptr) {
    QProcess process;
    if (!input.isEmpty())
        process.setStandardInputFile(input);
    const double cpuBefore = childrenCpuMs() + serverCpuMs(server);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.waitForFinished(-1);
    const Timing t{double(timer.nsecsElapsed()) / 1e6, childrenCpuMs() + serverCpuMs(server) - cpuBefore};
    if (process.exitCode() != 0)
        std::fprintf(stderr, "%s: %s\n", qPrintable(program), process.readAllStandardError().constData());
    return t;
}

// The computation's floor: the same nine tables, one INSERT…SELECT each, in one transaction.
class BareComputation {
public:
    explicit BareComputation(const QString& file) {
        sqlite3_open_v2(QFile::encodeName(file).constData(), &handle_, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(handle_, 3000);
        for (int t = 1; t <= Schema::kReportTableCount; ++t) {
            QStringList columns = Schema::dataColumns(t);
            columns << QStringLiteral("oblm,kkhm,porm,godm");
            sql_.push_back(QStringLiteral("INSERT INTO %1(%2) %3")
                               .arg(Schema::totalsTable(t), columns.join(u','), floorLevelsQuery(t))
                               .toStdString());
        }
    }
    ~BareComputation() { sqlite3_close(handle_); }

    // The same transaction as a script for the engine's shell, with the scope written in.
    void writeScript(const QString& path, int year) const {
        QFile script(path);
        script.open(QIODevice::WriteOnly);
        script.write("BEGIN IMMEDIATE;\n");
        for (int t = 1; t <= Schema::kReportTableCount; ++t) {
            QString sql = QString::fromStdString(sql_.at(size_t(t - 1)));
            sql.replace(sql.indexOf(u'?'), 1, QStringLiteral("56"));
            sql.replace(sql.indexOf(u'?'), 1, QString::number(year));
            script.write(QStringLiteral("DELETE FROM stmjs%1;\n%2;\n").arg(t).arg(sql).toUtf8());
        }
        script.write("COMMIT;\n");
    }

    void run(int year) {
        exec("BEGIN IMMEDIATE");
        for (int t = 1; t <= Schema::kReportTableCount; ++t) {
            exec(("DELETE FROM stmjs" + std::to_string(t)).c_str());
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(handle_, sql_.at(size_t(t - 1)).c_str(), -1, &statement, nullptr);
            sqlite3_bind_int(statement, 1, 56);
            sqlite3_bind_int(statement, 2, year);
            if (sqlite3_step(statement) != SQLITE_DONE)
                std::fprintf(stderr, "floor: %s\n", sqlite3_errmsg(handle_));
            sqlite3_finalize(statement);
        }
        exec("COMMIT");
    }

private:
    void exec(const char* sql) {
        if (sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            std::fprintf(stderr, "floor: %s\n", sqlite3_errmsg(handle_));
    }

    sqlite3* handle_ = nullptr;
    std::vector<std::string> sql_;
};

// The consistency report's floor: the nine tables and the five reference books each read once in
// the bare engine through its C interface into plain arrays; the titles matched by their codes,
// named, put in list order and compared side by side, each finding kept as numbers.
class BareConsistency {
public:
    explicit BareConsistency(const QString& file) {
        sqlite3_open_v2(QFile::encodeName(file).constData(), &handle_, SQLITE_OPEN_READONLY, nullptr);
        QHash<std::pair<int, QString>, int> places;
        for (int t = 1; t <= Schema::kReportTableCount; ++t) {
            QStringList columns;
            for (const CrossTableComparison& c : crossTableComparisons())
                for (const TableColumn& side : c.left + c.right)
                    if (side.table == t && !places.contains({t, side.column})) {
                        places.insert({t, side.column}, valueCount_++);
                        columns << QStringLiteral("t.") + side.column;
                        tablePlaces_[t].push_back(valueCount_ - 1);
                    }
            const std::string sql = statement(t, columns).toStdString();
            sqlite3_prepare_v2(handle_, sql.c_str(), -1, &statements_[t], nullptr);
        }
        for (const CrossTableComparison& c : crossTableComparisons()) {
            Sides& sides = sides_.emplace_back();
            for (const TableColumn& l : c.left)
                sides.left.push_back(places.value({l.table, l.column}));
            for (const TableColumn& r : c.right)
                sides.right.push_back(places.value({r.table, r.column}));
        }
    }
    ~BareConsistency() {
        for (sqlite3_stmt* s : statements_)
            sqlite3_finalize(s);
        sqlite3_close(handle_);
    }

    // The number of findings.
    size_t run(int year) {
        titles_.clear(), values_.clear(), index_.clear(), findings_.clear();
        regions_ = book("SELECT im, kod FROM spobl");
        districts_ = book("SELECT im, kodr, kodraj FROM kodra");
        farms_ = book("SELECT im, kodr, kodraj, kodx FROM kodxoz");
        categories_ = book("SELECT imy, kkx FROM kodkx");
        breeds_ = book("SELECT im, kod FROM sppor");
        for (int t = 1; t <= Schema::kReportTableCount; ++t)
            read(t, year);
        std::vector<size_t> order(titles_.size());
        std::iota(order.begin(), order.end(), size_t(0));
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const Title &x = titles_[a], &y = titles_[b];
            return std::tie(x.year, x.names) < std::tie(y.year, y.names);
        });
        for (const size_t i : order) {
            const long long* v = values_.data() + i * size_t(valueCount_);
            for (size_t c = 0; c < sides_.size(); ++c) {
                const long long left = sum(sides_[c].left, v), right = sum(sides_[c].right, v);
                if (left != right)
                    findings_.push_back({i, c, left, right});
            }
        }
        return findings_.size();
    }

private:
    struct Title {
        long long year;
        std::array<std::string, 5> names;
        unsigned tables;
    };
    struct Sides {
        std::vector<int> left, right;
    };
    struct Finding {
        size_t title, comparison;
        long long left, right;
    };

    // In title order, as the index on the year and the title gives the rows: by the engine's own
    // choice (the index on region and year) a large region's rows are visited out of their order,
    // page by page again and again, and the default page cache no longer holds them.
    static QString statement(int table, const QStringList& columns) {
        return QStringLiteral("SELECT oblm, rnm, khm, kkhm, porm, godm, %2 FROM %1 t WHERE t.godm=? AND t.oblm=? "
                              "ORDER BY godm, oblm, rnm, khm, kkhm, porm")
            .arg(Schema::dataTable(table), columns.join(u','));
    }

    // A reference book's names by its codes joined with '/'.
    using Book = std::unordered_map<std::string, std::string>;
    Book book(const char* sql) {
        Book names;
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(handle_, sql, -1, &s, nullptr);
        const int codes = sqlite3_column_count(s) - 1;
        while (sqlite3_step(s) == SQLITE_ROW) {
            std::string key = text(s, 1);
            for (int i = 2; i <= codes; ++i)
                key.append("/").append(text(s, i));
            names.try_emplace(key, text(s, 0));
        }
        sqlite3_finalize(s);
        return names;
    }

    static std::string text(sqlite3_stmt* s, int column) {
        return reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    }

    // The five names of the codes in fields 0 to 4, or false when one has no partner.
    bool name(sqlite3_stmt* s, std::array<std::string, 5>& names) {
        const std::string region = text(s, 0), district = text(s, 1);
        const Book::const_iterator found[5] = {regions_.find(region), districts_.find(region + "/" + district),
                                               farms_.find(region + "/" + district + "/" + text(s, 2)),
                                               categories_.find(text(s, 3)), breeds_.find(text(s, 4))};
        const Book* books[5] = {&regions_, &districts_, &farms_, &categories_, &breeds_};
        for (size_t i = 0; i < 5; ++i) {
            if (found[i] == books[i]->end())
                return false;
            names[i] = found[i]->second;
        }
        return true;
    }

    static long long sum(const std::vector<int>& side, const long long* values) {
        long long s = 0;
        for (const int p : side)
            s += values[p];
        return s;
    }

    void read(int table, int year) {
        sqlite3_stmt* s = statements_[table];
        sqlite3_bind_int(s, 1, year);
        sqlite3_bind_int(s, 2, 56);
        std::string key;
        std::array<std::string, 5> names;
        while (sqlite3_step(s) == SQLITE_ROW) {
            key.clear();
            for (int i = 0; i < 6; ++i)
                key.append(reinterpret_cast<const char*>(sqlite3_column_text(s, i))).push_back('/');
            auto it = index_.find(key);
            if (it == index_.end()) {
                const bool named = name(s, names);
                it = index_.emplace(key, named ? titles_.size() : kLeftOut).first;
                if (named) {
                    titles_.push_back(Title{sqlite3_column_int64(s, 5), names, 0});
                    values_.resize(values_.size() + size_t(valueCount_));
                }
            }
            if (it->second == kLeftOut)
                continue;
            titles_[it->second].tables |= 1u << table;
            long long* v = values_.data() + it->second * size_t(valueCount_);
            for (size_t i = 0; i < tablePlaces_[table].size(); ++i)
                v[tablePlaces_[table][i]] = sqlite3_column_int64(s, 6 + int(i));
        }
        sqlite3_reset(s);
    }

    sqlite3* handle_ = nullptr;
    std::array<sqlite3_stmt*, Schema::kReportTableCount + 1> statements_{};
    std::array<std::vector<int>, Schema::kReportTableCount + 1> tablePlaces_;
    int valueCount_ = 0;
    std::vector<Sides> sides_;
    std::vector<Title> titles_;
    std::vector<long long> values_;
    static constexpr size_t kLeftOut = ~size_t(0);
    std::unordered_map<std::string, size_t> index_; // kLeftOut: a title without names
    std::vector<Finding> findings_;
    Book regions_, districts_, farms_, categories_, breeds_;
};

// The export's floor: the workbook taken out beforehand as plain library-call arguments, then
// written with the same library calls in one loop.
PlainWorkbook plainWorkbook(const Workbook& book) {
    PlainWorkbook plain;
    for (FormatId id = 0; id < book.formats().size(); ++id)
        plain.formats.push_back(libraryFormat(book.formats().at(id)));
    for (int i = 0; i < book.sheetCount(); ++i) {
        const Worksheet& sheet = book.sheetAt(i);
        PlainSheet& out = plain.sheets.emplace_back();
        out.name = sheet.name().toStdString();
        out.setup = librarySheetSetup(sheet);
        for (const CellRange& m : sheet.mergedRanges())
            out.merges.push_back({lxw_row_t(m.first().row - 1), lxw_row_t(m.last().row - 1),
                                  lxw_col_t(m.first().column - 1), lxw_col_t(m.last().column - 1),
                                  sheet.formatId(m.first())});
        sheet.forEachCell([&](CellAddress cell, const CellValue& value, FormatId format) {
            const PlainCell::Kind kind = value.isNumber() ? PlainCell::Number
                                         : value.isText() ? PlainCell::Text
                                                          : PlainCell::Blank;
            out.cells.push_back({lxw_row_t(cell.row - 1), lxw_col_t(cell.column - 1), kind, value.number(),
                                 value.text().toStdString(), format});
        });
    }
    plain.activeSheet = book.activeSheet();
    return plain;
}

void printRow(const char* name, int titles, const Timing& stavor, const Timing& floor) {
    std::printf("%-15s %6d %9.1f %9.1f %9.1f %9.1f %7.2f %7.2f\n", name, titles, stavor.wallMs, stavor.cpuMs,
                floor.wallMs, floor.cpuMs, stavor.wallMs / floor.wallMs, stavor.cpuMs / floor.cpuMs);
    std::fflush(stdout);
}

// Each side runs as a series after one unmeasured run: the other side's writes from its own
// connection would otherwise empty this side's page cache every time.
Timing medianOf(const std::function<void()>& step, int runs, const ServerCpuClock* server = nullptr) {
    step();
    std::vector<double> wall, cpu;
    for (int r = 0; r < runs; ++r) {
        const Timing t = timeOnce(step, server);
        wall.push_back(t.wallMs);
        cpu.push_back(t.cpuMs);
    }
    return {median(wall), median(cpu)};
}

void measure(const char* name, int titles, int runs, const std::function<void()>& step) {
    const Timing t = medianOf(step, runs);
    std::printf("%-15s %6d %9.1f %9.1f %9s %9s %7s %7s\n", name, titles, t.wallMs, t.cpuMs, "-", "-", "-", "-");
    std::fflush(stdout);
}

void compare(const char* name, int titles, int runs, const std::function<void()>& stavor,
             const std::function<void()>& floor, const ServerCpuClock* server = nullptr) {
    const Timing floorTiming = medianOf(floor, runs, server);
    const Timing stavorTiming = medianOf(stavor, runs, server);
    printRow(name, titles, stavorTiming, floorTiming);
}

// Steps that leave the database alone run in turns after one unmeasured run each, so that a
// passing load on the machine weighs on both sides alike.
void compareInTurns(const char* name, int titles, int runs, const std::function<void()>& stavor,
                    const std::function<void()>& floor, const ServerCpuClock* server = nullptr) {
    stavor();
    floor();
    std::vector<double> sw, sc, fw, fc;
    for (int r = 0; r < runs; ++r) {
        const Timing s = timeOnce(stavor, server);
        const Timing f = timeOnce(floor, server);
        sw.push_back(s.wallMs), sc.push_back(s.cpuMs);
        fw.push_back(f.wallMs), fc.push_back(f.cpuMs);
    }
    printRow(name, titles, {median(sw), median(sc)}, {median(fw), median(fc)});
}

// Whole processes in turns: `stavor` with the arguments against the engine's own program running
// the computation's floor followed by the export's floor program writing the same workbook.
void compareProcesses(const char* name, int titles, int runs, const QStringList& stavorArguments,
                      const std::function<Timing()>& computationFloor, const QStringList& exportFloorArguments,
                      const ServerCpuClock* server = nullptr) {
    std::vector<double> sw, sc, fw, fc;
    for (int r = 0; r < runs; ++r) {
        const Timing s = runProcess(QStringLiteral(STAVOR_EXECUTABLE), stavorArguments, {}, server);
        const Timing f = computationFloor();
        const Timing e = runProcess(QStringLiteral(EXPORT_FLOOR_EXECUTABLE), exportFloorArguments);
        sw.push_back(s.wallMs), sc.push_back(s.cpuMs);
        fw.push_back(f.wallMs + e.wallMs), fc.push_back(f.cpuMs + e.cpuMs);
    }
    printRow(name, titles, {median(sw), median(sc)}, {median(fw), median(fc)});
}

QString preparedFolder(const QTemporaryDir& home) {
    prepareProgramFolder(home.path());
    return home.path();
}

// A generated region in a program folder of its own, kept for the growth measured at the end.
struct BenchRegion {
    explicit BenchRegion(int titles) : titlesPerYear(titles) {}

    int titlesPerYear;
    QTemporaryDir home;
    Database data{preparedFolder(home)};
};

void checkRegion(SqlEngine& db) { checkConsistency(db, QStringLiteral("56"), QString::number(kLastYear)); }

void reportStatus(SqlEngine& db) {
    if (const auto message = buildStatusReport(db, kRegion, QString::number(kLastYear)))
        std::fprintf(stderr, "status: %s\n", qPrintable(*message));
}

// One region size: a fresh program folder filled with titlesPerYear titles a year.
void measureRegion(BenchRegion& kept, int runs) {
    const int titlesPerYear = kept.titlesPerYear;
    const QString home = kept.home.path();
    Database& data = kept.data;
    SqlEngine& db = data.db();
    db.transaction([&] {
        const GeneratedRegion region{56, kFirstYear, kYears, titlesPerYear};
        addRegionNames(db, region);
        for (int t = 1; t <= Schema::kReportTableCount; ++t)
            fillRegionTable(db, t, region);
    });
    // As the program finds the database at its start: the cache is sized for the file then.
    data.reopen();
    SilentLog log;
    const QString year = QString::number(kLastYear);
    BareComputation bare(data.workingFile());
    computeRegionalTotals(db, kRegion, year, log);
    const PlainWorkbook plain = plainWorkbook(buildTotalsWorkbook(db, kRegion, year, log));
    const QString stavorFile = QDir(home).filePath("outstavor.xlsx");
    const std::string floorFile = QFile::encodeName(QDir(home).filePath("floor.xlsx")).toStdString();

    compare("computation", titlesPerYear, runs, [&] { computeRegionalTotals(db, kRegion, year, log); },
            [&] { bare.run(kLastYear); });
    // The export reads the totals as the computation leaves them, as the save button does.
    computeRegionalTotals(db, kRegion, year, log);
    compareInTurns("export", titlesPerYear, runs,
            [&] { saveXlsx(buildTotalsWorkbook(db, kRegion, year, log), stavorFile); },
            [&] { writePlainWorkbook(plain, floorFile); });
    // Whole processes: `stavor totals --export` against the engine's shell running the floor's
    // statements, and the export's floor program writing the same workbook from its saved
    // library-call arguments.
    const QString script = QDir(home).filePath("floor.sql");
    bare.writeScript(script, kLastYear);
    const QString plainFile = QDir(home).filePath("floor.plain");
    savePlainWorkbook(plain, QFile::encodeName(plainFile).toStdString());
    compareProcesses("process", titlesPerYear, runs,
                     {"totals", "--home", home, "--region", kRegion, "--year", year, "--export"},
                     [&] { return runProcess(QStringLiteral("sqlite3"), {data.workingFile()}, script); },
                     {plainFile, QString::fromStdString(floorFile)});
    BareConsistency bareCheck(data.workingFile());
    if (bareCheck.run(kLastYear) != size_t(checkConsistency(db, QStringLiteral("56"), year).findings.size()))
        std::fprintf(stderr, "consistency: the floor finds otherwise\n");
    compareInTurns("consistency", titlesPerYear, runs, [&] { checkRegion(db); }, [&] { bareCheck.run(kLastYear); });
    measure("status", titlesPerYear, runs, [&] { reportStatus(db); });
}

// How the reports grow from the smaller region to the larger one, the two checked in turns: a
// load passing over the machine during one region's series would otherwise tilt the ratio.
void measureGrowth(BenchRegion& smaller, BenchRegion& larger, int runs) {
    BareConsistency bareSmaller(smaller.data.workingFile()), bareLarger(larger.data.workingFile());
    const std::function<void()> steps[] = {
        [&] { checkRegion(smaller.data.db()); }, [&] { checkRegion(larger.data.db()); },
        [&] { bareSmaller.run(kLastYear); },      [&] { bareLarger.run(kLastYear); },
        [&] { reportStatus(smaller.data.db()); }, [&] { reportStatus(larger.data.db()); }};
    std::vector<double> wall[std::size(steps)];
    for (int r = -1; r < runs; ++r)
        for (size_t i = 0; i < std::size(steps); ++i)
            if (const Timing t = timeOnce(steps[i]); r >= 0)
                wall[i].push_back(t.wallMs);
    std::printf("growth from %d to %d titles, the two in turns, medians of %d runs (wall ms):\n", smaller.titlesPerYear,
                larger.titlesPerYear, runs);
    const char* names[] = {"consistency", "  its floor", "status"};
    for (size_t i = 0; i < std::size(names); ++i) {
        const double from = median(wall[2 * i]), to = median(wall[2 * i + 1]);
        std::printf("%-15s %9.1f %9.1f %7.2f\n", names[i], from, to, to / from);
    }
    std::fflush(stdout);
}

// The same region size on the server: the generated region replaces region 56 in the database.
void measureServerRegion(int titlesPerYear, int runs, const QString& connection) {
    QTemporaryDir home;
    prepareProgramFolder(home.path());
    DatabaseLocation location;
    location.connection = connection;
    Database data(home.path(), QLatin1String(ReferenceData::kBuiltIn), location);
    SqlEngine& db = data.db();
    db.transaction([&] {
        const GeneratedRegion region{56, kFirstYear, kYears, titlesPerYear};
        db.execute(QStringLiteral("DELETE FROM kodxoz WHERE kodr=56"));
        db.execute(QStringLiteral("DELETE FROM kodra WHERE kodr=56"));
        for (int t = 1; t <= Schema::kReportTableCount; ++t) {
            db.execute(QStringLiteral("DELETE FROM %1 WHERE oblm=56").arg(Schema::dataTable(t)));
            db.execute(QStringLiteral("DELETE FROM %1 WHERE oblm=56").arg(Schema::totalsTable(t)));
        }
        addRegionNames(db, region);
        for (int t = 1; t <= Schema::kReportTableCount; ++t)
            fillRegionTable(db, t, region);
    });
    // The statistics the server's autovacuum gathers after such a load, for both sides' plans.
    db.execute(QStringLiteral("ANALYZE"));
    const ServerCpuClock server(connection);
    SilentLog log;
    const QString year = QString::number(kLastYear);
    BareServerComputation bare(connection);
    computeRegionalTotals(db, kRegion, year, log);
    const PlainWorkbook plain = plainWorkbook(buildTotalsWorkbook(db, kRegion, year, log));
    const QString stavorFile = QDir(home.path()).filePath("outstavor.xlsx");
    const QString floorFile = QDir(home.path()).filePath("floor.xlsx");

    compare("pg computation", titlesPerYear, runs, [&] { computeRegionalTotals(db, kRegion, year, log); },
            [&] { bare.run(56, kLastYear); }, &server);
    computeRegionalTotals(db, kRegion, year, log);
    compareInTurns(
        "pg export", titlesPerYear, runs, [&] { saveXlsx(buildTotalsWorkbook(db, kRegion, year, log), stavorFile); },
        [&] { writePlainWorkbook(plain, QFile::encodeName(floorFile).toStdString()); }, &server);
    const QString script = QDir(home.path()).filePath("floor.sql");
    bare.writeScript(script, 56, kLastYear);
    const QString plainFile = QDir(home.path()).filePath("floor.plain");
    savePlainWorkbook(plain, QFile::encodeName(plainFile).toStdString());
    compareProcesses(
        "pg process", titlesPerYear, runs,
        {"totals", "--home", home.path(), "--database", connection, "--region", kRegion, "--year", year, "--export"},
        [&] {
            return runProcess(QStringLiteral("psql"),
                              {"-X", "-q", "-v", "ON_ERROR_STOP=1", "-d", connection, "-f", script}, {}, &server);
        },
        {plainFile, floorFile}, &server);
}

QString loadAverage() {
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readLine()).trimmed() : QStringLiteral("?");
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool serverOnly = arguments.removeAll(QStringLiteral("--server-only")) > 0;
    QString given;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--database")); at >= 0 && at + 1 < arguments.size()) {
        given = arguments.at(at + 1);
        arguments.remove(at, 2);
    }
    const int runs = arguments.size() > 0 ? std::max(1, arguments.at(0).toInt()) : 15;
    const int largest = arguments.size() > 1 ? arguments.at(1).toInt() : 32000;
    const BenchServerDatabase server(given);
    if (serverOnly && server.connection().isEmpty()) {
        std::fprintf(stderr, "--server-only needs --database CONN or STAVOR_TEST_PG\n");
        return 2;
    }
    std::printf("Regions of N titles a year over %d years, every table filled; medians in ms of %d runs "
                "(fewer for the larger regions); load average %s\n",
                kYears, runs, qPrintable(loadAverage()));
    std::fflush(stdout);
    std::printf("%-15s %6s %9s %9s %9s %9s %7s %7s\n", "step", "N", "wall", "CPU", "floor", "floorCPU", "ratio",
                "ratioCPU");
    const struct {
        int titles;
        int runs;
    } regions[] = {{2000, runs}, {8000, std::max(3, runs / 2)}, {32000, std::max(3, runs / 3)}};
    std::vector<std::unique_ptr<BenchRegion>> kept;
    for (const auto& region : regions) {
        if (region.titles > largest)
            continue;
        if (!serverOnly) {
            kept.push_back(std::make_unique<BenchRegion>(region.titles));
            measureRegion(*kept.back(), region.runs);
        }
        if (!server.connection().isEmpty())
            measureServerRegion(region.titles, region.runs, server.connection());
    }
    if (kept.size() == std::size(regions))
        measureGrowth(*kept[1], *kept[2], runs);
    std::printf("load average %s\n", qPrintable(loadAverage()));
    return 0;
}
