/*
 * Reports a cell off the sheet and names a cell by column letters and row.
 */
#include "CellAddress.h"

#include "SpreadsheetError.h"

void throwOutsideSheet(CellAddress cell) {
    throw SpreadsheetError(
        QStringLiteral("Ячейки (строка %1, столбец %2) нет на листе.").arg(cell.row).arg(cell.column));
}

QString cellName(CellAddress cell) {
    QString letters;
    // Column 28: (27 % 26) gives B, then c = 1 gives A, so AB.
    for (int c = cell.column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(u'A' + (c - 1) % 26));
    return letters + QString::number(cell.row);
}
