#include "SqliteFileCopy.h"

#include "SqlEngine.h"
#include "SqlError.h"

namespace {

const QString kAlias = QStringLiteral("copyfile");

int copyTable(SqlEngine& db, const CopiedTable& table) {
    const SqlResult definition =
        db.select(QStringLiteral("SELECT sql FROM main.sqlite_master WHERE type='table' AND name=?"), {table.name});
    if (definition.isEmpty())
        throw SqlError(QStringLiteral("Нет таблицы %1 в рабочей базе.").arg(table.name));
    const QString ddl = definition.first().text(0);
    db.execute(QStringLiteral("CREATE TABLE %1.%2 %3").arg(kAlias, table.name, ddl.mid(ddl.indexOf(u'('))));
    const QString columns = db.columnNames(table.name).join(u',');
    const QString where = table.condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + table.condition;
    return db.execute(QStringLiteral("INSERT INTO %1.%2(%3) SELECT %3 FROM main.%2%4 ORDER BY rowid")
                          .arg(kAlias, table.name, columns, where),
                      table.params);
}

} // namespace

QList<int> copyIntoSqliteFile(SqlEngine& db, const QString& path, const QList<CopiedTable>& tables,
                              const std::function<void()>& then) {
    QList<int> counts;
    const Attachment file(db, path, kAlias);
    db.transaction([&] {
        counts.clear();
        for (const CopiedTable& table : tables)
            counts << copyTable(db, table);
        if (then)
            then();
    });
    return counts;
}
