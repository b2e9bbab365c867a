#pragma once

#include "TotalsBlockWriter.h"
#include "TotalsRules.h"

#include <QHash>
#include <QList>
#include <QString>
#include <vector>

class SqlEngine;

// One level of a total table as the totals workbook shows it: its kind, the category and breed it
// is grouped by (0 where it adds up over them), and the parts of the total rows added up for it,
// in the order of the table's rules.
struct TotalsBlock {
    // In the order of the sheet.
    enum Kind { Region = 1, RegionBreed, Breeding, BreedingBreed, Category };
    Kind kind;
    qint64 category;
    qint64 breed;
    std::vector<double> parts;
};

// The breed and category names the blocks' headings show, by code: read once for a workbook.
struct TotalsNames {
    QHash<qint64, QString> breeds;
    QHash<qint64, QString> categories;
};
TotalsNames readTotalsNames(SqlEngine& db);

// Every block of one total table for one region and year: the total table is read once. Blocks of
// several total rows (a breed over all categories) need the computation's own sums and weighted
// means, so the rows give the parts its rules define.
class TotalsBlocks {
public:
    TotalsBlocks(int table, SqlEngine& db, const QVariant& regionCode, const QString& year, const TotalsNames& names);

    // In the order of the sheet: the region, its breeds, the breeding farms and their breeds, then
    // every category but 11 with its breeds.
    const std::vector<TotalsBlock>& blocks() const { return blocks_; }

    TotalsHeading breedHeading(const TotalsBlock& block) const;
    TotalsHeading categoryHeading(const TotalsBlock& block) const;

    // Each rule's value from the added parts, in column order as the rules come: a sum, or a mean
    // as numerator over divisor (0 without a divisor). A value beyond the range of numbers throws
    // TotalsOverflow.
    TotalsValues values(const TotalsBlock& block) const;

private:
    int table_;
    QList<TotalsColumnRule> rules_;
    std::vector<TotalsBlock> blocks_;
    const TotalsNames& names_;
};
