/*
 * Runs the program's statements on a PostgreSQL server through libpq and returns values in the
 * form the embedded engine gives them. open connects, sets the session up and refuses a database
 * that compares text differently. Every statement then goes through run: statementFor finds or
 * creates its cached Statement, the first run is sent unnamed and later runs are prepared, and a
 * failed result becomes an SqlError through fail. transactionDepth_ is shared by runTransaction,
 * statementFor and withWorkLock. Reconnecting and taking a work lock happen only at depth 0, and
 * close sets the depth back to 0.
 */
#include "PgBackend.h"

#include "DatabaseLocation.h"
#include "EngineMessages.h"
#include "NestedTransaction.h"
#include "PgStatementText.h"
#include "PgValues.h"
#include "SqlCursor.h"
#include "SqlError.h"

#include <libpq-fe.h>
#include <memory>
#include <stdexcept>

namespace {

// Enough for every statement shape the program makes; past it the cache starts afresh.
constexpr size_t kMaxStatements = 500;

// How long a statement waits for another user's lock; a work lock is waited for as long as the
// longest work takes.
constexpr const char* kLockTimeout = "SET lock_timeout = '10s'";
// Set only while pg_advisory_lock waits; takeWorkLock sets kLockTimeout back on every path.
constexpr const char* kWorkLockTimeout = "SET lock_timeout = '10min'";

// The deleter for Result, so a result is cleared on every path out of a scope, exceptions
// included.
struct ResultFree {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultFree>;

QString engineText(PGconn* handle, const PGresult* result) {
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    // The result's primary message is preferred; with no result, or no such field, the
    // connection's last message is used instead, trimmed so it sits neatly inside the parentheses.
    return QString::fromUtf8(primary ? primary : PQerrorMessage(handle)).trimmed();
}

// The parameters' texts, kept alive for the call, and the pointers libpq reads.
struct ParameterTexts {
    std::vector<QByteArray> texts;
    std::vector<const char*> values;

    explicit ParameterTexts(const QVariantList& params) {
        // Reserved up front so the vector does not reallocate while pointers to its elements' data
        // are being taken.
        texts.reserve(size_t(params.size()));
        for (const QVariant& value : params) {
            const std::optional<QByteArray> text = pgParameterText(value);
            texts.push_back(text.value_or(QByteArray()));
            // An absent text becomes a null pointer, which libpq sends as a NULL parameter. The
            // empty placeholder in texts keeps both vectors index-aligned.
            values.push_back(text ? texts.back().constData() : nullptr);
        }
    }
};

// One row of a result, its values converted as select converts them.
class PgCursor : public SqlCursor {
public:
    // Borrows the result and does not own it: the cursor is usable only while its owner, such as
    // forEachRow's Result, is alive.
    explicit PgCursor(const PGresult* result) : result_(result) {}
    void moveTo(int row) { row_ = row; }

    QString text(int column) const override { return textValue(value(column)); }
    qint64 integer(int column) const override {
        return integerValue(value(column), QString::fromUtf8(PQfname(result_, column)));
    }
    QByteArrayView bytes(int column) const override {
        // A view into the result's own memory in the form the server sent it; it becomes invalid
        // once the result is cleared.
        return {PQgetvalue(result_, row_, column), PQgetlength(result_, row_, column)};
    }
    bool isNull(int column) const override { return PQgetisnull(result_, row_, column); }
    std::optional<qint64> wholeNumber(int column) const override {
        const QVariant v = value(column);
        // Only a value that conversion turned into a 64-bit integer counts; text, doubles and NULL
        // all give nullopt.
        return v.typeId() == QMetaType::LongLong ? std::optional<qint64>(v.toLongLong()) : std::nullopt;
    }

private:
    QVariant value(int column) const {
        // NULL is checked first, because pgColumnValue is given only the raw value and the
        // column's type.
        if (PQgetisnull(result_, row_, column))
            return {};
        return pgColumnValue(PQgetvalue(result_, row_, column), PQgetlength(result_, row_, column),
                             PQftype(result_, column));
    }

    const PGresult* result_;
    int row_ = 0;
};

} // namespace

PgBackend::PgBackend(const QString& connection, const QString& password)
    : connection_(connection.toUtf8()), password_(password.toUtf8()), location_(serverLocation(connection)) {
    // Connects at once, so a constructed backend is either connected or has thrown.
    open();
}

PgBackend::~PgBackend() { close(); }

void PgBackend::open() {
    // A server that does not answer is given up on rather than waited for; the connection's own
    // settings may say otherwise. The encoding and the name come after it and always hold.
    std::vector<const char*> keys{"connect_timeout", "dbname", "client_encoding", "application_name"};
    std::vector<const char*> values{"10", connection_.constData(), "UTF8", "stavor"};
    // Added only when a password was typed; otherwise libpq's own sources of a password apply.
    if (!password_.isEmpty()) {
        keys.push_back("password");
        values.push_back(password_.constData());
    }
    // PQconnectdbParams reads both lists up to a null entry.
    keys.push_back(nullptr);
    values.push_back(nullptr);
    // expandDbname 1 makes libpq read the connection text passed as dbname as settings of its own.
    // Those settings sit in the list's position, so connect_timeout before them can be overridden
    // while the encoding and name after them cannot.
    handle_ = PQconnectdbParams(keys.data(), values.data(), 1);
    if (PQstatus(handle_) != CONNECTION_OK) {
        // PasswordNeeded only when the server asked and none was given; a wrong typed password is
        // reported as Other.
        const bool needsPassword = PQconnectionNeedsPassword(handle_) && password_.isEmpty();
        // Read before close, which frees the handle that holds the message.
        const QString text = engineText(handle_, nullptr);
        close();
        throw SqlError(serverConnectionMessage(location_, text),
                       needsPassword ? SqlError::Kind::PasswordNeeded : SqlError::Kind::Other);
    }
    // Both steps run statements. If either fails, the connection is closed so that no half-set-up
    // session remains.
    try {
        configure();
        requireCComparison();
    } catch (...) {
        close();
        throw;
    }
}

void PgBackend::configure() {
    // Doubles come back in their shortest exact text; a lock held by another user is waited for
    // a while, then the statement fails and says so.
    command("SET extra_float_digits = 3");
    command(kLockTimeout);
}

void PgBackend::requireCComparison() {
    const SqlResult r = select(QStringLiteral("SELECT datcollate, 'Ё' ILIKE 'ё' AS caseless FROM pg_database "
                                              "WHERE datname = current_database()"),
                               {});
    const QString collation = r.isEmpty() ? QString() : r.first().text(0);
    // The boolean comes back as 1 or 0. Example: a database collated en_US.UTF-8 is refused with
    // that name in the message. A missing row gives an empty collation and false, which is refused
    // as well.
    const bool caseless = !r.isEmpty() && r.first().integer(1) != 0;
    if ((collation == u"C" || collation == u"POSIX") && caseless)
        return;
    throw SqlError(QStringLiteral("База данных «%1» сравнивает и упорядочивает текст не так, как программа "
                                  "(упорядочение %2, 'Ё' ILIKE 'ё' %3). Создайте базу с ENCODING 'UTF8' "
                                  "LC_COLLATE 'C' LC_CTYPE 'C.UTF-8' TEMPLATE template0.")
                       .arg(location_, collation, caseless ? QStringLiteral("верно") : QStringLiteral("неверно")));
}

void PgBackend::close() {
    // Prepared statements belong to the session, so the cache goes with it. The depth returns to 0
    // so that the next transaction begins with BEGIN.
    statements_.clear();
    if (handle_)
        PQfinish(handle_);
    handle_ = nullptr;
    transactionDepth_ = 0;
}

void PgBackend::reopen() {
    close();
    open();
}

[[noreturn]] void PgBackend::fail(PGresult* result) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const QString text = engineText(handle_, result);
    const bool lost = PQstatus(handle_) == CONNECTION_BAD;
    // A dropped connection is reported as 08006, the lost-connection sentence, whatever the result
    // says. A result with no state gives the generic sentence and Kind Other.
    const QByteArray sqlstate = lost ? QByteArray("08006") : QByteArray(state ? state : "");
    throw SqlError(serverFailureMessage(sqlstate, location_, text), serverFailureKind(sqlstate));
}

void PgBackend::requireSuccess(PGresult* result) {
    // A null result counts as a fatal error.
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        fail(result);
}

void PgBackend::requireOpen() const {
    if (!handle_)
        throw SqlError(QStringLiteral("База данных «%1» закрыта.").arg(location_));
}

// For fixed texts with no values: session settings, transaction and savepoint statements,
// DEALLOCATE.
void PgBackend::command(const char* sql) {
    requireOpen();
    const Result result(PQexec(handle_, sql));
    requireSuccess(result.get());
}

PgBackend::Statement& PgBackend::statementFor(const QString& sql, const QVariantList& params) {
    requireOpen();
    // A connection the server dropped is made again between transactions.
    if (PQstatus(handle_) == CONNECTION_BAD && transactionDepth_ == 0)
        reopen();
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        // Once 500 texts are cached, all of the session's prepared statements are dropped and the
        // cache is emptied; the next statements start unprepared again.
        if (statements_.size() >= kMaxStatements) {
            command("DEALLOCATE ALL");
            statements_.clear();
        }
        const PgStatementText text = pgStatementText(sql);
        found = statements_.emplace(sql, Statement{text.text, text.parameterCount, {}}).first;
    }
    Statement& statement = found->second;
    // A count mismatch is a mistake in the calling code, not a database failure, so it throws
    // logic_error rather than SqlError. Example: a text with two ? run with one value.
    if (params.size() != statement.parameterCount)
        throw std::logic_error(QStringLiteral("statement takes %1 values, given %2: %3")
                                   .arg(statement.parameterCount)
                                   .arg(params.size())
                                   .arg(sql)
                                   .toStdString());
    return statement;
}

void PgBackend::prepare(Statement& statement) {
    if (!statement.name.isEmpty())
        return;
    // preparedCount_ is never reset, so names are not reused after DEALLOCATE ALL or a reconnect.
    const QByteArray name = "s" + QByteArray::number(++preparedCount_);
    const Result result(PQprepare(handle_, name.constData(), statement.text.constData(), 0, nullptr));
    requireSuccess(result.get());
    statement.name = name;
}

PGresult* PgBackend::run(const QString& sql, const QVariantList& params, bool binaryResult) {
    Statement& statement = statementFor(sql, params);
    const ParameterTexts texts(params);
    // Format 1 asks for binary results; parameters always go as text, since their formats are
    // null.
    const int format = binaryResult ? 1 : 0;
    PGresult* result = nullptr;
    // Example: a text run three times costs one round trip on the first run, a prepare plus a run
    // on the second, and one round trip on the third. ran is set before the call, so a failed
    // first run is also prepared next time.
    if (!statement.ran) {
        // Most statements of a command run once: parsed with their values, one round trip.
        statement.ran = true;
        result = PQexecParams(handle_, statement.text.constData(), int(params.size()), nullptr, texts.values.data(),
                              nullptr, nullptr, format);
    } else {
        prepare(statement);
        result = PQexecPrepared(handle_, statement.name.constData(), int(params.size()), texts.values.data(), nullptr,
                                nullptr, format);
    }
    // The result is a raw pointer here, so it is cleared on failure; on success the caller owns it
    // and wraps it in Result.
    try {
        requireSuccess(result);
    } catch (...) {
        PQclear(result);
        throw;
    }
    return result;
}

SqlResult PgBackend::select(const QString& sql, const QVariantList& params) {
    const Result result(run(sql, params));
    PGresult* r = result.get();
    const int columns = PQnfields(r);
    const int count = PQntuples(r);
    QStringList fields;
    std::vector<unsigned> types;
    for (int i = 0; i < columns; ++i) {
        fields << QString::fromUtf8(PQfname(r, i));
        types.push_back(PQftype(r, i));
    }
    std::vector<QVariantList> rows;
    rows.reserve(size_t(count));
    for (int row = 0; row < count; ++row) {
        QVariantList values;
        values.reserve(columns);
        for (int i = 0; i < columns; ++i)
            values << (PQgetisnull(r, row, i) ? QVariant()
                                              : pgColumnValue(PQgetvalue(r, row, i), PQgetlength(r, row, i),
                                                              types[size_t(i)]));
        rows.push_back(std::move(values));
    }
    return SqlResult(std::move(fields), std::move(rows));
}

// Wide reads come in the server's binary form, which spares both sides a text a value.
std::vector<std::vector<double>> PgBackend::selectNumbers(const QString& sql, const QVariantList& params) {
    const Result result(run(sql, params, true));
    PGresult* r = result.get();
    const int columns = PQnfields(r);
    std::vector<unsigned> types;
    for (int i = 0; i < columns; ++i)
        types.push_back(PQftype(r, i));
    // Zero-filled, so a NULL cell stays 0.0.
    std::vector<std::vector<double>> rows(size_t(PQntuples(r)), std::vector<double>(size_t(columns)));
    for (int row = 0; row < int(rows.size()); ++row)
        for (int i = 0; i < columns; ++i)
            if (!PQgetisnull(r, row, i))
                rows[size_t(row)][size_t(i)] =
                    pgBinaryNumber(PQgetvalue(r, row, i), PQgetlength(r, row, i), types[size_t(i)]);
    return rows;
}

void PgBackend::forEachRow(const QString& sql, const QVariantList& params,
                           const std::function<void(const SqlCursor&)>& visit) {
    const Result result(run(sql, params));
    // One cursor is moved from row to row; visit must not keep it, since the result is cleared
    // when the loop ends.
    PgCursor cursor(result.get());
    for (int row = 0, count = PQntuples(result.get()); row < count; ++row) {
        cursor.moveTo(row);
        visit(cursor);
    }
}

int PgBackend::execute(const QString& sql, const QVariantList& params) {
    const Result result(run(sql, params));
    // PQcmdTuples gives an empty text for a statement that reports no count, and that text
    // converts to 0.
    return QByteArray(PQcmdTuples(result.get())).toInt();
}

int PgBackend::executeEach(const QString& sql, const QList<QVariantList>& paramLists) {
    if (transactionDepth_ == 0 || paramLists.size() < 2)
        return SqlBackend::executeEach(sql, paramLists);
    Statement* statement = nullptr;
    // Each list is checked against the parameter count; every call returns the same cached
    // Statement.
    for (const QVariantList& params : paramLists)
        statement = &statementFor(sql, params);
    // Prepared before pipeline mode is entered, because the queued sends run it by name.
    prepare(*statement);
    const QByteArray name = statement->name;
    if (PQenterPipelineMode(handle_) != 1)
        fail(nullptr);
    for (const QVariantList& params : paramLists) {
        const ParameterTexts texts(params);
        PQsendQueryPrepared(handle_, name.constData(), int(params.size()), texts.values.data(), nullptr, nullptr, 0);
    }
    PQpipelineSync(handle_);
    // Each statement's results end with a null; after a failure the rest report the stream aborted.
    int changed = 0;
    Result failure;
    // Results are read statement by statement until each one's null. Example with three lists
    // where the second breaks a unique key: the first adds its count, the second's error is kept,
    // and the third comes back aborted and is skipped.
    for (qsizetype i = 0; i < paramLists.size(); ++i)
        while (PGresult* r = PQgetResult(handle_)) {
            Result result(r);
            if (PQresultStatus(r) == PGRES_COMMAND_OK)
                changed += QByteArray(PQcmdTuples(r)).toInt();
            else if (!failure && PQresultStatus(r) != PGRES_PIPELINE_ABORTED)
                failure = std::move(result);
        }
    // The sync's result must be read before libpq lets the connection leave pipeline mode.
    const Result sync(PQgetResult(handle_));
    PQexitPipelineMode(handle_);
    // fail reports the first real failure. With none but a missing or unexpected sync result, it
    // falls back to the connection's message.
    if (failure || !sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC)
        fail(failure.get());
    return changed;
}

// The schema argument is ignored: the current schema is listed, with ordinary tables, views and
// partitioned tables.
QStringList PgBackend::tableNames(const QString&) {
    // Views count: the settings table is one on a server.
    return columnTexts(select(QStringLiteral("SELECT relname FROM pg_class WHERE relnamespace = "
                                             "current_schema()::regnamespace AND relkind IN ('r','v','p') "
                                             "ORDER BY relname"),
                              {}),
                       QStringLiteral("relname"));
}

QStringList PgBackend::columnNames(const QString& table, const QString&) {
    // to_regclass gives NULL for an unknown name, so a table that does not exist yields an empty
    // list, not an error.
    return columnTexts(select(QStringLiteral("SELECT attname FROM pg_attribute WHERE attrelid = to_regclass(?) "
                                             "AND attnum > 0 AND NOT attisdropped ORDER BY attnum"),
                              {table}),
                       QStringLiteral("attname"));
}

void PgBackend::transaction(const std::function<void()>& work) { runTransaction(QStringLiteral("BEGIN"), work); }

void PgBackend::readTransaction(const std::function<void()>& work) {
    runTransaction(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"), work);
}

void PgBackend::snapshotTransaction(const std::function<void()>& work) {
    runTransaction(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ"), work);
}

std::optional<QString> PgBackend::withWorkLock(const WorkLock& lock, LockWait wait,
                                               const std::function<void()>& work) {
    // Taken inside a snapshot, the lock would be granted after the holder's commit, which the
    // snapshot does not see: its writes would then collide with the holder's.
    if (transactionDepth_ > 0)
        throw std::logic_error("a work lock is taken before its transaction begins");
    const QVariantList key{int(lock.kind), lock.subject};
    // When the lock is not taken, its holder is returned instead of running work. The holder can
    // be empty if the lock was released between the two queries.
    if (!takeWorkLock(key, wait))
        return workLockHolder(key);
    try {
        work();
    } catch (...) {
        releaseWorkLock(key);
        throw;
    }
    releaseWorkLock(key);
    return std::nullopt;
}

bool PgBackend::takeWorkLock(const QVariantList& key, LockWait wait) {
    if (wait == LockWait::Try)
        return select(QStringLiteral("SELECT pg_try_advisory_lock(?::integer, ?::integer)"), key).first().integer(0);
    command(kWorkLockTimeout);
    try {
        select(QStringLiteral("SELECT pg_advisory_lock(?::integer, ?::integer)"), key);
    } catch (const SqlError& e) {
        command(kLockTimeout);
        // A timed-out wait fails with 55P03, which serverFailureKind sorts as ConcurrentChange, so
        // it reports the lock as not taken. Any other error is passed on.
        if (e.kind() == SqlError::Kind::ConcurrentChange)
            return false;
        throw;
    }
    command(kLockTimeout);
    return true;
}

// A session that lost its connection has lost its locks with it.
void PgBackend::releaseWorkLock(const QVariantList& key) noexcept {
    try {
        // Errors are swallowed because releasing runs on paths that are already passing another
        // exception on.
        if (handle_ && PQstatus(handle_) == CONNECTION_OK)
            select(QStringLiteral("SELECT pg_advisory_unlock(?::integer, ?::integer)"), key);
    } catch (...) {
    }
}

QString PgBackend::workLockHolder(const QVariantList& key) {
    const SqlResult holders = select(
        QStringLiteral("SELECT a.usename, a.application_name FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid "
                       "WHERE l.locktype = 'advisory' AND l.granted AND l.objsubid = 2 AND l.classid = ?::oid "
                       "AND l.objid = ?::oid AND l.database = (SELECT oid FROM pg_database "
                       "WHERE datname = current_database())"),
        key);
    if (holders.isEmpty())
        return {};
    const QString user = holders.first().text(0);
    const QString program = holders.first().text(1);
    // The holder's program is named only when it is some other program.
    if (program.isEmpty() || program == u"stavor")
        return user;
    return QStringLiteral("%1 (программа %2)").arg(user, program);
}

void PgBackend::runTransaction(const QString& begin, const std::function<void()>& work) {
    // A dropped connection is made again before an outermost BEGIN; inside a transaction that
    // would lose the work done so far.
    if (transactionDepth_ == 0 && handle_ && PQstatus(handle_) == CONNECTION_BAD)
        reopen();
    TransactionSteps steps;
    steps.run = [this](const QString& statement) { command(statement.toUtf8().constData()); };
    // A statement failure that work swallowed has undone the transaction on the server: COMMIT
    // would answer with a silent rollback, so it is reported instead.
    steps.beforeCommit = [this] {
        if (PQtransactionStatus(handle_) == PQTRANS_INERROR)
            throw SqlError(serverFailureMessage("25P02", location_, QString()));
    };
    steps.undo = [this](bool outermost, const QString& savepoint) { undo(outermost, savepoint.toUtf8()); };
    runNested(transactionDepth_, begin, steps, work);
}

// The error that brought us here is the one reported, whatever the undoing says.
void PgBackend::undo(bool outermost, const QByteArray& savepoint) noexcept {
    // A lost connection has already ended the transaction on the server, so there is nothing to
    // send.
    if (!handle_ || PQstatus(handle_) == CONNECTION_BAD)
        return;
    try {
        if (outermost) {
            // Where the server has already ended the transaction, its status is idle and no
            // ROLLBACK is sent.
            if (PQtransactionStatus(handle_) != PQTRANS_IDLE)
                command("ROLLBACK");
        } else {
            // Rolling back to the savepoint clears the failed state, and releasing it leaves the
            // outer transaction usable.
            command(("ROLLBACK TO " + savepoint).constData());
            command(("RELEASE " + savepoint).constData());
        }
    } catch (...) {
    }
}
