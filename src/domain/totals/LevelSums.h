#pragma once

#include <QList>
#include <QtGlobal>
#include <vector>

class SqlEngine;
struct TotalsScope;

// A level of summation: which farm rows it takes and by which title columns it groups them.
struct TotalsLevel {
    bool breedingOnly; // farm categories 21 to 24, whose rows carry the category code 20
    bool byCategory;
    bool byBreed;
};

// The levels of report table 1 … 9 in the order their rows are stored.
QList<TotalsLevel> totalsLevels(int table);

// One total row: its category and breed codes and the value of every rule of the table, in order.
struct LevelRow {
    qint64 category = 0;
    qint64 breed = 0;
    std::vector<double> values;
};

// Every level's total row of report table 1 … 9 for the scope: levels in order, each level's rows
// by category, then breed. The arithmetic is ours, not the engine's, so that every engine stores the
// same bits: the farm rows are read in title order and added up once per category and breed (a
// part); each level adds up its parts in that order. A mean is its numerator over its divisor, 0
// for a zero divisor, rounded to 15 significant digits. Rows of zeros and values beyond the range
// of numbers are kept: the caller decides about them.
std::vector<LevelRow> levelSums(int table, SqlEngine& db, const TotalsScope& scope);
