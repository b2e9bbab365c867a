#include "Dialect.h"

#include "SqlEngine.h"

QString likeOperator(const SqlEngine&) { return QStringLiteral("like"); }

QString likeCondition(const SqlEngine& db, const QString& column) {
    return QStringLiteral("%1 %2 ? escape '\\'").arg(column, likeOperator(db));
}

QString rowVersion(const SqlEngine&) { return QStringLiteral("'0'"); }

QString rowChangeColumns(const SqlEngine&) { return QStringLiteral("NULL AS changed_by, NULL AS changed_at"); }
