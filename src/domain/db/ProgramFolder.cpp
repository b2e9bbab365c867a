#include "ProgramFolder.h"

#include "Database.h"
#include "ReferenceData.h"
#include "SqlError.h"
#include "domain/service/InterruptedWork.h"
#include "domain/service/Restore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

bool ProgramPlace::installed() const { return dataFolder != QLatin1String(ReferenceData::kBuiltIn); }

ProgramPlace locateProgram(const QString& executableFolder, const QString& installedData) {
    const QString installed = QDir::cleanPath(QDir(executableFolder).filePath(installedData));
    return {executableFolder, QFileInfo(installed).isDir() ? installed : QLatin1String(ReferenceData::kBuiltIn)};
}

QString resolveProgramFolder(const QString& home, const ProgramPlace& place) {
    if (!home.isEmpty())
        return QDir(home).absolutePath();
    const QString env = qEnvironmentVariable("STAVOR_HOME");
    if (!env.isEmpty())
        return QDir(env).absolutePath();
    if (!place.installed() && QFileInfo(place.executableFolder).isWritable())
        return QDir(place.executableFolder).absolutePath();
    // Named here rather than after the application, whose name the windows and the commands set
    // at different moments: both must find the same folder.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("stavor"));
}

void prepareProgramFolder(const QString& folder) {
    // A folder that cannot be created shows itself later, when a file is written there.
    QDir().mkpath(folder);
    for (const QString& sub : {ProgramPaths::in(folder), ProgramPaths::out(folder), ProgramPaths::archive(folder),
                               ProgramPaths::doc(folder)})
        QDir().mkpath(sub);
}

namespace ProgramPaths {
QString in(const QString& folder) { return QDir(folder).filePath(QStringLiteral("in")); }
QString inArchive(const QString& folder) { return QDir(in(folder)).filePath(QStringLiteral("arch")); }
QString out(const QString& folder) { return QDir(folder).filePath(QStringLiteral("out")); }
QString archive(const QString& folder) { return QDir(folder).filePath(QStringLiteral("arch")); }
QString doc(const QString& folder) { return QDir(folder).filePath(QStringLiteral("doc")); }
} // namespace ProgramPaths

void moveIncomingToArchive(const QString& folder) {
    const QDir in(ProgramPaths::in(folder));
    const QString arch = ProgramPaths::inArchive(folder);
    QDir().mkpath(arch);
    for (const QString& name : in.entryList({QStringLiteral("*.mdb")}, QDir::Files))
        QFile::rename(in.filePath(name), QDir(arch).filePath(name));
}

bool workingDatabaseMissing(const QString& folder) {
    const QFileInfo working(QDir(folder).filePath(QLatin1String(Database::kWorkingFile)));
    return !working.exists() || working.size() == 0;
}

namespace {

// A missing working database beside copies in arch is a loss to repair, not a first start.
void offerNewestCopy(const QString& folder, const StartDialog& dialog) {
    const QString working = QDir(folder).filePath(QLatin1String(Database::kWorkingFile));
    if (!workingDatabaseMissing(folder))
        return;
    const QString newest = newestArchiveCopy(folder);
    if (newest.isEmpty() || !dialog.restoreNewest(working, newest))
        return;
    // An empty file of the name is no database to keep in arch.
    QFile::remove(working);
    restoreWorkingFile(folder, newest);
    for (const QString& message : restoredMessages({}))
        dialog.tell(message);
}

// The password typed is handed to the connection only; a second refusal is told as it is.
std::unique_ptr<Database> openDatabase(const QString& folder, const QString& dataFolder, DatabaseLocation location,
                                       const StartDialog& dialog) {
    try {
        return std::make_unique<Database>(folder, dataFolder, location);
    } catch (const SqlError& e) {
        if (e.kind() != SqlError::Kind::PasswordNeeded || !dialog.askPassword)
            throw;
        const std::optional<QString> password = dialog.askPassword(serverLocation(location.connection));
        if (!password)
            throw;
        location.password = *password;
    }
    return std::make_unique<Database>(folder, dataFolder, location);
}

} // namespace

std::unique_ptr<Database> openProgramFolder(const QString& folder, const QString& dataFolder, bool demo,
                                            const StartDialog& dialog, const QString& database) {
    prepareProgramFolder(folder);
    for (const QString& message : finishInterruptedWork(folder))
        dialog.tell(message);
    const DatabaseLocation location = resolveDatabaseLocation(database, folder);
    if (!location.isServer())
        offerNewestCopy(folder, dialog);
    auto data = openDatabase(folder, dataFolder, location, dialog);
    if (demo)
        ReferenceData::loadDemoFarms(data->db(), dataFolder);
    return data;
}
