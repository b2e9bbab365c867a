// Times receiving a file whose breed book holds 10,000 and 100,000 rows (the other six books a row
// each): once into a working database that lacks every key, once more into the same database,
// where every key is known and updated. Run by hand: receive_bench [runs]
#include "domain/db/Database.h"
#include "domain/db/ProgramFolder.h"
#include "domain/exchange/ReceiveData.h"
#include "domain/exchange/SourceLayouts.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

// Every book with its columns untyped, as another installation writes them; `rows` in sppor.
void writeIncoming(const QString& path, int rows) {
    SqlEngine file(path);
    file.transaction([&] {
        // Each reference book becomes a table whose columns carry names only, with no types.
        for (const SourceTableSpec& book : SourceLayouts::referenceBooks()) {
            const QStringList columns = book.columnNames();
            file.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(book.name, columns.join(u',')));
            QStringList values;
            // The first key gets i, which is unique from 1 to rows; Code columns get i%9+1, a
            // value from 1 to 9; every other column gets text built from i.
            for (const SourceColumn& c : book.columns)
                values << (c.name == book.keys.first() ? QStringLiteral("i")
                           : c.kind == ValueKind::Code  ? QStringLiteral("i%9+1")
                                                        : QStringLiteral("'Порода '||i"));
            // The recursive count produces rows rows for sppor and a single row for each other
            // book.
            file.execute(QStringLiteral("INSERT INTO %1 WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n "
                                        "WHERE i<%2) SELECT %3 FROM n")
                             .arg(book.name)
                             .arg(book.name == QLatin1String("sppor") ? rows : 1)
                             .arg(values.join(u',')));
        }
    });
}

double cpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Times {
    std::vector<double> wall;
    std::vector<double> cpu;
};

// The clocks cover receiveData alone. A refused file prints the report's lines and ends the whole
// benchmark, so a failed receive never enters the medians.
void timedReceive(Database& data, const QString& folder, Times& times) {
    QElapsedTimer timer;
    const double cpuStart = cpuMs();
    timer.start();
    const ReceiveReport report = receiveData(data.db(), folder);
    times.wall.push_back(double(timer.nsecsElapsed()) / 1e6);
    times.cpu.push_back(cpuMs() - cpuStart);
    if (!report.refusedFiles.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(report.lines.join(u'\n')));
        std::exit(1);
    }
}

// For an even count this takes the upper of the two middle values; with the default 5 runs it is
// the third value.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    std::printf("%-12s %8s %10s %10s %12s\n", "receiving", "rows", "wall ms", "CPU ms", "wall/1000");
    for (const int rows : {10000, 100000}) {
        Times fresh, known;
        // Each run builds a new program folder and incoming file, so the first receive always
        // meets an empty working database.
        for (int r = 0; r < runs; ++r) {
            QTemporaryDir home;
            prepareProgramFolder(home.path());
            writeIncoming(QDir(ProgramPaths::in(home.path())).filePath(QStringLiteral("books.mdb")), rows);
            Database data(home.path());
            timedReceive(data, home.path(), fresh);
            timedReceive(data, home.path(), known);
        }
        for (const auto& [name, times] : {std::pair("new keys", &fresh), std::pair("known keys", &known)}) {
            const double wall = median(times->wall);
            // The last column is wall time per 1,000 rows; for example, 250 ms for 100,000 rows
            // prints 2.50.
            std::printf("%-12s %8d %10.1f %10.1f %12.2f\n", name, rows, wall, median(times->cpu), wall * 1000 / rows);
        }
    }
    return 0;
}
