#pragma once

#include "domain/exchange/SourceTables.h"

#include <QString>
#include <array>
#include <vector>

class SqlEngine;

// A region's sent file as read for collecting: districts, farms and the nine report tables of one
// region and one year, every value converted.
struct RegionFile {
    qint64 region = 0;
    QString regionName;
    int year = 0;
    std::vector<SourceRow> districts;
    std::vector<SourceRow> farms;
    std::array<std::vector<SourceRow>, 9> tables;

    int titleCount() const;
};

// Reads the file through the reader of its format. A file that cannot be read, is too large or has
// too many rows in a table, lacks a table or column, holds a value that does not fit or a title
// twice, mixes regions or years, has no report rows or names a region the reference book lacks
// throws SourceError naming the file and what is wrong; nothing is written.
RegionFile readRegionFile(SqlEngine& db, const QString& path);

// The tables a sent file must hold, in the order they are written.
QList<SourceTableSpec> regionFileLayout();
