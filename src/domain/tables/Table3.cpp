/*
 * Defines Table 3, cows by live weight: a four-by-ten grid from TM301 to TM340, with three age
 * rows and a herd row. Rules check the row and column sums, zero weights for counted cows, column
 * 9 against column 1, and the weight range. Leaving a count or weight field recomputes the herd
 * row through ItogoKorov3 or ItogoSredGivMassa1Korovy3, each of which first turns blanks into
 * zeros.
 */
#include "Table3.h"

#include "ComputedCells.h"

namespace {

// Digits of each field's mask, row by row in column order.
const char* const kMaskDigits[] = {"5444555454", "5444555454", "4444555554", "6444555564"};

// Any character other than '4' or '5' yields six digits.
CellMask maskOf(char digits) {
    switch (digits) {
    case '4': return CellMask::Digits4;
    case '5': return CellMask::Digits5;
    default: return CellMask::Digits6;
    }
}

QString cellTM(int number) { return QStringLiteral("TM%1").arg(number); }

QList<CellDefinition> cells() {
    QList<CellDefinition> list;
    for (int row = 1; row <= 4; ++row)
        for (int column = 1; column <= 10; ++column)
            list << CellDefinition{cellTM(290 + row * 10 + column), maskOf(kMaskDigits[row - 1][column - 1]), row, column};
    return list;
}

QList<Rule> rules() {
    QList<Rule> list;
    // Rows: the weight classes (columns 2 to 8) sum to the row's cows; row 4's focus is row 1's.
    for (int row = 1; row <= 4; ++row) {
        // first is 301, 311, 321 or 331, the row's cow count in column 1.
        const int first = 301 + (row - 1) * 10;
        list << sumDiffers(cellSeries(QStringLiteral("TM"), first + 1, first + 7), cellTM(first), rowSumMessage(row),
                           cellTM(row == 4 ? 301 : first));
    }
    // Columns 1 to 8: the three age rows sum to the herd row.
    for (int column = 1; column <= 8; ++column)
        list << sumDiffers(cellSeries(QStringLiteral("TM"), 300 + column, 320 + column, 10), cellTM(330 + column),
                           columnSumMessage(column), cellTM(330 + column));
    const QString correctWeight = QStringLiteral("Исправьте сред. живую массу.");
    // Column 10, the average live weight, is checked against the row's cow count in column 1.
    for (int first : {301, 311, 321, 331})
        list << zeroWithCount(cellTM(first), cellTM(first + 9), correctWeight, cellTM(first + 9));
    const QString classAboveCows = QStringLiteral("Число в колонке 9 не может превышать число в колонке 1.");
    for (int first : {301, 311, 321, 331})
        list << cellAbove(cellTM(first + 8), cellTM(first), classAboveCows, cellTM(first + 8));
    const QString weightRange = QStringLiteral("Неправильная живая масса 1 гол. Должно быть от 300 до 1500.");
    // The herd row has no range check; its average weight is computed, not typed.
    for (int first : {301, 311, 321})
        list << outOfRangeWithCount(cellTM(first), cellTM(first + 9), 300, 1500, weightRange, cellTM(first + 9));
    return list;
}

TableDefinition build() {
    TableDefinition t;
    t.number = 3;
    t.heading = QStringLiteral("РАСПРЕДЕЛЕНИЕ   КОРОВ   ПО   ЖИВОЙ   МАССЕ  ПРИ   БОНИТОРОВКЕ   В  ");
    t.rowCaptions = {QStringLiteral("2-х и 3-х лет"), QStringLiteral("4-х лет"), QStringLiteral("5 лет и старше"),
                     QStringLiteral("Всего по стаду")};
    t.cells = cells();
    t.leaveActions = {
        recomputeOnLeaving({QStringLiteral("TM309"), QStringLiteral("TM319"), QStringLiteral("TM329")}, ItogoKorov3),
        recomputeOnLeaving({QStringLiteral("TM301"), QStringLiteral("TM311"), QStringLiteral("TM321"),
                            QStringLiteral("TM310"), QStringLiteral("TM320"), QStringLiteral("TM330")},
                           ItogoSredGivMassa1Korovy3),
    };
    t.rules = rules();
    return t;
}

} // namespace

const TableDefinition& table3() {
    static const TableDefinition definition = build();
    return definition;
}

CheckResult ControlSumTable3(CellTexts& cells) { return runCheck(table3(), cells); }

void ItogoKorov3(CellTexts& cells) {
    cells.blankToZero();
    // The age rows' column 9 is summed into the herd row's TM339.
    writeSum(cells, {cellTM(309), cellTM(319), cellTM(329)}, cellTM(339));
}

void ItogoSredGivMassa1Korovy3(CellTexts& cells) {
    cells.blankToZero();
    // The herd count in TM331 is the divisor for TM340. For example, 10 cows at 500 and 30 at 600
    // give 23000 / 40 = 575.
    const qint64 cows = writeSum(cells, {cellTM(301), cellTM(311), cellTM(321)}, cellTM(331));
    writeWeightedAverage(cells, {{cellTM(301), cellTM(310)}, {cellTM(311), cellTM(320)}, {cellTM(321), cellTM(330)}}, cows, cellTM(340));
}
