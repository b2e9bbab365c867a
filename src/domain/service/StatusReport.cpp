#include "StatusReport.h"

#include "domain/db/Dialect.h"
#include "domain/db/Schema.h"
#include "domain/db/SqlCursor.h"
#include "domain/db/SqlEngine.h"
#include "domain/db/UnicodeLike.h"
#include "domain/tables/TitleResolver.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

const QString kTitle = QStringLiteral("oblm,rnm,khm,kkhm,porm,godm");

// The work table the report is built in. On a server each connection has its own, a temporary
// table made at need like the shared one, so that two people's reports never mix; it is named
// with its schema so that no statement ever reaches the shared table instead. The embedded file
// has one user and builds in the shared table.
QString workTable(SqlEngine& db) {
    if (!db.isServer())
        return QStringLiteral("sprsost");
    if (db.select(QStringLiteral("SELECT to_regclass('pg_temp.sprsost') IS NULL")).first().integer(0))
        db.execute(QStringLiteral("CREATE TEMPORARY TABLE sprsost (LIKE sprsost)"));
    return QStringLiteral("pg_temp.sprsost");
}

// A title's six columns in report order; an empty one stays empty and sorts first.
using Title = std::array<std::optional<qint64>, 6>;

// The titles of one data table for the year, and the region when one is chosen, in title order.
QString titlesOf(const SqlEngine& db, int table, bool oneRegion) {
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE godm=?").arg(kTitle, Schema::dataTable(table));
    if (oneRegion)
        sql += QStringLiteral(" and oblm IN (SELECT kod FROM spobl where %1)")
                   .arg(likeCondition(db, QStringLiteral("im")));
    return sql + QStringLiteral(" ORDER BY ") + kTitle;
}

// The titles of one table in title order, as the index gives them. An engine that orders empty
// values last, or a value read as another number, leaves them to be sorted here.
std::vector<Title> tableTitles(SqlEngine& db, const QString& sql, const QVariantList& params) {
    std::vector<Title> titles;
    db.forEachRow(sql, params, [&](const SqlCursor& row) {
        Title& title = titles.emplace_back();
        for (size_t c = 0; c < title.size(); ++c)
            if (!row.isNull(int(c)))
                title[c] = row.integer(int(c));
    });
    if (!std::is_sorted(titles.begin(), titles.end()))
        std::sort(titles.begin(), titles.end());
    return titles;
}

QVariantList reportRow(int number, const Title& title, const std::vector<bool>& held) {
    QVariantList row{number};
    for (const std::optional<qint64>& value : title)
        row << (value ? QVariant(*value) : QVariant());
    for (const bool h : held)
        row << (h ? QStringLiteral("+") : QStringLiteral("-"));
    return row;
}

// One row a title, numbered in title order. The nine ordered lists are merged here rather than
// grouped by the engine, which costs it several times the reading.
QList<QVariantList> reportRows(const std::vector<std::vector<Title>>& tables) {
    std::vector<size_t> next(tables.size(), 0);
    QList<QVariantList> rows;
    for (;;) {
        const Title* least = nullptr;
        for (size_t t = 0; t < tables.size(); ++t)
            if (next[t] < tables[t].size() && (!least || tables[t][next[t]] < *least))
                least = &tables[t][next[t]];
        if (!least)
            return rows;
        const Title title = *least;
        std::vector<bool> held(tables.size(), false);
        for (size_t t = 0; t < tables.size(); ++t)
            if (next[t] < tables[t].size() && tables[t][next[t]] == title) {
                held[t] = true;
                ++next[t];
            }
        rows << reportRow(int(rows.size()) + 1, title, held);
    }
}

// "+" where a table holds the title, "-" elsewhere.
void insertTitles(SqlEngine& db, const QString& regionName, const QString& year) {
    const bool oneRegion = regionName != kAllRegionsName;
    QVariantList params{year};
    if (oneRegion)
        params << exactLikePattern(regionName);
    std::vector<std::vector<Title>> tables;
    QStringList columns = QStringList{QStringLiteral("number")} + Schema::titleColumns();
    for (int table = 1; table <= Schema::kReportTableCount; ++table) {
        tables.push_back(tableTitles(db, titlesOf(db, table, oneRegion), params));
        columns << QStringLiteral("tab%1").arg(table);
    }
    db.executeEach(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(workTable(db), columns.join(u','),
                            QStringList(columns.size(), QStringLiteral("?")).join(u',')),
                   reportRows(tables));
}

} // namespace

void clearStatusReport(SqlEngine& db) { db.execute(QStringLiteral("DELETE FROM ") + workTable(db)); }

std::optional<QString> buildStatusReport(SqlEngine& db, const QString& regionName, const QString& year) {
    std::optional<QString> refusal;
    db.transaction([&] {
        clearStatusReport(db);
        if (regionName.isEmpty() || year.trimmed().isEmpty()) {
            refusal = QStringLiteral("Нужно выбрать оба параметра!");
            return;
        }
        QString godm;
        try {
            godm = checkedYear(year);
        } catch (const TitleError& e) {
            refusal = QString::fromStdString(e.what());
            return;
        }
        insertTitles(db, regionName, godm);
    });
    return refusal;
}

QList<QStringList> statusReportLines(SqlEngine& db) {
    QList<QStringList> lines;
    for (const SqlRow& row : statusReportRows(db)) {
        QStringList& line = lines.emplace_back();
        for (int c = 0; c < row.fieldCount(); ++c)
            line << row.text(c);
    }
    return lines;
}

// By the numbers given in title order: engines differ on where an empty code sorts.
SqlResult statusReportRows(SqlEngine& db) {
    return db.select(QStringLiteral("SELECT number,oblm,rnm,khm,kkhm,porm,godm,tab1,tab2,tab3,tab4,tab5,tab6,tab7,tab8,"
                                    "tab9,%1 FROM %2 s ORDER BY number")
                         .arg(titleNameColumns(QStringLiteral("s")), workTable(db)));
}
