#include "LevelSums.h"

#include "TableTotals.h"
#include "TotalsRules.h"
#include "domain/db/Schema.h"
#include "domain/db/SignificantDigits.h"
#include "domain/db/SqlEngine.h"

#include <QStringList>
#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr qint64 kBreedingCategory = 20;

bool isBreeding(qint64 category) { return category >= 21 && category <= 24; }

// A rule's columns as positions in the row read: a summed column, or the terms of a mean.
struct TermColumns {
    size_t value;
    std::vector<size_t> weights;
};
struct RuleColumns {
    size_t column;
    std::vector<TermColumns> terms; // empty: summed
};

// How a part is made from rows and a level's value from parts. A row adds to a part's
// accumulators: one per summed rule, a numerator and a divisor per term of a mean. A finished part
// holds one sum per summed rule and one numerator and divisor per mean, the terms added in order.
class PartsArithmetic {
public:
    // columns: the data columns in the order they are read.
    PartsArithmetic(const QList<TotalsColumnRule>& rules, const QStringList& columns) {
        const auto at = [&](const QString& name) { return size_t(columns.indexOf(name)); };
        for (const TotalsColumnRule& rule : rules) {
            RuleColumns& r = rules_.emplace_back(RuleColumns{at(rule.column), {}});
            for (const TotalsColumnRule::Term& term : rule.meanTerms) {
                TermColumns& t = r.terms.emplace_back(TermColumns{at(term.value), {}});
                for (const QString& weight : term.weights)
                    t.weights.push_back(at(weight));
            }
            accumulators_ += r.terms.empty() ? 1 : 2 * r.terms.size();
            partWidth_ += r.terms.empty() ? 1 : 2;
        }
    }

    size_t accumulators() const { return accumulators_; }
    size_t partWidth() const { return partWidth_; }

    void add(const std::vector<double>& row, std::vector<double>& sums) const {
        double* sum = sums.data();
        for (const RuleColumns& rule : rules_) {
            if (rule.terms.empty()) {
                *sum++ += row[rule.column];
                continue;
            }
            for (const TermColumns& term : rule.terms) {
                double weight = row[term.weights.front()];
                for (size_t w = 1; w < term.weights.size(); ++w)
                    weight += row[term.weights[w]];
                *sum++ += row[term.value] * weight;
                *sum++ += weight;
            }
        }
    }

    std::vector<double> part(const std::vector<double>& sums) const {
        std::vector<double> part;
        part.reserve(partWidth_);
        const double* sum = sums.data();
        for (const RuleColumns& rule : rules_) {
            if (rule.terms.empty()) {
                part.push_back(*sum++);
                continue;
            }
            double numerator = sum[0], divisor = sum[1];
            for (size_t t = 1; t < rule.terms.size(); ++t) {
                numerator += sum[2 * t];
                divisor += sum[2 * t + 1];
            }
            sum += 2 * rule.terms.size();
            part.push_back(numerator);
            part.push_back(divisor);
        }
        return part;
    }

    std::vector<double> values(const std::vector<double>& level) const {
        std::vector<double> values;
        values.reserve(rules_.size());
        const double* sum = level.data();
        for (const RuleColumns& rule : rules_) {
            if (rule.terms.empty()) {
                values.push_back(*sum++);
                continue;
            }
            const double numerator = *sum++, divisor = *sum++;
            values.push_back(divisor == 0 ? 0.0 : roundToSignificant15(numerator / divisor));
        }
        return values;
    }

private:
    std::vector<RuleColumns> rules_;
    size_t accumulators_ = 0;
    size_t partWidth_ = 0;
};

struct Part {
    qint64 category;
    qint64 breed;
    std::vector<double> sums;
};

// The title columns read after the data columns, in the order the rows are added up.
constexpr int kTitleKeys = 5;

// The scope's farm rows, each its data columns, then kkhm, porm, oblm, rnm and khm, in the order
// the engine finds them (for one region by category and breed, from its index): they are put in
// title order here, so the engine never sorts every region's rows, which it does on disk.
std::vector<std::vector<double>> farmRows(int table, SqlEngine& db, const TotalsScope& scope) {
    const QString where = scope.allRegions() ? QStringLiteral("godm=?") : QStringLiteral("oblm=? AND godm=?");
    const QVariantList values = scope.allRegions() ? QVariantList{scope.year} : QVariantList{scope.regionCode, scope.year};
    return db.selectNumbers(QStringLiteral("SELECT %1,kkhm,porm,oblm,rnm,khm FROM %2 WHERE %3")
                                .arg(Schema::dataColumns(table).join(u','), Schema::dataTable(table), where),
                            values);
}

// The rows in title order: by category, breed, region, district and farm.
std::vector<const std::vector<double>*> inTitleOrder(const std::vector<std::vector<double>>& rows) {
    std::vector<const std::vector<double>*> ordered;
    ordered.reserve(rows.size());
    for (const std::vector<double>& row : rows)
        ordered.push_back(&row);
    std::sort(ordered.begin(), ordered.end(), [](const std::vector<double>* a, const std::vector<double>* b) {
        return std::lexicographical_compare(a->end() - kTitleKeys, a->end(), b->end() - kTitleKeys, b->end());
    });
    return ordered;
}

std::vector<Part> partsOf(const std::vector<std::vector<double>>& rows, const PartsArithmetic& arithmetic) {
    std::vector<Part> parts;
    std::vector<double> sums;
    const auto finish = [&] {
        if (!parts.empty())
            parts.back().sums = arithmetic.part(sums);
    };
    for (const std::vector<double>* row : inTitleOrder(rows)) {
        const size_t width = row->size() - kTitleKeys;
        const auto category = qint64((*row)[width]), breed = qint64((*row)[width + 1]);
        if (parts.empty() || parts.back().category != category || parts.back().breed != breed) {
            finish();
            parts.push_back({category, breed, {}});
            sums.assign(arithmetic.accumulators(), 0.0);
        }
        arithmetic.add(*row, sums);
    }
    finish();
    return parts;
}

void addLevel(const TotalsLevel& level, const std::vector<Part>& parts, const PartsArithmetic& arithmetic,
              std::vector<LevelRow>& rows) {
    std::map<std::pair<qint64, qint64>, std::vector<double>> sums;
    for (const Part& part : parts) {
        if (level.breedingOnly && !isBreeding(part.category))
            continue;
        const qint64 category = level.byCategory ? part.category : level.breedingOnly ? kBreedingCategory : 0;
        std::vector<double>& sum = sums[{category, level.byBreed ? part.breed : 0}];
        sum.resize(arithmetic.partWidth(), 0.0);
        for (size_t i = 0; i < sum.size(); ++i)
            sum[i] += part.sums[i];
    }
    for (const auto& [key, sum] : sums)
        rows.push_back({key.first, key.second, arithmetic.values(sum)});
}

} // namespace

QList<TotalsLevel> totalsLevels(int table) {
    QList<TotalsLevel> levels{
        {false, false, false}, // whole region
        {true, false, false},  // breeding farms
        {true, false, true},   // breeding farms by breed
        {false, true, false},  // farm category
        {false, true, true},   // farm category by breed
    };
    if (table == 4)
        levels.insert(1, TotalsLevel{false, false, true}); // whole region by breed
    return levels;
}

std::vector<LevelRow> levelSums(int table, SqlEngine& db, const TotalsScope& scope) {
    const PartsArithmetic arithmetic(totalsColumnRules(table), Schema::dataColumns(table));
    const std::vector<Part> parts = partsOf(farmRows(table, db, scope), arithmetic);
    std::vector<LevelRow> rows;
    for (const TotalsLevel& level : totalsLevels(table))
        addLevel(level, parts, arithmetic, rows);
    return rows;
}
