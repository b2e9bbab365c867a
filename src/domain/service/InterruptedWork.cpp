#include "InterruptedWork.h"

#include "ArchiveCopy.h"
#include "Compaction.h"
#include "domain/db/Database.h"
#include "domain/db/DatabaseCopy.h"
#include "domain/db/ProgramFolder.h"
#include "domain/db/Schema.h"
#include "domain/db/SqlEngine.h"
#include "domain/db/SqlError.h"
#include "domain/db/TemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace {

std::filesystem::path fsPath(const QString& path) { return std::filesystem::path(path.toStdU16String()); }

QString workingPath(const QString& folder) { return QDir(folder).filePath(QLatin1String(Database::kWorkingFile)); }

QStringList removeDeadTemporaries(const QString& folder) {
    QStringList told;
    for (const QString& sub : {ProgramPaths::archive(folder), ProgramPaths::out(folder), ProgramPaths::doc(folder)})
        removeDeadTemporaryFiles(sub);
    for (const QString& name : removeDeadTemporaryFiles(folder))
        if (temporaryTarget(name) == QLatin1String(Database::kWorkingFile))
            told << QStringLiteral("Восстановление БД из архива было прервано и отменено: рабочая БД осталась "
                                   "прежней. Повторите восстановление.");
    return told;
}

bool hasSecondName(const QString& file) {
    std::error_code error;
    return std::filesystem::hard_link_count(fsPath(file), error) > 1 && !error;
}

// A run killed between keeping the working database in arch and renaming the new file over it
// leaves the working database with a second name there: not a copy, since it changes with it.
void removeSecondNames(const QString& folder) {
    const QString working = workingPath(folder);
    const QDir arch(ProgramPaths::archive(folder));
    for (const QString& name : arch.entryList({QStringLiteral("*.mdb")}, QDir::Files)) {
        std::error_code error;
        if (std::filesystem::equivalent(fsPath(arch.filePath(name)), fsPath(working), error))
            QFile::remove(arch.filePath(name));
    }
}

bool soundDatabase(const QString& path) {
    try {
        SqlEngine db(path, SqlEngine::Access::ReadOnly);
        return db.integrityProblems().isEmpty() && Schema::missingParts(db).isEmpty();
    } catch (const SqlError&) {
        return false;
    }
}

// A dead run's compaction never put its work file in place: the working database is the
// uncompacted one, whole, so the compaction is undone. Without a working database (an older
// program died between its renames) a sound work file is the compacted database: it is put in place.
QStringList finishCompaction(const QString& folder, const QString& work) {
    const QString working = workingPath(folder);
    if (QFile::exists(working)) {
        QFile::remove(work);
        return {QStringLiteral("Сжатие БД было прервано и отменено: рабочая БД осталась несжатой, файл «%1» удалён.")
                    .arg(shownPath(work))};
    }
    if (!soundDatabase(work) || renameOver(work, working))
        return {};
    return {QStringLiteral("Сжатие БД было прервано и завершено: сжатая БД из «%1» поставлена на место «%2».")
                .arg(shownPath(work), shownPath(working))};
}

// Compaction and restore hold the working database's write lock from their first file to their
// last rename: holding it, whatever they left is a dead run's.
QStringList finishSwaps(const QString& folder) {
    const QString working = workingPath(folder);
    const QString work = QDir(folder).filePath(QLatin1String(kCompactionWorkFile));
    if (!QFile::exists(work) && !hasSecondName(working))
        return {};
    if (!QFile::exists(working))
        return QFile::exists(work) ? finishCompaction(folder, work) : QStringList();
    QStringList told;
    try {
        SqlEngine lock(working);
        lock.transaction([&] {
            removeSecondNames(folder);
            if (QFile::exists(work))
                told = finishCompaction(folder, work);
        });
    } catch (const SqlError&) {
        // Busy: a compaction or restore is at work; the next start looks again.
    }
    return told;
}

} // namespace

QStringList finishInterruptedWork(const QString& programFolder) {
    return removeDeadTemporaries(programFolder) + finishSwaps(programFolder);
}

QString newestArchiveCopy(const QString& programFolder) {
    const QFileInfoList copies = QDir(ProgramPaths::archive(programFolder))
                                     .entryInfoList({QStringLiteral("stavor*.mdb")}, QDir::Files, QDir::Time);
    return copies.isEmpty() ? QString() : copies.first().absoluteFilePath();
}
