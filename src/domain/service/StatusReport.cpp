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

// A title's six columns in report order. An empty column (its bit in `empty`, its code 0) is apart
// from every number and sorts first.
struct Title {
    std::array<qint64, 6> codes{};
    unsigned empty = 0;

    friend bool operator==(const Title&, const Title&) = default;
    friend bool operator<(const Title& a, const Title& b) {
        for (size_t c = 0; c < a.codes.size(); ++c) {
            const bool aEmpty = a.empty >> c & 1u;
            if (aEmpty != bool(b.empty >> c & 1u))
                return aEmpty;
            if (a.codes[c] != b.codes[c])
                return a.codes[c] < b.codes[c];
        }
        return false;
    }
};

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
std::vector<Title> tableTitles(SqlEngine& db, const QString& sql, const QVariantList& params, size_t expected) {
    std::vector<Title> titles;
    titles.reserve(expected);
    db.forEachRow(sql, params, [&](const SqlCursor& row) {
        Title& title = titles.emplace_back();
        for (size_t c = 0; c < title.codes.size(); ++c) {
            if (const std::optional<qint64> code = row.wholeNumber(int(c)))
                title.codes[c] = *code;
            else if (row.isNull(int(c)))
                title.empty |= 1u << c;
            else
                title.codes[c] = row.integer(int(c));
        }
    });
    if (!std::is_sorted(titles.begin(), titles.end()))
        std::sort(titles.begin(), titles.end());
    return titles;
}

// Many rows a statement: one statement a row costs the engine more than the row itself.
constexpr qsizetype kRowsPerStatement = 10;
// A row's values: the number, the title's codes and whether each table holds the title.
constexpr qsizetype kRowWidth = 1 + std::tuple_size_v<decltype(Title::codes)> + Schema::kReportTableCount;

// Appends a row to the last batch, or to a new one when it is full. `held`: bit t for table t + 1.
void appendRow(QList<QVariantList>& batches, int number, const Title& title, unsigned held) {
    if (batches.isEmpty() || batches.last().size() == kRowsPerStatement * kRowWidth)
        batches.emplace_back().reserve(kRowsPerStatement * kRowWidth);
    QVariantList& values = batches.last();
    values << number;
    for (size_t c = 0; c < title.codes.size(); ++c)
        values << (title.empty >> c & 1u ? QVariant() : QVariant(title.codes[c]));
    for (int t = 0; t < Schema::kReportTableCount; ++t)
        values << bool(held >> t & 1u);
}

// One row a title, numbered in title order, in batches of kRowsPerStatement rows. The nine ordered
// lists are merged here rather than grouped by the engine, which costs it several times the
// reading.
QList<QVariantList> reportRows(const std::vector<std::vector<Title>>& tables) {
    std::vector<size_t> next(tables.size(), 0);
    QList<QVariantList> batches;
    for (int number = 1;; ++number) {
        const Title* least = nullptr;
        for (size_t t = 0; t < tables.size(); ++t)
            if (next[t] < tables[t].size() && (!least || tables[t][next[t]] < *least))
                least = &tables[t][next[t]];
        if (!least)
            return batches;
        const Title title = *least;
        unsigned held = 0;
        for (size_t t = 0; t < tables.size(); ++t)
            if (next[t] < tables[t].size() && tables[t][next[t]] == title) {
                held |= 1u << t;
                ++next[t];
            }
        appendRow(batches, number, title, held);
    }
}

// An INSERT of `rows` rows. The engine writes "+" where a table holds the title and "-" elsewhere
// from the flag bound: binding a text costs more than the rest of the row.
QString insertStatement(const QString& table, qsizetype rows) {
    QStringList columns{QStringLiteral("number"), kTitle};
    QStringList values(1 + std::tuple_size_v<decltype(Title::codes)>, QStringLiteral("?"));
    for (int t = 1; t <= Schema::kReportTableCount; ++t) {
        columns << QStringLiteral("tab%1").arg(t);
        values << QStringLiteral("CASE WHEN ? THEN '+' ELSE '-' END");
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(table, columns.join(u','), QStringList(rows, u'(' + values.join(u',') + u')').join(u','));
}

void insertRows(SqlEngine& db, QList<QVariantList> batches) {
    const QString table = workTable(db);
    QVariantList rest;
    if (!batches.isEmpty() && batches.last().size() < kRowsPerStatement * kRowWidth)
        rest = batches.takeLast();
    if (!batches.isEmpty())
        db.executeEach(insertStatement(table, kRowsPerStatement), batches);
    if (!rest.isEmpty())
        db.execute(insertStatement(table, rest.size() / kRowWidth), rest);
}

void insertTitles(SqlEngine& db, const QString& regionName, const QString& year) {
    const bool oneRegion = regionName != kAllRegionsName;
    QVariantList params{year};
    if (oneRegion)
        params << exactLikePattern(regionName);
    std::vector<std::vector<Title>> tables;
    for (int table = 1; table <= Schema::kReportTableCount; ++table) {
        const size_t expected = tables.empty() ? 0 : tables.back().size();
        tables.push_back(tableTitles(db, titlesOf(db, table, oneRegion), params, expected));
    }
    insertRows(db, reportRows(tables));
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
