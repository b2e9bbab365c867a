/*
 * Implements `status`: it builds the status report for a region (or all regions) and a year,
 * prints its lines tab-separated and, with --export, saves them as a workbook in the doc folder.
 */
#include "Command.h"
#include "CommandArgs.h"
#include "Commands.h"
#include "Console.h"
#include "TitleOptions.h"
#include "domain/db/Database.h"
#include "domain/service/StatusReport.h"
#include "domain/service/StatusWorkbook.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/spreadsheet/XlsxWriter.h"
#include "domain/UserError.h"


namespace {

int run(const CommandArgs& args) {
    const QString region = regionOrAll(args.value(QStringLiteral("region")));
    const auto data = args.openProgramFolder();
    // A result that is present is a refusal text, thrown as a user error before anything is
    // printed.
    if (const auto refusal = buildStatusReport(data->db(), region, args.value(QStringLiteral("year"))))
        throw UserError(*refusal);
    // The lines are read back from the database after buildStatusReport, so the report has to be
    // built first.
    for (const QStringList& fields : statusReportLines(data->db()))
        printOut(fields.join(u'\t'));
    if (args.isSet(QStringLiteral("export")))
        saveXlsxToDoc(buildStatusWorkbook(statusReportRows(data->db())), data->programFolder(), QString::fromLatin1(kStatusWorkbookFile));
    return 0;
}

} // namespace

Command statusCommand() {
    return {QStringLiteral("status"),
            QStringLiteral("Справка о состоянии БД: какие из девяти таблиц есть для каждого заголовка таблиц за год."),
            {regionOrAllOption(),
             {QStringLiteral("year"), QStringLiteral("ГГГГ"), QStringLiteral("год бонитировки")},
             {QStringLiteral("export"), QString(), QStringLiteral("записать справку в doc/spravka.xlsx")}},
            QString(), 0, 0, run};
}
