#pragma once

#include "domain/sources/TableSource.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <limits>
#include <vector>

// How a column's value is taken from a source, whatever the source stores: codes by their
// numeric value ("07" is 7), texts as written, data values as numbers, flags as flags.
enum class ValueKind { Code, Text, Number, Flag };

struct SourceColumn {
    QString name;
    ValueKind kind;
    bool regionCode = false; // a region's code: the country's code is refused
};

// A table as it is read from a source: the columns taken and the key columns that identify a row.
struct SourceTableSpec {
    QString name;
    QStringList keys;
    QList<SourceColumn> columns;

    QStringList columnNames() const;
};

// One source row with its values converted, numbered from 1 in the source's order. `problem`
// says why the row cannot be taken (empty when it can).
struct SourceRow {
    int number = 0;
    QVariantList values;
    QString problem;
};

// Refuses a source that lacks any of the tables or columns, naming all that are missing.
void requireLayout(TableSource& source, const QList<SourceTableSpec>& tables);

inline constexpr std::size_t kAnyRowCount = std::numeric_limits<std::size_t>::max();

// Every row of the table, converted by the column kinds. A table of more than `maxRows` rows
// throws SourceError naming the file, the table and the bound, after reading one row past it.
std::vector<SourceRow> readRows(TableSource& source, const SourceTableSpec& table, std::size_t maxRows = kAnyRowCount);

// "в таблице T, строка N: …": where a refused row is, for messages.
QString rowPlace(const SourceTableSpec& table, const SourceRow& row);
