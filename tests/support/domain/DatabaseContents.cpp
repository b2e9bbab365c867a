/*
 * Takes a snapshot of a database as a map from table name to its rows in a fixed order, and
 * compares two snapshots value by value. contentsOf lists the tables, drops the server-only
 * tables, and takes only the program's columns through programColumns. Each table's rows are
 * sorted by orderOf, so a server and a file holding the same data give equal maps. firstDifference
 * walks tables, rows and columns in turn and reports the first mismatch. It compares values with
 * sameBits, which is stricter than QVariant equality.
 */
#include "DatabaseContents.h"

#include "domain/db/ProgramFolder.h"
#include "domain/db/Schema.h"
#include "domain/db/ServerSchema.h"
#include "domain/db/SqlEngine.h"

#include <QDir>
#include <algorithm>
#include <cstring>

namespace {

// What a server keeps beside the program's data: the insertion counter of its books and who
// changed a farm's row when.
const QStringList kServerColumns{QStringLiteral("rowid"), QStringLiteral("changed_by"), QStringLiteral("changed_at")};

// Insertion order on the file; on a server that of the books, the title's for the report tables.
QString orderOf(SqlEngine& db, const QString& table, const QStringList& columns) {
    // Files, and server tables that have a rowid, sort by rowid. Other server tables sort by the
    // title columns when the table has all of them, and by every program column otherwise.
    if (!db.isServer() || db.columnNames(table).contains(QStringLiteral("rowid")))
        return QStringLiteral("rowid");
    const QStringList& title = Schema::titleColumns();
    const bool titled = std::all_of(title.begin(), title.end(), [&](const QString& c) { return columns.contains(c); });
    return (titled ? title : columns).join(u',');
}

} // namespace

QStringList programColumns(SqlEngine& db, const QString& table) {
    QStringList columns = db.columnNames(table);
    // On a server, rowid, changed_by and changed_at are dropped, so the column list matches a
    // file's.
    if (db.isServer())
        columns.removeIf([](const QString& c) { return kServerColumns.contains(c); });
    return columns;
}

DatabaseContents contentsOf(SqlEngine& db) {
    DatabaseContents contents;
    for (const QString& table : db.tableNames()) {
        if (ServerSchema::serverOnlyTables().contains(table))
            continue;
        const QStringList columns = programColumns(db, table);
        // Indexing creates the entry even for a table with no rows, so empty tables still appear
        // among the keys.
        QList<QVariantList>& rows = contents[table];
        const QString sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                .arg(columns.join(u','), table, orderOf(db, table, columns));
        // Values are copied in the selected column order.
        for (const SqlRow& row : db.select(sql)) {
            QVariantList values;
            for (int i = 0; i < row.fieldCount(); ++i)
                values << row.value(i);
            rows << values;
        }
    }
    return contents;
}

DatabaseContents contentsOfFile(const QString& path) {
    // Opened read-only, so taking the snapshot cannot change the file.
    SqlEngine db(path, SqlEngine::Access::ReadOnly);
    return contentsOf(db);
}

namespace {

bool sameBits(const QVariant& a, const QVariant& b) {
    // Type and nullness must match first, so an integer 1 and a double 1.0 differ.
    if (a.typeId() != b.typeId() || a.isNull() != b.isNull())
        return false;
    if (a.typeId() == QMetaType::Double) {
        // Comparing raw bytes tells 0.0 from -0.0 and catches a difference in the last bit.
        const double x = a.toDouble(), y = b.toDouble();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    // A null string and an empty string are told apart here.
    if (a.typeId() == QMetaType::QString && a.toString().isNull() != b.toString().isNull())
        return false;
    return a == b;
}

QString shown(const QVariant& v) {
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isNull()))
        return QStringLiteral("NULL");
    // Seventeen significant digits make doubles that differ in the last bit print differently: 0.1
    // prints as 0.10000000000000001.
    const QString text = v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 17) : v.toString();
    return QStringLiteral("%1 (%2)").arg(text, QString::fromLatin1(v.typeName()));
}

} // namespace

QString firstDifference(const DatabaseContents& a, const DatabaseContents& b) {
    // QMap keys come out sorted, so the table lists compare regardless of the order the tables
    // were read in.
    if (a.keys() != b.keys())
        return QStringLiteral("tables %1 against %2").arg(a.keys().join(u','), b.keys().join(u','));
    for (auto table = a.begin(); table != a.end(); ++table) {
        const QList<QVariantList>& other = b.value(table.key());
        // Row counts are checked before any cell, and tables are taken in key order.
        if (table->size() != other.size())
            return QStringLiteral("%1: %2 rows against %3").arg(table.key()).arg(table->size()).arg(other.size());
        for (qsizetype r = 0; r < table->size(); ++r) {
            const QVariantList& x = table->at(r);
            const QVariantList& y = other.at(r);
            if (x.size() != y.size())
                return QStringLiteral("%1 row %2: %3 columns against %4").arg(table.key()).arg(r).arg(x.size()).arg(y.size());
            for (qsizetype c = 0; c < x.size(); ++c)
                if (!sameBits(x.at(c), y.at(c)))
                    return QStringLiteral("%1 row %2 column %3: %4 against %5")
                        .arg(table.key()).arg(r).arg(c).arg(shown(x.at(c)), shown(y.at(c)));
        }
    }
    return {};
}

// Lists regular and hidden files only, with no folders, sorted by name.
QStringList archiveFiles(const QString& programFolder) {
    return QDir(ProgramPaths::archive(programFolder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
