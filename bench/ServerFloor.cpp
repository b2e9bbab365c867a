/*
 * Measures the totals' floor on a PostgreSQL server through libpq. BareServerComputation builds,
 * for each report table, a DELETE of one region and year followed by an INSERT…SELECT, all between
 * BEGIN and COMMIT; it either sends these on its own connection or writes them to a script.
 * ServerCpuClock adds up the CPU time of the server's postmaster and its direct children from
 * /proc, so it works only on the server's own machine. BenchServerDatabase creates a database from
 * stavor_template on the cluster named by STAVOR_TEST_PG when no connection is given, and drops it
 * when destroyed.
 */
#include "ServerFloor.h"

#include "TotalsFloorQuery.h"
#include "domain/db/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <libpq-fe.h>
#include <unistd.h>

namespace {

// One statement's text run to its end; what the server refused goes to standard error.
void exec(pg_conn* connection, const QString& sql) {
    // Both a command and a query count as success; a refusal is printed, and the result is cleared
    // either way.
    PGresult* result = PQexec(connection, sql.toUtf8().constData());
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        std::fprintf(stderr, "server floor: %s\n", PQerrorMessage(connection));
    PQclear(result);
}

// A statement on the test cluster's maintenance database.
void onCluster(const QString& sql) {
    const QByteArray maintenance = (qEnvironmentVariable("STAVOR_TEST_PG") + QStringLiteral(" dbname=postgres")).toUtf8();
    pg_conn* c = PQconnectdb(maintenance.constData());
    exec(c, sql);
    PQfinish(c);
}

// The first line of a small text file, or empty.
QByteArray firstLine(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
}

// A process's parent and its own and its reaped children's CPU time in clock ticks, from
// /proc/PID/stat: the fields after the command's closing parenthesis.
struct ProcessTimes {
    long parent = -1;
    double ticks = 0;
};

ProcessTimes processTimes(const QString& pid) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = file.readAll();
    // Fields are cut after the last ')', so a command name that contains spaces or parentheses
    // cannot shift them; fields[0] is the state.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // An unreadable or short line gives parent -1 and 0 ticks, so a process that exits while /proc
    // is being read adds nothing.
    if (fields.size() < 15)
        return {};
    // State is field 3 of the line, so the parent is field 4 and the four times 14 to 17.
    return {fields.at(1).toLong(),
            fields.at(11).toDouble() + fields.at(12).toDouble() + fields.at(13).toDouble() + fields.at(14).toDouble()};
}

} // namespace

BareServerComputation::BareServerComputation(const QString& connection)
    : connection_(PQconnectdb(connection.toUtf8().constData())) {
    if (PQstatus(connection_) != CONNECTION_OK)
        std::fprintf(stderr, "server floor: %s\n", PQerrorMessage(connection_));
}

BareServerComputation::~BareServerComputation() { PQfinish(connection_); }

// The list holds 2 + 2 × the table count statements, and the deletes come before the inserts so
// that old totals are not doubled.
QStringList BareServerComputation::statements(int region, int year) const {
    QStringList sql{QStringLiteral("BEGIN")};
    for (int t = 1; t <= Schema::kReportTableCount; ++t) {
        QStringList columns = Schema::dataColumns(t);
        columns << QStringLiteral("oblm,kkhm,porm,godm");
        QString insert = QStringLiteral("INSERT INTO %1(%2) %3")
                             .arg(Schema::totalsTable(t), columns.join(u','), floorLevelsQuery(t));
        // The first '?' receives the region and the next one the year; for region 56 and year
        // 2026, the delete reads "… WHERE oblm=56 AND godm=2026".
        insert.replace(insert.indexOf(u'?'), 1, QString::number(region));
        insert.replace(insert.indexOf(u'?'), 1, QString::number(year));
        sql << QStringLiteral("DELETE FROM %1 WHERE oblm=%2 AND godm=%3")
                   .arg(Schema::totalsTable(t))
                   .arg(region)
                   .arg(year);
        sql << insert;
    }
    return sql << QStringLiteral("COMMIT");
}

// A refused statement is reported but does not stop the rest, so COMMIT is still sent.
void BareServerComputation::run(int region, int year) {
    for (const QString& sql : statements(region, year))
        exec(connection_, sql);
}

// The same statements that run() sends, each ended by ";\n".
void BareServerComputation::writeScript(const QString& path, int region, int year) const {
    QFile script(path);
    script.open(QIODevice::WriteOnly);
    for (const QString& sql : statements(region, year))
        script.write((sql + QStringLiteral(";\n")).toUtf8());
}

// The server reports its data directory, and the first line of postmaster.pid there gives the
// postmaster's process id; if that fails, postmaster_ keeps its initial value.
ServerCpuClock::ServerCpuClock(const QString& connection) {
    pg_conn* c = PQconnectdb(connection.toUtf8().constData());
    PGresult* result = PQexec(c, "SELECT setting FROM pg_settings WHERE name='data_directory'");
    if (PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1) {
        const QString dataDirectory = QString::fromUtf8(PQgetvalue(result, 0, 0));
        bool read = false;
        const long pid = firstLine(QDir(dataDirectory).filePath(QStringLiteral("postmaster.pid"))).toLong(&read);
        if (read)
            postmaster_ = pid;
    }
    PQclear(result);
    PQfinish(c);
}

// The postmaster's own figure includes its reaped children, so finished backends still count,
// while live backends are added one by one. For example, 250 ticks at 100 ticks a second gives
// 2,500 ms.
double ServerCpuClock::ms() const {
    if (postmaster_ < 0)
        return -1;
    double ticks = processTimes(QString::number(postmaster_)).ticks;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const ProcessTimes times = processTimes(pid);
        if (times.parent == postmaster_)
            ticks += times.ticks;
    }
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// A given connection is used as it is; when there is none and no cluster is configured,
// connection_ stays empty.
BenchServerDatabase::BenchServerDatabase(const QString& given) : connection_(given) {
    const QString cluster = qEnvironmentVariable("STAVOR_TEST_PG");
    if (!connection_.isEmpty() || cluster.isEmpty())
        return;
    // The process id in the name keeps benchmarks that run at the same time apart.
    created_ = QStringLiteral("stavor_bench_%1").arg(QCoreApplication::applicationPid());
    onCluster(QStringLiteral("CREATE DATABASE %1 TEMPLATE stavor_template").arg(created_));
    connection_ = cluster + QStringLiteral(" dbname=") + created_;
}

// Only a database this object created is dropped; FORCE ends any sessions still connected to it.
BenchServerDatabase::~BenchServerDatabase() {
    if (!created_.isEmpty())
        onCluster(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(created_));
}
