/*
 * Compacts the program's database. On a server it vacuums and analyses through the open
 * connection. On a file it closes the connection, vacuums the working file into a fixed-name work
 * file with a read-only engine, and hands a WorkingFileSwap to replaceWorkingFile, whose callbacks
 * build the work file, rename it over the working one and report where the old file went. The work
 * file is removed whenever building or renaming it fails. Each outcome reaches the user through
 * tell.
 */
#include "Compaction.h"

#include "ServiceError.h"
#include "domain/db/Database.h"
#include "domain/db/DatabaseCopy.h"
#include "domain/db/SqlEngine.h"
#include "domain/db/SqlError.h"
#include "domain/UserError.h"

#include <QDir>
#include <QFile>

namespace {

const QString kCannotCompact = QStringLiteral("База не может быть сжата.Выйдите из программы и попробуйте еще раз.");

// Runs under the working database's write lock, so the work file is no other run's.
void compactInto(const QString& working, const QString& work) {
    // A leftover work file must go first; if it cannot be removed, the run stops before the
    // database is read.
    if (QFile::exists(work) && !QFile::remove(work))
        throw FileError(QStringLiteral("не удалось удалить рабочий файл сжатия «%1»").arg(shownPath(work)));
    try {
        SqlEngine source(working, SqlEngine::Access::ReadOnly);
        source.vacuumInto(work);
    } catch (...) {
        // A partly written work file is removed, then the original exception is rethrown
        // unchanged.
        QFile::remove(work);
        throw;
    }
}

void placeCompacted(const QString& work, const QString& working) {
    // renameOver reports failure as an error code rather than throwing; an empty code means the
    // work file is now the working database.
    const std::error_code error = renameOver(work, working);
    if (!error)
        return;
    QFile::remove(work);
    throw FileError(QStringLiteral("сжатую копию «%1» не удалось поставить на место БД: %2; прежняя БД осталась на месте")
                       .arg(shownPath(work), QString::fromLocal8Bit(error.message())));
}

// A server has no file to rewrite: its own vacuum frees the space, its statistics are made afresh.
void compactServer(SqlEngine& db, const std::function<void(const QString&)>& tell) {
    try {
        db.vacuumAndAnalyse();
    } catch (const SqlError& e) {
        // Only SqlError is reworded, with the engine's text in parentheses; other exceptions pass
        // through unchanged.
        throw ServiceError(QStringLiteral("%1 (%2)").arg(kCannotCompact, e.text()));
    }
    tell(QStringLiteral("База данных «%1» была успешно сжата.").arg(db.location()));
}

} // namespace

void compactDatabase(Database& data, const std::function<void(const QString&)>& tell, const SwapSeam& seam) {
    // A server skips whileClosed and the swap entirely.
    if (data.db().isServer()) {
        compactServer(data.db(), tell);
        return;
    }
    const QString working = data.workingFile();
    // The work file has the fixed name that finishInterruptedWork looks for after a dead run.
    const QString work = QDir(data.programFolder()).filePath(QLatin1String(kCompactionWorkFile));
    data.whileClosed([&] {
        if (!QFile::exists(working)) {
            // A missing file is reported to the user, not thrown: no swap runs and nothing is
            // kept.
            tell(QStringLiteral("Файл базы данных \"%1\" не найден!!!").arg(shownPath(working)));
            return;
        }
        WorkingFileSwap swap;
        swap.precision = StampPrecision::Seconds;
        swap.failure = kCannotCompact;
        // These lambdas capture locals by reference; that holds only because replaceWorkingFile
        // runs them before this lambda returns.
        swap.prepare = [&] { compactInto(working, work); };
        swap.placeOver = [&](const QString& target) { placeCompacted(work, target); };
        swap.kept = [&](const QString& kept) {
            tell(QStringLiteral("Файл базы данных ДО УПАКОВКИ был помещен в архив:  ") + shownPath(kept));
        };
        swap.seam = seam;
        replaceWorkingFile(data.programFolder(), swap);
        tell(QStringLiteral("Файл базы данных stavor.mdb был успешно сжат."));
    });
}
