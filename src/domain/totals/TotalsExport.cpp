#include "TotalsExport.h"

#include "RegionalTotals.h"
#include "TotalsBlockWriter.h"
#include "TotalsBlocks.h"
#include "TotalsByRegion.h"
#include "TotalsLog.h"
#include "TotalsOverflow.h"
#include "TotalsWorkbookTemplate.h"
#include "domain/db/Schema.h"
#include "domain/dynamics/DynamicsCharts.h"
#include "domain/dynamics/YearComparison.h"
#include "domain/db/SqlEngine.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/tables/TitleResolver.h"
#include "domain/db/SqlError.h"
#include "domain/spreadsheet/SpreadsheetError.h"

#include <QStringList>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// The heading of a block, or nothing when the block is not written: only the first region row,
// and a category's breeds only after that category's own block.
std::optional<TotalsHeading> headingOf(const TotalsBlocks& blocks, const TotalsBlock& block, qint64& shownCategory) {
    switch (block.kind) {
    case TotalsBlock::Region: return std::nullopt;
    case TotalsBlock::RegionBreed:
    case TotalsBlock::BreedingBreed: return blocks.breedHeading(block);
    case TotalsBlock::Breeding: return TotalsHeading::category(QStringLiteral("ПЛЕМЕННЫЕ ХОЗЯЙСТВА"));
    case TotalsBlock::Category:
        if (block.breed == 0) {
            shownCategory = block.category;
            return blocks.categoryHeading(block);
        }
        if (block.category == shownCategory)
            return blocks.breedHeading(block);
        return std::nullopt;
    }
    return std::nullopt;
}

void importEndToExcelTable(int table, Workbook& book, SqlEngine& db, const TotalsExportScope& scope, TotalsLog& log) {
    Worksheet& sheet = book.sheet(totalsSheetLayout(table).sheetName());
    TotalsBlockWriter writer(table, sheet);
    TotalsBlocks blocks(table, db, scope.regionCode, scope.year, scope.names);
    writer.startFirstPage(scope.year, scope.regionName);

    const std::vector<TotalsBlock>& all = blocks.blocks();
    // Written even without a row, so that every sheet shows the region's block.
    const bool hasRegion = !all.empty() && all.front().kind == TotalsBlock::Region;
    writer.FeelTable(hasRegion ? blocks.values(all.front()) : TotalsValues{});
    qint64 shownCategory = -1;
    for (const TotalsBlock& block : all)
        if (const std::optional<TotalsHeading> heading = headingOf(blocks, block, shownCategory))
            writer.FeelTable(blocks.values(block), *heading);
    log.logLine(QStringLiteral("Таблица %1 экспортирована в Excel.").arg(table));
}

using TableExport = void (*)(Workbook&, SqlEngine&, const TotalsExportScope&, TotalsLog&);
constexpr TableExport kTableExports[] = {ImportEndToExcelTable1, ImportEndToExcelTable2, ImportEndToExcelTable3,
                                         ImportEndToExcelTable4, ImportEndToExcelTable5, ImportEndToExcelTable6,
                                         ImportEndToExcelTable7, ImportEndToExcelTable8, ImportEndToExcelTable9};
static_assert(std::size(kTableExports) == Schema::kReportTableCount);

TotalsExportScope currentScope(SqlEngine& db, const QString& regionName, const QString& year) {
    // A choice that names no region or year is told to the user, not written as an empty workbook.
    const TotalsScope checked = checkedTotalsScope(db, regionName, year);
    return {checked.regionCode, regionName, year.trimmed(), readTotalsNames(db)};
}

} // namespace

void ImportEndToExcelTable1(Workbook& b, SqlEngine& db, const TotalsExportScope& s, TotalsLog& l) { importEndToExcelTable(1, b, db, s, l); }
void ImportEndToExcelTable2(Workbook& b, SqlEngine& db, const TotalsExportScope& s, TotalsLog& l) { importEndToExcelTable(2, b, db, s, l); }
void ImportEndToExcelTable3(Workbook& b, SqlEngine& db, const TotalsExportScope& s, TotalsLog& l) { importEndToExcelTable(3, b, db, s, l); }
void ImportEndToExcelTable4(Workbook& b, SqlEngine& db, const TotalsExportScope& s, TotalsLog& l) { importEndToExcelTable(4, b, db, s, l); }
void ImportEndToExcelTable5(Workbook& b, SqlEngine& db, const TotalsExportScope& s, TotalsLog& l) { importEndToExcelTable(5, b, db, s, l); }
void ImportEndToExcelTable6(Workbook& b, SqlEngine& db, const TotalsExportScope& s, TotalsLog& l) { importEndToExcelTable(6, b, db, s, l); }
void ImportEndToExcelTable7(Workbook& b, SqlEngine& db, const TotalsExportScope& s, TotalsLog& l) { importEndToExcelTable(7, b, db, s, l); }
void ImportEndToExcelTable8(Workbook& b, SqlEngine& db, const TotalsExportScope& s, TotalsLog& l) { importEndToExcelTable(8, b, db, s, l); }
void ImportEndToExcelTable9(Workbook& b, SqlEngine& db, const TotalsExportScope& s, TotalsLog& l) { importEndToExcelTable(9, b, db, s, l); }

Workbook buildTotalsWorkbook(SqlEngine& db, const QString& regionName, const QString& year, TotalsLog& log) {
    Workbook book = makeTotalsTemplate();
    // One snapshot for the nine sheets: a computation committed meanwhile is either wholly in the
    // workbook or not at all. The first read takes it, so a busy database fails the whole export.
    db.readTransaction([&] {
        const TotalsExportScope scope = currentScope(db, regionName, year);
        log.logLine(QStringLiteral("Формирование выходных данных для %1 %2").arg(scope.regionCode.toString(), regionName));
        // Each part reads inside a savepoint of its own: a server undoes the whole transaction at
        // a failed statement, and the parts after it must still read.
        for (int table = 1; table <= Schema::kReportTableCount; ++table) {
            try {
                db.readTransaction([&] { kTableExports[table - 1](book, db, scope, log); });
            } catch (const SqlError&) {
                // A failed table leaves its sheet as far as it got and lacks its log line.
            } catch (const SpreadsheetError&) {
            }
            const TotalsSheetLayout& layout = totalsSheetLayout(table);
            fitTotalsSheetToPages(book.sheet(layout.sheetName()), layout);
        }
        if (regionName == kAllRegionsName)
            addByRegionSheet(book, db, scope.year.toInt());
        // The charts read every table again: one that failed above leaves the workbook without them.
        try {
            db.readTransaction([&] { addChartSheet(book, readYearTotals(db, regionName, year)); });
        } catch (const TotalsOverflow&) {
            throw;
        } catch (const std::exception&) {
        }
    });
    return book;
}
