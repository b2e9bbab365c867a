/*
 * Builds a height table from a HeightTableShape of two groups, each with five rows of a head cell
 * and a height cell, the fifth row being the group's total. Leave actions, the rules' after-step
 * and guarded fields all end in writeHeightTotals. It writes a group's head total as the sum of
 * its four age rows, and its total height as their weighted average.
 */
#include "HeightTables.h"

#include "ComputedCells.h"
#include "FieldGuards.h"

namespace {

QString cellName(const HeightGroup& group, int number) {
    // With prefix "TM", 5 gives "TM05" and 105 gives "TM105"; the padding never cuts a longer
    // number.
    return group.prefix + QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// On the form each group's head and height columns stand side by side.
QList<CellDefinition> cells(const HeightTableShape& shape) {
    QList<CellDefinition> list;
    for (int g = 0; g < 2; ++g) {
        const HeightGroup& group = shape.groups[g];
        // Group 0 fills columns 1 and 2, group 1 columns 3 and 4; the total row's head takes six
        // digits, the age rows the group's own mask, and every height three digits.
        for (int row = 0; row < 5; ++row)
            list << CellDefinition{group.head(row), row == 4 ? CellMask::Digits6 : group.headMask, row + 1, g * 2 + 1}
                 << CellDefinition{group.height(row), CellMask::Digits3, row + 1, g * 2 + 2};
    }
    return list;
}

// Leaving the guarded field: its notice when the guard fails, then the group's recompute in any case.
FieldAction guardedRecompute(const Rule& guard, const HeightGroup& group) {
    return {{guard.focus}, [guard, group](CellTexts& cells) {
                // Blanks become "0" first, so the guard and the totals read numbers rather than
                // failing on an empty field.
                cells.blankToZero();
                const QList<Notice> notices = guardByRule(guard, cells);
                // Totals are rewritten whether or not the guard gave a notice.
                writeHeightTotals(cells, group);
                return notices;
            }};
}

QList<FieldAction> leaveActions(const HeightTableShape& shape) {
    QList<FieldAction> actions;
    for (const HeightGroup& group : shape.groups) {
        // Leaving any head field, an age one or the total, rewrites the group's totals without a
        // notice.
        actions << FieldAction{group.ageHeads() << group.head(4), [group](CellTexts& cells) {
                                   writeHeightTotals(cells, group);
                                   return QList<Notice>{};
                               }};
        for (int row = 0; row < 4; ++row)
            actions << guardedRecompute(
                zeroWithCount(group.head(row), group.height(row), zeroHeightMessage(), group.height(row)), group);
        // The total height field has the shape's own guard.
        actions << guardedRecompute(shape.totalAverageGuard(group), group);
    }
    return actions;
}

QList<Rule> rules(const HeightTableShape& shape) {
    QList<Rule> list;
    // Each group's head column, matching g * 2 + 1 in cells().
    const int totalColumn[] = {1, 3};
    for (int g = 0; g < 2; ++g) {
        const HeightGroup& group = shape.groups[g];
        list << sumDiffers(group.ageHeads(), group.head(4), columnSumMessage(totalColumn[g]), group.head(4));
    }
    for (const HeightGroup& group : shape.groups)
        for (int row = 0; row < 4; ++row)
            list << zeroWithCount(group.head(row), group.height(row), zeroHeightMessage(), group.height(row));
    return list;
}

} // namespace

// Heads and heights alternate from first: with first 1, head(0) is 01 and height(0) 02, and the
// total row has head(4) 09 and height(4) 10.
QString HeightGroup::head(int row) const { return cellName(*this, first + 2 * row); }

QString HeightGroup::height(int row) const { return cellName(*this, first + 2 * row + 1); }

QStringList HeightGroup::ageHeads() const { return {head(0), head(1), head(2), head(3)}; }

TableDefinition heightTable(const HeightTableShape& shape) {
    TableDefinition t;
    t.number = shape.number;
    t.heading = shape.heading;
    for (const QString& caption : shape.ageRowCaptions)
        t.rowCaptions << caption;
    t.rowCaptions << QStringLiteral("ИТОГО");
    t.cells = cells(shape);
    t.leaveActions = leaveActions(shape);
    t.rules = rules(shape);
    // The stored totals are always the computed ones, whatever the user typed into them.
    const HeightGroup first = shape.groups[0];
    const HeightGroup second = shape.groups[1];
    t.afterRules = [first, second](CellTexts& cells) {
        writeHeightTotals(cells, first);
        writeHeightTotals(cells, second);
    };
    return t;
}

void writeHeightTotals(CellTexts& cells, const HeightGroup& group) {
    cells.blankToZero();
    // The head total written here is also passed as the total weight of the average written to the
    // total height.
    const qint64 head = writeSum(cells, group.ageHeads(), group.head(4));
    QList<WeightedRow> rows;
    for (int row = 0; row < 4; ++row)
        rows << WeightedRow{group.head(row), group.height(row)};
    writeWeightedAverage(cells, rows, head, group.height(4));
}

QString zeroHeightMessage() { return QStringLiteral("Эта ячейка не может равняться 0."); }
