/*
 * Stores one sheet's values in a sparse map keyed by row and column, where writing an empty value
 * removes the cell, and finds a workbook's sheet by name.
 */
#include "SheetValues.h"

const CellValue& SheetValues::value(CellAddress cell) const {
    // A missing cell answers with one shared empty value, so the returned reference stays valid.
    static const CellValue empty;
    const auto found = cells_.find(keyOf(cell));
    return found == cells_.end() ? empty : found->second;
}

void SheetValues::setValue(CellAddress cell, const CellValue& value) {
    if (value.isEmpty())
        cells_.erase(keyOf(cell));
    else
        cells_.insert_or_assign(keyOf(cell), value);
}

const SheetValues* WorkbookValues::findSheet(const QString& name) const {
    for (const SheetValues& sheet : sheets_)
        if (sheet.name().compare(name, Qt::CaseInsensitive) == 0)
            return &sheet;
    return nullptr;
}
