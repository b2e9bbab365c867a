/*
 * SqlEngine passes every statement, transaction and lock call unchanged to the one SqlBackend it
 * owns. That backend is a SqliteBackend built from a file path, or any backend handed in.
 * File-only calls (filePath, attach, detach, vacuumInto, integrityProblems) go through file(),
 * which refuses other engines with an SqlError. Attachment pairs an attach in its constructor with
 * a detach in its destructor.
 */
#include "SqlEngine.h"

#include "SqlError.h"
#include "SqliteBackend.h"

SqlEngine::SqlEngine(const QString& filePath, Access access)
    : backend_(std::make_unique<SqliteBackend>(filePath, access == Access::ReadOnly)) {}

SqlEngine::SqlEngine(std::unique_ptr<SqlBackend> backend) : backend_(std::move(backend)) {}

SqlEngine::~SqlEngine() = default;

SqliteBackend& SqlEngine::file() const {
    // The cast decides the engine: any backend that is not a SqliteBackend, such as a server's,
    // gets the Russian message naming its location().
    auto* sqlite = dynamic_cast<SqliteBackend*>(backend_.get());
    if (!sqlite)
        throw SqlError(QStringLiteral("Действие выполняется только с файлом базы данных, а база «%1» на сервере.")
                           .arg(backend_->location()));
    return *sqlite;
}

// Unlike location(), this throws for a server backend, since it goes through file().
QString SqlEngine::filePath() const { return file().location(); }
QString SqlEngine::location() const { return backend_->location(); }
bool SqlEngine::isServer() const { return backend_->isServer(); }
void SqlEngine::close() { backend_->close(); }
void SqlEngine::reopen() { backend_->reopen(); }

SqlResult SqlEngine::select(const QString& sql, const QVariantList& params) { return backend_->select(sql, params); }

std::vector<std::vector<double>> SqlEngine::selectNumbers(const QString& sql, const QVariantList& params) {
    return backend_->selectNumbers(sql, params);
}

void SqlEngine::forEachRow(const QString& sql, const QVariantList& params,
                           const std::function<void(const SqlCursor&)>& visit) {
    backend_->forEachRow(sql, params, visit);
}

int SqlEngine::execute(const QString& sql, const QVariantList& params) { return backend_->execute(sql, params); }

int SqlEngine::executeEach(const QString& sql, const QList<QVariantList>& paramLists) {
    return backend_->executeEach(sql, paramLists);
}

bool SqlEngine::tableExists(const QString& table, const QString& schema) {
    // The match ignores case, so asking for TMJS1 finds a table stored as tmjs1.
    return tableNames(schema).contains(table, Qt::CaseInsensitive);
}

QStringList SqlEngine::tableNames(const QString& schema) { return backend_->tableNames(schema); }

QStringList SqlEngine::columnNames(const QString& table, const QString& schema) {
    return backend_->columnNames(table, schema);
}

void SqlEngine::transaction(const std::function<void()>& work) { backend_->transaction(work); }
void SqlEngine::readTransaction(const std::function<void()>& work) { backend_->readTransaction(work); }
void SqlEngine::snapshotTransaction(const std::function<void()>& work) { backend_->snapshotTransaction(work); }

std::optional<QString> SqlEngine::withWorkLock(const WorkLock& lock, LockWait wait, const std::function<void()>& work) {
    return backend_->withWorkLock(lock, wait, work);
}

void SqlEngine::attach(const QString& filePath, const QString& alias) { file().attach(filePath, alias); }
void SqlEngine::detach(const QString& alias) { file().detach(alias); }

void SqlEngine::vacuumInto(const QString& targetPath) { file().vacuumInto(targetPath); }
QString SqlEngine::integrityProblems() { return file().integrityProblems(); }

Attachment::Attachment(SqlEngine& db, const QString& filePath, const QString& alias) : db_(db), alias_(alias) {
    // If attach throws, the object is never constructed and no detach runs. SqliteBackend records
    // each alias, so a reopen attaches the file again until detach.
    db_.attach(filePath, alias_);
}

Attachment::~Attachment() {
    try {
        db_.detach(alias_);
    } catch (const SqlError&) {
        // Only a closed connection refuses; it has dropped the attachment with itself.
    }
}
