/*
 * Defines report table 8 in the same shape as table 7, for bulls (TM8b cells) and cows (TM8k
 * cells, five-digit mask) over four age groups; only the rule on the total average differs. The
 * definition is built once on first use, and the check and totals writers reuse the same group
 * objects.
 */
#include "Table8.h"

#include "HeightTables.h"

namespace {

const HeightGroup& bulls() {
    static const HeightGroup group{QStringLiteral("TM8b"), 1, CellMask::Digits4};
    return group;
}

const HeightGroup& cows() {
    static const HeightGroup group{QStringLiteral("TM8k"), 11, CellMask::Digits5};
    return group;
}

// Unlike Table 7, a group without head may keep a total average of 0.
Rule totalAverageWithHead(const HeightGroup& group) {
    // Ties the fourth height cell to the fourth head cell through zeroWithCount; the height cell
    // is the one the rule names.
    return zeroWithCount(group.head(4), group.height(4), zeroHeightMessage(), group.height(4));
}

TableDefinition build() {
    return heightTable({
        8,
        QStringLiteral(" РАСПРЕДЕЛЕНИЕ БЫКОВ И КОРОВ ПО ВЫСОТЕ В КРЕСТЦЕ В"),
        {QStringLiteral("2-Х ЛЕТ И МЛАДШЕ"), QStringLiteral("3-Х ЛЕТ"), QStringLiteral("4-Х ЛЕТ"),
         QStringLiteral("5-ТИ ЛЕТ И СТАРШЕ")},
        {bulls(), cows()},
        totalAverageWithHead,
    });
}

} // namespace

const TableDefinition& table8() {
    static const TableDefinition definition = build();
    return definition;
}

CheckResult ControlSumTable8(CellTexts& cells) { return runCheck(table8(), cells); }

void ItogoSredVysotaByka8(CellTexts& cells) { writeHeightTotals(cells, bulls()); }

void ItogoSredVysotaKor8(CellTexts& cells) { writeHeightTotals(cells, cows()); }
