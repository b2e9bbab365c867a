#pragma once

#include "CellAddress.h"
#include "CellValue.h"

#include <QString>
#include <deque>
#include <unordered_map>

// The values of one sheet as read from a file: only the cells that hold one, so that a far cell
// costs no more than a near one.
class SheetValues {
public:
    explicit SheetValues(const QString& name) : name_(name) {}

    const QString& name() const { return name_; }
    const CellValue& value(CellAddress cell) const;
    void setValue(CellAddress cell, const CellValue& value);

private:
    static quint64 keyOf(CellAddress cell) { return quint64(quint32(cell.row)) << 32 | quint32(cell.column); }

    QString name_;
    std::unordered_map<quint64, CellValue> cells_;
};

// The sheets read from one workbook file.
class WorkbookValues {
public:
    SheetValues& addSheet(const QString& name) { return sheets_.emplace_back(name); }
    // Looks the name up regardless of case; nullptr when no such sheet was read.
    const SheetValues* findSheet(const QString& name) const;

private:
    std::deque<SheetValues> sheets_; // a deque keeps the sheets in place as more are added
};
