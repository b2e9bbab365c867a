#pragma once

#include <QString>
#include <QStringList>
#include <memory>

struct pg_conn;

// The server's own floor of the totals: the nine INSERT…SELECT of TotalsFloorQuery, each after
// the scope's DELETE, in one transaction, on a connection of its own through libpq (text
// statements, no program between), or as a script for the server's shell, psql.
class BareServerComputation {
public:
    explicit BareServerComputation(const QString& connection);
    ~BareServerComputation();
    BareServerComputation(const BareServerComputation&) = delete;
    BareServerComputation& operator=(const BareServerComputation&) = delete;

    void run(int region, int year);
    void writeScript(const QString& path, int region, int year) const;

private:
    QStringList statements(int region, int year) const;

    pg_conn* connection_ = nullptr;
};

// The CPU time of a server on this machine: its postmaster and every process it started, those
// still running and those it has reaped. The program's and the floor's statements run in those
// processes, not in the benchmark's. Reads -1 when the server is elsewhere.
class ServerCpuClock {
public:
    explicit ServerCpuClock(const QString& connection);
    double ms() const;

private:
    long postmaster_ = -1;
};

// A database of the program's schema for the benchmark: the one `--database` names (its generated
// region's rows are replaced), else a fresh copy of the test cluster's stavor_template (from
// STAVOR_TEST_PG), dropped again with the object. Empty connection() when neither is given.
class BenchServerDatabase {
public:
    explicit BenchServerDatabase(const QString& given);
    ~BenchServerDatabase();
    BenchServerDatabase(const BenchServerDatabase&) = delete;
    BenchServerDatabase& operator=(const BenchServerDatabase&) = delete;

    QString connection() const { return connection_; }

private:
    QString connection_;
    QString created_;
};
