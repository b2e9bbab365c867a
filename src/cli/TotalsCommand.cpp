#include "Command.h"
#include "CommandArgs.h"
#include "Commands.h"
#include "Console.h"
#include "TitleOptions.h"
#include "domain/db/Database.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/spreadsheet/XlsxWriter.h"
#include "domain/totals/RegionalTotals.h"
#include "domain/totals/TotalsExport.h"

#include <iostream>
#include <string>

namespace {

// For tests that race or kill a computation part way: STAVOR_TEST_PAUSE_AFTER_TABLE=N stops it
// after table N, inside its transaction, says so on standard error and goes on when standard
// input gives a line or ends.
std::function<void(int)> pauseForTests() {
    bool set = false;
    const int pausedAfter = qEnvironmentVariableIntValue("STAVOR_TEST_PAUSE_AFTER_TABLE", &set);
    if (!set)
        return {};
    return [pausedAfter](int table) {
        if (table != pausedAfter)
            return;
        printError(QStringLiteral("Расчет остановлен после таблицы %1.").arg(table));
        std::string line;
        std::getline(std::cin, line);
    };
}

int run(const CommandArgs& args) {
    const QString region = regionOrAll(args.value(QStringLiteral("region")));
    const QString year = args.value(QStringLiteral("year"));
    const auto data = args.openProgramFolder();
    ConsoleLog log;
    computeRegionalTotals(data->db(), region, year, log, LockWait::Wait, pauseForTests());
    if (args.isSet(QStringLiteral("export"))) {
        // The save button's workbook, written to doc/outstavor.xlsx without being shown.
        const Workbook book = buildTotalsWorkbook(data->db(), region, year, log);
        saveXlsxToDoc(book, data->programFolder(), QString::fromLatin1(kTotalsWorkbookFile));
    }
    return 0;
}

} // namespace

Command totalsCommand() {
    return {QStringLiteral("totals"),
            QStringLiteral("Счет по области: суммирует таблицы хозяйств региона (или всех регионов) за год в итоговые "
                           "таблицы."),
            {regionOrAllOption(),
             {QStringLiteral("year"), QStringLiteral("ГГГГ"), QStringLiteral("год бонитировки")},
             {QStringLiteral("export"), QString(), QStringLiteral("записать итоги в doc/outstavor.xlsx (для всех регионов и лист «по регионам»)")}},
            QString(), 0, 0, run};
}
