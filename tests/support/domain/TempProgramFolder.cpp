/*
 * Sets up a temporary program folder and opens a Database on it; on a server it first makes a
 * fresh server database and names it in the folder's settings file. locationFor adds a login name
 * to that connection, and otherConnection and otherProgram use it to open more connections to the
 * same data.
 */
#include "TempProgramFolder.h"

#include "domain/db/ProgramFolder.h"
#include "domain/db/ReferenceData.h"

#include <QSettings>

TempProgramFolder::TempProgramFolder(bool server) {
    prepareProgramFolder(dir_.path());
    DatabaseLocation location;
    if (server) {
        server_ = std::make_unique<TestServerDatabase>();
        location.connection = server_->connection();
        // Written before data_ is built, so the folder's settings already name the server
        // database.
        QSettings ini(file(QLatin1String(DatabaseLocation::kSettingsFile)), QSettings::IniFormat);
        ini.setValue(QStringLiteral("database/connection"), location.connection);
    }
    data_ = std::make_unique<Database>(dir_.path(), QLatin1String(ReferenceData::kBuiltIn), location);
}

DatabaseLocation TempProgramFolder::locationFor(const QString& user) const {
    DatabaseLocation location;
    // Without a server the location stays default; with no user the plain connection is used.
    if (server_)
        location.connection = server_->connection() + (user.isEmpty() ? QString() : QStringLiteral(" user=") + user);
    return location;
}

std::unique_ptr<SqlEngine> TempProgramFolder::otherConnection(const QString& user) const {
    return openEngine(locationFor(user), data_->workingFile());
}

std::unique_ptr<Database> TempProgramFolder::otherProgram(const QString& user) const {
    return std::make_unique<Database>(dir_.path(), QLatin1String(ReferenceData::kBuiltIn), locationFor(user));
}

void TempProgramFolder::addDemoFarms() { ReferenceData::loadDemoFarms(db(), QLatin1String(ReferenceData::kBuiltIn)); }
