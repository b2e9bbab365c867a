#pragma once

#include "SqlResult.h"
#include "WorkLock.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SqlBackend;
class SqlCursor;
class SqliteBackend;

// The engine adapter the program talks to: the embedded SQLite file or, later, a database server,
// each statement text compiled once per connection. Values always travel as bound parameters
// (positional "?" or named ":p1" bound in order); failures throw SqlError with a Russian sentence
// naming the database and the engine's own text in parentheses.
class SqlEngine {
public:
    // ReadOnly never creates, writes or converts the file: for files that are only looked at.
    enum class Access { ReadWrite, ReadOnly };

    explicit SqlEngine(const QString& filePath, Access access = Access::ReadWrite);
    explicit SqlEngine(std::unique_ptr<SqlBackend> backend);
    ~SqlEngine();
    SqlEngine(const SqlEngine&) = delete;
    SqlEngine& operator=(const SqlEngine&) = delete;

    // The database file; only for file work (copies, renames), messages name location().
    QString filePath() const;
    // Where the data lives as a person reads it; never a password.
    QString location() const;
    bool isServer() const;
    void close();
    void reopen();

    SqlResult select(const QString& sql, const QVariantList& params = {});
    // The rows of a SELECT of numbers only, each row's values in column order (NULL reads as 0):
    // for wide reads of totals, without a variant per value.
    std::vector<std::vector<double>> selectNumbers(const QString& sql, const QVariantList& params = {});
    // Hands each row to visit as it is stepped, read in place: for long walks that keep little of
    // each row.
    void forEachRow(const QString& sql, const QVariantList& params, const std::function<void(const SqlCursor&)>& visit);
    // Returns the number of rows the statement changed.
    int execute(const QString& sql, const QVariantList& params = {});
    // Runs one statement for each parameter list in order; returns the rows changed.
    int executeEach(const QString& sql, const QList<QVariantList>& paramLists);
    bool tableExists(const QString& table, const QString& schema = QStringLiteral("main"));
    QStringList tableNames(const QString& schema = QStringLiteral("main"));
    QStringList columnNames(const QString& table, const QString& schema = QStringLiteral("main"));

    // Runs work atomically: all of its statements take effect, or none when it throws; a COMMIT
    // that fails is rolled back and thrown. Nested calls become savepoints of the outer transaction.
    // The write lock is taken at the start, so two writers queue instead of mixing.
    void transaction(const std::function<void()>& work);
    // Runs work on one snapshot of the database: other connections' commits stay unseen.
    void readTransaction(const std::function<void()>& work);
    // A transaction that writes from one snapshot: every statement of work sees the database as
    // it was at the first one, whatever other connections commit meanwhile.
    void snapshotTransaction(const std::function<void()>& work);
    // Runs work holding `lock`, taken before work begins its transaction (a snapshot taken while
    // waiting would predate the holder's commit) and given back on every path. When another
    // connection holds it and will not let go in time (LockWait::Try: at once), work does not run
    // and who holds it is returned: the user's name as a person reads it, empty when it has just
    // let go. The embedded file runs work at once: its own write lock serialises writers.
    std::optional<QString> withWorkLock(const WorkLock& lock, LockWait wait, const std::function<void()>& work);

    // File work, only on the embedded engine (a server refuses it with a message).
    void attach(const QString& filePath, const QString& alias);
    void detach(const QString& alias);

    // A consistent, compacted copy of the open database; the target must not exist or be empty.
    void vacuumInto(const QString& targetPath);
    // What the engine's full check (every page, every index against its table) finds wrong;
    // empty when the database is sound.
    QString integrityProblems();

private:
    SqliteBackend& file() const;

    std::unique_ptr<SqlBackend> backend_;
};

// A file attached to the connection for the lifetime of the object (outside any transaction).
class Attachment {
public:
    Attachment(SqlEngine& db, const QString& filePath, const QString& alias);
    ~Attachment();
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

private:
    SqlEngine& db_;
    QString alias_;
};
