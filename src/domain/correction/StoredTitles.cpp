/*
 * Lists a report table's stored titles with the names behind their codes, from one query that
 * joins the data table to the reference tables.
 */
#include "StoredTitles.h"

#include "domain/db/Schema.h"
#include "domain/db/SqlCursor.h"
#include "domain/db/SqlEngine.h"

namespace {

QString listStatement(int table, const QString& condition) {
    // Inner joins drop every row whose codes have no match. WHERE 1=1 lets each clause of the
    // condition begin with AND. Rows come by year, then by the names from region to breed.
    return QStringLiteral(
               "SELECT spobl.im AS region, kodra.im AS district, kodxoz.im AS farm, kodkx.imy AS category, "
               "sppor.im AS breed, t.oblm, t.rnm, t.khm, t.kkhm, t.porm, t.godm FROM %1 t "
               "INNER JOIN spobl ON t.oblm = spobl.kod "
               "INNER JOIN kodra ON t.rnm = kodra.kodraj AND t.oblm = kodra.kodr "
               "INNER JOIN kodxoz ON t.rnm = kodxoz.kodraj AND t.oblm = kodxoz.kodr AND t.khm = kodxoz.kodx "
               "INNER JOIN kodkx ON t.kkhm = kodkx.kkx "
               "INNER JOIN sppor ON t.porm = sppor.kod WHERE 1=1%2 "
               "ORDER BY t.godm, spobl.im, kodra.im, kodxoz.im, kodkx.imy, sppor.im")
        .arg(Schema::dataTable(table), condition);
}

} // namespace

QList<NamedTitle> storedTitles(SqlEngine& db, int table, const TitleCondition& condition) {
    QList<NamedTitle> titles;
    db.forEachRow(listStatement(table, condition.clauses), condition.values, [&titles](const SqlCursor& row) {
        // Columns 5 to 10 are the codes oblm, rnm, khm, kkhm, porm, godm in that order.
        titles << NamedTitle{row.text(0), row.text(1), row.text(2), row.text(3), row.text(4),
                             {row.text(5), row.text(6), row.text(7), row.text(8), row.text(9), row.text(10)}};
    });
    return titles;
}
