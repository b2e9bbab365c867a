#pragma once

#include "SqlBackend.h"

#include <QList>
#include <memory>
#include <utility>

class StatementCache;
struct sqlite3;
struct sqlite3_stmt;

// The embedded engine: one SQLite database file, each statement text compiled once per
// connection. A busy database is waited for a few seconds before failing.
//
// Another process may replace the file by one rename (compaction, restore): the connection then
// follows the file to its new content before a statement outside a transaction and at the start
// of every transaction, so a write never goes into the file that was moved away.
class SqliteBackend : public SqlBackend {
public:
    // ReadOnly never creates, writes or converts the file: for files that are only looked at.
    SqliteBackend(const QString& filePath, bool readOnly);
    ~SqliteBackend() override;
    SqliteBackend(const SqliteBackend&) = delete;
    SqliteBackend& operator=(const SqliteBackend&) = delete;

    QString location() const override { return filePath_; }
    bool isServer() const override { return false; }
    void close() override;
    void reopen() override;

    SqlResult select(const QString& sql, const QVariantList& params) override;
    std::vector<std::vector<double>> selectNumbers(const QString& sql, const QVariantList& params) override;
    void forEachRow(const QString& sql, const QVariantList& params,
                    const std::function<void(const SqlCursor&)>& visit) override;
    int execute(const QString& sql, const QVariantList& params) override;
    // Inside a transaction the statement is looked up once for all the lists.
    int executeEach(const QString& sql, const QList<QVariantList>& paramLists) override;
    QStringList tableNames(const QString& schema) override;
    QStringList columnNames(const QString& table, const QString& schema) override;

    // BEGIN IMMEDIATE: the write lock is taken at the start, so two writers queue.
    void transaction(const std::function<void()>& work) override;
    void readTransaction(const std::function<void()>& work) override;
    // The write lock taken at BEGIN holds the whole file: nothing else commits meanwhile.
    void snapshotTransaction(const std::function<void()>& work) override;
    // No lock of its own: the file's write lock already lets one writer in at a time.
    std::optional<QString> withWorkLock(const WorkLock& lock, LockWait wait,
                                        const std::function<void()>& work) override;

    void attach(const QString& filePath, const QString& alias);
    void detach(const QString& alias);
    void vacuumInto(const QString& targetPath);
    QString integrityProblems();

private:
    void open();
    void attachAgain();
    // Opens the file that now has our name when ours was renamed or removed since it was opened.
    bool followReplacedFile();
    int executeOnce(const QString& sql, const QVariantList& params);
    // Steps a bound statement to its end and resets it; the rows it changed.
    int stepThrough(sqlite3_stmt* statement);
    // The cached statement for sql with params bound, ready to step.
    sqlite3_stmt* run(const QString& sql, const QVariantList& params);
    [[noreturn]] void fail(int code);
    void runTransaction(const QString& begin, const std::function<void()>& work);
    void undo(bool outermost, const QString& savepoint) noexcept;

    QString filePath_;
    bool readOnly_;
    std::unique_ptr<StatementCache> cache_;
    sqlite3* handle_ = nullptr;
    int transactionDepth_ = 0;
    int lastFailure_ = 0; // the engine's extended code of the last failure
    QList<std::pair<QString, QString>> attached_; // alias, file
};
