/*
 * Names archive copies of the database and places them in the program's arch folder.
 * archiveFileName builds a stamped name for a given attempt number. DatabaseCopy::placeAsNew and
 * linkUnderFreeName receive that naming as a function of the attempt. copyIntoArchive copies the
 * open engine, while keepInArchive first tries a second name for the file and falls back to a
 * read-only copy. makeArchiveCopy turns any UserError into the user's ServiceError.
 */
#include "ArchiveCopy.h"

#include "ServiceError.h"
#include "domain/db/Database.h"
#include "domain/db/DatabaseCopy.h"
#include "domain/db/FileStamp.h"
#include "domain/db/ProgramFolder.h"

#include <QDir>

QString archiveFileName(const QString& programFolder, const QDateTime& when, StampPrecision precision, int attempt) {
    const QString stamp =
        minuteStamp(when) + (precision == StampPrecision::Seconds ? when.toString(QStringLiteral("ss")) : QString());
    // Attempt 1 adds nothing and attempt 3 adds "_3". So with stamp S the third copy is
    // stavorS_3.mdb, or stavorS07_3.mdb at second 07 with Seconds.
    const QString repeat = attempt > 1 ? QStringLiteral("_%1").arg(attempt) : QString();
    return QDir(ProgramPaths::archive(programFolder)).filePath(QStringLiteral("stavor%1%2.mdb").arg(stamp, repeat));
}

QString copyIntoArchive(SqlEngine& db, const QString& programFolder, const QDateTime& when) {
    // The folder is made again when a user removed it.
    QDir().mkpath(ProgramPaths::archive(programFolder));
    DatabaseCopy copy(db, ProgramPaths::archive(programFolder), QLatin1String(Database::kWorkingFile));
    return copy.placeAsNew(
        [&](int attempt) { return archiveFileName(programFolder, when, StampPrecision::Minutes, attempt); });
}

QString makeArchiveCopy(Database& data, const QDateTime& when) {
    try {
        return copyIntoArchive(data.db(), data.programFolder(), when);
    } catch (const UserError& e) { // the engine's or the file's
        // The message names the server's location for a server database, otherwise the working
        // file's path with native separators, followed by the original error text.
        throw ServiceError(
            QStringLiteral("Не удалось создать копию БД, возможно БД занята, освободите и попробуйте еще раз! (%1: %2)")
                .arg(data.db().isServer() ? data.db().location() : shownPath(data.workingFile()), e.text()));
    }
}

QString keepInArchive(const QString& programFolder, const QString& file, StampPrecision precision) {
    QDir().mkpath(ProgramPaths::archive(programFolder));
    const QDateTime now = QDateTime::currentDateTime();
    // now is taken once, so every attempt shares one stamp and only the suffix changes.
    const auto nameFor = [&](int attempt) { return archiveFileName(programFolder, now, precision, attempt); };
    const QString linked = linkUnderFreeName(file, nameFor);
    // An empty result means no second name could be made, so the file is copied instead.
    if (!linked.isEmpty())
        return linked;
    // Reading needs only a shared lock, which the caller's write lock leaves to others.
    SqlEngine source(file, SqlEngine::Access::ReadOnly);
    return DatabaseCopy(source, ProgramPaths::archive(programFolder), QLatin1String(Database::kWorkingFile))
        .placeAsNew(nameFor);
}

QString archiveCopyMessage(const QString& archivePath) {
    return QStringLiteral("Создана копия БД   ") + shownPath(archivePath);
}

QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }
