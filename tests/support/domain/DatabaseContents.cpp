#include "DatabaseContents.h"

#include "domain/db/ProgramFolder.h"
#include "domain/db/Schema.h"
#include "domain/db/ServerSchema.h"
#include "domain/db/SqlEngine.h"

#include <QDir>
#include <algorithm>

namespace {

// What a server keeps beside the program's data: the insertion counter of its books and who
// changed a farm's row when.
const QStringList kServerColumns{QStringLiteral("rowid"), QStringLiteral("changed_by"), QStringLiteral("changed_at")};

// Insertion order on the file; on a server that of the books, the title's for the report tables.
QString orderOf(SqlEngine& db, const QString& table, const QStringList& columns) {
    if (!db.isServer() || db.columnNames(table).contains(QStringLiteral("rowid")))
        return QStringLiteral("rowid");
    const QStringList& title = Schema::titleColumns();
    const bool titled = std::all_of(title.begin(), title.end(), [&](const QString& c) { return columns.contains(c); });
    return (titled ? title : columns).join(u',');
}

} // namespace

DatabaseContents contentsOf(SqlEngine& db) {
    DatabaseContents contents;
    for (const QString& table : db.tableNames()) {
        if (ServerSchema::serverOnlyTables().contains(table))
            continue;
        QStringList columns = db.columnNames(table);
        if (db.isServer())
            columns.removeIf([](const QString& c) { return kServerColumns.contains(c); });
        QList<QVariantList>& rows = contents[table];
        const QString sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                                .arg(columns.join(u','), table, orderOf(db, table, columns));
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
    SqlEngine db(path, SqlEngine::Access::ReadOnly);
    return contentsOf(db);
}

QStringList archiveFiles(const QString& programFolder) {
    return QDir(ProgramPaths::archive(programFolder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}
