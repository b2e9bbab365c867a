#include "TotalsBlocks.h"

#include "TotalsOverflow.h"
#include "domain/db/Schema.h"
#include "domain/db/SqlEngine.h"

#include <QLocale>
#include <QStringList>
#include <cmath>
#include <map>
#include <tuple>

namespace {

constexpr int kBreedingFarms = 20;
constexpr int kCategoryWithoutSection = 11;

// Which total rows a kind of block adds up, and whether it is grouped by their category and breed
// (else it adds up over them).
struct BlockRule {
    TotalsBlock::Kind kind;
    bool (*takes)(qint64 category, qint64 breed);
    bool byCategory;
    bool byBreed;
};

QList<BlockRule> blockRules(int table) {
    // The region by breed sums the categories' breed rows; Table 4 has rows of its own for it.
    const auto regionBreeds = table == 4 ? +[](qint64 c, qint64 b) { return c == 0 && b != 0; }
                                         : +[](qint64 c, qint64 b) { return c != kBreedingFarms && b != 0; };
    return {
        {TotalsBlock::Region, [](qint64 c, qint64 b) { return c == 0 && b == 0; }, false, false},
        {TotalsBlock::RegionBreed, regionBreeds, false, true},
        {TotalsBlock::Breeding, [](qint64 c, qint64 b) { return c == kBreedingFarms && b == 0; }, true, true},
        {TotalsBlock::BreedingBreed, [](qint64 c, qint64 b) { return c == kBreedingFarms && b != 0; }, true, true},
        {TotalsBlock::Category, [](qint64 c, qint64) { return c != 0 && c != kBreedingFarms && c != kCategoryWithoutSection; },
         true, true},
    };
}

// The names of a reference book by code; the first row of a code counts.
QHash<qint64, QString> codeNames(SqlEngine& db, const QString& sql) {
    QHash<qint64, QString> names;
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

// Each total row's parts added to every block it belongs to, in the order of the rows as the
// engine's sum() adds them; the blocks come in the order of the sheet.
std::vector<TotalsBlock> addUpBlocks(const std::vector<std::vector<double>>& rows, const QList<BlockRule>& kinds) {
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
    std::vector<TotalsBlock> blocks;
    for (const auto& [key, parts] : sums)
        blocks.push_back({TotalsBlock::Kind(std::get<0>(key)), std::get<1>(key), std::get<2>(key), parts});
    return blocks;
}

} // namespace

TotalsNames readTotalsNames(SqlEngine& db) {
    return {codeNames(db, QStringLiteral("SELECT kod,im FROM sppor ORDER BY rowid")),
            codeNames(db, QStringLiteral("SELECT kkx,imy FROM kodkx ORDER BY rowid"))};
}

TotalsBlocks::TotalsBlocks(int table, SqlEngine& db, const QVariant& regionCode, const QString& year,
                           const TotalsNames& names)
    : table_(table), rules_(totalsColumnRules(table)), names_(names) {
    QStringList parts;
    for (const TotalsColumnRule& rule : rules_)
        parts << rule.rowPartsSql();
    const auto rows = db.selectNumbers(QStringLiteral("SELECT %1,kkhm,porm FROM %2 WHERE oblm=? AND godm=? "
                                                         "ORDER BY kkhm,porm")
                                           .arg(parts.join(u','), Schema::totalsTable(table)),
                                       {regionCode, year});
    blocks_ = addUpBlocks(rows, blockRules(table));
}

TotalsHeading TotalsBlocks::breedHeading(const TotalsBlock& block) const {
    return TotalsHeading::breed(names_.breeds.value(block.breed));
}

TotalsHeading TotalsBlocks::categoryHeading(const TotalsBlock& block) const {
    return TotalsHeading::category(QLocale(QLocale::Russian).toUpper(names_.categories.value(block.category)));
}

TotalsValues TotalsBlocks::values(const TotalsBlock& block) const {
    const std::vector<double>& parts = block.parts;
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
