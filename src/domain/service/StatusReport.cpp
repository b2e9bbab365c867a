#include "StatusReport.h"

#include "domain/db/Dialect.h"
#include "domain/db/Schema.h"
#include "domain/db/SqlEngine.h"
#include "domain/db/UnicodeLike.h"
#include "domain/tables/TitleResolver.h"

#include <QStringList>

namespace {

const QString kTitle = QStringLiteral("oblm,rnm,khm,kkhm,porm,godm");

// The titles of one data table for the year, and the region when one is chosen, each with the
// table's number.
QString titlesOf(const SqlEngine& db, int table, bool oneRegion) {
    QString sql = QStringLiteral("SELECT %1,%2 AS tab FROM %3 WHERE godm=?")
                      .arg(kTitle)
                      .arg(table)
                      .arg(Schema::dataTable(table));
    if (oneRegion)
        sql += QStringLiteral(" and oblm IN (SELECT kod FROM spobl where %1)")
                   .arg(likeCondition(db, QStringLiteral("im")));
    return sql;
}

// The titles of all nine tables grouped once: "+" where a table holds the title, "-" elsewhere.
// (Looking each title up in every table again costs nine index searches a title.)
void insertTitles(SqlEngine& db, const QString& regionName, const QString& year) {
    const bool oneRegion = regionName != kAllRegionsName;
    QStringList titles, marks, tabs;
    QVariantList params;
    for (int table = 1; table <= Schema::kReportTableCount; ++table) {
        titles << titlesOf(db, table, oneRegion);
        marks << QStringLiteral("CASE WHEN count(CASE WHEN tab=%1 THEN 1 END)>0 THEN '+' ELSE '-' END").arg(table);
        tabs << QStringLiteral("tab%1").arg(table);
        params << year;
        if (oneRegion)
            params << exactLikePattern(regionName);
    }
    // Numbered in title order as they go in.
    db.execute(QStringLiteral("INSERT INTO sprsost (number,%1,%2) SELECT row_number() OVER (ORDER BY %1),%1,%3 "
                              "FROM (%4) t GROUP BY %1")
                   .arg(kTitle, tabs.join(u','), marks.join(u','), titles.join(QStringLiteral(" UNION ALL "))),
               params);
}

} // namespace

void clearStatusReport(SqlEngine& db) { db.execute(QStringLiteral("DELETE FROM sprsost")); }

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

SqlResult statusReportRows(SqlEngine& db) {
    return db.select(QStringLiteral("SELECT number,oblm,rnm,khm,kkhm,porm,godm,tab1,tab2,tab3,tab4,tab5,tab6,tab7,tab8,"
                                    "tab9,%1 FROM sprsost s ORDER BY %2")
                         .arg(titleNameColumns(QStringLiteral("s")), kTitle));
}
