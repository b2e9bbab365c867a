/*
 * Describes the database layout and builds it: each report table has a data table and a totals
 * table whose columns come from blocksOf, beside the plain tables of kPlainTables. create makes
 * every table and then calls ensureIndexes, which can also run alone on an existing database.
 * missingParts measures a database against a fresh in-memory build of the same schema.
 */
#include "Schema.h"

#include "SqlEngine.h"

#include <QStringList>

namespace {

QString numbered(const QString& prefix, int from, int to, int width) {
    QStringList names;
    // Pads each number to `width` digits: prefix "tm1", numbers 1 to 3 and width 2 give
    // "tm101,tm102,tm103".
    for (int i = from; i <= to; ++i)
        names << prefix + QStringLiteral("%1").arg(i, width, 10, QLatin1Char('0'));
    return names.join(u',');
}

// Column groups of each report table: prefix, first and last cell number.
struct Block {
    const char* prefix;
    int from;
    int to;
};

// An unknown table number has no blocks and so no data columns.
QList<Block> blocksOf(int table) {
    switch (table) {
    case 1: return {{"tm1", 1, 35}};
    case 2: return {{"tm2", 1, 14}};
    case 3: return {{"tm3", 1, 40}};
    case 4: return {{"tm4", 1, 45}};
    case 5: return {{"tm5", 1, 65}};
    // The two blocks continue one numbering: table 6 has tm6b01 to tm6b18, then tm6t19 to tm6t36.
    case 6: return {{"tm6b", 1, 18}, {"tm6t", 19, 36}};
    case 7: return {{"tm7b", 1, 10}, {"tm7t", 11, 20}};
    case 8: return {{"tm8b", 1, 10}, {"tm8k", 11, 20}};
    case 9: return {{"tm9", 1, 9}};
    default: return {};
    }
}

// Data and totals tables share this definition, so a table's totals have the same columns as its
// data.
QString reportTableDdl(const QString& name, int table) {
    QStringList cols;
    for (const QString& c : Schema::dataColumns(table))
        cols << c + QStringLiteral(" NUMERIC");
    // send defaults to FALSE and datesend to empty text, so a row inserted without them holds
    // FALSE and ''.
    cols << QStringLiteral("oblm INTEGER") << QStringLiteral("rnm INTEGER")
         << QStringLiteral("khm INTEGER") << QStringLiteral("kkhm INTEGER")
         << QStringLiteral("porm INTEGER") << QStringLiteral("godm INTEGER")
         << QStringLiteral("send BOOLEAN DEFAULT FALSE");
    if (Schema::hasDateSend(table))
        cols << QStringLiteral("datesend TEXT DEFAULT ''");
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(name, cols.join(u", "));
}

// The tables beside the report tables: name, column definitions and the key a row is found by.
struct PlainTable {
    const char* name;
    const char* columns;
    const char* key;
};

// A null key means no key index; only k1obl and sprsost have none.
const PlainTable kPlainTables[] = {
    {"spobl", "kod INTEGER, kodb TEXT, im TEXT", "kod"},
    {"kodra", "kodr INTEGER, kodraj INTEGER, im TEXT, send BOOLEAN DEFAULT FALSE, datesend TEXT DEFAULT ''",
     "kodr,kodraj"},
    {"kodxoz", "kodr INTEGER, kodraj INTEGER, kodx INTEGER, im TEXT, send BOOLEAN DEFAULT FALSE, "
               "datesend TEXT DEFAULT ''",
     "kodr,kodraj,kodx"},
    {"kodkx", "kkx INTEGER, imy TEXT", "kkx"},
    {"sppor", "gr INTEGER, kod INTEGER, im TEXT, kodb TEXT, udl1 TEXT, gru TEXT, stj TEXT, grj TEXT", "kod"},
    {"sklin", "gr INTEGER, kod INTEGER, im TEXT, gkp TEXT", "kod"},
    {"kodup", "kodup INTEGER, kodu TEXT", "kodup"},
    {"kodst", "kodr INTEGER, im TEXT", "kodr"},
    {"kodkb", "kodr INTEGER, im TEXT", "kodr"},
    {"k1obl", "cobl INTEGER, god TEXT", nullptr},
    {"sprsost", "number INTEGER, oblm INTEGER, rnm INTEGER, khm INTEGER, kkhm INTEGER, porm INTEGER, "
                "godm INTEGER, tab1 TEXT, tab2 TEXT, tab3 TEXT, tab4 TEXT, tab5 TEXT, tab6 TEXT, tab7 TEXT, "
                "tab8 TEXT, tab9 TEXT",
     nullptr},
};

} // namespace

namespace Schema {

QString dataTable(int table) { return QStringLiteral("tmjs%1").arg(table); }
QString totalsTable(int table) { return QStringLiteral("stmjs%1").arg(table); }

QStringList dataColumns(int table) {
    QStringList cols;
    // Table 9's cells run from 1 to 9, so one digit is enough (tm91 to tm99); the other tables use
    // two, as in tm101.
    const int width = table == 9 ? 1 : 2;
    // numbered joins its names with commas, and split separates them again, one entry per column.
    for (const Block& b : blocksOf(table))
        cols << numbered(QLatin1String(b.prefix), b.from, b.to, width).split(u',');
    return cols;
}

bool hasDateSend(int table) { return table != 7 && table != 8; }

// These columns identify a row's title; the unique index in ensureIndexes is built on them in this
// order.
const QStringList& titleColumns() {
    static const QStringList cols{QStringLiteral("oblm"), QStringLiteral("rnm"), QStringLiteral("khm"),
                                  QStringLiteral("kkhm"), QStringLiteral("porm"), QStringLiteral("godm")};
    return cols;
}

const QStringList& referenceTables() {
    static const QStringList names{QStringLiteral("spobl"), QStringLiteral("kodra"),  QStringLiteral("kodxoz"),
                                   QStringLiteral("kodkx"), QStringLiteral("sppor"),  QStringLiteral("sklin"),
                                   QStringLiteral("kodup"), QStringLiteral("kodst"),  QStringLiteral("kodkb")};
    return names;
}

QStringList allTables() {
    QStringList names;
    for (const PlainTable& t : kPlainTables)
        names << QLatin1String(t.name);
    // The plain tables come first, then each report table's data and totals tables in turn: tmjs1,
    // stmjs1, tmjs2 and so on.
    for (int t = 1; t <= kReportTableCount; ++t)
        names << dataTable(t) << totalsTable(t);
    return names;
}

QStringList missingTables(const QStringList& present) {
    QStringList missing;
    // Case is ignored, so a database that lists TMJS1 is taken to have tmjs1.
    for (const QString& table : allTables())
        if (!present.contains(table, Qt::CaseInsensitive))
            missing << table;
    return missing;
}

void create(SqlEngine& db) {
    db.transaction([&] {
        for (const PlainTable& t : kPlainTables)
            db.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(t.name), QLatin1String(t.columns)));
        for (int t = 1; t <= kReportTableCount; ++t) {
            db.execute(reportTableDdl(dataTable(t), t));
            db.execute(reportTableDdl(totalsTable(t), t));
        }
        // Runs inside the same transaction, after every table exists, since each index needs its
        // table.
        ensureIndexes(db);
    });
}

void ensureIndexes(SqlEngine& db) {
    const QString title = titleColumns().join(u',');
    // Indexes go on the data tables only, not on the totals tables; IF NOT EXISTS lets this run
    // again on a database that already has them.
    for (int t = 1; t <= kReportTableCount; ++t) {
        // One row per table title: saving and title editing rely on the engine refusing a second.
        db.execute(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS %1_title ON %1 (%2)")
                       .arg(dataTable(t), title));
        // The totals take one region and year and group its rows by category and breed.
        db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1_region_year ON %1 (oblm,godm,kkhm,porm)")
                       .arg(dataTable(t)));
        // The status report reads the year's titles of every table from this index alone.
        db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1_year_title ON %1 (godm,oblm,rnm,khm,kkhm,porm)")
                       .arg(dataTable(t)));
    }
    // Receiving and the imports look every incoming row up by its key: without an index each
    // look-up reads the whole book, and a large file takes minutes. Not unique, since older
    // databases may hold a key twice.
    for (const PlainTable& t : kPlainTables)
        if (t.key)
            db.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS %1_key ON %1 (%2)")
                           .arg(QLatin1String(t.name), QLatin1String(t.key)));
}

QStringList missingParts(SqlEngine& db) {
    // The program's own schema, made afresh in memory, is the measure.
    SqlEngine reference(QStringLiteral(":memory:"));
    create(reference);
    // An absent table is reported once, as a whole, and its columns are not compared.
    const QStringList absent = missingTables(db.tableNames());
    QStringList missing;
    for (const QString& table : reference.tableNames()) {
        if (absent.contains(table, Qt::CaseInsensitive)) {
            missing << QStringLiteral("нет таблицы %1").arg(table);
            continue;
        }
        // Only missing columns are reported; extra tables or columns in db and differing column
        // types pass.
        const QStringList have = db.columnNames(table);
        QStringList lacking;
        for (const QString& column : reference.columnNames(table))
            if (!have.contains(column, Qt::CaseInsensitive))
                lacking << column;
        if (!lacking.isEmpty())
            missing << QStringLiteral("в таблице %1 нет столбцов %2").arg(table, lacking.join(QStringLiteral(", ")));
    }
    // An empty list means the database has every table and column of the schema.
    return missing;
}

} // namespace Schema
