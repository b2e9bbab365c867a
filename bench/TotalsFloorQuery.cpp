/*
 * Builds one SQL statement that yields every totals level of a report table. A parts CTE sums the
 * data table's rows per region, kkhm, porm and godm with each column rule's parts expression. Each
 * level then re-sums parts with the rules' level expressions, grouped by its own title columns,
 * and the levels are joined by UNION ALL.
 */
#include "TotalsFloorQuery.h"

#include "domain/db/Schema.h"
#include "domain/totals/LevelSums.h"
#include "domain/totals/TotalsRules.h"

#include <QStringList>

namespace {

// One level's arithmetic: its parts grouped by its title columns.
QString levelSelect(const QString& values, const TotalsLevel& level) {
    QStringList keys{QStringLiteral("oblm")};
    if (level.byCategory)
        keys << QStringLiteral("kkhm");
    if (level.byBreed)
        keys << QStringLiteral("porm");
    keys << QStringLiteral("godm");
    // Every UNION ALL branch must yield the same columns, so a level not split by category outputs
    // a constant kkhm (20 if breeding-only, else 0), and one not split by breed outputs porm 0.
    const QString category = level.byCategory ? QStringLiteral("kkhm") : level.breedingOnly ? QStringLiteral("20")
                                                                                          : QStringLiteral("0");
    const QString breed = level.byBreed ? QStringLiteral("porm") : QStringLiteral("0");
    const QString where = level.breedingOnly ? QStringLiteral(" WHERE kkhm IN (21,22,23,24)") : QString();
    return QStringLiteral("SELECT %1,oblm,%2 AS kkhm,%3 AS porm,godm FROM parts%4 GROUP BY %5")
        .arg(values, category, breed, where, keys.join(u','));
}

} // namespace

QString floorLevelsQuery(int table, bool allRegions) {
    QStringList parts, values;
    for (const TotalsColumnRule& rule : totalsColumnRules(table)) {
        parts << rule.partsSql();
        values << QStringLiteral("%1 AS %2").arg(rule.levelSql(), rule.column);
    }
    QStringList levels;
    for (const TotalsLevel& level : totalsLevels(table))
        levels << levelSelect(values.join(u','), level);
    // For all regions, oblm becomes Schema::kCountryRegionCode and is dropped from the grouping,
    // so every region folds into the country's rows and only the year is bound; otherwise the
    // region and then the year are bound.
    const QString region =
        allRegions ? QStringLiteral("%1 AS oblm").arg(Schema::kCountryRegionCode) : QStringLiteral("oblm");
    const QString scope = allRegions ? QStringLiteral("godm=?") : QStringLiteral("oblm=? AND godm=?");
    const QString groups = allRegions ? QStringLiteral("kkhm,porm,godm") : QStringLiteral("oblm,kkhm,porm,godm");
    return QStringLiteral("WITH parts AS (SELECT %1,%2,kkhm,porm,godm FROM %3 WHERE %4 GROUP BY %5) %6")
        .arg(parts.join(u','), region, Schema::dataTable(table), scope, groups,
             levels.join(QStringLiteral(" UNION ALL ")));
}
