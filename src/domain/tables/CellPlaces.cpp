/*
 * Names a report cell's place in its table's own captions. cellPlace takes the one-based row and
 * column from the cell's definition. describeCellPlace asks each report table in turn and joins
 * name, row and column for the first table that has the cell.
 */
#include "CellPlaces.h"

#include "ReportTables.h"
#include "TableDefinition.h"

CellPlace cellPlace(const TableDefinition& table, const QString& cell) {
    const CellDefinition& c = table.cell(cell);
    const QString row = QStringLiteral("строка «%1»").arg(table.rowCaptions.at(c.row - 1));
    if (table.columnCaptions.isEmpty())
        return {row, QStringLiteral("колонка %1").arg(c.column)};
    return {row, QStringLiteral("колонка «%1»").arg(table.columnCaptions.at(c.column - 1))};
}

QString describeCellPlace(const QString& cell) {
    for (const TableDefinition* table : reportTables()) {
        if (!table->cellNames().contains(cell))
            continue;
        const CellPlace place = cellPlace(*table, cell);
        return table->tableName() + QStringLiteral(", ") + place.row + QStringLiteral(", ") + place.column;
    }
    return {};
}
