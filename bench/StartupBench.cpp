// Times the start of the windows to the first idle of the main window against a bare Qt main
// window, each start a fresh process. Run by hand: startup_bench [runs]
//
// The program's side is the built program itself, started on a prepared program folder (settings
// made, 300 farms with three years of stored tables). The floor is startup_floor, which loads Qt
// Widgets only; started with --text it shows one line of text too, which shows what the fonts
// cost. All run on the platform QT_QPA_PLATFORM names (offscreen when unset: xcb needs a display,
// e.g. under xvfb-run) with the probe library preloaded, which reports the first idle on
// standard output and ends the process; the ratios are Stavor's time over each floor's.
#include "domain/db/Database.h"
#include "domain/db/ProgramFolder.h"
#include "domain/db/Schema.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int kDistricts = 12;
constexpr int kFarmsPerDistrict = 25;
constexpr int kBreeds = 2;
constexpr int kYears = 3;
constexpr int kStarts = 3; // Stavor and the two floors

void addFarms(SqlEngine& db) {
    QList<QVariantList> districts, farms;
    for (int d = 1; d <= kDistricts; ++d) {
        districts << QVariantList{56, 100 + d, QStringLiteral("Район %1").arg(d)};
        for (int f = 1; f <= kFarmsPerDistrict; ++f)
            farms << QVariantList{56, 100 + d, f, QStringLiteral("Хозяйство %1-%2").arg(d).arg(f)};
    }
    db.executeEach(QStringLiteral("INSERT INTO kodra(kodr,kodraj,im) VALUES(?,?,?)"), districts);
    db.executeEach(QStringLiteral("INSERT INTO kodxoz(kodr,kodraj,kodx,im) VALUES(?,?,?,?)"), farms);
}

// Every farm's tables of two breeds over the last three years; row i: farm (i%titles)/2, breed i%2+1.
void fillTable(SqlEngine& db, int table) {
    const QStringList columns = Schema::dataColumns(table);
    QStringList values;
    for (int k = 0; k < columns.size(); ++k)
        values << QStringLiteral("((i*31+%1*17)%200)+1").arg(k);
    const int titles = kDistricts * kFarmsPerDistrict * kBreeds;
    const QString farm = QStringLiteral("((i%") + QString::number(titles) + QStringLiteral(")/") +
                         QString::number(kBreeds) + u')';
    const QString perDistrict = QString::number(kFarmsPerDistrict);
    const QString title = QStringLiteral("56,101+") + farm + u'/' + perDistrict + u',' + farm + u'%' + perDistrict +
                          QStringLiteral("+1,22,i%") + QString::number(kBreeds) + QStringLiteral("+1,") +
                          QString::number(2027 - kYears) + QStringLiteral("+i/") + QString::number(titles);
    db.execute(QStringLiteral("INSERT INTO ") + Schema::dataTable(table) + u'(' + columns.join(u',') +
               QStringLiteral(",oblm,rnm,khm,kkhm,porm,godm) WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL "
                              "SELECT i+1 FROM n WHERE i<") +
               QString::number(titles * kYears - 1) + QStringLiteral(") SELECT ") + values.join(u',') + u',' +
               title + QStringLiteral(" FROM n"));
}

void prepareFolder(const QString& folder) {
    prepareProgramFolder(folder);
    Database data(folder);
    SqlEngine& db = data.db();
    db.transaction([&] {
        db.execute(QStringLiteral("INSERT INTO k1obl(cobl,god) VALUES(?,?)"), {56, QStringLiteral("2026")});
        addFarms(db);
        for (int t = 1; t <= Schema::kReportTableCount; ++t)
            fillTable(db, t);
    });
}

// The CPU milliseconds the finished child processes have used so far.
double childrenCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct Timing {
    double wallMs;
    double cpuMs;
};

// One start: wall-clock from starting the process to reading its line of first idle; CPU of the
// whole child, which ends right after that line.
Timing timeStart(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    const double cpuBefore = childrenCpuMs();
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    while (!process.canReadLine() && process.waitForReadyRead(30000)) {
    }
    const double wallMs = double(timer.nsecsElapsed()) / 1e6;
    const QByteArray line = process.readLine().trimmed();
    if (line != "idle") {
        // A window that never reports would otherwise stay open for good.
        process.kill();
        std::fprintf(stderr, "%s did not report its first idle: %s\n", qPrintable(program),
                     process.readAllStandardError().constData());
    }
    process.waitForFinished(-1);
    return {wallMs, childrenCpuMs() - cpuBefore};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 30;
    QTemporaryDir home;
    prepareFolder(home.path());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(STARTUP_PROBE_LIBRARY));
    const QString floor = QStringLiteral(STARTUP_FLOOR_EXECUTABLE);

    // One round unmeasured (the files into the page cache), then rounds of the three in turn.
    const struct {
        const char* name;
        QString program;
        QStringList arguments;
    } starts[kStarts] = {{"Stavor", QStringLiteral(STAVOR_EXECUTABLE), {QStringLiteral("--home"), home.path()}},
                         {"bare Qt main window", floor, {}},
                         {"  the same with a text line", floor, {QStringLiteral("--text")}}};
    std::vector<double> wall[kStarts], cpu[kStarts];
    for (int r = -1; r < runs; ++r) {
        for (int s = 0; s < kStarts; ++s) {
            const Timing t = timeStart(starts[s].program, starts[s].arguments, environment);
            if (r >= 0)
                wall[s].push_back(t.wallMs), cpu[s].push_back(t.cpuMs);
        }
    }
    std::printf("Start-up to the first idle of the main window, whole processes on the %s platform; medians in ms "
                "of %d runs\n"
                "(%d farms with %d years of stored tables)\n",
                qPrintable(environment.value(QStringLiteral("QT_QPA_PLATFORM"))), runs, kDistricts * kFarmsPerDistrict,
                kYears);
    std::printf("%-28s %9s %9s %9s %9s\n", "", "wall", "CPU", "ratio", "ratioCPU");
    std::printf("%-28s %9.1f %9.1f\n", starts[0].name, median(wall[0]), median(cpu[0]));
    for (int s = 1; s < kStarts; ++s)
        std::printf("%-28s %9.1f %9.1f %9.2f %9.2f\n", starts[s].name, median(wall[s]), median(cpu[s]),
                    median(wall[0]) / median(wall[s]), median(cpu[0]) / median(cpu[s]));
    return 0;
}
