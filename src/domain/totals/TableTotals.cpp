/*
 * Rebuilds one total table for one scope inside a transaction. It deletes the scope's old total
 * rows and takes per-level sums from levelSums. It refuses any non-finite sum with a message
 * naming the column and the farm with the largest absolute value in it. It then drops the all-zero
 * rows and inserts the rest with a statement built from the table's column rules. The log line is
 * written only after the transaction ends, and the nine CreateTableNItog wrappers fix the table
 * number so they fit a plain function-pointer array.
 */
#include "TableTotals.h"

#include "LevelSums.h"
#include "TotalsLog.h"
#include "TotalsOverflow.h"
#include "TotalsRules.h"
#include "domain/db/Schema.h"
#include "domain/db/SqlEngine.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

QString scopeCondition(bool allRegions) {
    // godm comes last in both forms, so the order of scopeValues matches the placeholders.
    return allRegions ? QStringLiteral("godm=?") : QStringLiteral("oblm=? AND godm=?");
}

QVariantList scopeValues(const TotalsScope& scope) {
    // The country scope binds only the year, matching the single placeholder in its condition.
    if (scope.allRegions())
        return {scope.year};
    return {scope.regionCode, scope.year};
}

// Every value of a total row bound, the title's codes, unsent and, where the table has it, an
// empty datesend.
QString insertStatement(int table, const QList<TotalsColumnRule>& rules) {
    QStringList columns, values;
    for (const TotalsColumnRule& rule : rules) {
        columns << rule.column;
        values << QStringLiteral("?");
    }
    // Each rule's value is bound first, then the title part: region ?, two literal zeros, and
    // category, breed and year as ?, with send FALSE.
    columns << Schema::titleColumns() << QStringLiteral("send");
    values << QStringLiteral("?,0,0,?,?,?,FALSE");
    // datesend gets the empty string only in the tables that have that column.
    if (Schema::hasDateSend(table)) {
        columns << QStringLiteral("datesend");
        values << QStringLiteral("''");
    }
    return QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
        .arg(Schema::totalsTable(table), columns.join(u','), values.join(u','));
}

QList<QVariantList> insertValues(const std::vector<LevelRow>& rows, const TotalsScope& scope) {
    QList<QVariantList> lists;
    lists.reserve(qsizetype(rows.size()));
    for (const LevelRow& row : rows) {
        QVariantList& values = lists.emplace_back();
        // The extra 4 slots are for region, category, breed and year, in the order the title
        // placeholders expect.
        values.reserve(qsizetype(row.values.size()) + 4);
        for (double v : row.values)
            values << v;
        values << scope.regionCode << row.category << row.breed << scope.year;
    }
    return lists;
}

// Level rows that are all zero are not kept.
bool allZero(const LevelRow& row) {
    // The comparison is exact, so a row holding any tiny nonzero value is kept; -0.0 counts as
    // zero.
    return std::all_of(row.values.begin(), row.values.end(), [](double v) { return v == 0; });
}

// The first column of the first total row that holds a value beyond the range of numbers, or nothing.
QString nonFiniteColumn(const std::vector<LevelRow>& rows, const QList<TotalsColumnRule>& rules) {
    // Value i belongs to rule i, so each row must hold one value per rule.
    for (const LevelRow& row : rows)
        for (size_t i = 0; i < row.values.size(); ++i)
            if (!std::isfinite(row.values[i]))
                return rules.at(qsizetype(i)).column;
    return {};
}

// The farm of the scope with the largest value in the column, as its six title codes.
QString largestFarm(int table, SqlEngine& db, const TotalsScope& scope, const QString& column) {
    // abs() lets a huge negative value count as well; ties go to the lowest region, district and
    // farm, so the choice is stable.
    const SqlResult farms = db.select(QStringLiteral("SELECT oblm,rnm,khm,kkhm,porm,godm FROM %1 WHERE %2 "
                                                     "ORDER BY abs(%3) DESC, oblm, rnm, khm LIMIT 1")
                                          .arg(Schema::dataTable(table), scopeCondition(scope.allRegions()), column),
                                      scopeValues(scope));
    // With no farm in scope, the message gets an empty farm description.
    if (farms.isEmpty())
        return {};
    const SqlRow& f = farms.first();
    return QStringLiteral("регион %1, район %2, хозяйство %3, категория %4, порода %5, год %6")
        .arg(f.text(0), f.text(1), f.text(2), f.text(3), f.text(4), f.text(5));
}

void requireFinite(int table, SqlEngine& db, const TotalsScope& scope, const std::vector<LevelRow>& rows,
                   const QList<TotalsColumnRule>& rules) {
    const QString column = nonFiniteColumn(rows, rules);
    // An empty column name means every value is finite.
    if (column.isEmpty())
        return;
    throw TotalsOverflow(QStringLiteral("Итоги не рассчитаны: сумма столбца %1 таблицы %2 выходит за пределы чисел "
                                        "из-за слишком больших значений хозяйства (%3). Итоговые таблицы не изменены.")
                             .arg(column)
                             .arg(table)
                             .arg(largestFarm(table, db, scope, column)));
}

QString logLine(int table, int added) {
    if (added >= 1)
        return QStringLiteral("В итоговую таблицу %1 добавлено %2 записей.").arg(table).arg(added);
    return QStringLiteral("В итоговую таблицу %1 не добавлено записей.").arg(table);
}

} // namespace

int createTableItog(int table, SqlEngine& db, const TotalsScope& scope, TotalsLog& log) {
    const QList<TotalsColumnRule> rules = totalsColumnRules(table);
    int added = 0;
    // Because this is a transaction (a savepoint of the caller's), a throw below undoes the delete
    // as well.
    db.transaction([&] {
        // Only the scope's rows (the country's under its reserved code): the totals of other years
        // and regions stay for comparing them.
        db.execute(QStringLiteral("DELETE FROM %1 WHERE oblm=? AND godm=?").arg(Schema::totalsTable(table)),
                   {scope.regionCode, scope.year});
        std::vector<LevelRow> rows = levelSums(table, db, scope);
        // The check runs before anything is inserted; its TotalsOverflow rolls back the delete
        // above.
        requireFinite(table, db, scope, rows, rules);
        std::erase_if(rows, allZero);
        // added is the count executeEach returns for the remaining rows.
        added = db.executeEach(insertStatement(table, rules), insertValues(rows, scope));
    });
    // This runs after the transaction, so a failed table logs nothing.
    log.logLine(logLine(table, added));
    return added;
}

// Each wrapper matches the TableComputation signature used by the array in RegionalTotals.cpp.
int CreateTable1Itog(SqlEngine& db, const TotalsScope& scope, TotalsLog& log) { return createTableItog(1, db, scope, log); }
int CreateTable2Itog(SqlEngine& db, const TotalsScope& scope, TotalsLog& log) { return createTableItog(2, db, scope, log); }
int CreateTable3Itog(SqlEngine& db, const TotalsScope& scope, TotalsLog& log) { return createTableItog(3, db, scope, log); }
int CreateTable4Itog(SqlEngine& db, const TotalsScope& scope, TotalsLog& log) { return createTableItog(4, db, scope, log); }
int CreateTable5Itog(SqlEngine& db, const TotalsScope& scope, TotalsLog& log) { return createTableItog(5, db, scope, log); }
int CreateTable6Itog(SqlEngine& db, const TotalsScope& scope, TotalsLog& log) { return createTableItog(6, db, scope, log); }
int CreateTable7Itog(SqlEngine& db, const TotalsScope& scope, TotalsLog& log) { return createTableItog(7, db, scope, log); }
int CreateTable8Itog(SqlEngine& db, const TotalsScope& scope, TotalsLog& log) { return createTableItog(8, db, scope, log); }
int CreateTable9Itog(SqlEngine& db, const TotalsScope& scope, TotalsLog& log) { return createTableItog(9, db, scope, log); }
