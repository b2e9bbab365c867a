/*
 * Defines Table 2, appraised cows and bulls by age: two rows of seven cells, TM201 to TM214. In
 * each row the six age columns must sum to the last column, "Итого". The definition is built once
 * on first use.
 */
#include "Table2.h"

namespace {

QList<CellDefinition> cells() {
    QList<CellDefinition> list;
    for (int row = 1; row <= 2; ++row)
        for (int column = 1; column <= 7; ++column) {
            const int number = 200 + (row - 1) * 7 + column;
            // Only TM207, row 1's total, gets six digits; row 2's total, TM214, stays at five.
            list << CellDefinition{QStringLiteral("TM%1").arg(number), number == 207 ? CellMask::Digits6 : CellMask::Digits5,
                                   row, column};
        }
    return list;
}

TableDefinition build() {
    TableDefinition t;
    t.number = 2;
    t.heading = QStringLiteral("РАСПРЕДЕЛЕНИЕ   ПРОБОНИТИРОВАННЫХ   КОРОВ   И   БЫКОВ   В   ");
    t.rowCaptions = {QStringLiteral("Коровы"), QStringLiteral("Быки-производители")};
    // The columns are ages in years.
    t.columnCaptions = {QStringLiteral("до 2-х лет"), QStringLiteral("2"),     QStringLiteral("3"),
                        QStringLiteral("4-5"),        QStringLiteral("6-7"),   QStringLiteral("8 лет и старше"),
                        QStringLiteral("Итого")};
    t.cells = cells();
    // Row 1 sums TM201 to TM206 against TM207, and row 2 sums TM208 to TM213 against TM214. The
    // focus goes to the total.
    t.rules = {
        sumDiffers(cellSeries(QStringLiteral("TM"), 201, 206), QStringLiteral("TM207"), rowSumMessage(1),
                   QStringLiteral("TM207")),
        sumDiffers(cellSeries(QStringLiteral("TM"), 208, 213), QStringLiteral("TM214"), rowSumMessage(2),
                   QStringLiteral("TM214")),
    };
    return t;
}

} // namespace

const TableDefinition& table2() {
    static const TableDefinition definition = build();
    return definition;
}

CheckResult ControlSumTable2(CellTexts& cells) { return runCheck(table2(), cells); }
