/*
 * Defines Table 1, the breed and class make-up of cattle: five rows by seven columns of cells
 * TM101 to TM135, all integers. Each row's total must cover its purity columns and its class
 * columns, and each column's rows 2 to 5 may not exceed row 1. The definition is built once and
 * shared.
 */
#include "Table1.h"

namespace {

QList<CellDefinition> cells() {
    const QStringList sixDigits = {"TM101", "TM102", "TM108", "TM115", "TM122", "TM123", "TM129", "TM130"};
    QList<CellDefinition> list;
    for (int row = 1; row <= 5; ++row)
        for (int column = 1; column <= 7; ++column) {
            // Numbering is row-major: row 2, column 3 gives 100 + 7 + 3, so TM110.
            const QString name = QStringLiteral("TM%1").arg(100 + (row - 1) * 7 + column);
            list << CellDefinition{name, sixDigits.contains(name) ? CellMask::Digits6 : CellMask::Digits5, row, column};
        }
    return list;
}

// A group row's total must be at least its purity columns and at least its class columns.
Rule rowRule(int row) {
    // A row's total is its column 1. For row 1 that is TM101; purity is TM102 to TM104 (columns
    // 2–4) and classes are TM105 to TM107 (columns 5–7).
    const int total = 101 + (row - 1) * 7;
    const QStringList purity = cellSeries(QStringLiteral("TM"), total + 1, total + 3);
    const QStringList classes = cellSeries(QStringLiteral("TM"), total + 4, total + 6);
    const QString totalCell = QStringLiteral("TM%1").arg(total);
    return {[=](const RuleContext& c) {
                const qint64 t = c.integer(totalCell);
                // The rule reports a fault when either group's sum is above the total.
                return c.sum(purity) > t || c.sum(classes) > t;
            },
            rowSumMessage(row), totalCell};
}

// Rows 2 to 5 of a column together may not exceed row 1.
Rule columnRule(int column) {
    const QString total = QStringLiteral("TM%1").arg(100 + column);
    // For column 1, this sums TM108, TM115, TM122 and TM129 (step 7) against TM101.
    return sumAbove(cellSeries(QStringLiteral("TM"), 107 + column, 128 + column, 7), total,
                    columnSumMessage(column), total);
}

TableDefinition build() {
    TableDefinition t;
    t.number = 1;
    t.heading = QStringLiteral("ПОРОДНЫЙ   И   КЛАССНЫЙ   СОСТАВ   КРС   В   ");
    t.rowCaptions = {QStringLiteral("Всего КРС"), QStringLiteral("В том числе быки-производители"),
                     QStringLiteral("В том числе ремонтные бычки от 10 до 18 месяцев"),
                     QStringLiteral("В том числе коровы"), QStringLiteral("В том числе телки старше 2-х лет и нетели")};
    t.cells = cells();
    for (int row = 1; row <= 5; ++row)
        t.rules << rowRule(row);
    for (int column = 1; column <= 7; ++column)
        t.rules << columnRule(column);
    return t;
}

} // namespace

const TableDefinition& table1() {
    static const TableDefinition definition = build();
    return definition;
}

CheckResult ControlSumTable1(CellTexts& cells) { return runCheck(table1(), cells); }
