/*
 * Places a cell's input field from its column's x and its row's y, and keeps the nine tables'
 * layouts in one list built on first use.
 */
#include "PageLayout.h"

#include "layouts/TableLayouts.h"
#include "domain/tables/TableDefinition.h"

QRect PageLayout::fieldRect(const CellDefinition& cell) const {
    const FieldColumn& column = columns.at(cell.column - 1);
    const FieldRow& row = rows.at(cell.row - 1);
    // A row width of 0 means each field takes its column's width.
    return {column.x, row.y, row.width > 0 ? row.width : column.width, fieldHeight};
}

const PageLayout& pageLayout(int table) {
    static const QList<PageLayout> layouts = {table1Layout(), table2Layout(), table3Layout(),
                                              table4Layout(), table5Layout(), table6Layout(),
                                              table7Layout(), table8Layout(), table9Layout()};
    return layouts.at(table - 1);
}
