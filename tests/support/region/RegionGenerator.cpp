/*
 * Fills a database with a synthetic region through SQL alone, so both engines receive the same
 * statements. fillRegionTable inserts one row per title by counting i in a recursive query and
 * deriving each cell and title column from i; addRegionNames names the districts and farms those
 * titles use.
 */
#include "RegionGenerator.h"

#include "domain/db/Schema.h"
#include "domain/db/SqlEngine.h"
#include "domain/tables/ReportTables.h"
#include "domain/tables/TableDefinition.h"

#include <QStringList>

namespace {

// A cell's value for title i: whole numbers from 1 to 200; a one-decimal cell 50,0 to 69,9, made
// by one division in doubles, which both engines round alike.
QString cellValue(const CellDefinition& cell, int k) {
    // Integers are (x%200)+1, 1 to 200; decimals are (x%200+500)/10, 50.0 to 69.9. E.g. i=1, k=0:
    // 32 or 53.1.
    return isDecimal(cell.mask) ? QStringLiteral("CAST(((i*31+%1*17)%200)+500 AS DOUBLE PRECISION)/10").arg(k)
                                : QStringLiteral("((i*31+%1*17)%200)+1").arg(k);
}

} // namespace

void fillRegionTable(SqlEngine& db, int table, const GeneratedRegion& region) {
    const QStringList columns = Schema::dataColumns(table);
    const QList<CellDefinition>& cells = reportTable(table).cells;
    QStringList values;
    // The k-th column and the k-th cell are taken as the same, and k shifts each column's numbers.
    for (int k = 0; k < columns.size(); ++k)
        values << cellValue(cells.at(k), k);
    // The title's place within its year divided by 8: eight titles to a farm.
    const QString farm = QStringLiteral("((i%%1)/8)").arg(region.titlesPerYear);
    // Only %1 to %4 take arguments; %6 and %8 stay in the SQL as modulo. E.g. i=2009, 2000 a year:
    // farm 1, district 1, khm 2, category 12, breed 2, year firstYear+1.
    const QString title = QStringLiteral("%4,%1/25+1,%1+1,"
                                         "CASE %1%6 WHEN 0 THEN 11 WHEN 1 THEN 12 WHEN 2 THEN 21 WHEN 3 THEN 22 "
                                         "WHEN 4 THEN 23 ELSE 24 END,i%8+1,%2+i/%3")
                              .arg(farm, QString::number(region.firstYear), QString::number(region.titlesPerYear),
                                   QString::number(region.code));
    // i runs from 0 to titlesPerYear*years-1, one row per title.
    db.execute(QStringLiteral("INSERT INTO %1(%2,oblm,rnm,khm,kkhm,porm,godm) "
                              "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i<%3) "
                              "SELECT %4,%5 FROM n")
                   .arg(Schema::dataTable(table), columns.join(u','),
                        QString::number(region.titlesPerYear * region.years - 1), values.join(u','), title));
}

void addRegionNames(SqlEngine& db, const GeneratedRegion& region) {
    // Eight titles to a farm, as in fillRegionTable.
    const int farms = region.titlesPerYear / 8;
    const QString numbers =
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i<%1) ");
    const QString code = QString::number(region.code);
    // (farms-1)/25+1 districts; 2000 titles give 250 farms and 10 districts.
    db.execute(QStringLiteral("INSERT INTO kodra(kodr,kodraj,im) %1SELECT %2,i+1,'Район '||(i+1) FROM n")
                   .arg(numbers.arg((farms - 1) / 25), code));
    // Farm i+1 lies in district i/25+1, the same as the rnm and khm that fillRegionTable gives it.
    db.execute(
        QStringLiteral("INSERT INTO kodxoz(kodr,kodraj,kodx,im) %1SELECT %2,i/25+1,i+1,'Хозяйство '||(i+1) FROM n")
            .arg(numbers.arg(farms - 1), code));
}
