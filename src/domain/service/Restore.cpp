#include "Restore.h"

#include "ArchiveCopy.h"
#include "ServiceError.h"
#include "domain/db/Database.h"
#include "domain/db/DatabaseCopy.h"
#include "domain/db/Schema.h"
#include "domain/db/SqlEngine.h"
#include "domain/db/SqlError.h"

#include <QFileInfo>
#include <memory>

namespace {

const QString kRestoreFailed =
    QStringLiteral("Не удалось восстановить БД, возможно БД занята, освободите и попробуйте еще раз!");

[[noreturn]] void refuse(const QString& source, const QString& reason) {
    throw ServiceError(QStringLiteral("Файл «%1» не является базой данных программы Stavor, БД не изменена (%2).")
                           .arg(shownPath(source), reason));
}

// A copy of source beside the working database, checked and given the program's indexes, ready
// to take the working database's place.
std::unique_ptr<DatabaseCopy> preparedCopy(const QString& source, const QString& folder) {
    if (!QFileInfo(source).isFile())
        refuse(source, QStringLiteral("файла нет"));
    try {
        SqlEngine candidate(source, SqlEngine::Access::ReadOnly);
        // The full check: the quick one does not compare the indexes with their tables.
        const QString problems = candidate.integrityProblems();
        if (!problems.isEmpty())
            refuse(source, problems);
        const QStringList missing = Schema::missingParts(candidate);
        if (!missing.isEmpty())
            refuse(source, missing.join(QStringLiteral("; ")));
        auto copy = std::make_unique<DatabaseCopy>(candidate, folder, QLatin1String(Database::kWorkingFile));
        SqlEngine restored(copy->path());
        // A database that breaks the one-row-per-title rule would fail at the next start.
        Schema::ensureIndexes(restored);
        return copy;
    } catch (const SqlError& e) {
        // The engine adapter's sentence names the file and what is wrong with it already.
        throw ServiceError(QStringLiteral("%1 БД не изменена.").arg(e.text()));
    } catch (const FileError& e) { // the copy's folder or file, named in the sentence
        throw ServiceError(QStringLiteral("%1 БД не изменена.").arg(e.text()));
    }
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
