#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantList>

class SqlEngine;

// Every row of every table, in a fixed order: two databases with equal contents hold the same data.
// A server's own tables and columns are left out, so a server and a file compare too.
using DatabaseContents = QMap<QString, QList<QVariantList>>;
DatabaseContents contentsOf(SqlEngine& db);
// A table's columns in their order, without those only a server keeps (the books' insertion
// counter, who changed a farm's row and when).
QStringList programColumns(SqlEngine& db, const QString& table);
// The same for a database file, opened only to read it.
DatabaseContents contentsOfFile(const QString& path);

// Where a and b differ, in words (table, row, column, both values); empty when every value is the
// same to the bit and of the same kind (QVariant's == takes 0.1 for 0.1000000000000001 and 0 for
// 0.0, and tells no empty text from a missing one).
QString firstDifference(const DatabaseContents& a, const DatabaseContents& b);

// The names of the files in the program folder's arch, sorted.
QStringList archiveFiles(const QString& programFolder);
