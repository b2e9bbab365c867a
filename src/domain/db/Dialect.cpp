#include "Dialect.h"

#include "SqlEngine.h"

// The embedded engine's like is the program's own Unicode comparison; the server's ilike
// compares the same way under the C.UTF-8 character classes it is required to have.
QString likeOperator(const SqlEngine& db) { return db.isServer() ? QStringLiteral("ilike") : QStringLiteral("like"); }

QString likeCondition(const SqlEngine& db, const QString& column) {
    return QStringLiteral("%1 %2 ? escape '\\'").arg(column, likeOperator(db));
}

// The server's row version is the transaction that wrote the row last.
QString rowVersion(const SqlEngine& db) { return db.isServer() ? QStringLiteral("xmin::text") : QStringLiteral("'0'"); }

// The server's farm tables record both by a trigger; the time in the form the caller reads.
QString rowChangeColumns(const SqlEngine& db) {
    return db.isServer() ? QStringLiteral("changed_by, to_char(changed_at, 'YYYY-MM-DD HH24:MI:SS') AS changed_at")
                         : QStringLiteral("NULL AS changed_by, NULL AS changed_at");
}
