/*
 * Defines report table 9 as a three-by-three grid TM91 to TM99, with rows for bull calves, heifers
 * and their total. Column rules check that the total row equals the two rows above it. Row rules
 * check the first cell of a row against the sum of the next two. Cross-table rules then compare
 * with stored tables. Leaving any of TM91 to TM96 reruns Itogo9, which rewrites the total row.
 */
#include "Table9.h"

#include "CrossTableChecks.h"

namespace {

QString cellTM(int number) { return QStringLiteral("TM9%1").arg(number); }

QList<CellDefinition> cells() {
    QList<CellDefinition> list;
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column)
            list << CellDefinition{cellTM((row - 1) * 3 + column), CellMask::Digits4, row, column};
    return list;
}

QList<Rule> rules() {
    QList<Rule> list;
    for (int column = 1; column <= 3; ++column)
        list << sumDiffers({cellTM(column), cellTM(column + 3)}, cellTM(column + 6), columnSumMessage(column),
                           cellTM(column + 6));
    // The elite and class-1 counts of a row may not exceed its head sold; the total row has no such rule.
    for (int row = 1; row <= 2; ++row) {
        const int total = 1 + (row - 1) * 3;
        // Row 1 gives total = 1, so TM92 + TM93 is checked against TM91; row 2 gives total = 4, so
        // TM95 + TM96 is checked against TM94.
        list << sumAbove({cellTM(total + 1), cellTM(total + 2)}, cellTM(total), rowSumMessage(row), cellTM(total));
    }
    return list;
}

TableDefinition build() {
    TableDefinition t;
    t.number = 9;
    t.heading = QStringLiteral("КЛАССНОСТЬ   РЕАЛИЗОВАННОГО   ПЛЕМЕННОГО   МОЛОДНЯКА,гол.    В   ");
    t.rowCaptions = {QStringLiteral("Бычки"), QStringLiteral("Телки"), QStringLiteral("ИТОГО")};
    t.cells = cells();
    t.leaveActions = {recomputeOnLeaving(cellSeries(QStringLiteral("TM9"), 1, 6, 1, 1), Itogo9)};
    t.rules = rules();
    t.crossTableRules = table9CrossTableWarnings();
    return t;
}

// Mended: an empty cell no longer ends the routine with a conversion error.
qint64 integerOrZero(const CellTexts& cells, const QString& cell) {
    // Blank or whitespace-only text counts as 0, so a partly filled column still gets a total.
    return cells.text(cell).trimmed().isEmpty() ? 0 : cells.integer(cell);
}

void writePairSum(CellTexts& cells, int first, int second, int total) {
    cells.setText(cellTM(total), QString::number(integerOrZero(cells, cellTM(first)) + integerOrZero(cells, cellTM(second))));
}

} // namespace

const TableDefinition& table9() {
    static const TableDefinition definition = build();
    return definition;
}

CheckResult ControlSumTable9(CellTexts& cells, const StoredReader& stored) { return runCheck(table9(), cells, stored); }

void Itogo9(CellTexts& cells) {
    // Each total is the column's two cells added: TM91 = 12 and TM94 = 8 write "20" into TM97. The
    // three calls are independent, so their order does not matter.
    writePairSum(cells, 1, 4, 7);
    writePairSum(cells, 3, 6, 9);
    writePairSum(cells, 2, 5, 8);
}
