#include "Restore.h"

#include "ArchiveCopy.h"
#include "ServiceError.h"
#include "domain/collect/CollectReceipt.h"
#include "domain/db/Database.h"
#include "domain/db/DatabaseCopy.h"
#include "domain/db/Schema.h"
#include "domain/db/SqlEngine.h"
#include "domain/db/SqlError.h"
#include "domain/db/SqliteFileCopy.h"

#include <QFileInfo>
#include <memory>

namespace {

const QString kRestoreFailed =
    QStringLiteral("Не удалось восстановить БД, возможно БД занята, освободите и попробуйте еще раз!");

[[noreturn]] void refuse(const QString& source, const QString& reason) {
    throw ServiceError(QStringLiteral("Файл «%1» не является базой данных программы Stavor, БД не изменена (%2).")
                           .arg(shownPath(source), reason));
}

// Refuses a source that is no sound working database of this program; the file is only read.
void checkSource(const QString& source, SqlEngine& candidate) {
    // The full check: the quick one does not compare the indexes with their tables.
    const QString problems = candidate.integrityProblems();
    if (!problems.isEmpty())
        refuse(source, problems);
    const QStringList missing = Schema::missingParts(candidate);
    if (!missing.isEmpty())
        refuse(source, missing.join(QStringLiteral("; ")));
}

// Runs work on the checked source; an engine's or a file's failure is told with the database unchanged.
template <typename Work>
auto withCheckedSource(const QString& source, Work work) {
    if (!QFileInfo(source).isFile())
        refuse(source, QStringLiteral("файла нет"));
    try {
        SqlEngine candidate(source, SqlEngine::Access::ReadOnly);
        checkSource(source, candidate);
        return work(candidate);
    } catch (const SqlError& e) {
        // The engine adapter's sentence names the file and what is wrong with it already.
        throw ServiceError(QStringLiteral("%1 БД не изменена.").arg(e.text()));
    } catch (const FileError& e) { // the copy's folder or file, named in the sentence
        throw ServiceError(QStringLiteral("%1 БД не изменена.").arg(e.text()));
    }
}

// A copy of source beside the working database, checked and given the program's indexes, ready
// to take the working database's place.
std::unique_ptr<DatabaseCopy> preparedCopy(const QString& source, const QString& folder) {
    return withCheckedSource(source, [&](SqlEngine& candidate) {
        auto copy = std::make_unique<DatabaseCopy>(candidate, folder, QLatin1String(Database::kWorkingFile));
        SqlEngine restored(copy->path());
        // A database that breaks the one-row-per-title rule would fail at the next start.
        Schema::ensureIndexes(restored);
        return copy;
    });
}

// What a server takes from the file: every table of the program but the status report's work
// table (each connection's own), and the collected regions' receipts where either side has them.
QStringList restoredTables(SqlEngine& server, SqlEngine& source) {
    QStringList tables = Schema::allTables();
    tables.removeAll(QStringLiteral("sprsost"));
    const QString receipts = QStringLiteral("sbor");
    if (source.tableExists(receipts))
        CollectReceipts::ensureTable(server);
    if (server.tableExists(receipts))
        tables << receipts;
    return tables;
}

// On a server the file is checked, the database kept in arch as it is, and then loaded from the
// file in one transaction.
QString restoreServer(Database& data, const QString& source) {
    SqlEngine& db = data.db();
    withCheckedSource(source, [](SqlEngine&) {});
    const QString kept = makeArchiveCopy(data);
    try {
        db.transaction([&] {
            SqlEngine candidate(source, SqlEngine::Access::ReadOnly);
            loadFromSqliteFile(db, source, restoredTables(db, candidate));
        });
    } catch (const SqlError& e) {
        throw ServiceError(QStringLiteral("%1 (%2) БД не изменена.").arg(kRestoreFailed, e.text()));
    }
    return kept;
}

} // namespace

QString restoreWorkingFile(const QString& programFolder, const QString& source, const SwapSeam& seam) {
    std::unique_ptr<DatabaseCopy> copy;
    WorkingFileSwap swap;
    swap.failure = kRestoreFailed;
    // Made under the lock too: a write another process makes meanwhile goes into the restored file.
    swap.prepare = [&] { copy = preparedCopy(source, programFolder); };
    swap.placeOver = [&](const QString& working) { copy->placeOver(working); };
    swap.seam = seam;
    return replaceWorkingFile(programFolder, swap);
}

QString restoreDatabase(Database& data, const QString& source, const SwapSeam& seam) {
    if (data.db().isServer())
        return restoreServer(data, source);
    QString kept;
    data.whileClosed([&] { kept = restoreWorkingFile(data.programFolder(), source, seam); });
    return kept;
}

QString restoreQuestion(const QString& source) {
    return QStringLiteral("Вы действительно хотите восстановиться из %1?").arg(shownPath(source));
}

QStringList restoredMessages(const QString& keptPath) {
    QStringList messages;
    if (!keptPath.isEmpty())
        messages << archiveCopyMessage(keptPath);
    return messages << QStringLiteral("БД успешно восстановлена из копии.");
}
