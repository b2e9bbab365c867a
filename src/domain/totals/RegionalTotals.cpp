/*
 * Checks a region name and year text, turns them into a scope, and rebuilds the nine total tables
 * for that scope. The rebuild runs under a work lock keyed by the scope, inside one snapshot
 * transaction. The nine table computations run in table order, and their log lines are collected
 * in a held log. Those lines reach the caller's log only after the lock and the transaction have
 * finished. So a refused run, or one where a table throws, logs none of its table lines. If
 * another holder owns the lock, a UserError naming that holder is thrown.
 */
#include "RegionalTotals.h"

#include "TableTotals.h"
#include "TotalsLog.h"
#include "domain/db/SqlEngine.h"
#include "domain/tables/TitleResolver.h"
#include "domain/UserError.h"

#include <QRegularExpression>
#include <algorithm>
#include <iterator>

namespace {

using TableComputation = int (*)(SqlEngine&, const TotalsScope&, TotalsLog&);
// Index i computes table i + 1, the same mapping TotalsCounters::addedTo uses.
constexpr TableComputation kTableComputations[] = {CreateTable1Itog, CreateTable2Itog, CreateTable3Itog,
                                                   CreateTable4Itog, CreateTable5Itog, CreateTable6Itog,
                                                   CreateTable7Itog, CreateTable8Itog, CreateTable9Itog};
// The loop below runs over counters.added.size() and indexes this array with it, so both sizes
// must stay equal.
static_assert(std::size(kTableComputations) == Schema::kReportTableCount);

[[noreturn]] void refuse(const QString& message) { throw UserError(message); }

qint64 regionCodeOf(SqlEngine& db, const QString& regionName) {
    const SqlResult found = db.select(QStringLiteral("SELECT kod FROM spobl WHERE im=?"), {regionName});
    if (found.isEmpty())
        refuse(QStringLiteral("Регион «%1» не найден в справочнике регионов.").arg(regionName));
    // If several rows share the name, the first row returned gives the code.
    return found.first().integer(QStringLiteral("kod"));
}

int yearNumber(const QString& year) {
    // The pattern is anchored, so "12345", "12a4" or " 123" are refused; the caller trims the text
    // before this check.
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    if (!fourDigits.match(year).hasMatch())
        refuse(QStringLiteral("Год «%1» указан неверно: нужны четыре цифры.").arg(year));
    return year.toInt();
}

// Holds the lines of the table computations until all nine are committed.
class HeldLog : public TotalsLog {
public:
    void logLine(const QString& line) override { lines_ << line; }
    void passTo(TotalsLog& log) const {
        for (const QString& line : lines_)
            log.logLine(line);
    }

private:
    QStringList lines_;
};

// One region's computation of one year at a time; the country's under its own code.
WorkLock totalsLock(const TotalsScope& scope) {
    // The year has four digits, so each region gets its own block of 10000 keys: region 7 with
    // year y locks 70000 + y.
    return {WorkLock::Kind::Totals, qint32(scope.regionCode * 10000 + scope.year)};
}

QString computedElsewhere(const QString& regionName, int year, const QString& holder) {
    const QString totals = regionName == kAllRegionsName ? QStringLiteral("Итоги по всем регионам")
                                                         : QStringLiteral("Итоги по региону «%1»").arg(regionName);
    // When no holder name is known, the message uses a generic wording instead of a name.
    const QString who = holder.isEmpty() ? QStringLiteral("другой пользователь") : QStringLiteral("пользователь ") + holder;
    return QStringLiteral("%1 за %2 г. сейчас рассчитывает %3. Повторите расчет, когда он закончит.")
        .arg(totals, QString::number(year), who);
}

} // namespace

bool TotalsCounters::anyAdded() const {
    // False only when every table got zero rows, which triggers the no-data line in
    // computeRegionalTotals.
    return std::any_of(added.begin(), added.end(), [](int n) { return n > 0; });
}

TotalsScope checkedTotalsScope(SqlEngine& db, const QString& regionName, const QString& year) {
    const QString trimmedYear = year.trimmed();
    if (regionName.isEmpty() || trimmedYear.isEmpty())
        refuse(QStringLiteral("Нужно выбрать регион и год!"));
    // The all-regions name is tested before the lookup, so the country scope needs no row in
    // spobl.
    const qint64 region = regionName == kAllRegionsName ? TotalsScope::kAllRegions : regionCodeOf(db, regionName);
    return {region, yearNumber(trimmedYear)};
}

TotalsCounters computeRegionalTotals(SqlEngine& db, const QString& regionName, const QString& year, TotalsLog& log,
                                     LockWait other, const std::function<void(int table)>& afterTable) {
    const TotalsScope scope = checkedTotalsScope(db, regionName, year);

    // One transaction: the nine tables are always of one computation over the same farm rows, and
    // a second computation of the scope (another window, the command line, another user) waits for
    // this one or is refused instead of mixing with it.
    TotalsCounters counters;
    HeldLog held;
    // A holder name comes back when someone else holds the lock, and it is turned into a UserError
    // below.
    const std::optional<QString> holder = db.withWorkLock(totalsLock(scope), other, [&] {
        db.snapshotTransaction([&] {
            for (size_t i = 0; i < counters.added.size(); ++i) {
                // Each table writes into held rather than log, so no line escapes before the whole
                // run succeeds.
                counters.added.at(i) = kTableComputations[i](db, scope, held);
                if (afterTable)
                    afterTable(int(i) + 1);
            }
        });
    });
    if (holder)
        refuse(computedElsewhere(regionName, scope.year, *holder));
    // Reached only when every table and the transaction succeeded; a TotalsOverflow from any table
    // skips this line.
    held.passTo(log);
    if (!counters.anyAdded())
        log.logLine(QStringLiteral("Для %1 нет данных.").arg(regionName));
    return counters;
}
