#include "SqliteFileCopy.h"

#include "Schema.h"
#include "SqlEngine.h"
#include "SqlError.h"

namespace {

const QString kAlias = QStringLiteral("copyfile");

QString whereClause(const CopiedTable& table) {
    return table.condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + table.condition;
}

// The embedded engine copies inside itself: the file attached, each table made with the working
// database's own definition.
int copyAttached(SqlEngine& db, const CopiedTable& table) {
    const SqlResult definition =
        db.select(QStringLiteral("SELECT sql FROM main.sqlite_master WHERE type='table' AND name=?"), {table.name});
    if (definition.isEmpty())
        throw SqlError(QStringLiteral("Нет таблицы %1 в рабочей базе.").arg(table.name));
    const QString ddl = definition.first().text(0);
    db.execute(QStringLiteral("CREATE TABLE %1.%2 %3").arg(kAlias, table.name, ddl.mid(ddl.indexOf(u'('))));
    const QString columns = db.columnNames(table.name).join(u',');
    return db.execute(QStringLiteral("INSERT INTO %1.%2(%3) SELECT %3 FROM main.%2%4 ORDER BY rowid")
                          .arg(kAlias, table.name, columns, whereClause(table)),
                      table.params);
}

QList<int> copyFromFile(SqlEngine& db, const QString& path, const QList<CopiedTable>& tables,
                        const std::function<void()>& then) {
    QList<int> counts;
    const Attachment file(db, path, kAlias);
    db.transaction([&] {
        counts.clear();
        for (const CopiedTable& table : tables)
            counts << copyAttached(db, table);
        if (then)
            then();
    });
    return counts;
}

// A table the program's schema does not name (one made later, such as the collected regions'
// receipts) is made in the file from the server's column types.
QString fileDefinition(SqlEngine& server, const QString& table) {
    const QString own = Schema::definition(table, false);
    if (!own.isEmpty())
        return own;
    QStringList columns;
    for (const SqlRow& row : server.select(QStringLiteral("SELECT column_name, data_type FROM information_schema.columns "
                                                          "WHERE table_schema = current_schema() AND table_name = ? "
                                                          "ORDER BY ordinal_position"),
                                           {table})) {
        const QString type = row.text(1);
        const QString fileType = type == u"integer" || type == u"bigint" || type == u"smallint" ? QStringLiteral("INTEGER")
                                 : type == u"boolean"                                          ? QStringLiteral("BOOLEAN")
                                 : type == u"double precision" || type == u"numeric"           ? QStringLiteral("NUMERIC")
                                                                                               : QStringLiteral("TEXT");
        columns << row.text(0) + u' ' + fileType;
    }
    if (columns.isEmpty())
        throw SqlError(QStringLiteral("Нет таблицы %1 в базе данных «%2».").arg(table, server.location()));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns.join(QStringLiteral(", ")));
}

// The order rows were stored in where the table keeps it, else the title's, else every column's:
// the same data gives the same file.
QString stableOrder(SqlEngine& server, const QString& table, const QStringList& columns) {
    if (server.columnNames(table).contains(QStringLiteral("rowid")))
        return QStringLiteral("rowid");
    const QStringList& title = Schema::titleColumns();
    const bool titled = std::all_of(title.begin(), title.end(), [&](const QString& c) { return columns.contains(c); });
    return (titled ? title : columns).join(u',');
}

// The rows, read from one engine, written into table of another, values bound as read.
int insertRows(SqlEngine& target, const QString& table, const QStringList& columns, const SqlResult& rows) {
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(table, columns.join(u','), QStringLiteral("?,").repeated(int(columns.size()) - 1) + u'?');
    QList<QVariantList> values;
    values.reserve(rows.size());
    for (const SqlRow& row : rows) {
        QVariantList& rowValues = values.emplace_back();
        rowValues.reserve(row.fieldCount());
        for (int i = 0; i < row.fieldCount(); ++i)
            rowValues << row.value(i);
    }
    // A server takes the whole list in one stream inside the caller's transaction.
    target.executeEach(insert, values);
    return int(rows.size());
}

// The server's rows as its adapter reads them (the embedded engine's kinds of value), bound
// into the file's table column by column.
int copyServerRows(SqlEngine& server, SqlEngine& file, const CopiedTable& table) {
    file.execute(fileDefinition(server, table.name));
    const QStringList columns = file.columnNames(table.name);
    const SqlResult rows = server.select(QStringLiteral("SELECT %1 FROM %2%3 ORDER BY %4")
                                             .arg(columns.join(u','), table.name, whereClause(table),
                                                  stableOrder(server, table.name, columns)),
                                         table.params);
    return insertRows(file, table.name, columns, rows);
}

// The file is written and closed inside the server's transaction, so `then` sees it whole and
// nothing it marks commits without it.
QList<int> copyFromServer(SqlEngine& db, const QString& path, const QList<CopiedTable>& tables,
                          const std::function<void()>& then) {
    QList<int> counts;
    const auto copy = [&] {
        counts.clear();
        {
            SqlEngine file(path);
            file.transaction([&] {
                for (const CopiedTable& table : tables)
                    counts << copyServerRows(db, file, table);
            });
        }
        if (then)
            then();
    };
    if (then)
        db.snapshotTransaction(copy);
    else
        db.readTransaction(copy);
    return counts;
}

// A file's table in place of the database's: columns both have, the file's rows in its order.
void loadTable(SqlEngine& db, SqlEngine& file, const QString& table) {
    const QStringList present = db.columnNames(table);
    QStringList columns = file.columnNames(table);
    columns.removeIf([&](const QString& c) { return !present.contains(c, Qt::CaseInsensitive); });
    // On a server the settings are a view of the current user's own row.
    const bool settings = table == u"k1obl";
    const SqlResult rows = file.select(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid%3").arg(columns.join(u','), table, settings ? QStringLiteral(" LIMIT 1") : QString()));
    db.execute(QStringLiteral("DELETE FROM %1").arg(table));
    insertRows(db, table, columns, rows);
}

} // namespace

void loadFromSqliteFile(SqlEngine& db, const QString& path, const QStringList& tables) {
    SqlEngine file(path, SqlEngine::Access::ReadOnly);
    db.transaction([&] {
        if (db.isServer()) {
            QStringList locked = tables;
            locked.removeAll(QStringLiteral("k1obl")); // a view: every user's own row, not locked
            db.execute(QStringLiteral("LOCK TABLE %1 IN ACCESS EXCLUSIVE MODE").arg(locked.join(u',')));
        }
        for (const QString& table : tables)
            loadTable(db, file, table);
    });
}

QList<int> copyIntoSqliteFile(SqlEngine& db, const QString& path, const QList<CopiedTable>& tables,
                              const std::function<void()>& then) {
    return db.isServer() ? copyFromServer(db, path, tables, then) : copyFromFile(db, path, tables, then);
}
