/*
 * Implements `restore`, which replaces the working database with the archive file given as its
 * argument. It also works when the working file is missing and there is nothing to open.
 */
#include "Command.h"
#include "CommandArgs.h"
#include "Commands.h"
#include "Console.h"
#include "domain/db/Database.h"
#include "domain/db/DatabaseLocation.h"
#include "domain/db/ProgramFolder.h"
#include "domain/service/Restore.h"

namespace {

int run(const CommandArgs& args) {
    const QString source = args.arguments().first();
    // The way back when the working database is lost: nothing to open or keep, only to restore.
    const QString folder = args.programFolder(runningProgram());
    // Only a file database can be missing; for a server location the check is skipped and the
    // normal restore runs.
    const bool missing = !args.databaseLocation().isServer() && workingDatabaseMissing(folder);
    if (missing) {
        prepareProgramFolder(folder);
        restoreWorkingFile(folder, source);
    }
    const auto data = args.openProgramFolder();
    // When the file was already put in place, restoreDatabase is not called and the messages get
    // an empty string.
    printLines(restoredMessages(missing ? QString() : restoreDatabase(*data, source)));
    return 0;
}

} // namespace

Command restoreCommand() {
    return {QStringLiteral("restore"),
            QStringLiteral("Восстановить БД из архива: рабочая БД заменяется копией из ФАЙЛА, прежняя сохраняется в arch."),
            {},
            QStringLiteral("ФАЙЛ"),
            1,
            1,
            run};
}
