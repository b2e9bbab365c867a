/*
 * Implements `import-jet`, which imports the Jet (.mdb) file given as its one argument into the
 * program's database. The --merge and --skip-bad flags are passed on as import options.
 */
#include "Command.h"
#include "CommandArgs.h"
#include "Commands.h"
#include "Console.h"
#include "domain/db/Database.h"
#include "domain/exchange/DatabaseImport.h"
#include "domain/sources/TableSource.h"

namespace {

int run(const CommandArgs& args) {
    const std::unique_ptr<TableSource> source = openTableSource(args.arguments().first());
    const auto data = args.openProgramFolder();
    // The flags are set in the order of ImportOptions' fields: merge first, then skip-bad.
    const ImportOptions options{args.isSet(QStringLiteral("merge")), args.isSet(QStringLiteral("skip-bad"))};
    const ImportReport report = importDatabase(data->db(), *source, data->programFolder(), options,
                                               QDateTime::currentDateTime());
    printLines(report.lines);
    // The report lines are printed either way; an import that was not done exits with 1 after a
    // hint about --skip-bad.
    if (report.done)
        return 0;
    printError(QStringLiteral("Импорт не выполнен: есть непринятые строки. Принять остальные — параметр --skip-bad."));
    return 1;
}

} // namespace

Command importJetCommand() {
    return {QStringLiteral("import-jet"),
            QStringLiteral("Импорт рабочей базы формата Jet (.mdb) в базу программы одной транзакцией."),
            {{QStringLiteral("merge"), QString(),
              QStringLiteral("добавить к базе, где уже есть таблицы хозяйств (совпадающие остаются прежними)")},
             {QStringLiteral("skip-bad"), QString(), QStringLiteral("принять хорошие строки, перечислив непринятые")}},
            QStringLiteral("ФАЙЛ"), 1, 1, run};
}
