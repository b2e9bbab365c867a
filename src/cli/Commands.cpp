/*
 * Builds the list of all commands once, on the first call, as a function-local static, so the
 * pointers findCommand returns stay valid for the program's life.
 */
#include "Command.h"
#include "Commands.h"

const QList<Command>& allCommands() {
    // Names must be unique, since findCommand returns the first match in this order.
    static const QList<Command> commands{
        totalsCommand(),         correctionListCommand(),     deleteTableCommand(),   retitleCommand(),
        farmWorkbookCommand(),   importFarmWorkbookCommand(), referenceListCommand(), referenceAddCommand(),
        referenceDeleteCommand(), sendCommand(),              receiveCommand(),       collectCommand(),
        collectedCommand(),      importJetCommand(),
        statusCommand(),         archiveCommand(),            restoreCommand(),       compactCommand(),
        cleanCommand(),          checkCommand(),              dynamicsCommand(),      dbInitCommand()};
    return commands;
}
