#pragma once

#include <QList>
#include <QStringList>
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
// such as a copy of the blank file): its columns named and its rows in a stable order (as they
// were stored, else by title). The embedded engine gives each table the definition it has in the
// working database; a server's tables get the program's file definitions, their rows read on one
// snapshot. Then runs `then`, in the same transaction, so that what it changes (marking the rows
// sent, putting the file in place) commits together with what was copied; on a server a row
// another user changed since the copy then fails it (SqlError::Kind::ConcurrentChange). Without
// `then` a server's snapshot only reads. Returns the number of rows copied of each table, in order.
// Must not be called inside a transaction: the embedded engine attaches the file for the copy.
QList<int> copyIntoSqliteFile(SqlEngine& db, const QString& path, const QList<CopiedTable>& tables,
                              const std::function<void()>& then = {});

// Replaces the rows of `tables` in the open database by those of the program SQLite file at path,
// in one transaction that locks them first on a server (other users' reads and writes wait until
// it ends), values as the file holds them and rows in the file's order. The settings table takes
// the file's first row as the current user's settings. Columns the file lacks take their
// defaults; what the file holds beyond the database's columns stays behind.
void loadFromSqliteFile(SqlEngine& db, const QString& path, const QStringList& tables);
