/*
 * Defines the collected command. It prints every reference region with its collection receipt for
 * a year as tab-separated fields, and with --export also writes the list to doc/regions.xlsx.
 */
#include "Command.h"
#include "CommandArgs.h"
#include "Commands.h"
#include "Console.h"
#include "domain/collect/CollectedRegions.h"
#include "domain/db/Database.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/spreadsheet/XlsxWriter.h"

namespace {

int run(const CommandArgs& args) {
    // The year is optional: an unset --year gives an empty string, which is passed on unchanged.
    const QString year = args.value(QStringLiteral("year"));
    const auto data = args.openProgramFolder();
    const QList<CollectedRegion> regions = collectedRegions(data->db(), year);
    for (const CollectedRegion& region : regions)
        printOut(collectedFields(region).join(u'\t'));
    if (args.isSet(QStringLiteral("export")))
        saveXlsxToDoc(buildCollectedWorkbook(regions, year.trimmed()), data->programFolder(),
                      QString::fromLatin1(kRegionsWorkbookFile));
    // The command always exits 0, whatever the regions' state.
    return 0;
}

} // namespace

Command collectedCommand() {
    return {QStringLiteral("collected"),
            QStringLiteral("Сданные регионы: каждый регион справочника с квитанцией сбора за год или «не сдано»."),
            {{QStringLiteral("year"), QStringLiteral("ГГГГ"), QStringLiteral("год бонитировки")},
             {QStringLiteral("export"), QString(), QStringLiteral("записать список в doc/regions.xlsx")}},
            QString(), 0, 0, run};
}
