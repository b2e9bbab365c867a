#include "CellAddress.h"

#include "SpreadsheetError.h"

void throwOutsideSheet(CellAddress cell) {
    throw SpreadsheetError(
        QStringLiteral("Ячейки (строка %1, столбец %2) нет на листе.").arg(cell.row).arg(cell.column));
}
