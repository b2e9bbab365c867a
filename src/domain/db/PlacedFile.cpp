/*
 * Writes a file through a temporary file beside its target, renames that file over the target, and
 * turns each failure into a PlacingFailure with a Russian reason.
 */
#include "PlacedFile.h"

#include "DatabaseCopy.h"
#include "TemporaryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void writeInPlace(const QString& path, const std::function<void(const QString& temporary)>& write) {
    const QFileInfo target(path);
    const QDir folder = target.absoluteDir();
    if (!folder.exists())
        throw PlacingFailure{QStringLiteral("папки «%1» нет").arg(QDir::toNativeSeparators(folder.path()))};
    // The temporary file lies in the target's own folder, so the rename never leaves that folder.
    TemporaryFile temporary(folder.path(), target.fileName());
    if (!temporary.isCreated())
        throw PlacingFailure{QStringLiteral("нельзя записывать в папку «%1» (%2)")
                                 .arg(QDir::toNativeSeparators(folder.path()), temporary.errorString())};
    write(temporary.path());
    QFile::setPermissions(temporary.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // Unlike QFile::rename, this replaces an existing target in one step.
    const std::error_code error = renameOver(temporary.path(), target.absoluteFilePath());
    if (error)
        throw PlacingFailure{QStringLiteral("файл открыт в другой программе или защищён от записи (%1)")
                                 .arg(QString::fromLocal8Bit(error.message()))};
    // The release comes only after the rename has succeeded; any throw before this line leaves the
    // temporary file to be removed.
    temporary.release();
}
