#include "SqliteBackend.h"

#include "EngineMessages.h"
#include "NestedTransaction.h"
#include "SqliteCursor.h"
#include "SqlError.h"
#include "StatementCache.h"
#include "UnicodeLike.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <stdexcept>
#include <QRegularExpression>
#include <sqlite3.h>

namespace {

// Long enough for another program's short write or a computation of the totals to end.
constexpr int kBusyTimeoutMs = 3000;
// Pages read once stay in memory for the next computation and the whole file is mapped, so a
// large region reads no slower per title than a small one: the cache may grow to the file's size.
constexpr qint64 kLeastCacheKiB = 8 * 1024;
constexpr qint64 kMostCacheKiB = 1024 * 1024;
constexpr qint64 kMapBytes = qint64(1) << 30;
// A file replaced again and again while we wait for it is given up on after this many tries.
constexpr int kFollowAttempts = 10;
// Lines of the engine's check shown to the person.
constexpr int kIntegrityLines = 5;

qint64 cacheKiBFor(const QString& filePath) {
    return std::clamp(QFileInfo(filePath).size() / 1024, kLeastCacheKiB, kMostCacheKiB);
}

void requireIdentifier(const QString& name) {
    static const QRegularExpression id(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!id.match(name).hasMatch())
        throw std::invalid_argument("not an SQL name: " + name.toStdString());
}

} // namespace

SqliteBackend::SqliteBackend(const QString& filePath, bool readOnly)
    : filePath_(filePath), readOnly_(readOnly), cache_(std::make_unique<StatementCache>()) {
    open();
}

SqliteBackend::~SqliteBackend() { close(); }

void SqliteBackend::fail(int code) {
    const QString text = handle_ ? QString::fromUtf8(sqlite3_errmsg(handle_)) : QString::fromUtf8(sqlite3_errstr(code));
    const int extended = handle_ ? sqlite3_extended_errcode(handle_) : code;
    const bool uniqueKey = extended == SQLITE_CONSTRAINT_UNIQUE || extended == SQLITE_CONSTRAINT_PRIMARYKEY;
    lastFailure_ = extended;
    throw SqlError(engineFailureMessage(extended, filePath_, text),
                   uniqueKey ? SqlError::Kind::UniqueKey : SqlError::Kind::Other);
}

void SqliteBackend::open() {
    sqlite3* handle = nullptr;
    // A connection is used by one thread at a time, so the engine need not lock it on every call.
    const int mode = readOnly_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int opened =
        sqlite3_open_v2(QFile::encodeName(filePath_).constData(), &handle, mode | SQLITE_OPEN_NOMUTEX, nullptr);
    handle_ = handle;
    if (opened != SQLITE_OK) {
        const int code = opened;
        const QString text = QString::fromUtf8(handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code));
        close();
        throw SqlError(engineFailureMessage(code, filePath_, text));
    }
    transactionDepth_ = 0;
    sqlite3_busy_timeout(handle_, kBusyTimeoutMs);
    try {
        installUnicodeLike(handle_);
        // One file per database: exchange and archive copies must be complete on their own.
        if (!readOnly_)
            select(QStringLiteral("PRAGMA journal_mode=DELETE"), {});
        execute(QStringLiteral("PRAGMA cache_size=-%1").arg(cacheKiBFor(filePath_)), {});
        select(QStringLiteral("PRAGMA mmap_size=%1").arg(kMapBytes), {});
    } catch (...) {
        close();
        throw;
    }
}

void SqliteBackend::close() {
    cache_->clear();
    if (handle_)
        sqlite3_close_v2(handle_);
    handle_ = nullptr;
}

void SqliteBackend::reopen() {
    close();
    open();
    attachAgain();
}

void SqliteBackend::attachAgain() {
    const auto files = attached_;
    attached_.clear();
    for (const auto& [alias, file] : files)
        attach(file, alias);
}

bool SqliteBackend::followReplacedFile() {
    int moved = 0;
    if (!handle_ || sqlite3_file_control(handle_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || !moved)
        return false;
    reopen();
    return true;
}

sqlite3_stmt* SqliteBackend::run(const QString& sql, const QVariantList& params) {
    if (!handle_)
        throw SqlError(QStringLiteral("База данных «%1» закрыта.").arg(QDir::toNativeSeparators(filePath_)));
    if (transactionDepth_ == 0 && sqlite3_get_autocommit(handle_))
        followReplacedFile();
    sqlite3_stmt* statement = cache_->bound(handle_, sql, params);
    if (!statement)
        fail(sqlite3_errcode(handle_));
    return statement;
}

SqlResult SqliteBackend::select(const QString& sql, const QVariantList& params) {
    sqlite3_stmt* statement = run(sql, params);
    const StatementReset reset(statement);
    const int columns = sqlite3_column_count(statement);
    QStringList fields;
    for (int i = 0; i < columns; ++i)
        fields << QString::fromUtf8(sqlite3_column_name(statement, i));
    std::vector<QVariantList> rows;
    int stepped;
    while ((stepped = sqlite3_step(statement)) == SQLITE_ROW) {
        QVariantList values;
        values.reserve(columns);
        for (int i = 0; i < columns; ++i)
            values << columnValue(statement, i);
        rows.push_back(std::move(values));
    }
    if (stepped != SQLITE_DONE)
        fail(stepped);
    return SqlResult(std::move(fields), std::move(rows));
}

std::vector<std::vector<double>> SqliteBackend::selectNumbers(const QString& sql, const QVariantList& params) {
    sqlite3_stmt* statement = run(sql, params);
    const StatementReset reset(statement);
    const int columns = sqlite3_column_count(statement);
    std::vector<std::vector<double>> rows;
    int stepped;
    while ((stepped = sqlite3_step(statement)) == SQLITE_ROW) {
        std::vector<double>& values = rows.emplace_back(size_t(columns));
        for (int i = 0; i < columns; ++i)
            values[size_t(i)] = sqlite3_column_double(statement, i);
    }
    if (stepped != SQLITE_DONE)
        fail(stepped);
    return rows;
}

void SqliteBackend::forEachRow(const QString& sql, const QVariantList& params,
                               const std::function<void(const SqlCursor&)>& visit) {
    sqlite3_stmt* statement = run(sql, params);
    const StatementReset reset(statement);
    const SqliteCursor cursor(statement);
    int stepped;
    while ((stepped = sqlite3_step(statement)) == SQLITE_ROW)
        visit(cursor);
    if (stepped != SQLITE_DONE)
        fail(stepped);
}

int SqliteBackend::execute(const QString& sql, const QVariantList& params) {
    try {
        return executeOnce(sql, params);
    } catch (const SqlError&) {
        // The file was replaced between our look and the engine's lock: the statement changed
        // nothing, so it goes to the new file.
        if (lastFailure_ != SQLITE_READONLY_DBMOVED || transactionDepth_ > 0 || !followReplacedFile())
            throw;
    }
    return executeOnce(sql, params);
}

int SqliteBackend::executeEach(const QString& sql, const QList<QVariantList>& paramLists) {
    // Outside a transaction each statement may have to follow a replaced file, as execute does.
    if (transactionDepth_ == 0)
        return SqlBackend::executeEach(sql, paramLists);
    int changed = 0;
    sqlite3_stmt* statement = nullptr;
    for (const QVariantList& params : paramLists) {
        statement = statement ? StatementCache::rebound(statement, sql, params) : run(sql, params);
        if (!statement)
            fail(sqlite3_errcode(handle_));
        changed += stepThrough(statement);
    }
    return changed;
}

int SqliteBackend::executeOnce(const QString& sql, const QVariantList& params) { return stepThrough(run(sql, params)); }

int SqliteBackend::stepThrough(sqlite3_stmt* statement) {
    const StatementReset reset(statement);
    int stepped;
    while ((stepped = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (stepped != SQLITE_DONE)
        fail(stepped);
    return sqlite3_changes(handle_);
}

QStringList SqliteBackend::tableNames(const QString& schema) {
    requireIdentifier(schema);
    return columnTexts(select(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type='table' "
                                             "AND name NOT LIKE 'sqlite_%' ORDER BY name")
                                  .arg(schema),
                              {}),
                       QStringLiteral("name"));
}

QStringList SqliteBackend::columnNames(const QString& table, const QString& schema) {
    requireIdentifier(table);
    requireIdentifier(schema);
    return columnTexts(select(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, table), {}),
                       QStringLiteral("name"));
}

void SqliteBackend::transaction(const std::function<void()>& work) {
    runTransaction(QStringLiteral("BEGIN IMMEDIATE"), work);
}

void SqliteBackend::readTransaction(const std::function<void()>& work) {
    runTransaction(QStringLiteral("BEGIN DEFERRED"), work);
}

void SqliteBackend::snapshotTransaction(const std::function<void()>& work) { transaction(work); }

std::optional<QString> SqliteBackend::withWorkLock(const WorkLock&, LockWait, const std::function<void()>& work) {
    work();
    return std::nullopt;
}

void SqliteBackend::runTransaction(const QString& begin, const std::function<void()>& work) {
    TransactionSteps steps;
    steps.run = [this](const QString& statement) { execute(statement, {}); };
    // Holding the lock, the file cannot be replaced any more; it may have been while we waited.
    steps.afterBegin = [this, &begin] {
        for (int attempt = 0; attempt < kFollowAttempts; ++attempt) {
            int moved = 0;
            sqlite3_file_control(handle_, "main", SQLITE_FCNTL_HAS_MOVED, &moved);
            if (!moved)
                break;
            execute(QStringLiteral("ROLLBACK"), {});
            reopen();
            execute(begin, {});
        }
    };
    steps.undo = [this](bool outermost, const QString& savepoint) { undo(outermost, savepoint); };
    runNested(transactionDepth_, begin, steps, work);
}

// The error that brought us here is the one reported, whatever the undoing says.
void SqliteBackend::undo(bool outermost, const QString& savepoint) noexcept {
    try {
        if (outermost) {
            // The engine itself rolls back after some failures (disk full, I/O error).
            if (handle_ && !sqlite3_get_autocommit(handle_))
                execute(QStringLiteral("ROLLBACK"), {});
        } else {
            execute(QStringLiteral("ROLLBACK TO ") + savepoint, {});
            execute(QStringLiteral("RELEASE ") + savepoint, {});
        }
    } catch (...) {
    }
    // A transaction the engine would not roll back must not swallow the statements that follow:
    // closing the connection discards it.
    if (outermost && handle_ && !sqlite3_get_autocommit(handle_)) {
        try {
            reopen();
        } catch (...) {
        }
    }
}

void SqliteBackend::attach(const QString& filePath, const QString& alias) {
    requireIdentifier(alias);
    execute(QStringLiteral("ATTACH DATABASE ? AS %1").arg(alias), {filePath});
    attached_.append({alias, filePath});
}

void SqliteBackend::detach(const QString& alias) {
    requireIdentifier(alias);
    attached_.removeIf([&](const auto& a) { return a.first == alias; });
    execute(QStringLiteral("DETACH DATABASE %1").arg(alias), {});
}

void SqliteBackend::vacuumInto(const QString& targetPath) {
    const QFileInfo target(targetPath);
    if (target.exists() && target.size() > 0)
        throw FileError(QStringLiteral("Файл уже существует: %1").arg(targetPath));
    execute(QStringLiteral("VACUUM INTO ?"), {targetPath});
}

QString SqliteBackend::integrityProblems() {
    const QStringList lines = columnTexts(select(QStringLiteral("PRAGMA integrity_check(%1)").arg(kIntegrityLines), {}),
                                         QStringLiteral("integrity_check"));
    return lines == QStringList{QStringLiteral("ok")} ? QString() : lines.join(QStringLiteral("; "));
}
