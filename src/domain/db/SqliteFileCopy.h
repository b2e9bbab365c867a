#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>

class SqlEngine;

// A table of the open database to be copied, with the rows `condition` selects (all when empty).
struct CopiedTable {
    QString name;
    QString condition;
    QVariantList params;
};

// Writes tables of the open database into the program SQLite file at path (an empty database,
// such as a copy of the blank file): each table with the definition it has in the open database,
// its columns named and its rows in the order they were stored. Then runs `then`, in the same
// transaction, so that what it changes (marking the rows sent, putting the file in place) commits
// together with what was copied. Returns the number of rows copied of each table, in order.
// Must not be called inside a transaction: the embedded engine attaches the file for the copy.
QList<int> copyIntoSqliteFile(SqlEngine& db, const QString& path, const QList<CopiedTable>& tables,
                              const std::function<void()>& then = {});
