#pragma once

#include "domain/tables/TableTitle.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

class SqlEngine;

// A stored report table's title with the names behind its codes.
struct NamedTitle {
    QString region;
    QString district;
    QString farm;
    QString category;
    QString breed;
    TableTitle title; // codes; title.godm is the year
};

// The order of the correction list: year, then region, district, farm, farm category and breed
// names.
bool listedBefore(const NamedTitle& a, const NamedTitle& b);

// A narrowing of the stored rows: " AND " clauses over the aliased tables t (the data table),
// spobl, kodra, kodxoz, kodkx, sppor, and the values bound to them.
struct TitleCondition {
    QString clauses;
    QVariantList values;
};

// The titles of a report table's stored rows with their names, in list order, in one statement.
// A row whose codes have no partner in a reference table is not listed.
QList<NamedTitle> storedTitles(SqlEngine& db, int table, const TitleCondition& condition = {});

// The names behind title codes, each reference book read once: for walks over many stored rows,
// where joining the five books in every row would cost five index searches a row.
class ReferenceNames {
public:
    explicit ReferenceNames(SqlEngine& db);
    // The title with its names, or nothing when a code has no partner in its book (such a title is
    // not listed).
    std::optional<NamedTitle> named(const TableTitle& codes) const;

private:
    QHash<QString, QString> regions_, districts_, farms_, categories_, breeds_; // by codes joined with '/'
};
