/*
 * Defines the clean command. It checks the comma-separated table list, then has cleanDatabase copy
 * the working database into arch and empty the chosen tables, printing the copy message.
 */
#include "Command.h"
#include "CommandArgs.h"
#include "Commands.h"
#include "Console.h"
#include "domain/db/Database.h"
#include "domain/service/Cleaning.h"
#include "domain/service/ServiceError.h"


namespace {

QStringList chosenTables(const CommandArgs& args) {
    // Empty items are dropped, so "kodra,,tmjs1" names two tables.
    const QStringList tables = args.required(QStringLiteral("tables")).split(u',', Qt::SkipEmptyParts);
    try {
        requireCleanable(tables);
    } catch (const ServiceError& e) {
        // A ServiceError from the check is rethrown as UsageError, so a bad table name exits with
        // 2 and the usage line rather than 1.
        throw UsageError(e.text());
    }
    return tables;
}

int run(const CommandArgs& args) {
    // The list is checked before the program folder is opened, so bad usage touches no database.
    const QStringList tables = chosenTables(args);
    const auto data = args.openProgramFolder();
    printOut(cleaningCopyMessage(cleanDatabase(*data, tables)));
    return 0;
}

} // namespace

Command cleanCommand() {
    return {QStringLiteral("clean"),
            QStringLiteral("Очистить БД: копия рабочей БД в arch, затем выбранные таблицы очищаются."),
            {{QStringLiteral("tables"), QStringLiteral("СПИСОК"),
              QStringLiteral("таблицы через запятую: kodra, kodxoz, tmjs1 … tmjs6, tmjs9")}},
            QString(),
            0,
            0,
            run};
}
