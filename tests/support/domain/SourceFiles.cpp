/*
 * Builds the source files and raw files that tests read as another installation's data.
 * writeSqliteSource is the common writer: it creates each table with untyped columns and inserts
 * its rows through bound parameters. writeLayoutSource collects every table of the described
 * layout and passes them to it, filling only the tables named in `rows`. incomingBooks gives a
 * list that tableNamed can edit before it is written. addRowMissingFromIndex damages a working
 * database by hiding an index from the engine while one row is stored.
 */
#include "SourceFiles.h"

#include "FarmRows.h"

#include "domain/db/Schema.h"
#include "domain/db/SqlEngine.h"
#include "domain/exchange/SourceLayouts.h"

#include <QFile>
#include <gtest/gtest.h>
#include <stdexcept>

void writeSqliteSource(const QString& path, const QList<SourceTableRows>& tables) {
    // Any old file goes first, so the tables are created in an empty file and not beside old ones.
    QFile::remove(path);
    SqlEngine file(path);
    for (const SourceTableRows& t : tables) {
        // Names only, no declared types, so SQLite gives the columns no affinity and each bound
        // value keeps its own type.
        file.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(t.name, t.columns.join(u',')));
        QStringList marks;
        // One mark per column, e.g. three columns give "?,?,?", bound to each row's values in
        // order.
        marks.fill(QStringLiteral("?"), t.columns.size());
        for (const QVariantList& row : t.rows)
            file.execute(QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(t.name, marks.join(u',')), row);
    }
}

void writeLayoutSource(const QString& path, const QMap<QString, QList<QVariantList>>& rows) {
    QList<SourceTableSpec> specs = SourceLayouts::referenceBooks();
    specs << SourceLayouts::districts() << SourceLayouts::farms() << SourceLayouts::settings();
    // Report tables are numbered from 1 up to and including kReportTableCount.
    for (int t = 1; t <= Schema::kReportTableCount; ++t)
        specs << SourceLayouts::reportTable(t);
    QList<SourceTableRows> tables;
    for (const SourceTableSpec& shape : specs)
        tables << SourceTableRows{shape.name, shape.columnNames(), rows.value(shape.name)};
    writeSqliteSource(path, tables);
}

QList<SourceTableRows> incomingBooks() {
    return {
        {"spobl", {"kod", "kodb", "im"}, {{"90", "ЗЕМ", "Земля Франца-Иосифа"}}},
        {"sppor", {"gr", "kod", "im", "kodb", "udl1", "gru", "stj", "grj"},
         {{"2", "90", "Новая порода", "НП", "1", "2", "3", "4"}}},
        {"sklin", {"gr", "kod", "im", "gkp"}, {{"1", "900", "Буян 1", "НП-1"}}},
        {"kodup", {"kodup", "kodu"}, {{"90", "Шаролезская"}}},
        {"kodst", {"kodr", "im"}, {{"90", "Франция"}}},
        {"kodkx", {"kkx", "imy"}, {{"90", "Новая категория"}}},
        {"kodkb", {"kodr", "im"}, {{"90", "Проверяемый"}}},
    };
}

SourceTableRows& tableNamed(QList<SourceTableRows>& tables, const QString& name) {
    for (SourceTableRows& t : tables)
        if (t.name == name)
            return t;
    // Throws, since there is no table to return a reference to.
    throw std::invalid_argument("no table " + name.toStdString());
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    // The failure is recorded but the test goes on; an unopened file reads as no bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

QString writeFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write fails the same way as a failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}

void addRowMissingFromIndex(const QString& path) {
    QVariantList index;
    {
        SqlEngine db(path);
        // Keeps the index's own catalogue row (name, table, root page, SQL) to put back later.
        const SqlRow row =
            db.select("SELECT name, tbl_name, rootpage, sql FROM sqlite_master WHERE name='tmjs1_title'").first();
        for (int i = 0; i < row.fieldCount(); ++i)
            index << row.value(i);
        // Lets the catalogue be edited directly, so the index entry can be deleted.
        db.execute("PRAGMA writable_schema=ON");
        db.execute("DELETE FROM sqlite_master WHERE name='tmjs1_title'");
    }
    {
        // The engine does not know the index now, so the row goes into the table alone.
        SqlEngine db(path);
        storeFarmRow(db, 1, FarmTitle{.khm = 9});
    }
    // Each connection lives in its own block, so every step opens the file afresh and reads the
    // catalogue as the step before left it.
    SqlEngine db(path);
    db.execute("PRAGMA writable_schema=ON");
    // Puts back the saved entry, pointing at the same root page, whose tree still lacks the row
    // just stored.
    db.execute("INSERT INTO sqlite_master VALUES ('index', ?, ?, ?, ?)", index);
}
