#pragma once

#include <QStringList>

class SqlEngine;
struct RegionFile;

// Every report row of the file, as stored in the working database, through its table's checks as
// the entry page runs them on Save (cross-table rules read the file's other tables of the title).
// One text per failing row: the title, the table and the check's messages.
QStringList failingRows(SqlEngine& db, const RegionFile& file);
