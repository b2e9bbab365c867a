#include "TotalsExport.h"

#include "TotalsBlockWriter.h"
#include "RegionalTotals.h"
#include "TotalsLog.h"
#include "TotalsOverflow.h"
#include "TotalsRules.h"
#include "TotalsWorkbookTemplate.h"
#include "domain/db/Schema.h"
#include "domain/db/SqlEngine.h"
#include "domain/spreadsheet/Workbook.h"
#include "domain/db/SqlError.h"
#include "domain/spreadsheet/SpreadsheetError.h"

#include <QHash>
#include <QLocale>
#include <QStringList>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace {

constexpr int kBreedingFarms = 20;
constexpr int kCategoryWithoutSection = 11;

// The kinds of block of a sheet, in the order they are written.
enum BlockKind { Region = 1, RegionBreed, Breeding, BreedingBreed, Category };

// Which total rows a kind of block adds up, and whether it is grouped by their category and breed
// (else it adds up over them).
struct BlockRule {
    BlockKind kind;
    bool (*takes)(qint64 category, qint64 breed);
    bool byCategory;
    bool byBreed;
};

QList<BlockRule> blockRules(int table) {
    // The region by breed sums the categories' breed rows; Table 4 has rows of its own for it.
    const auto regionBreeds = table == 4 ? +[](qint64 c, qint64 b) { return c == 0 && b != 0; }
                                         : +[](qint64 c, qint64 b) { return c != kBreedingFarms && b != 0; };
    return {
        {Region, [](qint64 c, qint64 b) { return c == 0 && b == 0; }, false, false},
        {RegionBreed, regionBreeds, false, true},
        {Breeding, [](qint64 c, qint64 b) { return c == kBreedingFarms && b == 0; }, true, true},
        {BreedingBreed, [](qint64 c, qint64 b) { return c == kBreedingFarms && b != 0; }, true, true},
        {Category, [](qint64 c, qint64) { return c != 0 && c != kBreedingFarms && c != kCategoryWithoutSection; },
         true, true},
    };
}

// The names of a reference book by code, read once for a sheet; the first row of a code counts.
using CodeNames = QHash<qint64, QString>;

CodeNames codeNames(SqlEngine& db, const QString& sql) {
    CodeNames names;
    for (const SqlRow& row : db.select(sql)) {
        const qint64 code = row.value(0).toLongLong();
        if (!names.contains(code))
            names.insert(code, row.text(1));
    }
    return names;
}

// The parts of the total rows added up for one block, in the order of the table's rules.
using BlockParts = std::vector<double>;
using BlockKey = std::tuple<int, qint64, qint64>;

// One block of a sheet: its kind, the category and breed it is grouped by (0 where it adds up over
// them), and its added parts.
struct Block {
    BlockKind kind;
    qint64 category;
    qint64 breed;
    BlockParts parts;
};

// Each total row's parts added to every block it belongs to, in the order of the rows as the
// engine's sum() adds them; the blocks come in the order of the sheet.
std::vector<Block> addUpBlocks(const std::vector<std::vector<double>>& rows, const QList<BlockRule>& kinds) {
    std::map<BlockKey, BlockParts> sums;
    for (const std::vector<double>& row : rows) {
        const size_t width = row.size() - 2; // the parts, then kkhm and porm
        const auto category = qint64(row[width]);
        const auto breed = qint64(row[width + 1]);
        for (const BlockRule& k : kinds) {
            if (!k.takes(category, breed))
                continue;
            BlockParts& block = sums[{k.kind, k.byCategory ? category : 0, k.byBreed ? breed : 0}];
            block.resize(width);
            for (size_t i = 0; i < width; ++i)
                block[i] += row[i];
        }
    }
    std::vector<Block> blocks;
    for (const auto& [key, parts] : sums)
        blocks.push_back({BlockKind(std::get<0>(key)), std::get<1>(key), std::get<2>(key), parts});
    return blocks;
}

// Every block of one total table: the total table is read once. Blocks of several total rows (a
// breed over all categories) need the computation's own sums and weighted means, so the rows give
// the parts its rules define.
class TotalsBlocks {
public:
    TotalsBlocks(int table, SqlEngine& db, const TotalsExportScope& scope)
        : table_(table), rules_(totalsColumnRules(table)),
          breedNames_(codeNames(db, QStringLiteral("SELECT kod,im FROM sppor"))),
          categoryNames_(codeNames(db, QStringLiteral("SELECT kkx,imy FROM kodkx"))) {
        QStringList parts;
        for (const TotalsColumnRule& rule : rules_)
            parts << rule.rowPartsSql();
        const auto rows = db.selectNumbers(QStringLiteral("SELECT %1,kkhm,porm FROM %2 WHERE oblm=? AND godm=?")
                                               .arg(parts.join(u','), Schema::totalsTable(table)),
                                           {scope.regionCode, scope.year});
        blocks_ = addUpBlocks(rows, blockRules(table));
    }

    const std::vector<Block>& blocks() const { return blocks_; }

    TotalsHeading breedHeading(const Block& block) const {
        return TotalsHeading::breed(breedNames_.value(block.breed));
    }
    TotalsHeading categoryHeading(const Block& block) const {
        return TotalsHeading::category(QLocale(QLocale::Russian).toUpper(categoryNames_.value(block.category)));
    }

    // Each rule's value from the added parts, in column order as the rules come: a sum, or a mean
    // as numerator over divisor (0 without a divisor).
    TotalsValues values(const Block& block) const {
        const BlockParts& parts = block.parts;
        TotalsValues values;
        values.reserve(size_t(rules_.size()));
        size_t next = 0;
        for (const TotalsColumnRule& rule : rules_) {
            double value = parts.at(next++);
            if (rule.isMean()) {
                const double divisor = parts.at(next++);
                value = divisor == 0 ? 0 : value / divisor;
            }
            // A block adding up several total rows can leave the range of numbers on its own.
            if (!std::isfinite(value))
                throw TotalsOverflow(QStringLiteral("Книга итогов не записана: сумма столбца %1 итоговой таблицы %2 "
                                                    "выходит за пределы чисел.")
                                         .arg(rule.column)
                                         .arg(table_));
            values.push_back(value);
        }
        return values;
    }

private:
    int table_;
    QList<TotalsColumnRule> rules_;
    std::vector<Block> blocks_;
    CodeNames breedNames_;
    CodeNames categoryNames_;
};

// The heading of a block, or nothing when the block is not written: only the first region row,
// and a category's breeds only after that category's own block.
std::optional<TotalsHeading> headingOf(const TotalsBlocks& blocks, const Block& block, qint64& shownCategory) {
    switch (block.kind) {
    case Region: return std::nullopt;
    case RegionBreed:
    case BreedingBreed: return blocks.breedHeading(block);
    case Breeding: return TotalsHeading::category(QStringLiteral("ПЛЕМЕННЫЕ ХОЗЯЙСТВА"));
    case Category:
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
    TotalsBlocks blocks(table, db, scope);
    writer.startFirstPage(scope.year, scope.regionName);

    const std::vector<Block>& all = blocks.blocks();
    // Written even without a row, so that every sheet shows the region's block.
    const bool hasRegion = !all.empty() && all.front().kind == Region;
    writer.FeelTable(hasRegion ? blocks.values(all.front()) : TotalsValues{});
    qint64 shownCategory = -1;
    for (const Block& block : all)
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
    TotalsExportScope scope{checked.regionCode, regionName, year.trimmed()};
    return scope;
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
        for (int table = 1; table <= Schema::kReportTableCount; ++table) {
            try {
                kTableExports[table - 1](book, db, scope, log);
            } catch (const SqlError&) {
                // A failed table leaves its sheet as far as it got and lacks its log line.
            } catch (const SpreadsheetError&) {
            }
            const TotalsSheetLayout& layout = totalsSheetLayout(table);
            fitTotalsSheetToPages(book.sheet(layout.sheetName()), layout);
        }
    });
    return book;
}
