#include "ProgramFolder.h"

#include "Database.h"
#include "ReferenceData.h"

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

std::unique_ptr<Database> openProgramFolder(const QString& folder, const QString& dataFolder, bool demo) {
    prepareProgramFolder(folder);
    auto data = std::make_unique<Database>(folder, dataFolder);
    if (demo)
        ReferenceData::loadDemoFarms(data->db(), dataFolder);
    return data;
}
