/*
 * Keeps the collection receipts in the sbor table. Its columns are eight fixed ones plus
 * rows1..rowsN, one per report table, and a unique index on region and year allows one row per
 * pair. find and store both write kColumns followed by the joined rowColumns(), so select, insert
 * and the order of values agree. The file also takes the ten-digit stamp out of a sent file's name
 * and compares two stamps in time order.
 */
#include "CollectReceipt.h"

#include "domain/db/SqlEngine.h"

#include <QRegularExpression>

namespace {

QStringList rowColumns() {
    QStringList names;
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        names << QStringLiteral("rows%1").arg(t);
    return names;
}

// The trailing comma and space let the joined row columns follow directly in both the SELECT and
// the INSERT.
const QString kColumns = QStringLiteral("oblm, godm, filename, stamp, collected, checksum, titles, failures, ");

// yyMMddhhmm: the order of time.
QString sortable(const QString& stamp) { return stamp.mid(4, 2) + stamp.mid(2, 2) + stamp.left(2) + stamp.mid(6); }

} // namespace

namespace CollectReceipts {

void ensureTable(SqlEngine& db) {
    QStringList columns{QStringLiteral("oblm INTEGER"),    QStringLiteral("godm INTEGER"),
                        QStringLiteral("filename TEXT"),   QStringLiteral("stamp TEXT"),
                        QStringLiteral("collected TEXT"),  QStringLiteral("checksum TEXT"),
                        QStringLiteral("titles INTEGER"),  QStringLiteral("failures TEXT")};
    for (const QString& c : rowColumns())
        columns << c + QStringLiteral(" INTEGER");
    db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS sbor (%1)").arg(columns.join(QStringLiteral(", "))));
    db.execute(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS sbor_region_year ON sbor (oblm, godm)"));
}

std::optional<CollectReceipt> find(SqlEngine& db, qint64 region, int year) {
    // With no sbor table there is no receipt. find only reads and never creates the table.
    if (!db.tableExists(QStringLiteral("sbor")))
        return std::nullopt;
    const SqlResult found = db.select(QStringLiteral("SELECT %1%2 FROM sbor WHERE oblm=? AND godm=?")
                                          .arg(kColumns, rowColumns().join(QStringLiteral(", "))),
                                      {region, year});
    if (found.isEmpty())
        return std::nullopt;
    const SqlRow& row = found.first();
    CollectReceipt receipt{region, year, row.text(QStringLiteral("filename")), row.text(QStringLiteral("stamp")),
                           row.text(QStringLiteral("collected")), row.text(QStringLiteral("checksum")),
                           int(row.integer(QStringLiteral("titles"))), {}, {}};
    const QString failures = row.text(QStringLiteral("failures"));
    // An empty text gives an empty list, where split would give one empty string.
    if (!failures.isEmpty())
        receipt.failures = failures.split(u'\n');
    for (int t = 0; t < Schema::kReportTableCount; ++t)
        receipt.rows.at(size_t(t)) = int(row.integer(rowColumns().at(t)));
    return receipt;
}

void store(SqlEngine& db, const CollectReceipt& r) {
    // The old row is deleted first, since the unique index on (oblm, godm) would reject a second
    // insert.
    db.execute(QStringLiteral("DELETE FROM sbor WHERE oblm=? AND godm=?"), {r.region, r.year});
    QVariantList values{r.region, r.year, r.fileName, r.stamp, r.collected, r.checksum, r.titles,
                        r.failures.join(u'\n')};
    for (int n : r.rows)
        values << n;
    // One placeholder per value: 8 fixed values plus one per report table.
    const QString marks = QStringLiteral("?,").repeated(int(values.size()) - 1) + QStringLiteral("?");
    db.execute(QStringLiteral("INSERT INTO sbor (%1%2) VALUES (%3)")
                   .arg(kColumns, rowColumns().join(QStringLiteral(", ")), marks),
               values);
}

} // namespace CollectReceipts

QString nameStamp(const QString& fileName) {
    static const QRegularExpression stamped(QStringLiteral("stavor([0-9]{10})\\.mdb$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The pattern is anchored at the end and ignores case. With no match, captured(1) is empty,
    // and checkAgainstReceipt then skips the age check.
    return stamped.match(fileName).captured(1);
}

// Both sortable strings are ten digits, year first, so comparing them as strings orders them by
// time within one century.
bool stampBefore(const QString& a, const QString& b) { return sortable(a) < sortable(b); }
