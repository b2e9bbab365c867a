#pragma once

#include "TableRules.h"
#include "TableTitle.h"

#include "domain/UserError.h"

#include <QVariantList>
#include <optional>

class SqlEngine;
struct TableDefinition;

// What loading a page found: `found` is the page's stored-row flag, `sent` the row's send column,
// `version` what the row was when loaded. A save updates the row loaded, and only as it was then;
// nothing loaded, it inserts.
struct PageLoad {
    bool found = false;
    bool sent = false;
    QString version;
    QString mode() const; // the page mode for the status line
};

// A save refused because another user stored the title's table since it was loaded: changed or
// deleted it, or stored it first. Nothing of the save is written.
class StoreConflict : public UserError {
public:
    using UserError::UserError;
};

// Reads and writes the stored rows of one table title. Every statement ends in the title
// condition (" where oblm=? and rnm=? … and godm=?", the trimmed codes bound in that order).
class ReportTableStore {
public:
    ReportTableStore(SqlEngine& db, const TableTitle& title);

    const TableTitle& title() const { return title_; }

    // The stored row into the table's cells (decimal cells with one decimal and a comma, an empty
    // column as an empty field); no row: every cell of the window becomes "0".
    PageLoad load(const TableDefinition& table, CellTexts& cells);
    // Writes the cells as numbers (a cell that cannot be read throws CellConversionError before
    // anything is written) with send False and an empty datesend, over the row `loaded` found or
    // as a new row; returns the message for the user. Throws StoreConflict when the stored row is
    // no longer the one loaded.
    QString store(const TableDefinition& table, const CellTexts& cells, const PageLoad& loaded);

    // One column of a table's stored row as an integer; a missing row or empty column is 0.
    qint64 storedInteger(int table, const QString& column);
    StoredReader storedReader();

    // " where oblm=? and rnm=? … and godm=?" and the title's trimmed codes in that order.
    static QString titleCondition();
    static QVariantList titleValues(const TableTitle& title);

private:
    void update(const TableDefinition& table, const QVariantList& cellValues, const QString& version);
    void insert(const TableDefinition& table, const QVariantList& cellValues);
    // Who stored the title's row of the table last, for a conflict's message; nothing without a row.
    std::optional<QString> storedBy(const TableDefinition& table);

    SqlEngine& db_;
    TableTitle title_;
};
