#pragma once

#include <QByteArray>
#include <QString>

// A statement text as the server takes it: SQLite's `?` and `:name` parameters become `$1`, `$2`…
// in the order SQLite numbers them (a repeated name keeps its number). Quoted texts, quoted names,
// dollar-quoted bodies, comments and the `::` cast are left as they are.
struct PgStatementText {
    QByteArray text;
    int parameterCount = 0;
};
PgStatementText pgStatementText(const QString& sql);
