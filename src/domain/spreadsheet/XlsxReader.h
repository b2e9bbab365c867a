#pragma once

#include "CellAddress.h"
#include "SheetValues.h"

#include <QString>
#include <QStringList>

// What a reading takes of a workbook: the sheets wanted, and the last row and column where a
// value may stand.
struct XlsxReadScope {
    QStringList sheets; // compared without regard to case; the other sheets are never read
    CellAddress lastCell;
};

// No part of a workbook is inflated beyond this, whatever the package declares.
inline constexpr qint64 kXlsxPartBound = 50 * 1024 * 1024;
// The spreadsheet's own limit for the text of one cell.
inline constexpr int kXlsxCellTextBound = 32767;

// Reads the values of the wanted sheets of an .xlsx file (numbers, shared and inline strings,
// formula results as last saved) in the workbook's order; formats are not read. Memory follows
// the cells that hold values. Throws SpreadsheetError with a Russian text naming the file (and
// the sheet and cell where there is one) for a file that is not a readable workbook, a part beyond
// the bound, a value beyond the scope's last cell, a text longer than a cell holds, or a shared
// string reference that is not the number of one of the workbook's shared strings.
WorkbookValues loadXlsxValues(const QString& path, const XlsxReadScope& scope);
