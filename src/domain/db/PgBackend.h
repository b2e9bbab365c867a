#pragma once

#include "SqlBackend.h"

#include <QByteArray>
#include <unordered_map>

struct pg_conn;
struct pg_result;

// A PostgreSQL database through libpq: each statement text is rewritten to the server's
// parameters and prepared once per connection; values travel as text and come back as the
// embedded engine would give them (whole numbers as integers, booleans as 0 and 1), so callers
// see one engine.
//
// The database must compare text as the embedded engine does: it is refused unless its collation
// is C and 'Ё' ILIKE 'ё' holds.
class PgBackend : public SqlBackend {
public:
    // `connection`: what libpq takes; it must hold no password (DatabaseLocation refuses one).
    // `password`: one the person typed, or empty. Throws SqlError, of kind PasswordNeeded when the
    // server wants a password it was not given.
    PgBackend(const QString& connection, const QString& password);
    ~PgBackend() override;
    PgBackend(const PgBackend&) = delete;
    PgBackend& operator=(const PgBackend&) = delete;

    QString location() const override { return location_; }
    bool isServer() const override { return true; }
    void close() override;
    void reopen() override;

    SqlResult select(const QString& sql, const QVariantList& params) override;
    std::vector<std::vector<double>> selectNumbers(const QString& sql, const QVariantList& params) override;
    void forEachRow(const QString& sql, const QVariantList& params,
                    const std::function<void(const SqlCursor&)>& visit) override;
    int execute(const QString& sql, const QVariantList& params) override;
    // Inside a transaction the statements go to the server in one stream and their results come
    // back together, one round trip instead of one a list; outside one each commits on its own.
    int executeEach(const QString& sql, const QList<QVariantList>& paramLists) override;
    QStringList tableNames(const QString& schema) override;
    QStringList columnNames(const QString& table, const QString& schema) override;

    // READ COMMITTED: row locks, so writers on different rows never wait for each other.
    void transaction(const std::function<void()>& work) override;
    // REPEATABLE READ READ ONLY: one snapshot for all of work's statements.
    void readTransaction(const std::function<void()>& work) override;
    // REPEATABLE READ: a write of rows another connection changed meanwhile fails (40001).
    void snapshotTransaction(const std::function<void()>& work) override;
    // A session advisory lock of two keys (kind, subject): ended sessions, killed ones included,
    // leave none behind.
    std::optional<QString> withWorkLock(const WorkLock& lock, LockWait wait,
                                        const std::function<void()>& work) override;

private:
    // A statement text as the server takes it. Its first run parses it with the values in one
    // round trip; from its second it is prepared under its name and only run.
    struct Statement {
        QByteArray text;
        int parameterCount;
        QByteArray name; // empty until prepared
        bool ran = false;
    };

    void open();
    void configure();
    void requireCComparison();
    // The result of sql run with params; it has succeeded (an error throws).
    pg_result* run(const QString& sql, const QVariantList& params, bool binaryResult = false);
    void requireOpen() const;
    Statement& statementFor(const QString& sql, const QVariantList& params);
    void prepare(Statement& statement);
    void requireSuccess(pg_result* result);
    [[noreturn]] void fail(pg_result* result);
    void command(const char* sql);
    void runTransaction(const QString& begin, const std::function<void()>& work);
    void undo(bool outermost, const QByteArray& savepoint) noexcept;
    bool takeWorkLock(const QVariantList& key, LockWait wait);
    void releaseWorkLock(const QVariantList& key) noexcept;
    QString workLockHolder(const QVariantList& key);

    QByteArray connection_;
    QByteArray password_;
    QString location_;
    pg_conn* handle_ = nullptr;
    std::unordered_map<QString, Statement> statements_;
    int preparedCount_ = 0;
    int transactionDepth_ = 0;
};
